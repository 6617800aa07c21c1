#pragma once

#include <string>
#include <string_view>

namespace Wordloom::Scripts {

// Title casing of generated names before they are shown, by the "en-US" rules: each word
// starts with a capital and goes on in lower case, except that a word written without any
// lower-case letter keeps its capitals, and the rest of a word after a straight apostrophe is
// always lowered.
class NameFormatter {
 public:
  NameFormatter() = delete;

  // The result has the length of `text`. A string handed over is cased in its own buffer.
  static std::u16string ToTitleCase(std::u16string_view text);
  static std::u16string ToTitleCase(std::u16string&& text);
  static std::u16string ToTitleCase(const char16_t* text) {
    return ToTitleCase(std::u16string_view(text));
  }
};

}  // namespace Wordloom::Scripts
