// The shipped word lists of the animal, colour, mineral and planet generators, figure by
// figure: counts, duplicates, ends, order, characters and lengths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "names/corpora/things/animal_generator.h"
#include "names/corpora/things/color_generator.h"
#include "names/corpora/things/mineral_generator.h"
#include "names/corpora/things/planet_name_generator.h"
#include "names/corpora/things/star_trek_planet_name_generator.h"
#include "names/corpora/things/star_wars_planet_name_generator.h"
#include "names/engine/detail/lower_case.h"
#include "names/engine/text.h"

namespace Wordloom::Scripts {
namespace {

using Words = std::vector<std::u16string>;
using ComonGenerators::AnimalGenerator;
using ComonGenerators::ColorGenerator;
using ComonGenerators::MineralGenerator;
using PlanetGenerators::PlanetNameGenerator;
using PlanetGenerators::StarTrekPlanetNameGenerator;
using PlanetGenerators::StarWarsPlanetNameGenerator;

// --- Where the lists live -------------------------------------------------------------------

const PartDefinition& PartOf(const Definition& definition, std::size_t format,
                             std::size_t alternative = 0, std::size_t part = 0) {
  // Each index is checked by at(), so a definition of another shape throws std::out_of_range
  // instead of reading stray memory. The result refers into the definition, which is why the
  // accessors below keep their generators in static variables.
  return *definition.DefinitionFormats().at(format)->Formats().at(alternative).Item2().at(part);
}

// Turns a missing key into an exception that carries the key, where dereferencing the null pointer
// from Find would crash the whole run. The returned reference is to the stored list itself, not a
// copy, so addresses can be compared later.
const Words& ListOf(const PartDefinition& part, std::u16string_view key) {
  const Words* list = part.Source().Find(key);
  if (list == nullptr) throw std::runtime_error("no list " + ToUtf8(key));
  return *list;
}

// The format index picks the kind: 0 animals, 1 fishes, 2 snakes, 3 birds, 4 dinosaurs. The static
// generator is built on the first call and lives until the program ends, so references handed out
// stay valid across tests. The key here is "Neural", whereas the mineral and planet lists are
// looked up under "Neutral".
const Words& Animals(std::size_t format) {
  static const AnimalGenerator generator;
  return ListOf(PartOf(generator, format), u"Neural");
}
// Both colour lists sit in one part under the keys "Simple" and "Complex", so the key and not a
// format index tells them apart.
const Words& Colors(std::u16string_view key) {
  static const ColorGenerator generator;
  return ListOf(PartOf(generator, 0), key);
}
// Same pattern as the other accessors: one static generator, first format, first alternative,
// first part. A caller may hold on to the reference for the rest of the run.
const Words& Minerals() {
  static const MineralGenerator generator;
  return ListOf(PartOf(generator, 0), u"Neutral");
}
// Alternative 2 is "{0} {1}" of constellation and suffix, alternative 3 of prefix and
// constellation.
const Words& PlanetList(std::size_t alternative, std::size_t part) {
  // Both arguments count from 0, so PlanetList(1, 1) is the suffix list and PlanetList(2, 0) the
  // prefix list, while (0, 0), (1, 0) and (2, 1) lead to the constellations.
  static const PlanetNameGenerator generator;
  return ListOf(PartOf(generator, 0, alternative, part), u"Neutral");
}
// Holds one flat list, like the Star Wars accessor below. As each call returns the same object,
// begin() and end() taken from two separate calls still belong together, which
// OnlyAlderaanStandsInBothSettings relies on.
const Words& StarTrek() {
  static const StarTrekPlanetNameGenerator generator;
  return ListOf(PartOf(generator, 0), u"Neutral");
}
const Words& StarWars() {
  static const StarWarsPlanetNameGenerator generator;
  return ListOf(PartOf(generator, 0), u"Neutral");
}

// --- Small measures -------------------------------------------------------------------------

bool Has(const std::u16string& entry, char16_t c) {
  return entry.find(c) != std::u16string::npos;
}
// Compares with the ASCII range directly, so the outcome does not depend on a locale and digits of
// other scripts do not count.
bool HasDigit(const std::u16string& entry) {
  return std::any_of(entry.begin(), entry.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}
// count_if returns a signed number; the cast lets results be compared with the unsigned figures
// without a sign warning. It counts entries that pass the test, not characters within them.
std::size_t CountIf(const Words& list, const std::function<bool(const std::u16string&)>& test) {
  return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), test));
}
// Splits at single blanks and keeps empty words, so that stray blanks can be detected. "Sha Ka
// Ree" gives three words, "peridot " gives "peridot" and an empty word. Even an empty entry gives
// one empty word, so callers may use the first and last word without checking the vector.
Words Split(const std::u16string& entry) {
  Words words;
  std::size_t start = 0;
  // The bound includes start == size(): that last round yields the empty word behind a trailing
  // blank. After an ordinary last word, start becomes size() + 1 and the loop ends.
  while (start <= entry.size()) {
    const std::size_t blank = entry.find(u' ', start);
    const std::size_t end = blank == std::u16string::npos ? entry.size() : blank;
    words.push_back(entry.substr(start, end - start));
    start = end + 1;
  }
  return words;
}
std::u16string Lower(const std::u16string& entry) {
  return detail::ToLowerInvariant(entry);
}
// The size test has to come first. For an entry shorter than the tail the subtraction would wrap
// around to a huge position, and compare would throw.
bool Ends(const std::u16string& entry, std::u16string_view tail) {
  return entry.size() >= tail.size() &&
         entry.compare(entry.size() - tail.size(), tail.size(), tail.data(), tail.size()) == 0;
}

// Adjacent pairs that stand against the order, by character code or ignoring case.
std::vector<std::pair<std::u16string, std::u16string>> Breaks(const Words& list, bool foldCase) {
  // Looks at neighbours only, so one displaced word usually shows up as one pair and equal
  // neighbours, such as adjacent duplicates, as none. The order is that of the UTF-16 code units:
  // a blank, a hyphen and an apostrophe come before letters, accented letters after z. For a, c, b
  // the result is the pair (c, b).
  std::vector<std::pair<std::u16string, std::u16string>> breaks;
  for (std::size_t i = 1; i < list.size(); ++i) {
    const std::u16string a = foldCase ? Lower(list[i - 1]) : list[i - 1];
    const std::u16string b = foldCase ? Lower(list[i]) : list[i];
    // The folded copies serve the comparison alone; the pair keeps the stored spelling, so
    // expected breaks are written just as they stand in the list.
    if (a > b) breaks.emplace_back(list[i - 1], list[i]);
  }
  return breaks;
}

// Gives the first occurrence when an entry stands more than once, and throws when it is missing.
// Callers can thus use the result as an index without checking it, and step to neighbours from
// there.
std::size_t IndexOf(const Words& list, const std::u16string& entry) {
  const auto it = std::find(list.begin(), list.end(), entry);
  if (it == list.end()) throw std::runtime_error("missing " + ToUtf8(entry));
  return static_cast<std::size_t>(it - list.begin());
}

// The quotes make leading and trailing blanks visible in a failure message, as in "peridot ".
std::string Show(const Words& words) {
  std::string out;
  for (const auto& w : words) out += "\"" + ToUtf8(w) + "\" ";
  return out;
}

// --- The figures every list states ----------------------------------------------------------

