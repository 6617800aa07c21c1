#include "names/engine/detail/lower_case.h"

#include <unicode/uchar.h>

namespace Wordloom::Scripts::detail {

std::u16string ToLowerInvariant(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& unit : out) {
    // Basic Latin maps A to Z and nothing else; names are mostly made of it.
    if (unit < 0x80) {
      if (unit >= u'A' && unit <= u'Z') unit = static_cast<char16_t>(unit + (u'a' - u'A'));
      continue;
    }
    // A code unit on its own: surrogates map to themselves, and every simple mapping of a BMP
    // character stays in the BMP.
    const UChar32 lower = u_tolower(static_cast<UChar32>(unit));
    if (lower <= 0xFFFF) unit = static_cast<char16_t>(lower);
  }
  return out;
}

}  // namespace Wordloom::Scripts::detail
