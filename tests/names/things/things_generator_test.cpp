// How the animal, colour, mineral and planet generators draw and what they return.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "names/corpora/things/animal_generator.h"
#include "names/corpora/things/color_generator.h"
#include "names/corpora/things/mineral_generator.h"
#include "names/corpora/things/planet_name_generator.h"
#include "names/corpora/things/star_trek_planet_name_generator.h"
#include "names/corpora/things/star_wars_planet_name_generator.h"
#include "names/engine/detail/lower_case.h"
#include "names/engine/markov_generator_builder.h"
#include "names/engine/name_formatter.h"
#include "names/engine/text.h"
#include "scripted_random.h"

namespace Wordloom::Scripts {
namespace {

using ComonGenerators::AnimalGenerator;
using ComonGenerators::ColorGenerator;
using ComonGenerators::MineralGenerator;
using PlanetGenerators::PlanetNameGenerator;
using PlanetGenerators::StarTrekPlanetNameGenerator;
using PlanetGenerators::StarWarsPlanetNameGenerator;
using Testing::ScriptedRandom;
using Log = std::vector<std::string>;
using Words = std::vector<std::u16string>;

// Walks format, then alternative, then placeholder position. PartOf(Planets(), 0, 2, 0) is {0} of
// the third "{0} {1}" alternative, the prefix part. Because at() is used on each level, a wrong
// index throws std::out_of_range and fails the test instead of reading past the end.
const PartDefinition& PartOf(const Definition& definition, std::size_t format,
                             std::size_t alternative = 0, std::size_t part = 0) {
  return *definition.DefinitionFormats().at(format)->Formats().at(alternative).Item2().at(part);
}
// Takes the list under the first key without checking that it is the sole one. For the colour
// part, which has two keys, this gives the "Simple" list, and ColorTypeSelectsTheList relies on
// that. The source must not be empty.
const Words& OnlyList(const PartDefinition& part) {
  return part.Source().begin()->second;
}
bool Contains(const Words& list, const std::u16string& entry) {
  return std::find(list.begin(), list.end(), entry) != list.end();
}
// Keeps the order in which the source iterates. The comparison in KeysModesAndValues is therefore
// sensitive to order, which matters because a drawn list number is a position: for colours, 0 is
// "Simple" and 1 is "Complex".
std::vector<std::u16string> Keys(const PartDefinition& part) {
  std::vector<std::u16string> keys;
  for (const auto& entry : part.Source()) keys.push_back(entry.first);
  return keys;
}

// Every part has learnt its generators, in both modes where it has two, from objects of its
// own; a scripted object then sees only the caller's draws (format, alternative, list, mode).
class NamesThings : public ::testing::Test {
 protected:
  // The generators built here are temporaries, yet the warm-up outlasts them: instances of one
  // class share their parts, as NameTypesFormatsAndSharedParts checks. GoogleTest runs this once
  // per suite, so the derived NamesThingsDraws runs it again for itself.
  static void SetUpTestSuite() {
    auto warm = std::make_shared<Random>(20240601);
    const AnimalGenerator animals;
    // Passing each format by hand reaches all five parts for certain. Left to a draw, some calls
    // would repeat a format and another could stay unlearnt.
    for (const auto& format : animals.DefinitionFormats()) animals.Generate(warm, format.get());
    const ColorGenerator colors;
    // Naming both types visits both lists; a call without a type would draw one of the two.
    colors.Generate(warm, nullptr, u"Simple");
    colors.Generate(warm, nullptr, u"Complex");
    const PlanetNameGenerator planets;
    // The suffix part occurs in one of three alternatives and the prefix part in another, so both
    // must come up. With an even draw, the chance that 32 calls miss a given alternative is
    // (2/3)^32, about two in a million.
    for (int i = 0; i < 32; ++i) planets.Generate(warm);
    // Both modes of the even-chance parts: 64 calls leave no mode unlearnt but by a fluke
    // the fixed seed does not make.
    const MineralGenerator minerals;
    const StarTrekPlanetNameGenerator trek;
    const StarWarsPlanetNameGenerator wars;
    for (int i = 0; i < 64; ++i) {
      minerals.Generate(warm);
      trek.Generate(warm);
      wars.Generate(warm);
    }
  }
};

// --- Shape of the definitions ---------------------------------------------------------------

struct Shape {
  // Becomes the last piece of the test's name, so it must be unique within the table and made of
  // characters GoogleTest accepts there.
  std::string name;
  // Builds a new instance on each call. The test calls it twice to tell what instances own from
  // what they share.
  std::function<std::unique_ptr<Definition>()> make;
  std::u16string title;
  std::vector<std::u16string> supportedTypes;
  // Compared as an ordered list. For animals the position is also the format number used
  // elsewhere: 0 "Animal", 1 "Fish", 2 "Snake", 3 "Bird", 4 "Dinosaurus".
  std::vector<std::u16string> formats;
  std::vector<std::u16string> alternatives;  // of the first format
};

std::vector<Shape> Shapes() {
  return {
      {"Animal",
       [] { return std::make_unique<AnimalGenerator>(); },
       u"Animal",
       {},
       {u"Animal", u"Fish", u"Snake", u"Bird", u"Dinosaurus"},
       {u"{0}"}},
      {"Color",
       [] { return std::make_unique<ColorGenerator>(); },
       u"Color",
       {u"Simple", u"Complex"},
       {u"Color"},
       {u"{0}"}},
      {"Mineral",
       [] { return std::make_unique<MineralGenerator>(); },
       u"Mineral",
       {u"Neutral"},
       {u"Mineral"},
       {u"{0}"}},
      {"Planet",
       [] { return std::make_unique<PlanetNameGenerator>(); },
       u"Name",
       {},
       {u"Name"},
       {u"{0}", u"{0} {1}", u"{0} {1}"}},
      {"StarTrek",
       [] { return std::make_unique<StarTrekPlanetNameGenerator>(); },
       u"Name",
       {},
       {u"Name"},
       {u"{0}"}},
      {"StarWars",
       [] { return std::make_unique<StarWarsPlanetNameGenerator>(); },
       u"Name",
       {},
       {u"Name"},
       {u"{0}"}},
  };
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Shape. Without it a failure would show the parameter as raw bytes.
void PrintTo(const Shape& shape, std::ostream* os) {
  *os << shape.name;
}

// Does not derive from NamesThings: the test reads definitions and generates nothing, so no part
// needs to have learnt anything.
class NamesThingsShape : public ::testing::TestWithParam<Shape> {};

TEST_P(NamesThingsShape, NameTypesFormatsAndSharedParts) {
  const Shape& s = GetParam();
  const auto first = s.make();
  const auto second = s.make();
  EXPECT_EQ(first->Name(), s.title);
  EXPECT_EQ(first->SupportedTypes(), s.supportedTypes);
  std::vector<std::u16string> formats;
  for (const auto& format : first->DefinitionFormats()) {
    formats.push_back(format->Name());
    // The number of parts has to match the placeholders in the pattern: "{0}" takes one, and the
    // other pattern in the table, "{0} {1}", takes two.
    for (const auto& alternative : format->Formats())
      EXPECT_EQ(alternative.Item2().size(), alternative.Item1() == u"{0}" ? 1u : 2u);
  }
  EXPECT_EQ(formats, s.formats);
  std::vector<std::u16string> alternatives;
  for (const auto& alternative : first->DefinitionFormats()[0]->Formats())
    alternatives.push_back(alternative.Item1());
  EXPECT_EQ(alternatives, s.alternatives);
  // Instances own their formats and share the parts.
  for (std::size_t f = 0; f < formats.size(); ++f) {
    // Compares addresses, not contents: two formats that are equal in every setting still have to
    // be separate objects.
    EXPECT_NE(first->DefinitionFormats()[f].get(), second->DefinitionFormats()[f].get());
    const auto& a = first->DefinitionFormats()[f]->Formats();
    const auto& b = second->DefinitionFormats()[f]->Formats();
    // The bounds come from the first instance alone. Indexing the second with them holds because
    // both came from the same factory and so have the same alternatives and parts.
    for (std::size_t i = 0; i < a.size(); ++i)
      for (std::size_t p = 0; p < a[i].Item2().size(); ++p)
        EXPECT_EQ(a[i].Item2()[p].get(), b[i].Item2()[p].get());
  }
}

// The lambda turns the row's name into the test's suffix, as in
// Generators/NamesThingsShape.NameTypesFormatsAndSharedParts/Animal, in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Generators, NamesThingsShape, ::testing::ValuesIn(Shapes()),
                         [](const auto& p) { return p.param.name; });

struct PartSettings {
  std::string name;
  // Has to hand out a reference to the part itself. The lambdas in the table spell out their
  // return type for this reason: a deduced one would drop the reference and leave this function
  // returning a reference to a dead temporary.
  std::function<const PartDefinition&()> part;
  std::vector<std::u16string> keys;
  Mode mode;
  // An exclusive bound on chain walks: 10 accepts up to 9 characters, 16 up to 15. Entries
  // returned as stored are not held to it, as "duckbill platypus" with its 17 characters shows.
  int maxLength;
  int markovOrder;
};

// A function-local static is built on the first call and lives until the program ends, so
// references to its parts stay valid across the table's lambdas.
const AnimalGenerator& Animals() {
  static const AnimalGenerator generator;
  return generator;
}
const PlanetNameGenerator& Planets() {
  static const PlanetNameGenerator generator;
  return generator;
}

TEST(NamesThingsParts, KeysModesAndValues) {
  // Static so that the lambdas below can use these without a capture.
  static const ColorGenerator colors;
  static const MineralGenerator minerals;
  static const StarTrekPlanetNameGenerator trek;
  static const StarWarsPlanetNameGenerator wars;
  // A part in a later alternative is reached by all three indexes: the suffix is (0, 1, 1), format
  // 0, second alternative, placeholder {1}. Rows with Mode::MarkovOrItem are the ones that cost
  // the caller a further draw for the mode.
  const std::vector<PartSettings> parts = {
      {"animals",
       []() -> const PartDefinition& { return PartOf(Animals(), 0); },
       {u"Neural"},
       Mode::Item,
       10,
       2},
      {"fishes",
       []() -> const PartDefinition& { return PartOf(Animals(), 1); },
       {u"Neural"},
       Mode::Item,
       10,
       2},
      {"snakes",
       []() -> const PartDefinition& { return PartOf(Animals(), 2); },
       {u"Neural"},
       Mode::Item,
       10,
       2},
      {"birds",
       []() -> const PartDefinition& { return PartOf(Animals(), 3); },
       {u"Neural"},
       Mode::Item,
       10,
       2},
      {"dinosaurus",
       []() -> const PartDefinition& { return PartOf(Animals(), 4); },
       {u"Neural"},
       Mode::Markov,
       10,
       3},
      {"colors",
       []() -> const PartDefinition& { return PartOf(colors, 0); },
       {u"Simple", u"Complex"},
       Mode::Item,
       10,
       2},
      {"minerals",
       []() -> const PartDefinition& { return PartOf(minerals, 0); },
       {u"Neutral"},
       Mode::MarkovOrItem,
       10,
       2},
      {"constellation",
       []() -> const PartDefinition& { return PartOf(Planets(), 0); },
       {u"Neutral"},
       Mode::Markov,
       12,
       2},
      {"suffix",
       []() -> const PartDefinition& { return PartOf(Planets(), 0, 1, 1); },
       {u"Neutral"},
       Mode::Item,
       10,
       2},
      {"prefix",
       []() -> const PartDefinition& { return PartOf(Planets(), 0, 2, 0); },
       {u"Neutral"},
       Mode::Item,
       10,
       2},
      {"star trek",
       []() -> const PartDefinition& { return PartOf(trek, 0); },
       {u"Neutral"},
       Mode::MarkovOrItem,
       16,
       2},
      {"star wars",
       []() -> const PartDefinition& { return PartOf(wars, 0); },
       {u"Neutral"},
       Mode::MarkovOrItem,
       16,
       2},
  };
  for (const auto& p : parts) {
    // Adds the row's name to failure messages, since all rows run inside one test.
    SCOPED_TRACE(p.name);
    const PartDefinition& part = p.part();
    EXPECT_EQ(Keys(part), p.keys);
    EXPECT_EQ(part.Mode(), p.mode);
    EXPECT_EQ(part.MaxLength(), p.maxLength);
    EXPECT_EQ(part.MarkovMode(), MarkovMode::Word);
    EXPECT_EQ(part.MarkovOrder(), p.markovOrder);
  }
  // The planet format holds the constellation part in both word positions it names.
  EXPECT_EQ(&PartOf(Planets(), 0, 0, 0), &PartOf(Planets(), 0, 1, 0));
  EXPECT_EQ(&PartOf(Planets(), 0, 0, 0), &PartOf(Planets(), 0, 2, 1));
}

// --- Draws from the caller's object ---------------------------------------------------------

struct DrawCase {
  std::string name;
  // Returns the same static instance on each call. Other() depends on this, as it recognises a
  // generator by its address.
  std::function<const Definition&()> generator;
  std::optional<std::size_t> ownFormat;  // none: no format; otherwise this instance's format
  bool foreignFormat;                    // pass the same format of another instance instead
  std::optional<std::u16string> type;
  // The values the draws yield, in order. Each row scripts exactly as many values as it expects
  // draws, so a change in the number of draws has to be made in both columns.
  std::vector<std::int32_t> script;
  // "int<n>" stands for a draw among n choices, so n tells which draw it was: 5 for the animal
  // formats, 3 for the planet alternatives, 2 for the colour lists or a chain-or-entry mode. A
  // choice among one is drawn and logged too.
  Log expected;
};

const Definition& AnimalsA() {
  static const AnimalGenerator generator;
  return generator;
}
// A second instance whose formats AnimalsA does not own. Handing one of them to AnimalsA is what
// makes a foreign-format case.
const Definition& AnimalsB() {
  static const AnimalGenerator generator;
  return generator;
}
const Definition& Colors() {
  static const ColorGenerator generator;
  return generator;
}
const Definition& ColorsB() {
  static const ColorGenerator generator;
  return generator;
}
const Definition& MineralsA() {
  static const MineralGenerator generator;
  return generator;
}
const Definition& MineralsB() {
  static const MineralGenerator generator;
  return generator;
}
const Definition& PlanetsA() {
  static const PlanetNameGenerator generator;
  return generator;
}
const Definition& Trek() {
  static const StarTrekPlanetNameGenerator generator;
  return generator;
}
const Definition& TrekB() {
  static const StarTrekPlanetNameGenerator generator;
  return generator;
}
const Definition& Wars() {
  static const StarWarsPlanetNameGenerator generator;
  return generator;
}

// Matches by address and gives another instance of the same class. Whatever is not listed gets
// TrekB, which fits the table because its one remaining foreign-format row is StarTrek's. A
// foreign-format row for planets or StarWars would need a second instance and a branch here.
const Definition& Other(const Definition& d) {
  if (&d == &AnimalsA()) return AnimalsB();
  if (&d == &Colors()) return ColorsB();
  if (&d == &MineralsA()) return MineralsB();
  return TrekB();
}

// The draws follow from three questions. No format, or another instance's, costs a format draw;
// the alternative is always drawn; a type that is not exactly a key of the part costs a list draw.
// MarkovOrItem parts then draw a mode. MineralOwnFormatNeutral thus logs int<1>, int<2>, while the
// lower-case "neutral" logs int<1>, int<1>, int<2>, because keys match by case.
std::vector<DrawCase> DrawCases() {
  return {
      {"AnimalNoFormatNoType",
       AnimalsA,
       std::nullopt,
       false,
       std::nullopt,
       {3, 0, 0},
       {"int<5>", "int<1>", "int<1>"}},
      {"AnimalOwnFormatNeural", AnimalsA, 1, false, u"Neural", {0}, {"int<1>"}},
      {"AnimalOwnFormatNeutral", AnimalsA, 1, false, u"Neutral", {0, 0}, {"int<1>", "int<1>"}},
      {"AnimalOwnFormatMale", AnimalsA, 2, false, u"Male", {0, 0}, {"int<1>", "int<1>"}},
      {"AnimalForeignFormatNeural", AnimalsA, 1, true, u"Neural", {1, 0}, {"int<5>", "int<1>"}},
      {"ColorNoFormatNoType",
       Colors,
       std::nullopt,
       false,
       std::nullopt,
       {0, 0, 1},
       {"int<1>", "int<1>", "int<2>"}},
      {"ColorOwnFormatSimple", Colors, 0, false, u"Simple", {0}, {"int<1>"}},
      {"ColorOwnFormatNeutral", Colors, 0, false, u"Neutral", {0, 0}, {"int<1>", "int<2>"}},
      {"ColorForeignFormatComplex", Colors, 0, true, u"Complex", {0, 0}, {"int<1>", "int<1>"}},
      {"MineralNoFormatNoType",
       MineralsA,
       std::nullopt,
       false,
       std::nullopt,
       {0, 0, 0, 1},
       {"int<1>", "int<1>", "int<1>", "int<2>"}},
      {"MineralOwnFormatNeutral", MineralsA, 0, false, u"Neutral", {0, 1}, {"int<1>", "int<2>"}},
      {"MineralOwnFormatLowerCaseNeutral",
       MineralsA,
       0,
       false,
       u"neutral",
       {0, 0, 1},
       {"int<1>", "int<1>", "int<2>"}},
      {"MineralForeignFormatNeutral",
       MineralsA,
       0,
       true,
       u"Neutral",
       {0, 0, 1},
       {"int<1>", "int<1>", "int<2>"}},
      // The second alternative generates a constellation word and a suffix, each drawing its
      // one list for a type that is none.
      {"PlanetNoFormatNoType",
       PlanetsA,
       std::nullopt,
       false,
       std::nullopt,
       {0, 1, 0, 0},
       {"int<1>", "int<3>", "int<1>", "int<1>"}},
      {"PlanetOwnFormatNeutral", PlanetsA, 0, false, u"Neutral", {2}, {"int<3>"}},
      {"PlanetOwnFormatSimple", PlanetsA, 0, false, u"Simple", {0, 0}, {"int<3>", "int<1>"}},
      {"StarTrekNoFormatNoType",
       Trek,
       std::nullopt,
       false,
       std::nullopt,
       {0, 0, 0, 1},
       {"int<1>", "int<1>", "int<1>", "int<2>"}},
      {"StarTrekOwnFormatNeutral", Trek, 0, false, u"Neutral", {0, 1}, {"int<1>", "int<2>"}},
      {"StarTrekForeignFormatEmptyType",
       Trek,
       0,
       true,
       u"",
       {0, 0, 0, 1},
       {"int<1>", "int<1>", "int<1>", "int<2>"}},
      {"StarWarsNoFormatAmerican",
       Wars,
       std::nullopt,
       false,
       u"American",
       {0, 0, 0, 1},
       {"int<1>", "int<1>", "int<1>", "int<2>"}},
      {"StarWarsOwnFormatNeutral", Wars, 0, false, u"Neutral", {0, 0}, {"int<1>", "int<2>"}},
  };
}

void PrintTo(const DrawCase& draw, std::ostream* os) {
  *os << draw.name;
}

// Takes the parameter through WithParamInterface because TestWithParam would bring in a second
// ::testing::Test base beside the one from NamesThings. The warm-up is needed here since the log
// is compared exactly.
class NamesThingsDraws : public NamesThings, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(NamesThingsDraws, CallerObjectGivesOnlyTheseDraws) {
  const DrawCase& c = GetParam();
  const Definition& generator = c.generator();
  // Stays null for rows without a format, and the generator then draws one itself.
  const DefinitionFormat* format = nullptr;
  if (c.ownFormat) {
    const Definition& owner = c.foreignFormat ? Other(generator) : generator;
    // A raw pointer is enough: the owning generator is a function-local static, so the format
    // outlives the call.
    format = owner.DefinitionFormats().at(*c.ownFormat).get();
  }
  // Held here as well as passed on, so that the log can be read after the call.
  auto random = std::make_shared<ScriptedRandom>(c.script);
  std::optional<std::u16string_view> type;
  // The view points into the test parameter, which lives for the whole test.
  if (c.type) type = *c.type;
  const std::u16string name = generator.Generate(random, format, type);
  EXPECT_EQ(random->Log(), c.expected);
  EXPECT_FALSE(name.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, NamesThingsDraws, ::testing::ValuesIn(DrawCases()),
                         [](const auto& p) { return p.param.name; });

// --- What each format returns ---------------------------------------------------------------

TEST_F(NamesThings, ItemFormatsReturnStoredEntriesUnchanged) {
  const Definition& animals = AnimalsA();
  auto random = std::make_shared<Random>(7);
  // Stops before format 4, the dinosaurs, whose part builds names from a chain and so need not
  // return a stored entry.
  for (std::size_t f = 0; f < 4; ++f) {
    const DefinitionFormat* format = animals.DefinitionFormats()[f].get();
    const Words& list = OnlyList(PartOf(animals, f));
    for (int i = 0; i < 200; ++i) {
      const std::u16string name = animals.Generate(random, format);
      EXPECT_TRUE(Contains(list, name)) << ToUtf8(name);
    }
  }
}

TEST_F(NamesThings, ItemPartsReachTheirShortestAndLongestEntries) {
  // No length bound on item parts: enough draws bring both ends of the animal list back.
  const Definition& animals = AnimalsA();
  const DefinitionFormat* format = animals.DefinitionFormats()[0].get();
  auto random = std::make_shared<Random>(11);
  std::set<std::u16string> seen;
  // With an even draw, one of 188 entries stays unseen in 5000 calls with a chance of about
  // e^-26.7, so the count below can ask for every entry.
  for (int i = 0; i < 5000; ++i) seen.insert(animals.Generate(random, format));
  EXPECT_EQ(seen.size(), 188u);
  // "ox" is shorter than the three letters a chain walk must have, and "duckbill platypus" is
  // longer than the part's maximum of 10. Both coming back shows that the limits do not touch
  // stored entries.
  EXPECT_TRUE(seen.count(u"ox") && seen.count(u"duckbill platypus"));
}

TEST_F(NamesThings, DinosaurChainIsOrderThreeWithTheThreeToNineRule) {
  const Definition& animals = AnimalsA();
  const PartDefinition& dinosaurus = PartOf(animals, 4);
  const Words& stored = OnlyList(dinosaurus);
  std::set<std::u16string> starts, windows;
  for (const auto& name : stored) {
    starts.insert(name.substr(0, 3));
    // Collects each run of four letters: a stored "abcde" gives "abcd" and "bcde". Writing the
    // test as i + 4 <= size keeps it right for names under four letters, where size - 4 would wrap
    // around as an unsigned number.
    for (std::size_t i = 0; i + 4 <= name.size(); ++i) windows.insert(name.substr(i, 4));
  }
  const DefinitionFormat* format = animals.DefinitionFormats()[4].get();
  auto random = std::make_shared<Random>(3);
  std::size_t inBounds = 0;
  for (int i = 0; i < 300; ++i) {
    const std::u16string name = animals.Generate(random, format);
    // Fatal, so that a name too short to hold an opening of three letters ends the test before the
    // checks that build on one.
    ASSERT_GE(name.size(), 3u);
    EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](char16_t c) {
      return c >= u'a' && c <= u'z';
    })) << ToUtf8(name);
    EXPECT_TRUE(starts.count(name.substr(0, 3))) << ToUtf8(name);
    // Order 3: every three letters and the one after them stand together in a stored name.
    for (std::size_t k = 0; k + 4 <= name.size(); ++k)
      EXPECT_TRUE(windows.count(name.substr(k, 4))) << ToUtf8(name);
    inBounds += name.size() < 10 ? 1 : 0;
  }
  // Names of ten letters or more are allowed, since the tenth walk is returned whatever its
  // length. The check leaves room for at most 49 of them in 300.
  EXPECT_GT(inBounds, 250u);