struct Figures {
  // Doubles as the suffix of the test name, so it has to be unique among the rows and may hold
  // only letters, digits and underscores. CountsDuplicatesAndEnds also compares it with
  // "ComplexColors", so renaming that row would change what is checked.
  std::string name;
  // A function rather than a reference, so that building the table of rows constructs no
  // generator. The list is fetched when a test asks for it.
  std::function<const Words&()> list;
  // Counts stored entries with repetitions. The difference from distinct must match the duplicates
  // field: for the minerals 1497 - 1493 = 4, from one entry standing three times and two standing
  // twice.
  std::size_t count;
  std::size_t distinct;
  std::map<std::u16string, int> duplicates;  // every entry standing more than once
  // The first three entries in stored order, and likewise the last three below. A list of exactly
  // three entries, such as the planet prefixes, gives the same words for both.
  Words first;
  Words last;
  // Every character beyond the letters a to z (and A to Z where capitals are allowed).
  std::u16string otherCharacters;
  // When false, a capital letter is treated like any other character outside a to z, and the row
  // fails unless otherCharacters names it.
  bool capitals;
  // Lengths are in UTF-16 code units. The accented letters in these lists are precomposed and take
  // one unit each, so here a unit equals a visible letter.
  std::size_t minLength;
  std::size_t maxLength;
  Words shortest;  // when not empty: every entry of the minimum length, in stored order
  Words longest;   // likewise for the maximum
  // The four figures count entries, and leaving one as nullopt skips its check. Zero is a real
  // expectation: it demands that no entry holds the character.
  std::optional<std::size_t> withBlank;
  std::optional<std::size_t> withHyphen;
  std::optional<std::size_t> withApostrophe;
  std::optional<std::size_t> withDigit;
  // Entries that must occur somewhere in the list, in no particular position. An empty list of
  // samples checks nothing.
  Words samples;
};

// Fourteen letters, used twice: as the permitted extra characters of the mineral row, and in
// OrderKindAndSpread, where each of them must really occur. Adding a mineral with a new accent
// means extending this string.
const std::u16string kMineralAccents =
    u"\u00E1\u00E4\u00E5\u00E8\u00E9\u00ED\u00EF\u00F1\u00F3\u00F6\u00FC\u00FD\u0148\u0151";

