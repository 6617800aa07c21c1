#pragma once

#include <cstdint>
#include <string_view>

namespace Wordloom::Scripts {

// The text of a value is its name; type strings and generator cache keys use that text.

enum class Mode : std::int32_t { Markov = 0, Item = 1, MarkovOrItem = 2 };

// Stored by a part and read by nothing: chains always work letter by letter.
enum class MarkovMode : std::int32_t { Letter = 0, Word = 1 };

enum class Gender : std::int32_t { Neutral = 0, Male = 1, Female = 2 };

enum class Origin : std::int32_t {
  Worldwide = 0,
  American = 1,
  Chinese = 2,
  Dutch = 3,
  English = 4,
  French = 5,
  German = 6,
  Icelandic = 7,
  Indian = 8,
  Irish = 9,
  Italian = 10,
  Japanese = 11,
  Russian = 12,
  Spanish = 13,
  Swedish = 14,
  Swiss = 15,
  Vietnamese = 16,
};

// The value's name; throws std::invalid_argument for a value outside the enumeration.
std::u16string_view ToString(Mode value);
std::u16string_view ToString(MarkovMode value);
std::u16string_view ToString(Gender value);
std::u16string_view ToString(Origin value);

}  // namespace Wordloom::Scripts