  // The same learnt chain, walked by hand: the first of ten walks with 3 to 9 letters, else the
  // tenth as it is.
  PartDefinition part(ComonGenerators::MakeDinosaurSource(), Mode::Markov, 10, MarkovMode::Word, 3);
  // Uses its own Random with the same seed as partRandom below. The builder and the part must each
  // run through an identical sequence; one shared object would split the numbers between them and
  // the results would drift apart.
  Generators::MarkovGeneratorBuilder builder(3, std::make_shared<Random>(99), stored);
  const auto chain = builder.ToGenerator();
  const auto partRandom = std::make_shared<Random>(99);
  for (int i = 0; i < 200; ++i) {
    std::u16string expected;
    // The break leaves the first fitting walk in expected. When all ten miss, the loop simply ends
    // and the tenth walk stands. Rejected walks still use up random numbers, so the loop has to
    // make them just as the part does.
    for (int attempt = 0; attempt < 10; ++attempt) {
      expected = chain->Generate();
      if (expected.size() >= 3 && expected.size() < 10) break;
    }
    // The type must be the part's own key. Any other would make the part draw a list from
    // partRandom, and that extra number would put this and all later names out of step.
    EXPECT_EQ(part.GeneratePart(partRandom, u"Neural"), expected);
  }
}

