/*
 * Checks two person-name generators at three levels: the tree of formats, alternatives and parts
 * each one is built from, the draws a call takes from its random object, and the names that come
 * out. A part holds word lists by key together with its Markov settings, and generator objects
 * share their parts, so a chain may already have been learnt through another object. Tests that
 * count draws therefore learn the chain first, count integer draws alone, or build a part of their
 * own. Scripted random objects fix the choices, while seeded ones feed the statistical checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "names/corpora/person/complex_person_name_generator.h"
#include "names/corpora/person/simple_person_name_generator.h"
#include "names/engine/detail/lower_case.h"
#include "names/engine/name_formatter.h"
#include "names/engine/text.h"
#include "scripted_random.h"

namespace Wordloom::Scripts::ModernNameGenerators {
namespace {

using detail::ToLowerInvariant;
using Testing::ScriptedRandom;
using Log = std::vector<std::string>;

// The order matters: it is compared position by position with the supported types and the source
// keys, and a scripted list draw is an index into it. Index 1 is Dutch, 3 German, 4 Icelandic, 5
// Indian and 9 Russian.
const std::vector<std::u16string> kOriginKeys = {u"American",  u"Dutch",   u"French",  u"German",
                                                 u"Icelandic", u"Indian",  u"Irish",   u"Italian",
                                                 u"Japanese",  u"Russian", u"Spanish", u"Swedish"};

// Walks first format, first alternative, first part. Each step uses at(), so a definition of
// another shape throws instead of reading past the end. The result is a reference, so the
// generator must outlive its use.
const std::shared_ptr<PartDefinition>& ForenamePart(const Definition& generator) {
  return generator.DefinitionFormats().at(0)->Formats().at(0).Item2().at(0);
}

// ScriptedRandom logs either "double" or "int<n>", so whatever is not "double" is an integer draw.
// Real draws are left out because their number depends on whether the chain was already learnt and
// which object it draws from.
std::size_t IntDraws(const ScriptedRandom& random) {
  return static_cast<std::size_t>(
      std::count_if(random.Log().begin(), random.Log().end(),
                    [](const std::string& e) { return e != "double"; }));
}

// --- Simple person-name generator ---------------------------------------------------------

TEST(NamesSimplePerson, DefinitionShape) {
  const SimplePersonNameGenerator generator;
  EXPECT_EQ(generator.Name(), u"Name");
  EXPECT_EQ(generator.SupportedTypes(), kOriginKeys);
  // The size checks are assertions because the lines below index element 0; going on after a
  // failure would read outside the vector.
  ASSERT_EQ(generator.DefinitionFormats().size(), 1u);
  const DefinitionFormat& format = *generator.DefinitionFormats()[0];
  EXPECT_EQ(format.Name(), u"Forename");
  ASSERT_EQ(format.Formats().size(), 1u);
  EXPECT_EQ(format.Formats()[0].Item1(), u"{0}");
  ASSERT_EQ(format.Formats()[0].Item2().size(), 1u);

  const PartDefinition& part = *ForenamePart(generator);
  std::vector<std::u16string> keys;
  // Collected in iteration order, so the comparison below fails on a reordered list as well as on
  // a missing or extra key.
  for (const auto& entry : part.Source()) keys.push_back(entry.first);
  EXPECT_EQ(keys, kOriginKeys);
  EXPECT_EQ(part.Mode(), Mode::Markov);
  EXPECT_EQ(part.MaxLength(), 12);
  EXPECT_EQ(part.MarkovMode(), MarkovMode::Word);
  EXPECT_EQ(part.MarkovOrder(), 2);
}

// Compares addresses, not contents: the part must be the same object in both generators, while
// each has a format object of its own. Format identity matters because Generate recognises its own
// format by pointer.
TEST(NamesSimplePerson, InstancesShareOnePartButOwnTheirFormats) {
  const SimplePersonNameGenerator first;
  const SimplePersonNameGenerator second;
  EXPECT_EQ(ForenamePart(first).get(), ForenamePart(second).get());
  EXPECT_NE(first.DefinitionFormats()[0].get(), second.DefinitionFormats()[0].get());

  // A generator learnt through one instance serves the other, drawing from the object that
  // built it: the second caller's object supplies only the format and alternative draws.
  first.Generate(std::make_shared<Random>(5), nullptr, u"Swedish");
  // Two integers and no fallback: a third integer draw, or a single real draw, would throw and
  // fail the test. That is what shows the walk drawing from the first caller's object.
  auto later = std::make_shared<ScriptedRandom>(std::vector<std::int32_t>{0, 0});
  const std::u16string name = second.Generate(later, nullptr, u"Swedish");
  EXPECT_EQ(later->Log(), (Log{"int<1>", "int<1>"}));
  EXPECT_FALSE(name.empty());
}

// Passing a format the generator owns leaves just the draw of the alternative, one integer. A
// format of another instance is not found among its own, so the format is drawn as well, which
// makes two.
TEST(NamesSimplePerson, OwnFormatSkipsTheFormatDrawAForeignOneDoesNot) {
  const SimplePersonNameGenerator generator;
  const SimplePersonNameGenerator other;
  auto fallback = std::make_shared<Random>(9);
  // The fallback answers the real draws in case the Dutch chain is first learnt here and so draws
  // from this object. Without it the test would depend on what ran before.
  auto own = std::make_shared<ScriptedRandom>(std::vector<std::int32_t>{0}, std::vector<double>{},
                                              fallback);
  EXPECT_EQ(generator.Generate(own, generator.DefinitionFormats()[0].get(), u"Dutch"), u"aad");
  EXPECT_EQ(IntDraws(*own), 1u);
  auto foreign = std::make_shared<ScriptedRandom>(std::vector<std::int32_t>{0, 0},
                                                  std::vector<double>{}, fallback);
  EXPECT_EQ(generator.Generate(foreign, other.DefinitionFormats()[0].get(), u"Dutch"), u"aad");
  EXPECT_EQ(IntDraws(*foreign), 2u);
}

TEST(NamesSimplePerson, OneEntryListsAlwaysYieldTheirWord) {
  // No two-letter window repeats in these words: the chain reproduces each.
  const std::map<std::u16string, std::u16string> fixed = {{u"Dutch", u"aad"},
                                                          {u"German", u"achim"},
                                                          {u"Icelandic", u"aage"},
                                                          {u"Indian", u"abhay"},
                                                          {u"Russian", u"aaron"}};
  const SimplePersonNameGenerator generator;
  auto random = std::make_shared<Random>(21);
  // In "aaron" the windows aa, ar and ro each have a single follower and "on" has just the end, so
  // whatever the real draws are, the walk can spell nothing else. Twenty rounds per word vary
  // those draws.
  for (const auto& [type, word] : fixed) {
    for (int i = 0; i < 20; ++i) EXPECT_EQ(generator.Generate(random, nullptr, type), word);
    EXPECT_EQ(NameFormatter::ToTitleCase(generator.Generate(random, nullptr, type)),
              NameFormatter::ToTitleCase(word));
  }
}

// A type that matches no key exactly, "american" in lower case included, costs a third integer
// draw with bound 12 that picks the list. For example, the script 0, 0, 3 takes the German list
// and gives "achim".
TEST(NamesSimplePerson, TypeThatIsNoKeyDrawsOneOfTwelveLists) {
  struct Case {
    std::optional<std::u16string_view> type;
    std::int32_t list;
    std::u16string word;
  };
  const Case cases[] = {{std::nullopt, 1, u"aad"},   {u"american", 3, u"achim"},
                        {u"Chinese", 4, u"aage"},    {u"Vietnamese", 5, u"abhay"},
                        {u"Worldwide", 9, u"aaron"}, {u"", 1, u"aad"}};
  const SimplePersonNameGenerator generator;
  for (const Case& c : cases) {
    auto random =
        std::make_shared<ScriptedRandom>(std::vector<std::int32_t>{0, 0, c.list},
                                         std::vector<double>{}, std::make_shared<Random>(4));
    EXPECT_EQ(generator.Generate(random, nullptr, c.type), c.word);
    // Guards the iterator arithmetic below, which needs at least three log entries. Real draws may
    // follow them, so just the first three are compared.
    ASSERT_GE(random->Log().size(), 3u);
    EXPECT_EQ(Log(random->Log().begin(), random->Log().begin() + 3),
              (Log{"int<1>", "int<1>", "int<12>"}));
    EXPECT_EQ(IntDraws(*random), 3u);
  }
}

// Every word of an order-2 chain is made of three-letter runs of its list, starts as an entry
// starts and ends as an entry ends.
class ListRuns {
 public:
  // For "aaron" this stores the start "aa", the end "on" and the runs "aar", "aro" and "ron".
  // Entries of up to two letters serve whole as their end, since size() - 2 would wrap around for
  // a one-letter entry.
  explicit ListRuns(const PartDefinition::WordList& list) {
    for (const auto& entry : list) {
      m_starts.insert(entry.substr(0, 2));
      m_ends.insert(entry.size() <= 2 ? entry : entry.substr(entry.size() - 2));
      for (std::size_t i = 0; i + 3 <= entry.size(); ++i) m_runs.insert(entry.substr(i, 3));
    }
  }

  // An assertion in a helper leaves the helper, not the calling test. Here it protects the substr
  // calls, because size() - 2 wraps around for a word shorter than two.
  void ExpectMadeOf(const std::u16string& word) const {
    ASSERT_GE(word.size(), 2u) << ToUtf8(word);
    EXPECT_TRUE(m_starts.count(word.substr(0, 2))) << ToUtf8(word);
    EXPECT_TRUE(m_ends.count(word.substr(word.size() - 2))) << ToUtf8(word);
    for (std::size_t i = 0; i + 3 <= word.size(); ++i) {
      EXPECT_TRUE(m_runs.count(word.substr(i, 3))) << ToUtf8(word) << " at " << i;
    }
  }

 private:
  std::set<std::u16string> m_starts, m_runs, m_ends;
};

TEST(NamesSimplePerson, LongListsYieldLowerCaseWordsOfTheirLetters) {
  // Letters beyond a to z that may occur in names of each list. They are permitted, not required:
  // a run in which one of them never turns up still passes.
  const std::map<std::u16string, std::u16string> extraLetters = {
      {u"American", u""},
      {u"French", u"\u00E7\u00E8\u00E9\u00EB\u00EE\u00EF\u00F4"},
      {u"Irish", u"\u00E1\u00E9\u00ED\u00F3\u00FA"},
      {u"Italian", u"\u00F2"},
      {u"Japanese", u"\u014D\u016B\u00E9'"},
      {u"Spanish", u""},
      {u"Swedish", u"\u00E4"}};
  const SimplePersonNameGenerator generator;
  const PartDefinition& part = *ForenamePart(generator);
  auto random = std::make_shared<Random>(2024);
  for (const auto& [type, extra] : extraLetters) {
    const std::u16string allowed = u"abcdefghijklmnopqrstuvwxyz" + extra;
    const ListRuns runs(*part.Source().Find(type));
    std::size_t inWindow = 0;
    for (int i = 0; i < 200; ++i) {
      const std::u16string name = generator.Generate(random, nullptr, type);
      EXPECT_EQ(name.find_first_not_of(allowed), std::u16string::npos) << ToUtf8(name);
      runs.ExpectMadeOf(name);
      // The comparison binds tighter than the conditional, so this adds 1 for lengths 3 to 11. The
      // limit 12 itself is outside the window.
      inWindow += name.size() >= 3 && name.size() < 12 ? 1 : 0;
    }
    // Only ten misses in a row give a word outside 3 to 11 characters.
    EXPECT_GE(inWindow, 195u) << ToUtf8(type);
  }
}

TEST(NamesSimplePerson, NoTypeFallsOnEveryKeyAlike) {
  const SimplePersonNameGenerator generator;
  auto random = std::make_shared<Random>(77);
  const std::set<std::u16string> oneEntry = {u"aad", u"achim", u"aage", u"abhay", u"aaron"};
  int fixed = 0;
  // The expected count is 2400 * 5 / 12 = 1000 with a tolerance of 120. The standard deviation is
  // about 24, so an even draw stays well inside, while a skewed choice of key does not.
  const int total = 2400;
  for (int i = 0; i < total; ++i) fixed += oneEntry.count(generator.Generate(random)) ? 1 : 0;
  // Five keys in twelve hold one word each (aaron also comes out of two long lists, rarely).
  EXPECT_NEAR(fixed, total * 5 / 12, total / 20);
}

// --- Complex person-name generator ---------------------------------------------------------

const std::u16string kMale = u"B\u1EA3o An";
// These constants are the stored spellings. Names made by the chain come out in lower case, so the
// tests below lower them or apply title case before comparing.
const std::u16string kFemale = u"Di\u1EC7u \u00C1i";
const std::u16string kLast = u"\u00C2n";

TEST(NamesComplexPerson, DefinitionShape) {
  const ComplexPersonNameGenerator generator;
  EXPECT_EQ(generator.Name(), u"Name");
  EXPECT_EQ(generator.SupportedTypes(), std::vector<std::u16string>{u"Vietnamese"});
  const auto& formats = generator.DefinitionFormats();
  ASSERT_EQ(formats.size(), 2u);
  EXPECT_EQ(formats[0]->Name(), u"Male");
  EXPECT_EQ(formats[1]->Name(), u"Female");

  struct Expected {
    Mode mode;
    std::u16string entry;
  };
  // The male forename is the one part that is purely Markov; the other parts may also return a
  // stored item. This decides which spellings ResultsAreFixedWhateverTheType accepts.
  const Expected male[] = {{Mode::Markov, kMale}, {Mode::MarkovOrItem, kLast}};
  const Expected female[] = {{Mode::MarkovOrItem, kFemale}, {Mode::MarkovOrItem, kLast}};
  for (std::size_t f = 0; f < 2; ++f) {
    ASSERT_EQ(formats[f]->Formats().size(), 1u);
    EXPECT_EQ(formats[f]->Formats()[0].Item1(), u"{0} {1}");
    const auto& parts = formats[f]->Formats()[0].Item2();
    ASSERT_EQ(parts.size(), 2u);
    for (std::size_t p = 0; p < 2; ++p) {
      const Expected& e = f == 0 ? male[p] : female[p];
      EXPECT_EQ(parts[p]->Mode(), e.mode);
      EXPECT_EQ(parts[p]->MaxLength(), 12);
      EXPECT_EQ(parts[p]->MarkovMode(), MarkovMode::Word);
      EXPECT_EQ(parts[p]->MarkovOrder(), 2);
      ASSERT_EQ(parts[p]->Source().size(), 1u);
      EXPECT_EQ(parts[p]->Source().EntryAt(0).first, u"Vietnamese");
      EXPECT_EQ(parts[p]->Source().EntryAt(0).second, std::vector<std::u16string>{e.entry});
    }
  }
  // Both formats point to one last-name part, so a chain learnt for male names also serves female
  // ones.
  EXPECT_EQ(formats[0]->Formats()[0].Item2()[1].get(), formats[1]->Formats()[0].Item2()[1].get());
  // Precomposed letters: 6, 7 and 2 code units.
  EXPECT_EQ(kMale.size(), 6u);
  EXPECT_EQ(kFemale.size(), 7u);
  EXPECT_EQ(kLast.size(), 2u);

  const ComplexPersonNameGenerator second;
  EXPECT_EQ(formats[0]->Formats()[0].Item2()[0].get(),
            second.DefinitionFormats()[0]->Formats()[0].Item2()[0].get());
}

TEST(NamesComplexPerson, ResultsAreFixedWhateverTheType) {
  const std::u16string maleLower = ToLowerInvariant(kMale);
  const std::u16string femaleLower = ToLowerInvariant(kFemale);
  const std::u16string lastLower = ToLowerInvariant(kLast);
  // Two spellings for male names, since the forename comes from the chain in lower case and only
  // the last name can keep its capital. Female names have two choices in both parts, hence four.
  const std::set<std::u16string> maleRaw = {maleLower + u" " + kLast, maleLower + u" " + lastLower};
  const std::set<std::u16string> femaleRaw = {femaleLower + u" " + kLast,
                                              femaleLower + u" " + lastLower,
                                              kFemale + u" " + kLast, kFemale + u" " + lastLower};

  const ComplexPersonNameGenerator generator;
  const DefinitionFormat* male = generator.DefinitionFormats()[0].get();
  const DefinitionFormat* female = generator.DefinitionFormats()[1].get();
  auto random = std::make_shared<Random>(31);
  // With a single key in each part, a type that matches no key still ends at the Vietnamese list,
  // so the same results are expected for each of these.
  const std::optional<std::u16string_view> types[] = {u"Vietnamese", u"American", u"vietnamese",
                                                      std::nullopt};
  std::set<std::u16string> seenMale, seenFemale;
  for (const auto& type : types) {
    for (int i = 0; i < 100; ++i) {
      const std::u16string m = generator.Generate(random, male, type);
      const std::u16string f = generator.Generate(random, female, type);
      EXPECT_TRUE(maleRaw.count(m)) << ToUtf8(m);
      EXPECT_TRUE(femaleRaw.count(f)) << ToUtf8(f);
      EXPECT_EQ(NameFormatter::ToTitleCase(m), kMale + u" " + kLast);
      EXPECT_EQ(NameFormatter::ToTitleCase(f), kFemale + u" " + kLast);
      seenMale.insert(m);
      seenFemale.insert(f);
    }
  }
  // Set equality works both ways: nothing unexpected came out, and each permitted spelling turned
  // up at least once in the 400 names per format.
  EXPECT_EQ(seenMale, maleRaw);
  EXPECT_EQ(seenFemale, femaleRaw);
}

TEST(NamesComplexPerson, NoFormatGivesMaleAndFemaleAlike) {
  const ComplexPersonNameGenerator generator;
  auto random = std::make_shared<Random>(8);
  int male = 0;
  const int total = 1000;
  for (int i = 0; i < total; ++i) {
    const std::u16string name = NameFormatter::ToTitleCase(generator.Generate(random));
    if (name == kMale + u" " + kLast) {
      ++male;
    } else {
      EXPECT_EQ(name, kFemale + u" " + kLast);
    }
  }
  // Around 500 of 1000 are expected, give or take 100. A standard deviation is about 16, so the
  // wide margin catches a one-sided choice without being sensitive to the seed.
  EXPECT_NEAR(male, total / 2, total / 10);
}

TEST(NamesComplexPerson, TwoLetterLastNameInMarkovModeIsTheTenthAttempt) {
  // The same data as the shared last-name part, in a part of its own so its cache is fresh:
  // "ân" is shorter than 3, so all ten walks (a start draw and the end draw each) are made.
  PartDefinition lastName({{u"Vietnamese", {kLast}}}, Mode::MarkovOrItem, 12, MarkovMode::Word, 2);
  // The scripted 0 answers the one integer draw and selects the chain rather than the stored item,
  // which the lower-case result confirms. The fallback supplies the real draws.
  auto random = std::make_shared<ScriptedRandom>(
      std::vector<std::int32_t>{0}, std::vector<double>{}, std::make_shared<Random>(1));
  EXPECT_EQ(lastName.GeneratePart(random, u"Vietnamese"), ToLowerInvariant(kLast));
  // One integer draw plus ten walks of two real draws each: 1 + 10 * 2 = 21.
  EXPECT_EQ(random->Log().size(), 21u);
  EXPECT_EQ(random->DoubleCount(), 20u);

  PartDefinition maleForename({{u"Vietnamese", {kMale}}}, Mode::Markov, 12, MarkovMode::Word, 2);
  // The random object is used again, so the log has to be emptied before the next count.
  random->ClearLog();
  EXPECT_EQ(maleForename.GeneratePart(random, u"Vietnamese"), ToLowerInvariant(kMale));
  // One draw for the two-letter start, four for the remaining letters and one for the end make
  // six. At length 6 the word is long enough, so no second walk follows.
  EXPECT_EQ(random->DoubleCount(), 6u);  // accepted at the first walk
}

}  // namespace
}  // namespace Wordloom::Scripts::ModernNameGenerators