// One row per list; both parameterised tests below run on each. The initialisers must keep the
// order in which Figures declares its fields. Every lambda states its return type as const Words&,
// because otherwise it would return a copy and the std::function would hand out a reference to a
// temporary.
std::vector<Figures> AllFigures() {
  return {
      {.name = "Animals",
       .list = []() -> const Words& { return Animals(0); },
       .count = 188,
       .distinct = 188,
       .duplicates = {},
       .first = {u"meerkat", u"aardvark", u"addax"},
       .last = {u"yak", u"zebra", u"zebu"},
       .otherCharacters = u" -",
       .capitals = false,
       .minLength = 2,
       .maxLength = 17,
       .shortest = {u"ox"},
       .longest = {u"duckbill platypus"},
       .withBlank = 19,
       .withHyphen = 1,
       .withApostrophe = 0,
       .withDigit = 0,
       .samples = {u"capybara", u"quagga", u"kitten", u"stallion", u"fish", u"snake",
                   u"gila monster", u"guinea pig", u"musk-ox"}},
      {.name = "Fishes",
       .list = []() -> const Words& { return Animals(1); },
       .count = 122,
       .distinct = 122,
       .duplicates = {},
       .first = {u"albacore", u"alligator gar", u"amberjack"},
       .last = {u"yellowedge grouper", u"yellowfin tuna", u"yellowtail snapper"},
       .otherCharacters = u" ",
       .capitals = false,
       .minLength = 3,
       .maxLength = 18,
       .shortest = {u"cod"},
       .longest = {u"vermillion snapper", u"yellowedge grouper", u"yellowtail snapper"},
       .withBlank = 49,
       .withHyphen = 0,
       .withApostrophe = 0,
       .withDigit = 0,
       .samples = {u"blobfish", u"dolphin", u"seahorse", u"starfish", u"stingray", u"stingrays",
                   u"basselets", u"drums", u"puffers", u"banded sea krait"}},
      {.name = "Snakes",
       .list = []() -> const Words& { return Animals(2); },
       .count = 37,
       .distinct = 37,
       .duplicates = {},
       .first = {u"atheris hispida", u"ball python", u"black mamba"},
       .last = {u"twig snake", u"viper", u"water cobra"},
       .otherCharacters = u" ",
       .capitals = false,
       .minLength = 5,
       .maxLength = 21,
       .shortest = {u"viper"},
       .longest = {u"california king snake", u"long nosed vine snake", u"mexican jumping viper"},
       .withBlank = std::nullopt,
       .withHyphen = 0,
       .withApostrophe = 0,
       .withDigit = 0,
       .samples = {}},
      {.name = "Birds",
       .list = []() -> const Words& { return Animals(3); },
       .count = 134,
       .distinct = 134,
       .duplicates = {},
       .first = {u"african grey parrot", u"african penguin", u"african pygmy falcon"},
       .last = {u"white-throated ground dove", u"yellow-hooded blackbird", u"yellow-naped amazon"},
       .otherCharacters = u" '-",
       .capitals = false,
       .minLength = 4,
       .maxLength = 29,
       .shortest = {u"smew"},
       .longest = {u"white-crested laughing thrush"},
       .withBlank = 129,
       .withHyphen = 41,
       .withApostrophe = 3,
       .withDigit = 0,
       .samples = {u"hamerkop", u"raggiana bird-of-paradise", u"white-bellied go-away-bird",
                   u"malayan flying fox", u"two-toed sloth", u"black kite", u"black vulture",
                   u"black-faced dacnis"}},
      {.name = "Dinosaurs",
       .list = []() -> const Words& { return Animals(4); },
       .count = 1452,
       .distinct = 1451,
       .duplicates = {{u"calamospondylus", 2}},
       .first = {u"aachenosaurus", u"aardonyx", u"abdallahsaurus"},
       .last = {u"zuolong", u"zuoyunlong", u"zupaysaurus"},
       .otherCharacters = u"",
       .capitals = false,
       .minLength = 3,
       .maxLength = 23,
       .shortest = {u"kol"},
       .longest = {u"micropachycephalosaurus"},
       .withBlank = 0,
       .withHyphen = 0,
       .withApostrophe = 0,
       .withDigit = 0,
       .samples = {u"allosaurus", u"chinshakiangosaurus", u"dinosaurus", u"iguanodon",
                   u"triceratops", u"tyrannosaurus", u"velociraptor"}},
      {.name = "SimpleColors",
       .list = []() -> const Words& { return Colors(u"Simple"); },
       .count = 13,
       .distinct = 13,
       .duplicates = {},
       .first = {u"Red", u"Pink", u"Orange"},
       .last = {u"Violet", u"Cyan", u"Teal"},
       .otherCharacters = u"",
       .capitals = true,
       .minLength = 3,
       .maxLength = 7,
       .shortest = {u"Red"},
       .longest = {u"Magenta"},
       .withBlank = 0,
       .withHyphen = 0,
       .withApostrophe = 0,
       .withDigit = 0,
       .samples = {}},
      {.name = "ComplexColors",
       .list = []() -> const Words& { return Colors(u"Complex"); },
       .count = 143,
       .distinct = 141,
       .duplicates = {{u"Light Salmon", 2}, {u"Medium Slate Blue", 2}},
       .first = {u"Indian Red", u"Light Coral", u"Salmon"},
       .last = {u"Slate Gray", u"Dark Slate Gray", u"Black"},
       .otherCharacters = u" ",
       .capitals = true,
       .minLength = 3,
       .maxLength = 22,
       .shortest = {u"Red", u"Tan"},
       .longest = {u"Light Goldenrod Yellow"},
       .withBlank = 89,
       .withHyphen = 0,
       .withApostrophe = 0,
       .withDigit = 0,
       .samples = {u"Amethyst", u"Papaya Whip", u"Medium Violet Red", u"Light Grey", u"Dim Gray",
                   u"Lemon Chiffon", u"Burly Wood", u"Fire Brick", u"Navajo White", u"Goldenrod",
                   u"Seashell", u"Honeydew", u"Cornsilk"}},
      {.name = "Minerals",
       .list = []() -> const Words& { return Minerals(); },
       .count = 1497,
       .distinct = 1493,
       .duplicates = {{u"aeschynite", 3}, {u"argentite", 2}, {u"chrysotile", 2}},
       .first = {u"abelsonite", u"abenakiite", u"abernathyite"},
       .last = {u"zussmanite", u"zykaite", u"\u00E5kermanite"},
       .otherCharacters = u" " + kMineralAccents,
       .capitals = false,
       .minLength = 3,
       .maxLength = 19,
       .shortest = {},
       .longest = {},
       .withBlank = 1,
       .withHyphen = 0,
       .withApostrophe = 0,
       .withDigit = 0,
       .samples = {u"ice", u"gold", u"urea", u"lapislazuli", u"smokyquartz", u"akagan\u00E9ite",
                   u"fels\u0151b\u00E1nyaite", u"moschellandsbergite", u"l\u00E9vyne",
                   u"peridot "}},
      {.name = "Constellations",
       .list = []() -> const Words& { return PlanetList(0, 0); },
       .count = 85,
       .distinct = 82,
       .duplicates = {{u"canis", 2}, {u"leo", 2}, {u"ursa", 2}},
       .first = {u"andromeda", u"antlia", u"apus"},
       .last = {u"virgo", u"volans", u"vulpecula"},
       .otherCharacters = u"\u00F6",
       .capitals = false,
       .minLength = 3,
       .maxLength = 14,
       .shortest = {u"ara", u"leo", u"leo"},
       .longest = {u"camelopardalis"},
       .withBlank = 0,
       .withHyphen = 0,
       .withApostrophe = 0,
       .withDigit = 0,
       .samples = {u"bo\u00F6tes", u"canesvenatici", u"coma", u"corona", u"crux", u"lyra", u"ursa",
                   u"orion", u"triangulum"}},
      {.name = "PlanetSuffixes",
       .list = []() -> const Words& { return PlanetList(1, 1); },
       .count = 9,
       .distinct = 9,
       .duplicates = {},
       .first = {u"minor", u"major", u"A"},
       .last = {u"alpha", u"beta", u"epsilon"},
       .otherCharacters = u"",
       .capitals = true,
       .minLength = 1,
       .maxLength = 7,
       .shortest = {u"A", u"B", u"C", u"D"},
       .longest = {u"epsilon"},
       .withBlank = 0,
       .withHyphen = 0,
       .withApostrophe = 0,
       .withDigit = 0,
       .samples = {}},
      {.name = "PlanetPrefixes",
       .list = []() -> const Words& { return PlanetList(2, 0); },
       .count = 3,
       .distinct = 3,
       .duplicates = {},
       .first = {u"proxima", u"alpha", u"beta"},
       .last = {u"proxima", u"alpha", u"beta"},
       .otherCharacters = u"",
       .capitals = false,
       .minLength = 4,
       .maxLength = 7,
       .shortest = {u"beta"},
       .longest = {u"proxima"},
       .withBlank = 0,
       .withHyphen = 0,
       .withApostrophe = 0,
       .withDigit = 0,
       .samples = {}},
      {.name = "StarTrekPlanets",
       .list = []() -> const Words& { return StarTrek(); },
       .count = 906,
       .distinct = 906,
       .duplicates = {},
       .first = {u"Aaamazzara", u"Acamar III", u"Achrady VII"},
       .last = {u"Zetar", u"Zibalia", u"Zytchin III"},
       .otherCharacters = u" '-0123456789\u00F6",
       .capitals = true,
       .minLength = 4,
       .maxLength = 21,
       .shortest = {},
       .longest = {u"Beta Ursae Minoris II"},
       .withBlank = 582,
       .withHyphen = 16,
       .withApostrophe = 18,
       .withDigit = 11,
       .samples = {u"Hakton VII",
                   u"Sha Ka Ree",
                   u"Ultima Thule",
                   u"Vulcan",
                   u"Alderaan",
                   u"Zeta Bo\u00F6tis III",
                   u"Ba'ku",
                   u"T'Lani Prime",
                   u"Loque'eque",
                   u"El-Auria",
                   u"Kar-telos",
                   u"Beta XII-A",
                   u"Alfa 177",
                   u"AR-558",
                   u"Gamma 400",
                   u"Theta 116 VIII",
                   u"Xendi Starbase 9",
                   u"Dytallix B",
                   u"Gamma Canaris N",
                   u"Tau Alpha C",
                   u"Gamma Trianguli VI",
                   u"Epsilon Canaris III"}},
      {.name = "StarWarsPlanets",
       .list = []() -> const Words& { return StarWars(); },
       .count = 115,
       .distinct = 115,
       .duplicates = {},
       .first = {u"Abafar", u"Ahch-To", u"Akiva"},
       .last = {u"Vortex", u"Wayland", u"Zonama Sekot"},
       .otherCharacters = u" '-1",
       .capitals = true,
       .minLength = 4,
       .maxLength = 15,
       .shortest = {},
       .longest = {u"Starkiller Base"},
       .withBlank = 14,
       .withHyphen = 3,
       .withApostrophe = 4,
       .withDigit = 1,
       .samples = {u"Kashyyyk", u"Hoth", u"Tatooine", u"Alderaan", u"Polis Massa", u"Pillio",
                   u"Yavin", u"Abregado-rae", u"Hosnian Prime"}},
  };
}

// GoogleTest finds this overload through the namespace of Figures and uses it to print a
// parameter. Without it, a failing row would be shown as raw bytes instead of its name, so it has
// to stay in the same namespace as the type.
void PrintTo(const Figures& figures, std::ostream* os) {
  *os << figures.name;
}

// Empty on purpose: it only ties the Figures parameter to the two tests below. The lists live in
// the static generators, so no set-up is needed.
class NamesThingsData : public ::testing::TestWithParam<Figures> {};