TEST_F(NamesThings, NeuralIsTheOnlyKeyEveryTypeStillReachesTheList) {
  const Definition& animals = AnimalsA();
  const DefinitionFormat* snake = animals.DefinitionFormats()[2].get();
  const Words& snakes = OnlyList(PartOf(animals, 2));
  auto random = std::make_shared<Random>(5);
  // Covers no type, the key itself, and two types that are not keys; in all but the second case
  // the list is drawn, and with one list the draw can only land on it.
  for (const std::optional<std::u16string_view> type :
       {std::optional<std::u16string_view>{}, std::optional<std::u16string_view>{u"Neural"},
        std::optional<std::u16string_view>{u"Neutral"},
        std::optional<std::u16string_view>{u"Male"}})
    for (int i = 0; i < 20; ++i)
      EXPECT_TRUE(Contains(snakes, animals.Generate(random, snake, type)));
}

TEST_F(NamesThings, ColorTypeSelectsTheList) {
  const Definition& colors = Colors();
  const Words& simple = OnlyList(PartOf(colors, 0));
  // Entry 1 is the "Complex" list, the counterpart of entry 0 that OnlyList returned above.
  const Words& complex = PartOf(colors, 0).Source().EntryAt(1).second;
  auto random = std::make_shared<Random>(8);
  for (int i = 0; i < 100; ++i) {
    EXPECT_TRUE(Contains(simple, colors.Generate(random, nullptr, u"Simple")));
    EXPECT_TRUE(Contains(complex, colors.Generate(random, nullptr, u"Complex")));
  }
  // Without a type the caller's third draw picks the list: 0 for "Simple", 1 for "Complex".
  std::set<std::u16string> fromSimple, fromComplex;
  // A new scripted object per call makes the script begin again at the format draw. The names
  // still vary because the entry is drawn from the part's own object, not from the caller's.
  for (int i = 0; i < 100; ++i) {
    fromSimple.insert(
        colors.Generate(std::make_shared<ScriptedRandom>(std::vector<std::int32_t>{0, 0, 0})));
    fromComplex.insert(
        colors.Generate(std::make_shared<ScriptedRandom>(std::vector<std::int32_t>{0, 0, 1})));
  }
  for (const auto& name : fromSimple) EXPECT_TRUE(Contains(simple, name)) << ToUtf8(name);
  EXPECT_GT(fromSimple.size(), 5u);
  std::size_t onlyComplex = 0;
  for (const auto& name : fromComplex) {
    EXPECT_TRUE(Contains(complex, name)) << ToUtf8(name);
    // A colour found in both lists proves nothing about which one was used, so only those absent
    // from "Simple" count as evidence for the second.
    onlyComplex += Contains(simple, name) ? 0 : 1;
  }
  EXPECT_GT(onlyComplex, 0u);
}

