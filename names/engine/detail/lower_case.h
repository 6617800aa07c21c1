#pragma once

#include <string>
#include <string_view>

namespace Wordloom::Scripts::detail {

// Culture-independent lower-casing, one code unit at a time (simple Unicode mappings), so the
// result always has the length of the input. Markov chains learn their examples this way.
std::u16string ToLowerInvariant(std::u16string_view text);

}  // namespace Wordloom::Scripts::detail