TEST_P(NamesThingsData, CountsDuplicatesAndEnds) {
  const Figures& f = GetParam();
  const Words& list = f.list();
  // An assertion, because the checks on both ends move three entries from begin() and end(). The
  // smallest row holds exactly three, so a list of the stated length can take those steps.
  ASSERT_EQ(list.size(), f.count);
  // A set drops repeated entries, so its size is the number of distinct ones. Entries that differ
  // in case alone still count as different.
  EXPECT_EQ(std::set<std::u16string>(list.begin(), list.end()).size(), f.distinct);

  // Builds the table of repeated entries from the list itself and compares it as a whole. A
  // duplicate missing from the row fails just as one that the row states and the list lacks.
  std::map<std::u16string, int> counts;
  for (const auto& entry : list) ++counts[entry];
  std::map<std::u16string, int> duplicates;
  for (const auto& [entry, n] : counts)
    if (n > 1) duplicates[entry] = n;
  EXPECT_EQ(duplicates, f.duplicates);
  // Each duplicate stands in one run, except where its copies are told to stand apart.
  for (const auto& [entry, n] : f.duplicates) {
    // Its two repeated colours stand far apart, so the run check would fail. Their exact positions
    // are covered in ComplexRunsByHue.
    if (f.name == "ComplexColors") continue;
    // IndexOf gives the first copy, so the n entries from there on must all be equal. For
    // "aeschynite" that means three in a row.
    const std::size_t at = IndexOf(list, entry);
    for (int k = 0; k < n; ++k) EXPECT_EQ(list.at(at + k), entry) << ToUtf8(entry);
  }

  EXPECT_EQ(Words(list.begin(), list.begin() + 3), f.first)
      << Show({list.begin(), list.begin() + 3});
  // The tail is compared in stored order, not backwards: the last element of the row is the last
  // entry of the list.
  EXPECT_EQ(Words(list.end() - 3, list.end()), f.last) << Show({list.end() - 3, list.end()});
  for (const auto& sample : f.samples)
    EXPECT_NE(std::find(list.begin(), list.end(), sample), list.end()) << ToUtf8(sample);
}

TEST_P(NamesThingsData, CharactersAndLengths) {
  const Figures& f = GetParam();
  const Words& list = f.list();
  // Gathers whatever lies outside the plain letters of the row. As a set it records that a
  // character occurs, not how often.
  std::set<char16_t> other;
  for (const auto& entry : list) {
    EXPECT_FALSE(entry.empty());
    for (char16_t c : entry) {
      if (c >= u'a' && c <= u'z') continue;
      if (f.capitals && c >= u'A' && c <= u'Z') continue;
      other.insert(c);
    }
  }
  // Equality works in both directions: an unexpected character fails, and so does a character
  // named in the row that no longer occurs in the list.
  EXPECT_EQ(other, std::set<char16_t>(f.otherCharacters.begin(), f.otherCharacters.end()));

  // Starting from the largest and smallest possible values lets the first entry set both bounds
  // without a special case.
  std::size_t lo = SIZE_MAX, hi = 0;
  for (const auto& entry : list) {
    lo = std::min(lo, entry.size());
    hi = std::max(hi, entry.size());
  }
  EXPECT_EQ(lo, f.minLength);
  EXPECT_EQ(hi, f.maxLength);
  // Collected against the measured bounds and in stored order with repetitions, so the
  // constellations give "ara", "leo", "leo". If a bound itself is wrong, the two checks above have
  // already reported it.
  Words shortest, longest;
  for (const auto& entry : list) {
    if (entry.size() == lo) shortest.push_back(entry);
    if (entry.size() == hi) longest.push_back(entry);
  }
  // An empty expectation means the row does not state these entries. The minimum length is still
  // checked above, so a row such as the minerals leaves out just the words.
  if (!f.shortest.empty()) {
    EXPECT_EQ(shortest, f.shortest) << Show(shortest);
  }
  if (!f.longest.empty()) {
    EXPECT_EQ(longest, f.longest) << Show(longest);
  }

  // Shared by the four counts below; the label goes into the message because the failing line
  // would otherwise be the same for each of them.
  const auto check = [&](const std::optional<std::size_t>& want, std::size_t got,
                         const char* what) {
    if (want) {
      EXPECT_EQ(got, *want) << what;
    }
  };
  // An entry counts once however many blanks it holds, so "long nosed vine snake" adds one and not
  // three.
  check(f.withBlank, CountIf(list, [](const auto& e) { return Has(e, u' '); }), "blank");
  check(f.withHyphen, CountIf(list, [](const auto& e) { return Has(e, u'-'); }), "hyphen");
  check(f.withApostrophe, CountIf(list, [](const auto& e) { return Has(e, u'\''); }), "apostrophe");
  check(f.withDigit, CountIf(list, HasDigit), "digit");
  // Words are split by single blanks: no blank leads, trails or doubles, except the one
  // trailing blank of the mineral list.
  for (const auto& entry : list) {
    // Split returns an empty second word for this entry, which the check below would reject. The
    // exemption applies to this exact spelling, so another entry with a trailing blank still
    // fails.
    if (entry == u"peridot ") continue;
    for (const auto& word : Split(entry)) EXPECT_FALSE(word.empty()) << ToUtf8(entry);
  }
}

// The last argument names each test after its row instead of its index, giving names that end in
// "/Fishes" or "/Minerals". A filter can then pick one list, and adding a row does not rename the
// others.
INSTANTIATE_TEST_SUITE_P(Lists, NamesThingsData, ::testing::ValuesIn(AllFigures()),
                         [](const auto& p) { return p.param.name; });

// --- Lists given in full --------------------------------------------------------------------

TEST(NamesThingsDataInFull, ShortListsAsWritten) {
  // The extra parentheses around Words{...} are needed: the preprocessor does not treat braces as
  // grouping and would split the list at its commas into separate macro arguments. The comparison
  // covers order as well as content, so a new snake has to be added at its place here and in the
  // row of figures.
  EXPECT_EQ(Animals(2), (Words{u"atheris hispida",
                               u"ball python",
                               u"black mamba",
                               u"black racer",
                               u"blue krait",
                               u"boa constrictor",
                               u"burrowing asp",
                               u"california king snake",
                               u"common garter snake",
                               u"coral cobra",
                               u"corn snake",
                               u"death adder",
                               u"eastern brown snake",
                               u"elephant trunk snake",
                               u"fierce snake",
                               u"flying snake",
                               u"golden lancehead",
                               u"hognosed pitviper",
                               u"horned viper",
                               u"inland taipan",
                               u"langaha nasuta",
                               u"long nosed vine snake",
                               u"mamushi",
                               u"mexican jumping viper",
                               u"milk snake",
                               u"philippine cobra",
                               u"rattlesnake",
                               u"ringneck snake",
                               u"sea snake",
                               u"spiny tree viper",
                               u"taipan",
                               u"tentacled snake",
                               u"tiger keelback",
                               u"tiger snake",
                               u"twig snake",
                               u"viper",
                               u"water cobra"}));
  EXPECT_EQ(Colors(u"Simple"),
            (Words{u"Red", u"Pink", u"Orange", u"Yellow", u"Magenta", u"Blue", u"Green", u"White",
                   u"Gray", u"Black", u"Violet", u"Cyan", u"Teal"}));
  // The order is part of the expectation: the two words come first, then the four capitals, then
  // the three Greek letter names. The single letters are stored as capitals, which is why this row
  // permits capitals.
  EXPECT_EQ(PlanetList(1, 1),
            (Words{u"minor", u"major", u"A", u"B", u"C", u"D", u"alpha", u"beta", u"epsilon"}));
  EXPECT_EQ(PlanetList(2, 0), (Words{u"proxima", u"alpha", u"beta"}));
}