TEST_F(NamesThings, PlanetAlternativesAndTheirLiteralText) {
  const Definition& planets = PlanetsA();
  const Words& suffixes = OnlyList(PartOf(planets, 0, 1, 1));
  const Words& prefixes = OnlyList(PartOf(planets, 0, 2, 0));
  const auto lowerWord = [](const std::u16string& w) {
    return !w.empty() && std::all_of(w.begin(), w.end(), [](char16_t c) {
      return (c >= u'a' && c <= u'z') || c == u'\u00F6';
    });
  };
  for (std::int32_t alternative = 0; alternative < 3; ++alternative)
    for (int i = 0; i < 40; ++i) {
      // One value is enough: with the generator's own format and the key "Neutral", the
      // alternative is the caller's only draw, as the PlanetOwnFormatNeutral row shows.
      auto random = std::make_shared<ScriptedRandom>(std::vector<std::int32_t>{alternative});
      const std::u16string name =
          planets.Generate(random, planets.DefinitionFormats()[0].get(), u"Neutral");
      const std::size_t blank = name.find(u' ');
      SCOPED_TRACE(ToUtf8(name));
      if (alternative == 0) {
        EXPECT_EQ(blank, std::u16string::npos);
        EXPECT_TRUE(lowerWord(name));
        continue;
      }
      // Fatal because the split below needs a real position: npos + 1 wraps to 0, and the tail
      // would become the whole name.
      ASSERT_NE(blank, std::u16string::npos);
      // No second blank may follow, so a name consists of exactly two words.
      EXPECT_EQ(name.find(u' ', blank + 1), std::u16string::npos);
      const std::u16string head = name.substr(0, blank), tail = name.substr(blank + 1);
      if (alternative == 1) {
        EXPECT_TRUE(lowerWord(head));
        EXPECT_TRUE(Contains(suffixes, tail));
      } else {
        EXPECT_TRUE(Contains(prefixes, head));
        EXPECT_TRUE(lowerWord(tail));
      }
    }
}

