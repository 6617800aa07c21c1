#pragma once

#include <string>
#include <string_view>

namespace Wordloom::Scripts {

// Names are UTF-16 code units throughout the package: every length, Markov window and
// lower-casing works per code unit. UTF-8 exists only at the edges, for callers that show or
// log a name.

// Throws std::invalid_argument on a lone surrogate.
std::string ToUtf8(std::u16string_view text);

// Throws std::invalid_argument on malformed UTF-8 (truncated or stray continuation bytes,
// overlong forms, encoded surrogates, values above U+10FFFF).
std::u16string FromUtf8(std::string_view text);

}  // namespace Wordloom::Scripts