// --- Animal lists ---------------------------------------------------------------------------

TEST(NamesThingsDataAnimals, OrderWithItsTwelveExceptions) {
  // The list is alphabetical apart from twelve entries. The test pins where each of them stands,
  // then removes them and expects the rest to be sorted.
  const Words& list = Animals(0);
  EXPECT_EQ(list.front(), u"meerkat");
  // Positions are found by neighbour instead of by number, so adding an animal elsewhere in the
  // list does not disturb them. Here "dung beetle" stands between "doe" and "dog".
  const std::size_t doe = IndexOf(list, u"doe");
  EXPECT_EQ(list.at(doe + 1), u"dung beetle");
  EXPECT_EQ(list.at(doe + 2), u"dog");
  // Nine entries in a row between "pig" and "polar bear". Checking the entry right after them
  // makes sure the block does not run on any further.
  const Words between = {u"octopus", u"thorny devil", u"starfish",   u"blue crab", u"snowy owl",
                         u"chicken", u"rooster",      u"bumble bee", u"eagle owl"};
  const std::size_t pig = IndexOf(list, u"pig");
  EXPECT_EQ(Words(list.begin() + pig + 1, list.begin() + pig + 1 + between.size()), between);
  EXPECT_EQ(list.at(pig + 1 + between.size()), u"polar bear");
  const std::size_t wildcat = IndexOf(list, u"wildcat");
  EXPECT_EQ(list.at(wildcat + 1), u"bald eagle");
  EXPECT_EQ(list.at(wildcat + 2), u"wolf");

  Words rest;
  // With the nine from the block and the three single ones the set holds twelve entries, so 188 -
  // 12 = 176 must remain.
  std::set<std::u16string> moved(between.begin(), between.end());
  moved.insert({u"meerkat", u"dung beetle", u"bald eagle"});
  for (const auto& entry : list)
    if (moved.count(entry) == 0) rest.push_back(entry);
  EXPECT_EQ(rest.size(), 176u);
  // Sorted by character code without folding, which is enough here since this list is in lower
  // case.
  EXPECT_TRUE(Breaks(rest, false).empty());
}

TEST(NamesThingsDataAnimals, SortedListsAndWords) {
  for (std::size_t format : {1u, 2u, 3u})
    EXPECT_TRUE(Breaks(Animals(format), false).empty()) << format;
  // Split cuts at blanks alone, so hyphenated names stay whole: "raggiana bird-of-paradise" counts
  // as two words. The limits are therefore three words for fishes and four for birds.
  EXPECT_EQ(CountIf(Animals(1), [](const auto& e) { return Split(e).size() > 3; }), 0u);
  EXPECT_EQ(CountIf(Animals(3), [](const auto& e) { return Split(e).size() > 4; }), 0u);
  // Makes sure the limit above is really reached. Without this line the limit could be looser than
  // the list needs.
  EXPECT_EQ(CountIf(Animals(3), [](const auto& e) { return Split(e).size() == 4; }) > 0, true);
  Words apostrophes;
  for (const auto& e : Animals(3))
    if (Has(e, u'\'')) apostrophes.push_back(e);
  EXPECT_EQ(apostrophes, (Words{u"harris's hawk", u"meyer's parrot", u"steller's sea eagle"}));
}

TEST(NamesThingsDataAnimals, OnlyFourEntriesStandInTwoLists) {
  // Returns the entries of the first list that also stand in the second, in the order of the
  // first. That is why "canary", "snowy owl" and "bald eagle" are expected in the order of the
  // animal list and not alphabetically.
  const auto common = [](const Words& a, const Words& b) {
    std::set<std::u16string> in(b.begin(), b.end());
    Words both;
    for (const auto& e : a)
      if (in.count(e) != 0) both.push_back(e);
    return both;
  };
  // One word here and three in the comparison with the birds make the four entries. An animal
  // added to two of the compared lists fails this test even when both lists stay sorted.
  EXPECT_EQ(common(Animals(0), Animals(1)), Words{u"starfish"});
  EXPECT_EQ(common(Animals(0), Animals(2)), Words{});
  EXPECT_EQ(common(Animals(0), Animals(3)), (Words{u"canary", u"snowy owl", u"bald eagle"}));
  EXPECT_EQ(common(Animals(1), Animals(3)), Words{});
  EXPECT_EQ(common(Animals(1), Animals(2)), Words{});
}

TEST(NamesThingsDataAnimals, DinosaurOrderAndLengthSpread) {
  const Words& list = Animals(4);
  using Pair = std::pair<std::u16string, std::u16string>;
  // The full set of breaks, in list order. An entry placed too late causes one pair, not two:
  // "dracoraptor" is above "deinonychusskeleton", but that word is below the "dracorex" after it.
  EXPECT_EQ(Breaks(list, false), (std::vector<Pair>{
                                     {u"dracoraptor", u"deinonychusskeleton"},
                                     {u"fukuivenator", u"fukuititan"},
                                     {u"manidens", u"mandschurosaurus"},
                                     {u"probrachylophosaurus", u"probactrosaurus"},
                                     {u"qinlingosaurus", u"qingxiusaurus"},
                                     {u"suchosaurus", u"suchoprion"},
                                     {u"sugiyamasaurus", u"skeletonofsuchomimus"},
                                 }));
  // The pair in the list above shows just the entry before the displaced one. This line and the
  // next fix the entry after it too, so its place is known from both sides.
  EXPECT_EQ(list.at(IndexOf(list, u"deinonychusskeleton") + 1), u"dracorex");
  EXPECT_EQ(list.at(IndexOf(list, u"skeletonofsuchomimus") + 1), u"sulaimanisaurus");
  Words four;
  for (const auto& e : list)
    if (e.size() == 4) four.push_back(e);
  EXPECT_EQ(four, (Words{u"anzu", u"haya"}));
  // Together the two counts cover the whole list: 204 + 1248 = 1452. Adding or removing a dinosaur
  // changes one of them as well as the count in its row.
  EXPECT_EQ(CountIf(list, [](const auto& e) { return e.size() < 10; }), 204u);
  EXPECT_EQ(CountIf(list, [](const auto& e) { return e.size() >= 10; }), 1248u);
}

// --- Colours --------------------------------------------------------------------------------

TEST(NamesThingsDataColors, ComplexRunsByHue) {
  const Words& list = Colors(u"Complex");
  // A stretch of neighbouring entries, described by its length and its two ends. The entries in
  // between are covered by the keyword comparison in the next test.
  struct Run {
    std::size_t entries;
    std::u16string first, last;
  };
  // The runs follow one another without gaps, and their lengths add up to 143. A colour added
  // inside a run means raising that run's length, and it shifts the indexes checked below.
  const std::vector<Run> runs = {
      {9, u"Indian Red", u"Dark Red"},         {6, u"Pink", u"Pale Violet Red"},
      {6, u"Light Salmon", u"Orange"},         {11, u"Gold", u"Dark Khaki"},
      {19, u"Lavender", u"Medium Slate Blue"}, {23, u"Green Yellow", u"Teal"},
      {25, u"Aqua", u"Midnight Blue"},         {17, u"Cornsilk", u"Maroon"},
      {17, u"White", u"Misty Rose"},           {10, u"Gainsboro", u"Black"},
  };
  // Index of the first entry of the current run. After the last run it must equal the size of the
  // list, so no entry is left outside the runs.
  std::size_t at = 0;
  for (const Run& run : runs) {
    EXPECT_EQ(list.at(at), run.first);
    EXPECT_EQ(list.at(at + run.entries - 1), run.last);
    at += run.entries;
  }
  EXPECT_EQ(at, list.size());
  // The two duplicates by their positions, counting from 1.
  EXPECT_EQ(list.at(4), u"Light Salmon");
  // Index 15 is where the third run starts, after 9 + 6 entries. The other copy, at index 4, lies
  // within the first run.
  EXPECT_EQ(list.at(15), u"Light Salmon");
  // The first five runs hold 9 + 6 + 6 + 11 + 19 = 51 entries, so index 50 is the last of the
  // fifth. The copy at index 92 falls in the seventh run, which covers 74 to 98.
  EXPECT_EQ(list.at(50), u"Medium Slate Blue");
  EXPECT_EQ(list.at(92), u"Medium Slate Blue");
  // States that the list as a whole is not alphabetical, so sorting it would fail here as well as
  // in the runs.
  EXPECT_FALSE(Breaks(list, false).empty());
}