TEST_F(NamesThings, ConstellationChainKeepsTheDiaeresisOfBootes) {
  // "bo" is learnt only from "bo\u00F6tes", so the chain follows it with \u00F6 and with
  // nothing else, and \u00F6 stands nowhere but after it.
  const Definition& planets = PlanetsA();
  std::size_t withDiaeresis = 0;
  for (int i = 0; i < 2000; ++i) {
    auto random = std::make_shared<ScriptedRandom>(std::vector<std::int32_t>{0});
    const std::u16string name =
        planets.Generate(random, planets.DefinitionFormats()[0].get(), u"Neutral");
    // Looks only at a "bo" with a character after it, as a walk may end right there. Adding to k
    // instead of subtracting from size keeps short names from wrapping around.
    for (std::size_t k = 0; k + 2 < name.size(); ++k)
      if (name[k] == u'b' && name[k + 1] == u'o') {
        EXPECT_EQ(name[k + 2], u'\u00F6') << ToUtf8(name);
      }
    for (std::size_t k = 0; k < name.size(); ++k)
      if (name[k] == u'\u00F6') {
        ++withDiaeresis;
        // Has to come before the substr below: with k under 2, k - 2 would wrap to a huge position
        // and substr would throw.
        ASSERT_GE(k, 2u) << ToUtf8(name);
        EXPECT_EQ(name.substr(k - 2, 2), u"bo") << ToUtf8(name);
      }
  }
  EXPECT_GT(withDiaeresis, 0u);
}

