/*
 * Turns enumeration values into their names by using the value's number as an index into a
 * constant table. The ToString overloads share one bounds-checked lookup, so a number cast into an
 * enumeration from outside its range throws instead of reading past the table. The returned views
 * point at string literals and stay valid for the whole run.
 */
#include "names/engine/enums.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Wordloom::Scripts {

namespace {

template <std::size_t N>
std::u16string_view Lookup(const std::array<std::u16string_view, N>& names, std::int32_t value,
                           const char* enumeration) {
  // With the three names of Mode, 0 to 2 pass, while -1 and 3 throw; 3 gives "Mode has no value
  // 3".
  if (value < 0 || static_cast<std::size_t>(value) >= N) {
    throw std::invalid_argument(std::string(enumeration) + " has no value " +
                                std::to_string(value));
  }
  return names[static_cast<std::size_t>(value)];
}

constexpr std::array<std::u16string_view, 3> kModes{u"Markov", u"Item", u"MarkovOrItem"};
constexpr std::array<std::u16string_view, 2> kMarkovModes{u"Letter", u"Word"};
constexpr std::array<std::u16string_view, 3> kGenders{u"Neutral", u"Male", u"Female"};
// Position is the number in Origin: Vietnamese is 16, the last of 17. A name left out would still
// compile, shifting the later ones and leaving the last one empty.
constexpr std::array<std::u16string_view, 17> kOrigins{
    u"Worldwide", u"American",  u"Chinese", u"Dutch", u"English",   u"French",
    u"German",    u"Icelandic", u"Indian",  u"Irish", u"Italian",   u"Japanese",
    u"Russian",   u"Spanish",   u"Swedish", u"Swiss", u"Vietnamese"};

}  // namespace

std::u16string_view ToString(Mode value) {
  return Lookup(kModes, static_cast<std::int32_t>(value), "Mode");
}
std::u16string_view ToString(MarkovMode value) {
  return Lookup(kMarkovModes, static_cast<std::int32_t>(value), "MarkovMode");
}
std::u16string_view ToString(Gender value) {
  return Lookup(kGenders, static_cast<std::int32_t>(value), "Gender");
}
std::u16string_view ToString(Origin value) {
  return Lookup(kOrigins, static_cast<std::int32_t>(value), "Origin");
}

}  // namespace Wordloom::Scripts