TEST(NamesThingsDataColors, ComplexIsTheWebColoursWrittenAsWords) {
  const Words& list = Colors(u"Complex");
  // The three counts add up to the whole list, 54 + 73 + 16 = 143, so no entry has four words. The
  // last two give 89, the number of entries with a blank in the row of figures.
  EXPECT_EQ(CountIf(list, [](const auto& e) { return Split(e).size() == 1; }), 54u);
  EXPECT_EQ(CountIf(list, [](const auto& e) { return Split(e).size() == 2; }), 73u);
  EXPECT_EQ(CountIf(list, [](const auto& e) { return Split(e).size() == 3; }), 16u);
  for (const auto& entry : list)
    for (const auto& word : Split(entry)) {
      // Must hold before word[0] is looked at. An empty word would mean a leading, trailing or
      // doubled blank.
      ASSERT_FALSE(word.empty());
      EXPECT_TRUE(word[0] >= u'A' && word[0] <= u'Z') << ToUtf8(entry);
      // Lower-casing the word must change nothing after its first letter, so "Burly Wood" passes
      // while a capital inside a word would not.
      EXPECT_EQ(Lower(word).substr(1), word.substr(1)) << ToUtf8(entry);
    }
  // Greys are spelled with an a, but for Light Grey.
  EXPECT_EQ(CountIf(list, [](const auto& e) { return e.find(u"Grey") != std::u16string::npos; }),
            1u);

  // The keywords, lower case and run together, with each grey keyword once.
  const std::set<std::string> keywords = {"aliceblue",
                                          "antiquewhite",
                                          "aqua",
                                          "aquamarine",
                                          "azure",
                                          "beige",
                                          "bisque",
                                          "black",
                                          "blanchedalmond",
                                          "blue",
                                          "blueviolet",
                                          "brown",
                                          "burlywood",
                                          "cadetblue",
                                          "chartreuse",
                                          "chocolate",
                                          "coral",
                                          "cornflowerblue",
                                          "cornsilk",
                                          "crimson",
                                          "cyan",
                                          "darkblue",
                                          "darkcyan",
                                          "darkgoldenrod",
                                          "darkgray",
                                          "darkgreen",
                                          "darkkhaki",
                                          "darkmagenta",
                                          "darkolivegreen",
                                          "darkorange",
                                          "darkorchid",
                                          "darkred",
                                          "darksalmon",
                                          "darkseagreen",
                                          "darkslateblue",
                                          "darkslategray",
                                          "darkturquoise",
                                          "darkviolet",
                                          "deeppink",
                                          "deepskyblue",
                                          "dimgray",
                                          "dodgerblue",
                                          "firebrick",
                                          "floralwhite",
                                          "forestgreen",
                                          "fuchsia",
                                          "gainsboro",
                                          "ghostwhite",
                                          "gold",
                                          "goldenrod",
                                          "gray",
                                          "green",
                                          "greenyellow",
                                          "honeydew",
                                          "hotpink",
                                          "indianred",
                                          "indigo",
                                          "ivory",
                                          "khaki",
                                          "lavender",
                                          "lavenderblush",
                                          "lawngreen",
                                          "lemonchiffon",
                                          "lightblue",
                                          "lightcoral",
                                          "lightcyan",
                                          "lightgoldenrodyellow",
                                          "lightgrey",
                                          "lightgreen",
                                          "lightpink",
                                          "lightsalmon",
                                          "lightseagreen",
                                          "lightskyblue",
                                          "lightslategray",
                                          "lightsteelblue",
                                          "lightyellow",
                                          "lime",
                                          "limegreen",
                                          "linen",
                                          "magenta",
                                          "maroon",
                                          "mediumaquamarine",
                                          "mediumblue",
                                          "mediumorchid",
                                          "mediumpurple",
                                          "mediumseagreen",
                                          "mediumslateblue",
                                          "mediumspringgreen",
                                          "mediumturquoise",
                                          "mediumvioletred",
                                          "midnightblue",
                                          "mintcream",
                                          "mistyrose",
                                          "moccasin",
                                          "navajowhite",
                                          "navy",
                                          "oldlace",
                                          "olive",
                                          "olivedrab",
                                          "orange",
                                          "orangered",
                                          "orchid",
                                          "palegoldenrod",
                                          "palegreen",
                                          "paleturquoise",
                                          "palevioletred",
                                          "papayawhip",
                                          "peachpuff",
                                          "peru",
                                          "pink",
                                          "plum",
                                          "powderblue",
                                          "purple",
                                          "red",
                                          "rosybrown",
                                          "royalblue",
                                          "saddlebrown",
                                          "salmon",
                                          "sandybrown",
                                          "seagreen",
                                          "seashell",
                                          "sienna",
                                          "silver",
                                          "skyblue",
                                          "slateblue",
                                          "slategray",
                                          "snow",
                                          "springgreen",
                                          "steelblue",
                                          "tan",
                                          "teal",
                                          "thistle",
                                          "tomato",
                                          "turquoise",
                                          "violet",
                                          "wheat",
                                          "white",
                                          "whitesmoke",
                                          "yellow",
                                          "yellowgreen"};
  // A set silently swallows a keyword typed twice, so this checks the table itself before it is
  // used as the expectation.
  ASSERT_EQ(keywords.size(), 140u);
  // Undoes the spelling as words: "Light Goldenrod Yellow" becomes "lightgoldenrodyellow". The set
  // merges the two repeated colours, which turns 143 entries into 141 keywords.
  std::set<std::string> written;
  for (const auto& entry : list) {
    std::u16string joined;
    for (const auto& word : Split(entry)) joined += Lower(word);
    written.insert(ToUtf8(joined));
  }
  std::set<std::string> expected = keywords;
  // The one colour in the list that is not among the 140 keywords. With it the expected set has
  // 141 members, the number of distinct entries.
  expected.insert("amethyst");
  EXPECT_EQ(written, expected);

  // Each simple colour must also stand in the complex list with the same spelling and capitals, so
  // "Gray" has to match "Gray".
  const Words& simple = Colors(u"Simple");
  for (const auto& entry : simple)
    EXPECT_NE(std::find(list.begin(), list.end(), entry), list.end()) << ToUtf8(entry);
}