TEST_F(NamesThings, StarTrekAndStarWarsModes) {
  const Definition& trek = Trek();
  const Definition& wars = Wars();
  const Words& trekList = OnlyList(PartOf(trek, 0));
  const Words& warsList = OnlyList(PartOf(wars, 0));
  for (const Definition* d : {&trek, &wars}) {
    const Words& list = d == &trek ? trekList : warsList;
    // Mode draw 1: an entry as stored.
    for (int i = 0; i < 50; ++i) {
      // The script is alternative 0, then mode 1. The own format and the exact key "Neutral" leave
      // no format or list draw in between.
      auto random = std::make_shared<ScriptedRandom>(std::vector<std::int32_t>{0, 1});
      EXPECT_TRUE(Contains(list, d->Generate(random, d->DefinitionFormats()[0].get(), u"Neutral")));
    }
    // Mode draw 0: a chain in lower case, 3 to 15 characters unless ten walks missed.
    std::size_t inBounds = 0;
    for (int i = 0; i < 50; ++i) {
      auto random = std::make_shared<ScriptedRandom>(std::vector<std::int32_t>{0, 0});
      const std::u16string name = d->Generate(random, d->DefinitionFormats()[0].get(), u"Neutral");
      // Lowering the name must change nothing, which holds only if the chain gave no capitals.
      EXPECT_EQ(detail::ToLowerInvariant(name), name);
      inBounds += name.size() >= 3 && name.size() < 16 ? 1 : 0;
    }
    // At least 46 of the 50 names must be within bounds, which leaves room for the few that are
    // returned after ten misses.
    EXPECT_GT(inBounds, 45u);
  }
}

