/*
 * Checks the city name generator from three sides: the shape of its definition, the order and
 * ranges of its random draws, and the words its learnt chains make. Tests that generate names
 * first call Script or Seeded, which point one process-wide relay at a fresh source, and then pass
 * that relay to Generate. Scripted tests fix the integers and reals in advance and compare the
 * recorded draws with an expected log. Seeded tests make hundreds or thousands of words and check
 * each against the word lists held by the generator's own parts. Because the relay is shared and
 * keeps its last target, it has to be pointed anew before a test relies on its draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "names/corpora/city/city_name_generator.h"
#include "names/engine/detail/lower_case.h"
#include "names/engine/name_formatter.h"
#include "names/engine/text.h"
#include "scripted_random.h"

namespace Wordloom::Scripts::CityNameGenerators {
namespace {

using detail::ToLowerInvariant;

using Testing::Repeat;
using Testing::ScriptedRandom;
using Log = std::vector<std::string>;

// The order matters as much as the names: a scripted key draw is an index into this list, so a
// draw of 4 selects "English" and 9 selects "Swiss".
const std::vector<std::u16string> kCityKeys = {u"Worldwide", u"American", u"Chinese", u"Dutch",
                                               u"English",   u"German",   u"Italian", u"Japanese",
                                               u"Russian",   u"Swiss"};
// Scripted word draws index this list too: 3 gives "west", 4 "north" and 6 "lower". Reordering it
// breaks the literal words expected further down.
const std::vector<std::u16string> kDescriptions = {u"new",   u"old",   u"east",  u"west",
                                                   u"north", u"south", u"lower", u"upper"};

// The city part's learnt chains live for the whole process and keep drawing from the object
// that first asked for them. Every test here hands the generator this one relay, and points it
// at its own scripted or seeded object, so a chain can be scripted whichever test built it.
class RelayRandom final : public IRandom {
 public:
  // Takes effect at once for whatever already holds the relay, including chains learnt in an
  // earlier test.
  void Target(std::shared_ptr<IRandom> target) { m_target = std::move(target); }
  std::int32_t Next(std::int32_t maxExclusive) override { return m_target->Next(maxExclusive); }
  double NextDouble() override { return m_target->NextDouble(); }

 private:
  // A seeded default keeps the pointer usable for a draw made before the first call to Target.
  std::shared_ptr<IRandom> m_target = std::make_shared<Random>(1);
};

// The function-local static is built on first use and then stays the same object for the whole
// run, which is what lets a chain learnt in one test obey the script of another.
const std::shared_ptr<RelayRandom>& Relay() {
  static const auto relay = std::make_shared<RelayRandom>();
  return relay;
}

// Points the relay at a fresh script; reals beyond the script come from a seeded object.
std::shared_ptr<ScriptedRandom> Script(std::vector<std::int32_t> ints,
                                       std::vector<double> doubles = {}) {
  // The relay and the caller share ownership, so a test can still read the log after the names are
  // generated.
  auto script = std::make_shared<ScriptedRandom>(std::move(ints), std::move(doubles),
                                                 std::make_shared<Random>(3));
  Relay()->Target(script);
  return script;
}

// Returns the relay and not the seeded object itself. A chain learnt during the following call
// then holds something later tests can redirect.
std::shared_ptr<IRandom> Seeded(std::uint64_t seed) {
  Relay()->Target(std::make_shared<Random>(seed));
  return Relay();
}

// Keeps the order of the integer draws and drops the reals, whose number depends on the chain
// walk. A log of "int<1>", "double", "double" becomes just "int<1>".
Log IntDraws(const ScriptedRandom& random) {
  Log ints;
  std::copy_if(random.Log().begin(), random.Log().end(), std::back_inserter(ints),
               [](const std::string& e) { return e != "double"; });
  return ints;
}

// Throws when nothing matches instead of giving back null, because a null format is a valid
// argument to Generate and means that one is drawn.
const DefinitionFormat& FormatNamed(const Definition& generator, std::u16string_view name) {
  for (const auto& format : generator.DefinitionFormats()) {
    if (format->Name() == name) return *format;
  }
  throw std::logic_error("no such format");
}

// Reaches the part through the "Name" format: first format, first alternative, only part. The
// checked at() calls throw if that shape changes.
const std::shared_ptr<PartDefinition>& CityPart(const Definition& generator) {
  return generator.DefinitionFormats().at(0)->Formats().at(0).Item2().at(0);
}
// In the "New/Old Name" format the description comes first and the city part second, hence index 0
// here.
const std::shared_ptr<PartDefinition>& DescriptionPart(const Definition& generator) {
  return generator.DefinitionFormats().at(1)->Formats().at(0).Item2().at(0);
}

// Every word of an order-2 chain starts as an entry starts, ends as an entry ends and is made
// of three-character runs of its list.
class ListRuns {
 public:
  // For an entry "aardenburg" this stores the start "aa", the end "rg" and the eight runs from
  // "aar" to "urg".
  explicit ListRuns(const PartDefinition::WordList& list) {
    for (const auto& entry : list) {
      m_starts.insert(entry.substr(0, 2));
      // Entries of two characters or fewer are stored whole; for a single character, size() - 2
      // would wrap round and substr would throw.
      m_ends.insert(entry.size() <= 2 ? entry : entry.substr(entry.size() - 2));
      // Written as i + 3 <= size() so that short entries skip the loop; size() - 3 would wrap to a
      // huge unsigned number.
      for (std::size_t i = 0; i + 3 <= entry.size(); ++i) m_runs.insert(entry.substr(i, 3));
    }
  }

  // Runs are looked up one by one, so a word stitched together from several entries passes. That
  // is intended, since a chain makes new words and not just copies.
  bool MadeOf(const std::u16string& word) const {
    // The length test has to come first, as it guards the size() - 2 below. A two-letter word is
    // judged by its start and end alone, because the loop over runs has nothing to visit.
    if (word.size() < 2 || !m_starts.count(word.substr(0, 2)) ||
        !m_ends.count(word.substr(word.size() - 2))) {
      return false;
    }
    for (std::size_t i = 0; i + 3 <= word.size(); ++i) {
      if (!m_runs.count(word.substr(i, 3))) return false;
    }
    return true;
  }

 private:
  std::set<std::u16string> m_starts, m_runs, m_ends;
};

TEST(NamesCityGenerator, DefinitionShape) {
  const CityNameGenerator generator;
  EXPECT_EQ(generator.Name(), u"Name");
  EXPECT_EQ(generator.SupportedTypes(), kCityKeys);

  const auto& formats = generator.DefinitionFormats();
  // ASSERT is used for the sizes because it ends the test on failure, before the indexing below
  // could run past the end.
  ASSERT_EQ(formats.size(), 2u);
  EXPECT_EQ(formats[0]->Name(), u"Name");
  EXPECT_EQ(formats[1]->Name(), u"New/Old Name");
  ASSERT_EQ(formats[0]->Formats().size(), 1u);
  ASSERT_EQ(formats[1]->Formats().size(), 1u);
  EXPECT_EQ(formats[0]->Formats()[0].Item1(), u"{0}");
  EXPECT_EQ(formats[1]->Formats()[0].Item1(), u"{0} {1}");
  ASSERT_EQ(formats[0]->Formats()[0].Item2().size(), 1u);
  ASSERT_EQ(formats[1]->Formats()[0].Item2().size(), 2u);
  // One city part behind both formats.
  EXPECT_EQ(formats[1]->Formats()[0].Item2()[1].get(), CityPart(generator).get());

  const PartDefinition& city = *CityPart(generator);
  std::vector<std::u16string> keys;
  for (const auto& entry : city.Source()) keys.push_back(entry.first);
  // Vector equality also fixes the order of the keys, on which the scripted key draws in other
  // tests depend.
  EXPECT_EQ(keys, kCityKeys);
  EXPECT_EQ(city.Mode(), Mode::Markov);
  EXPECT_EQ(city.MaxLength(), 14);
  EXPECT_EQ(city.MarkovMode(), MarkovMode::Word);
  EXPECT_EQ(city.MarkovOrder(), 2);

  const PartDefinition& description = *DescriptionPart(generator);
  ASSERT_EQ(description.Source().size(), 1u);
  EXPECT_EQ(description.Source().EntryAt(0).first, u"Worldwide");
  EXPECT_EQ(description.Source().EntryAt(0).second, kDescriptions);
  EXPECT_EQ(description.Mode(), Mode::Item);
  EXPECT_EQ(description.MaxLength(), 10);
  EXPECT_EQ(description.MarkovMode(), MarkovMode::Word);
  EXPECT_EQ(description.MarkovOrder(), 2);
}

TEST(NamesCityGenerator, InstancesShareBothPartsButOwnTheirFormats) {
  const CityNameGenerator first;
  const CityNameGenerator second;
  // Compares addresses, not contents: two instances must hand out the very same part objects, so a
  // chain learnt through one also serves the other.
  EXPECT_EQ(CityPart(first).get(), CityPart(second).get());
  EXPECT_EQ(DescriptionPart(first).get(), DescriptionPart(second).get());
  // Distinct format objects are what allow a generator to tell its own format from an equally
  // named one of another instance.
  EXPECT_NE(first.DefinitionFormats()[0].get(), second.DefinitionFormats()[0].get());
  EXPECT_NE(first.DefinitionFormats()[1].get(), second.DefinitionFormats()[1].get());
}

TEST(NamesCityGenerator, FormatIsDrawnUnlessOneOfTheInstancesOwnIsGiven) {
  const CityNameGenerator generator;
  const CityNameGenerator other;
  struct Case {
    const DefinitionFormat* format;
    std::vector<std::int32_t> script;
    Log draws;  // integer draws only
    bool described;
  };
  const Case cases[] = {
      // format, alternative
      {nullptr, {0, 0}, {"int<2>", "int<1>"}, false},
      // format, alternative, description list, description word
      {nullptr, {1, 0, 0, 3}, {"int<2>", "int<1>", "int<1>", "int<8>"}, true},
      {&FormatNamed(generator, u"Name"), {0}, {"int<1>"}, false},
      {&FormatNamed(generator, u"New/Old Name"), {0, 0, 3}, {"int<1>", "int<1>", "int<8>"}, true},
      // Another instance's format counts as none, even one named "Name".
      {&FormatNamed(other, u"Name"), {1, 0, 0, 3}, {"int<2>", "int<1>", "int<1>", "int<8>"}, true},
  };
  // In the second case, 1 picks "New/Old Name", 0 its only alternative, 0 the only description
  // list and 3 the word "west". "Dutch" is an exact city key, so no case has a draw for the city
  // list.
  for (const Case& c : cases) {
    auto script = Script(c.script);
    const std::u16string name = generator.Generate(Relay(), c.format, u"Dutch");
    EXPECT_EQ(IntDraws(*script), c.draws) << ToUtf8(name);
    // rfind with position 0 can match only at the very start, so this asks whether the name begins
    // with "west ".
    EXPECT_EQ(name.rfind(u"west ", 0) == 0, c.described) << ToUtf8(name);
  }
}

TEST(NamesCityGenerator, TypeSelectsACityListOnlyOnAnExactKey) {
  const CityNameGenerator generator;
  const DefinitionFormat& name = FormatNamed(generator, u"Name");
  const PartDefinition& city = *CityPart(generator);
  struct Case {
    // An absent type and a type that matches no key behave alike: both lead to a key draw.
    std::optional<std::u16string_view> type;
    std::int32_t drawnKey;  // -1: the type is a key, no key draw
  };
  const auto last = static_cast<std::int32_t>(kCityKeys.size()) - 1;
  // Case counts in the match. "german" is no key, so a draw takes place, and the scripted 2
  // selects the Chinese list. "Dutch " with its trailing blank likewise falls to the draw, here 9
  // for "Swiss".
  const Case cases[] = {
      {u"Dutch", -1},    {u"Swiss", -1},    {u"Italian", -1}, {u"Russian", -1},
      {std::nullopt, 4}, {u"French", 0},    {u"french", 1},   {u"german", 2},
      {u"american", 3},  {u"Dutch ", last}, {u"", 5},         {u"Vietnamese", last - 1},
  };
  for (const Case& c : cases) {
    // The leading 0 answers the draw for the format's single alternative, which takes place even
    // though there is only one choice.
    std::vector<std::int32_t> script = {0};
    if (c.drawnKey >= 0) script.push_back(c.drawnKey);
    auto random = Script(script);
    const std::u16string word = generator.Generate(Relay(), &name, c.type);
    Log expected = {"int<1>"};
    if (c.drawnKey >= 0) expected.push_back("int<" + std::to_string(kCityKeys.size()) + ">");
    EXPECT_EQ(IntDraws(*random), expected) << ToUtf8(word);
    // The type is dereferenced only in the rows marked -1, and each of those carries a value.
    const std::u16string list =
        c.drawnKey >= 0 ? kCityKeys[static_cast<std::size_t>(c.drawnKey)] : std::u16string(*c.type);
    // The log shows only whether a key was drawn; this ties the finished word to the list that the
    // key or the draw should have selected.
    EXPECT_TRUE(ListRuns(*city.Source().Find(list)).MadeOf(word)) << ToUtf8(word);
  }
}

TEST(NamesCityGenerator, DescriptionWordComesFromItsOneListWhateverTheType) {
  const CityNameGenerator generator;
  const DefinitionFormat& described = FormatNamed(generator, u"New/Old Name");
  // "Worldwide" is the description part's own key: no list draw. Any other type, or none,
  // draws among its one list (a draw of one) before the word.
  struct Case {
    std::optional<std::u16string_view> type;
    bool listDraw;
  };
  const Case cases[] = {{u"Worldwide", false},
                        {u"Swiss", true},
                        {u"French", true},
                        {u"german", true},
                        {std::nullopt, true}};
  for (const Case& c : cases) {
    // Runs through all eight positions, so each description word is produced once for each type.
    for (std::int32_t word = 0; word < 8; ++word) {
      // Scripted in the order of use. For "Swiss" and word 5 the script is 0, 0, 5, 0:
      // alternative, list, "south", and a last value left over because "Swiss" is a city key.
      std::vector<std::int32_t> script = {0};
      if (c.listDraw) script.push_back(0);
      script.push_back(word);
      script.push_back(0);  // a city list, should the type need one
      auto random = Script(script);
      const std::u16string name = generator.Generate(Relay(), &described, c.type);
      const Log draws = IntDraws(*random);
      // Guards the access to draws[1] below. A minimum is enough, as types that are no city key
      // add one more draw at the end.
      ASSERT_GE(draws.size(), c.listDraw ? 3u : 2u);
      EXPECT_EQ(draws[1], c.listDraw ? "int<1>" : "int<8>");
      // The first blank ends the description, as no description contains one; a blank inside the
      // city word can only come later.
      const std::size_t blank = name.find(u' ');
      ASSERT_NE(blank, std::u16string::npos) << ToUtf8(name);
      EXPECT_EQ(name.substr(0, blank), kDescriptions[static_cast<std::size_t>(word)]);
      EXPECT_GE(name.size(), blank + 2) << ToUtf8(name);
    }
  }
}

// With every real draw at one value the Dutch chain makes one word again and again: 0.75 walks
// to "sluistavolleiderg" (17 characters, too long), 0 to "aardenburg".
TEST(NamesCityGenerator, TooLongWordsAreRetriedAndTheTenthIsKept) {
  const CityNameGenerator generator;
  const DefinitionFormat& name = FormatNamed(generator, u"Name");
  // Warm the chain so that only the walks draw reals below.
  generator.Generate(Seeded(8), &name, u"Dutch");

  const std::u16string tooLong = u"sluistavolleiderg";
  // A start of two letters, one draw per further letter, one for the end.
  const std::size_t drawsPerLong = tooLong.size();
  // For "aardenburg" that is 1 for the start, 8 for the further letters and 1 for the end, 10 in
  // all; the long word needs 1 + 15 + 1 = 17.
  const std::size_t drawsPerShort = std::u16string_view(u"aardenburg").size();
  // Up to nine misses: the first word within the rule is returned, even on the tenth try.
  for (std::size_t misses = 0; misses < 10; ++misses) {
    // With two misses the script holds 34 reals of 0.75 followed by 10 zeros, so the generator
    // walks to the long word twice and then to the short one.
    std::vector<double> doubles(misses * drawsPerLong, 0.75);
    doubles.resize(doubles.size() + drawsPerShort, 0.0);
    auto random = Script({0}, doubles);
    EXPECT_EQ(generator.Generate(Relay(), &name, u"Dutch"), u"aardenburg");
    // The exact count shows that each miss costs one full walk and that no further try follows the
    // first word that fits.
    EXPECT_EQ(random->DoubleCount(), misses * drawsPerLong + drawsPerShort);
  }

  // Ten long walks use 170 reals. The tenth result is returned although it breaks the length rule,
  // and no eleventh try begins.
  auto random = Script({0}, std::vector<double>(10 * drawsPerLong, 0.75));
  EXPECT_EQ(generator.Generate(Relay(), &name, u"Dutch"), tooLong);
  // Compares the whole log, reals included: the alternative is drawn once, before the walks, and
  // is not drawn again on a retry.
  EXPECT_EQ(random->Log(), [&] {
    Log expected = {"int<1>"};
    for (const auto& d : Repeat("double", 10 * drawsPerLong)) expected.push_back(d);
    return expected;
  }());
}

TEST(NamesCityGenerator, WordsAreLowerCaseRunsOfTheirListWithinTheLengthRule) {
  struct Case {
    std::u16string type;
    std::u16string extra;  // characters beyond a to z that the list holds
  };
  const Case cases[] = {
      {u"Worldwide", u" '-\u00E0\u00E1\u00E2\u00E8\u00E9\u00ED\u00F3\u00FC"},
      {u"American", u""},
      {u"Chinese", u"\u00FC"},
      {u"Dutch", u" "},
      {u"Italian", u""},
      {u"Russian", u""},
      {u"English", u""},
      {u"German", u"\u00DF\u00E4\u00F6\u00FC"},
      {u"Japanese", u"'\u014D\u016B"},
      {u"Swiss", u"\u00E2\u00E4\u00E8\u00E9\u00F4\u00F6\u00FC"},
  };
  const CityNameGenerator generator;
  const PartDefinition& city = *CityPart(generator);
  const DefinitionFormat& name = FormatNamed(generator, u"Name");
  // One random sequence runs on through all the cases, so reordering them or changing the number
  // of words alters what the later types produce.
  auto random = Seeded(2026);
  for (const Case& c : cases) {
    // Built once per type, outside the inner loop, since the list stays the same for all 300
    // words.
    const ListRuns runs(*city.Source().Find(c.type));
    const std::u16string allowed = u"abcdefghijklmnopqrstuvwxyz" + c.extra;
    std::size_t inWindow = 0;
    for (int i = 0; i < 300; ++i) {
      const std::u16string word = generator.Generate(random, &name, c.type);
      EXPECT_EQ(word, ToLowerInvariant(word));
      EXPECT_EQ(word.find_first_not_of(allowed), std::u16string::npos) << ToUtf8(word);
      EXPECT_TRUE(runs.MadeOf(word)) << ToUtf8(word);
      inWindow += word.size() >= 3 && word.size() <= 13 ? 1 : 0;
    }
    // Only ten misses in a row give a word outside 3 to 13 characters.
    EXPECT_GE(inWindow, 297u) << ToUtf8(c.type);
  }
}

TEST(NamesCityGenerator, ListsWithoutCertainLettersNeverYieldThem) {
  struct Case {
    std::u16string type;
    std::u16string never;
  };
  const Case cases[] = {{u"American", u"z \u00FC"}, {u"Chinese", u"v"},   {u"Dutch", u"qx"},
                        {u"Italian", u"jkqwx"},     {u"Swiss", u"jq -'"}, {u"Russian", u"jq -'"},
                        {u"Japanese", u"lqvx -"},   {u"German", u" -'"}};
  const CityNameGenerator generator;
  auto random = Seeded(44);
  for (const Case& c : cases) {
    for (int i = 0; i < 300; ++i) {
      // With a null format a description may stand before the city word, so both formats are
      // exercised here.
      const std::u16string word = generator.Generate(random, nullptr, c.type);
      // Cuts off the text up to the first blank. Without a blank, find returns npos, npos + 1
      // wraps to 0, and the whole word is kept.
      const std::u16string city = word.substr(word.find(u' ') + 1);
      EXPECT_EQ(city.find_first_of(c.never), std::u16string::npos) << ToUtf8(word);
    }
  }
}

TEST(NamesCityGenerator, SpecialCharactersStayInsideTheRunsThatTeachThem) {
  const CityNameGenerator generator;
  const DefinitionFormat& name = FormatNamed(generator, u"Name");
  auto random = Seeded(5150);
  for (int i = 0; i < 2000; ++i) {
    const std::u16string word = generator.Generate(random, &name, u"Worldwide");
    // Must stop the test on failure, because front() and back() are undefined on an empty string.
    ASSERT_FALSE(word.empty());
    for (char16_t edge : {word.front(), word.back()}) {
      EXPECT_EQ(std::u16string(u" '-").find(edge), std::u16string::npos) << ToUtf8(word);
    }
    // Restarting at at + 1 visits each special character in turn, so a word with several of them
    // has every one checked.
    for (std::size_t at = word.find_first_of(u" '-"); at != std::u16string::npos;
         at = word.find_first_of(u" '-", at + 1)) {
      // Keeps at - 2 from wrapping round in the substr below.
      ASSERT_GE(at, 2u) << ToUtf8(word);
      // Takes the special character with two neighbours on each side, as in "rn to" with the blank
      // in the middle. Near the end of a word the piece is shorter than five and matches none of
      // the four runs.
      const std::u16string run = word.substr(at - 2, 5);
      EXPECT_TRUE(run == u"rn to" || run == u"ta cr" || run == u"an'an" || run == u"el-ja")
          << ToUtf8(word);
    }
  }
  for (int i = 0; i < 1000; ++i) {
    const std::u16string word = generator.Generate(random, &name, u"Dutch");
    const std::size_t at = word.find(u' ');
    if (at != std::u16string::npos) {
      ASSERT_GE(at, 2u) << ToUtf8(word);
      EXPECT_EQ(word.substr(at - 2, 5), u"he ha") << ToUtf8(word);
    }
    // Learnt from "kan'onji" and "nan'yō" alone.
    const std::u16string japanese = generator.Generate(random, &name, u"Japanese");
    const std::size_t apostrophe = japanese.find(u'\'');
    if (apostrophe != std::u16string::npos) {
      ASSERT_GE(apostrophe, 2u) << ToUtf8(japanese);
      const std::u16string after = japanese.substr(apostrophe + 1, 2);
      EXPECT_EQ(japanese.substr(apostrophe - 2, 2), u"an") << ToUtf8(japanese);
      EXPECT_TRUE(after == u"on" || after == u"y\u014D") << ToUtf8(japanese);
    }
    const std::u16string chinese = generator.Generate(random, &name, u"Chinese");
    const std::size_t u = chinese.find(u'\u00FC');
    if (u != std::u16string::npos) {
      EXPECT_EQ(u, 1u) << ToUtf8(chinese);
      EXPECT_EQ(chinese[0], u'l');
      EXPECT_TRUE(chinese.size() > 2 && (chinese[2] == u'd' || chinese[2] == u'l'));
    }
  }
}

TEST(NamesCityGenerator, NoTypeSpreadsOverEveryKeyAndFormatAlike) {
  const CityNameGenerator generator;
  const PartDefinition& city = *CityPart(generator);
  // The city list is drawn last, among all the keys; the drawn position decides the list.
  for (std::size_t key = 0; key < kCityKeys.size(); ++key) {
    for (std::int32_t format : {0, 1}) {
      // For format 1 and key 4 the script becomes 1, 0, 0, 6, 4: the format, its alternative, the
      // description list, "lower" and the "English" city list. For format 0 it is just 0, 0, 4.
      std::vector<std::int32_t> script = {format, 0};
      if (format == 1) script.insert(script.end(), {0, 6});
      script.push_back(static_cast<std::int32_t>(key));
      auto random = Script(script);
      const std::u16string word = generator.Generate(Relay());
      Log expected = {"int<2>", "int<1>"};
      if (format == 1) expected.insert(expected.end(), {"int<1>", "int<8>"});
      expected.push_back("int<" + std::to_string(kCityKeys.size()) + ">");
      EXPECT_EQ(IntDraws(*random), expected);
      // "lower " is six characters long, so the city word begins at index 6.
      const std::u16string cityWord = format == 1 ? word.substr(6) : word;
      if (format == 1) {
        EXPECT_EQ(word.substr(0, 6), u"lower ");
      }
      EXPECT_TRUE(ListRuns(city.Source().EntryAt(key).second).MadeOf(cityWord)) << ToUtf8(word);
    }
  }

  // And with a real object the formats come out about half and half.
  const std::size_t total = 3000;
  auto random = Seeded(91);
  std::size_t blanks = 0;
  for (std::size_t i = 0; i < total; ++i) {
    const std::u16string word = generator.Generate(random);
    const std::size_t blank = word.find(u' ');
    // A blank alone does not prove a description, since some city words contain one themselves;
    // the text before it must also be one of the eight descriptions.
    if (blank != std::u16string::npos && std::find(kDescriptions.begin(), kDescriptions.end(),
                                                   word.substr(0, blank)) != kDescriptions.end()) {
      ++blanks;
    }
  }
  // The tolerance is 180 around 1500, so from 1320 to 1680 described names are accepted.
  EXPECT_NEAR(static_cast<double>(blanks), total / 2.0, total * 0.06);
}

TEST(NamesCityGenerator, TitleCasedAsTheCityScreenShowsIt) {
  const CityNameGenerator generator;
  const DefinitionFormat& described = FormatNamed(generator, u"New/Old Name");
  generator.Generate(Seeded(8), &described, u"Dutch");  // the chain is learnt
  // "north", then the Dutch chain with every real draw at 0: "aardenburg".
  Script({0, 0, 4}, std::vector<double>(10, 0.0));
  // After the alternative and the list, the 4 selects "north". The ten zeros are exactly the reals
  // that "aardenburg" uses, and "Dutch" needs no key draw.
  const std::u16string name = generator.Generate(Relay(), &described, u"Dutch");
  // The generator itself returns lower case; capital letters come only from the separate
  // formatting call below.
  EXPECT_EQ(name, u"north aardenburg");
  EXPECT_EQ(NameFormatter::ToTitleCase(name), u"North Aardenburg");
}

}  // namespace
}  // namespace Wordloom::Scripts::CityNameGenerators
