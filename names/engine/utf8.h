#pragma once

#include <cstddef>
#include <string_view>

namespace Wordloom::Scripts {

// One character read from UTF-8 text: its code point and how many bytes it takes. A length of
// 0 means the bytes there start no whole, shortest-form sequence of a code point (a stray or
// cut-short byte, an overlong form, an encoded surrogate, a value beyond U+10FFFF).
struct Utf8Char {
  char32_t codePoint = 0;
  std::size_t length = 0;
};

// The character that starts at byte `at` (which must lie inside `text`). Callers choose what a
// malformed byte means: FromUtf8 refuses the text, typed input and font atlases skip the byte
// and read on from the next one.
constexpr Utf8Char DecodeUtf8(std::string_view text, std::size_t at) noexcept {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t codePoint = 0;
  char32_t least = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, codePoint = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, codePoint = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, codePoint = lead & 0x07, least = 0x10000;
  } else {
    return {};
  }
  if (length > text.size() - at) return {};
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(at + k) & 0xC0) != 0x80) return {};
    codePoint = (codePoint << 6) | (byte(at + k) & 0x3F);
  }
  if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
    return {};
  }
  return {codePoint, length};
}

}  // namespace Wordloom::Scripts