TEST_F(NamesThings, MineralChainHoldsABlankOnlyAtTheEndAfterOt) {
  const Definition& minerals = MineralsA();
  for (int i = 0; i < 300; ++i) {
    auto random = std::make_shared<ScriptedRandom>(std::vector<std::int32_t>{0, 0});
    const std::u16string name =
        minerals.Generate(random, minerals.DefinitionFormats()[0].get(), u"Neutral");
    EXPECT_EQ(detail::ToLowerInvariant(name), name);
    const std::size_t blank = name.find(u' ');
    if (blank == std::u16string::npos) continue;
    // find returns the first blank, so its being the last character also rules out any second one.
    EXPECT_EQ(blank, name.size() - 1) << ToUtf8(name);
    // In a name of five characters ending in "ot ", the blank is at 4 and the two characters
    // compared are at 2 and 3.
    EXPECT_EQ(name.substr(blank - 2, 2), u"ot") << ToUtf8(name);
  }
}

// --- As the demonstration screens show them ------------------------------------------------

TEST(NamesThingsTitleCase, ExamplesAsShown) {
  struct Example {
    std::u16string stored, shown;
  };
  // The pairs fix the casing rules: a hyphen starts a new word but an apostrophe does not
  // ("Go-Away-Bird", "Harris's"), a word in capitals is kept ("VII") while "vii" becomes "Vii",
  // and a trailing blank survives.
  const std::vector<Example> examples = {
      {u"alligator gar", u"Alligator Gar"},
      {u"musk-ox", u"Musk-Ox"},
      {u"white-bellied go-away-bird", u"White-Bellied Go-Away-Bird"},
      {u"harris's hawk", u"Harris's Hawk"},
      {u"long nosed vine snake", u"Long Nosed Vine Snake"},
      {u"Indian Red", u"Indian Red"},
      {u"Acamar III", u"Acamar III"},
      {u"hakton vii", u"Hakton Vii"},
      {u"Hakton VII", u"Hakton VII"},
      {u"aurus A", u"Aurus A"},
      {u"proxima aurus", u"Proxima Aurus"},
      {u"J't'p'tan", u"J't'p'tan"},
      {u"zeta bo\u00F6tis iii", u"Zeta Bo\u00F6tis Iii"},
      {u"peridot ", u"Peridot "},
  };
  for (const auto& e : examples)
    EXPECT_EQ(NameFormatter::ToTitleCase(e.stored), e.shown) << ToUtf8(e.stored);
}

TEST(NamesThingsTitleCase, ColourEntriesAreShownAsStored) {
  static const ColorGenerator colors;
  // Runs over both lists, "Simple" and "Complex". Each entry has to be a fixed point of the title
  // casing, so an entry stored with a lower-case word would fail here.
  for (const auto& [key, list] : PartOf(colors, 0).Source())
    for (const auto& entry : list)
      EXPECT_EQ(NameFormatter::ToTitleCase(entry), entry) << ToUtf8(entry);
}

}  // namespace
}  // namespace Wordloom::Scripts