// --- Minerals -------------------------------------------------------------------------------

TEST(NamesThingsDataMinerals, OrderKindAndSpread) {
  const Words& list = Minerals();
  EXPECT_TRUE(Breaks(list, false).empty());
  EXPECT_EQ(CountIf(list, [](const auto& e) { return Ends(e, u"ite"); }), 1299u);
  // The two counts include repeated entries and cover the whole list: 764 + 733 = 1497.
  EXPECT_EQ(CountIf(list, [](const auto& e) { return e.size() < 10; }), 764u);
  EXPECT_EQ(CountIf(list, [](const auto& e) { return e.size() >= 10; }), 733u);
  // Without repetitions the short names drop by one, from 764 to 763. Of the three repeated
  // minerals only "argentite", with nine letters, is below ten; "aeschynite" and "chrysotile" have
  // exactly ten.
  const std::set<std::u16string> distinct(list.begin(), list.end());
  EXPECT_EQ(
      std::count_if(distinct.begin(), distinct.end(), [](const auto& e) { return e.size() < 10; }),
      763);
  // The one blank closes "peridot ".
  Words blank;
  for (const auto& e : list)
    if (Has(e, u' ')) blank.push_back(e);
  // Pins the trailing blank as part of the data. Trimming the entry would fail here, in the blank
  // count and in the samples of the mineral row.
  EXPECT_EQ(blank, Words{u"peridot "});
  // Every accented letter is precomposed, stands in 35 entries, and each of the fourteen is
  // used; "l\u00E9vyne" sorts after every entry of l and a plain letter.
  const auto accented = [](const std::u16string& e) {
    // Anything above the ASCII range counts as accented. A combining mark would count as well, but
    // it would then fail the comparison of the letters used below.
    return std::any_of(e.begin(), e.end(), [](char16_t c) { return c > 0x7F; });
  };
  EXPECT_EQ(CountIf(list, accented), 35u);
  std::set<char16_t> used;
  for (const auto& e : list)
    for (char16_t c : e)
      if (c > 0x7F) used.insert(c);
  EXPECT_EQ(used, std::set<char16_t>(kMineralAccents.begin(), kMineralAccents.end()));
  // The index serves as an upper bound: each entry that starts with l and a plain letter must
  // stand before it.
  const std::size_t levyne = IndexOf(list, u"l\u00E9vyne");
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].size() > 1 && list[i][0] == u'l' && list[i][1] < 0x80) {
      EXPECT_LT(i, levyne) << ToUtf8(list[i]);
    }
}

// --- Constellations -------------------------------------------------------------------------

TEST(NamesThingsDataPlanets, ConstellationOrderAndLongNames) {
  const Words& list = PlanetList(0, 0);
  // The repeated "canis", "leo" and "ursa" stand next to each other and do not count as breaks,
  // since equal neighbours are in order.
  EXPECT_TRUE(Breaks(list, false).empty());
  Words twelve;
  for (const auto& e : list)
    if (e.size() >= 12) twelve.push_back(e);
  // The lengths are 14, 13 and 12, so the shortest of the three sits right on the limit. The order
  // is that of the list, not of the lengths.
  EXPECT_EQ(twelve, (Words{u"camelopardalis", u"canesvenatici", u"microscopium"}));
  // The three parts share one constellation list object.
  EXPECT_EQ(&PlanetList(0, 0), &PlanetList(1, 0));
  // Compares addresses, which works because PlanetList returns references to the stored lists.
  // Separate lists with equal contents would fail here.
  EXPECT_EQ(&PlanetList(0, 0), &PlanetList(2, 1));
}

// --- Star Trek ------------------------------------------------------------------------------

bool IsRoman(const std::u16string& word) {
  // Checks the letters, not whether they form a proper numeral, so "IIII" would pass. L, C, D and
  // M do not count, which keeps the C of "Tau Alpha C" a plain letter. The empty test is needed
  // because all_of is true for an empty range.
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char16_t c) {
    return c == u'I' || c == u'V' || c == u'X';
  });
}

// The numeral of an entry: its last word, when that word is a capital Roman numeral,
// optionally with a letter behind a hyphen.
std::u16string Numeral(const std::u16string& entry) {
  // "Hakton VII" gives "VII" and "Beta XII-A" gives "XII-A", while "Vulcan", "Dytallix B" and
  // "Alfa 177" give an empty string, meaning no numeral.
  const Words words = Split(entry);
  // A name of one word has no numeral, even if it were spelled with nothing but I, V and X.
  if (words.size() < 2) return u"";
  const std::u16string& last = words.back();
  const std::size_t hyphen = last.find(u'-');
  if (hyphen == std::u16string::npos) return IsRoman(last) ? last : u"";
  // The size test demands exactly one character behind the hyphen. In "XII-A" the hyphen is at 3
  // and the size is 5. The part before the hyphen must be a numeral in its own right, so a word
  // that starts with a hyphen is refused.
  if (IsRoman(last.substr(0, hyphen)) && last.size() == hyphen + 2 && last.back() >= u'A' &&
      last.back() <= u'Z')
    return last;
  return u"";
}

TEST(NamesThingsDataStarTrek, OrderIgnoringCaseWithTwentyTwoBreaks) {
  const Words& list = StarTrek();
  // As many folded entries as stored ones means that no two planets differ in case alone.
  std::set<std::u16string> folded;
  for (const auto& e : list) folded.insert(Lower(e));
  EXPECT_EQ(folded.size(), 906u);

  // Order is judged in lower case, but the pairs keep their stored spelling. Punctuation still
  // counts: the blank in "bajor viii" sorts before the a of "bajoran", which makes that pair a
  // break.
  const auto breaks = Breaks(list, true);
  EXPECT_EQ(breaks.size(), 22u);
  using Pair = std::pair<std::u16string, std::u16string>;
  // Fourteen of the 22 breaks by name; the others are covered by the count alone. The pairs must
  // match exactly, so a planet inserted between two of these words removes the pair and fails the
  // test.
  const std::vector<Pair> named = {
      {u"Alpha III", u"Alpha Carinae II"},
      {u"Cardassia V", u"Cardassia Prime"},
      {u"Omicron IV", u"Omicron Ceti III"},
      {u"Tau Ceti Prime", u"Tau Ceti III"},
      {u"Yadera Prime", u"Yadera II"},
      {u"Bajoran", u"Bajor VIII"},
      {u"Ramatis III", u"Ram Izad"},
      {u"Elas", u"El-Adrel IV"},
      {u"Cestus III", u"Alpha Ceti"},
      {u"Finnea Prime", u"Feris VI"},
      {u"Kronos", u"Kreetassa"},
      {u"Merik III", u"Meridian"},
      {u"Persephone V", u"P'Jem"},
      {u"Beta Aurigae", u"Beta Aquilae II"},
  };
  for (const Pair& pair : named)
    EXPECT_NE(std::find(breaks.begin(), breaks.end(), pair), breaks.end())
        << ToUtf8(pair.first) << " / " << ToUtf8(pair.second);
  // Each displaced single entry sits in order with the entry after it.
  for (const auto* single :
       {u"Alpha Ceti", u"Feris VI", u"Kreetassa", u"Meridian", u"P'Jem", u"Beta Aquilae II"}) {
    // The named pairs show each of these words below the one before it. Being below the next one
    // as well means that the word itself is out of place, and not the start of a longer displaced
    // stretch.
    const std::size_t at = IndexOf(list, single);
    EXPECT_LT(Lower(list.at(at)), Lower(list.at(at + 1))) << ToUtf8(single);
  }
}

