/*
 * Converts between UTF-16 and UTF-8 one code point at a time, throwing std::invalid_argument on
 * malformed input instead of substituting a character.
 */
#include "names/engine/text.h"

#include <stdexcept>

#include "names/engine/utf8.h"

namespace Wordloom::Scripts {

namespace {

bool IsHighSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

[[noreturn]] void BadUtf8(std::size_t offset) {
  throw std::invalid_argument("FromUtf8: malformed UTF-8 at byte " + std::to_string(offset));
}

}  // namespace

std::string ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    if (IsHighSurrogate(cp)) {
      // The bounds test comes first, so a high surrogate at the very end is reported without
      // reading past the text.
      if (i + 1 >= text.size() || !IsLowSurrogate(text[i + 1])) {
        throw std::invalid_argument("ToUtf8: unpaired high surrogate at position " +
                                    std::to_string(i));
      }
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      // Steps over the low half, which the next round would otherwise report as unpaired.
      ++i;
    } else if (IsLowSurrogate(cp)) {
      throw std::invalid_argument("ToUtf8: unpaired low surrogate at position " +
                                  std::to_string(i));
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      // The lead byte takes the top bits and each following byte six more: U+00E9 becomes C3 A9.
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

std::u16string FromUtf8(std::string_view text) {
  std::u16string out;
  // Enough for the whole result, since no character takes more UTF-16 units than UTF-8 bytes.
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const Utf8Char next = DecodeUtf8(text, i);
    // A length of zero marks malformed input; going on would leave `i` where it is and loop
    // forever.
    if (next.length == 0) BadUtf8(i);
    char32_t cp = next.codePoint;
    if (cp < 0x10000) {
      out.push_back(static_cast<char16_t>(cp));
    } else {
      // The 20 bits left are split into two tens: U+1F600 leaves 0xF600, whose halves 0x3D and
      // 0x200 give D83D DE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
    i += next.length;
  }
  return out;
}

}  // namespace Wordloom::Scripts