TEST(NamesThingsDataStarTrek, WordsCapitalsAndDesignations) {
  const Words& list = StarTrek();
  // Maps a number of words to the number of entries that have it. The expected values add up to
  // 906, and those above one word, 529 + 52 + 1, to the 582 entries with a blank.
  std::map<std::size_t, std::size_t> words;
  for (const auto& e : list) ++words[Split(e).size()];
  EXPECT_EQ(words, (std::map<std::size_t, std::size_t>{{1, 324}, {2, 529}, {3, 52}, {4, 1}}));
  Words four;
  for (const auto& e : list)
    if (Split(e).size() == 4) four.push_back(e);
  EXPECT_EQ(four, Words{u"Beta Ursae Minoris II"});

  // Every word that begins with a letter begins with a capital, but for one second word.
  std::size_t lowerWords = 0;
  for (const auto& e : list) {
    const Words w = Split(e);
    // The first word has to begin with a capital in every entry. Later words may also begin with a
    // digit, as in "Alfa 177", so the loop below looks for lower-case starts alone.
    ASSERT_TRUE(w[0][0] >= u'A' && w[0][0] <= u'Z') << ToUtf8(e);
    for (std::size_t i = 1; i < w.size(); ++i)
      if (w[i][0] >= u'a' && w[i][0] <= u'z') {
        ++lowerWords;
        // Together with the count after the loop this says that one word starts in lower case, and
        // that it is the second word of a two-word name.
        EXPECT_EQ(w.size(), 2u) << ToUtf8(e);
      }
  }
  EXPECT_EQ(lowerWords, 1u);
  Words nonAscii;
  for (const auto& e : list)
    if (std::any_of(e.begin(), e.end(), [](char16_t c) { return c > 0x7F; })) nonAscii.push_back(e);
  EXPECT_EQ(nonAscii, Words{u"Zeta Bo\u00F6tis III"});

  // Counted by full spelling, so a numeral with a letter is a key of its own: "XII" stands three
  // times and "XII-A" once. An entry without a numeral gives an empty string and is skipped.
  std::map<std::u16string, std::size_t> numerals;
  for (const auto& e : list)
    if (const std::u16string n = Numeral(e); !n.empty()) ++numerals[n];
  EXPECT_EQ(numerals, (std::map<std::u16string, std::size_t>{{u"IV", 133},
                                                             {u"III", 103},
                                                             {u"II", 84},
                                                             {u"V", 52},
                                                             {u"VII", 32},
                                                             {u"VI", 18},
                                                             {u"IX", 12},
                                                             {u"I", 10},
                                                             {u"VIII", 6},
                                                             {u"X", 3},
                                                             {u"XII", 3},
                                                             {u"XIV", 1},
                                                             {u"VII-A", 2},
                                                             {u"XII-A", 1}}));
  // The blank in the tail makes sure "Prime" is a word of its own and not the end of a longer one.
  EXPECT_EQ(CountIf(list, [](const auto& e) { return Ends(e, u" Prime"); }), 55u);

  // A single capital letter as the last word is a designation, not a numeral.
  std::size_t letters = 0;
  // Numeral has to be asked as well, since I, V and X are single capitals too and would otherwise
  // be counted here. "Dytallix B" and "Gamma Canaris N" count, a name ending in " V" does not.
  for (const auto& e : list) {
    const Words w = Split(e);
    if (w.size() > 1 && w.back().size() == 1 && Numeral(e).empty() && w.back()[0] >= u'A' &&
        w.back()[0] <= u'Z')
      ++letters;
  }
  EXPECT_EQ(letters, 4u);
  EXPECT_EQ(CountIf(list, [](const auto& e) { return e.size() >= 16; }), 16u);
}

TEST(NamesThingsDataStarTrek, OnlyAlderaanStandsInBothSettings) {
  const Words& wars = StarWars();
  // The set makes each lookup cheap, while the loop runs over the Star Wars list, so shared names
  // would be reported in that list's order.
  const std::set<std::u16string> trek(StarTrek().begin(), StarTrek().end());
  Words both;
  for (const auto& e : wars)
    if (trek.count(e) != 0) both.push_back(e);
  EXPECT_EQ(both, Words{u"Alderaan"});
}

// --- Star Wars ------------------------------------------------------------------------------

TEST(NamesThingsDataStarWars, TwoAlphabeticalRuns) {
  const Words& list = StarWars();
  using Pair = std::pair<std::u16string, std::u16string>;
  // Two breaks, but a single new start: "Pillio" is just out of place behind "Polis Massa",
  // whereas "Abregado-rae" begins the second alphabetical run.
  EXPECT_EQ(Breaks(list, false),
            (std::vector<Pair>{{u"Polis Massa", u"Pillio"}, {u"Yavin", u"Abregado-rae"}}));
  // Indexes 79 and 80 put the border after 80 entries, which leaves 115 - 80 = 35 for the second
  // run. A planet added to the first run moves both numbers.
  EXPECT_EQ(list.at(79), u"Yavin");
  EXPECT_EQ(list.at(80), u"Abregado-rae");

  std::map<std::size_t, std::size_t> words;
  for (const auto& e : list) ++words[Split(e).size()];
  // The counts add up to 115, and the 13 + 1 names with more than one word match the 14 entries
  // with a blank. The single name of three words is "Da Soocha V".
  EXPECT_EQ(words, (std::map<std::size_t, std::size_t>{{1, 101}, {2, 13}, {3, 1}}));
  for (const auto& e : list)
    for (const auto& w : Split(e)) EXPECT_TRUE(w[0] >= u'A' && w[0] <= u'Z') << ToUtf8(e);

  // Filled in one pass and in stored order. That is why "Abregado-rae", from the second run, comes
  // last among the hyphenated names despite its initial.
  Words apostrophes, hyphens, numerals, primes;
  for (const auto& e : list) {
    if (Has(e, u'\'')) apostrophes.push_back(e);
    if (Has(e, u'-')) hyphens.push_back(e);
    if (!Numeral(e).empty()) numerals.push_back(e);
    if (Ends(e, u" Prime")) primes.push_back(e);
  }
  EXPECT_EQ(apostrophes, (Words{u"D'Qar", u"Lah'mu", u"J't'p'tan", u"N'zoth"}));
  EXPECT_EQ(hyphens, (Words{u"Ahch-To", u"Vandor-1", u"Abregado-rae"}));
  // "Vandor-1" is missing here because Numeral needs at least two words and a Roman numeral in the
  // last one.
  EXPECT_EQ(numerals, (Words{u"Alzoc III", u"Da Soocha V"}));
  EXPECT_EQ(primes, Words{u"Hosnian Prime"});
  // The row of figures counts this name once among the entries with an apostrophe, so its three
  // apostrophes are checked separately. Both IndexOf calls find the same entry, so the two
  // iterators belong to one string.
  EXPECT_EQ(std::count(list.at(IndexOf(list, u"J't'p'tan")).begin(),
                       list.at(IndexOf(list, u"J't'p'tan")).end(), u'\''),
            3);
}

}  // namespace
}  // namespace Wordloom::Scripts
