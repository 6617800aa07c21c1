/*
 * Checks the shipped forename lists against facts stated by hand, so that a lost, added, misspelt
 * or misplaced entry shows up as a failed expectation. The long lists are described as rows of one
 * table, and a single test walks that table, measures each list and compares it with its row. The
 * lists are reached through one lookup that throws for an unknown key, backed by a generator
 * object that lives as long as the program. Further tests cover the order of the keys, the
 * one-entry lists, the accented entries at the end of two lists, and the code units of the
 * Vietnamese entries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "names/corpora/person/complex_person_name_generator.h"
#include "names/corpora/person/simple_person_name_generator.h"
#include "names/engine/text.h"

namespace Wordloom::Scripts::ModernNameGenerators {
namespace {

using Words = std::vector<std::u16string>;

// Lower case only, so a capital letter in a long list fails the alphabet check.
const std::u16string kAsciiLetters = u"abcdefghijklmnopqrstuvwxyz";

// Entries that carry at least one letter of `letters`, counted or named.
struct Carrying {
  std::u16string letters;
  std::size_t count;
  // The default lets a row give just the letters and the count; a non-empty value also pins which
  // entries they are.
  Words named = {};  // when not empty: exactly these entries, in stored order
};

// Entries whose length is at least `length`.
struct AtLeast {
  std::size_t length;
  std::size_t count;
  Words named = {};
};

// One row of expectations for a long list. An unset optional length, or an empty `shortest`,
// `longest`, `carrying`, `atLeast` or `present`, switches that check off. The other fields are
// compared in any case, so an empty `duplicates` is itself a claim: no entry may repeat.
struct ListFacts {
  std::u16string key;
  std::size_t count;
  // Equals `count` minus the surplus copies. In the Irish list charles stands three times (2
  // surplus) and three other names twice (1 each), so 489 - 5 = 484.
  std::size_t distinct;
  std::map<std::u16string, int> duplicates;  // every entry that stands more than once
  Words firstFive;
  Words lastFive;
  // Each letter must be given once and must occur in the list, because the number of different
  // letters found is compared with the length of this string.
  std::u16string otherLetters;  // beyond a to z
  // Only permits the apostrophe; that it occurs, and where, is pinned by a `carrying` row.
  bool apostrophe;
  std::vector<Carrying> carrying;
  std::optional<std::size_t> minLength;
  std::optional<std::size_t> maxLength;
  Words shortest;  // when not empty: every entry of the minimum length, in stored order
  Words longest;   // likewise for the maximum
  std::vector<AtLeast> atLeast;
  Words present;
};

// These two strings must stay above `kLists`: namespace-scope objects in one source file are
// initialised in order of definition, and the table copies them while it is being built.
const std::u16string kFrenchAccents = u"\u00E7\u00E8\u00E9\u00EB\u00EE\u00EF\u00F4";  // çèéëîïô
const std::u16string kIrishAccents = u"\u00E1\u00E9\u00ED\u00F3\u00FA";               // áéíóú

// Designated initialisers have to follow the declaration order of `ListFacts`. Changing a shipped
// list usually touches several fields of its row, and also the overall total in the first test.
const ListFacts kLists[] = {
    {.key = u"American",
     .count = 799,
     .distinct = 786,
     .duplicates = {{u"angel", 2},
                    {u"casey", 2},
                    {u"francis", 2},
                    {u"jaime", 2},
                    {u"jamie", 2},
                    {u"jessie", 2},
                    {u"johnnie", 2},
                    {u"kelly", 2},
                    {u"lee", 2},
                    {u"leslie", 2},
                    {u"marion", 2},
                    {u"tracy", 2},
                    {u"willie", 2}},
     .firstFive = {u"aaron", u"ada", u"adam", u"adrian", u"adrienne"},
     .lastFive = {u"winifred", u"yolanda", u"yvette", u"yvonne", u"zachary"},
     .otherLetters = u"",
     .apostrophe = false,
     .carrying = {},
     .minLength = 2,
     .maxLength = 11,
     .shortest = {u"jo"},
     .longest = {u"christopher"},
     .atLeast = {},
     .present = {}},
    {.key = u"French",
     .count = 279,
     .distinct = 278,
     .duplicates = {{u"dominique", 2}},
     .firstFive = {u"adrien", u"agn\u00E8s", u"alain", u"albert", u"alexandra"},
     .lastFive = {u"\u00E9lodie", u"\u00E9milie", u"\u00E9ric", u"\u00E9tienne", u"\u00E9velyne"},
     .otherLetters = kFrenchAccents,
     .apostrophe = false,
     .carrying = {{kFrenchAccents, 67}},
     .minLength = std::nullopt,
     .maxLength = std::nullopt,
     .shortest = {},
     .longest = {},
     .atLeast = {},
     .present = {u"agn\u00E8s", u"fran\u00E7ois", u"ga\u00EBlle", u"beno\u00EEt", u"lo\u00EFc",
                 u"j\u00E9r\u00F4me", u"jeanfran\u00E7ois", u"mariechristine",
                 u"marieth\u00E9r\u00E8se", u"aurore", u"aur\u00E9lie"}},
    {.key = u"Irish",
     .count = 489,
     .distinct = 484,
     .duplicates = {{u"charles", 3}, {u"eibhl\u00EDn", 2}, {u"flann", 2}, {u"lewis", 2}},
     .firstFive = {u"abb\u00E1n", u"affraic", u"agaist\u00EDn", u"aibhil\u00EDn", u"aibhne"},
     .lastFive = {u"\u00EDde", u"\u00F3rfhlaith", u"\u00F3rla", u"\u00F3rlaith", u"\u00FAna"},
     .otherLetters = kIrishAccents,
     .apostrophe = false,
     .carrying = {{kIrishAccents, 203}},
     .minLength = std::nullopt,
     .maxLength = 16,
     .shortest = {},
     .longest = {u"dearbhfhorghaill"},
     .atLeast = {{12, 15}},
     .present = {}},
    {.key = u"Italian",
     .count = 341,
     .distinct = 340,
     .duplicates = {{u"vittoria", 2}},
     .firstFive = {u"achille", u"adamo", u"adelasia", u"adele", u"adelmo"},
     .lastFive = {u"vittoria", u"vittoria", u"vittorio", u"zaira", u"zanobi"},
     .otherLetters = u"\u00F2",
     .apostrophe = false,
     .carrying = {{u"\u00F2", 2, {u"niccol\u00F2", u"nicol\u00F2"}}},
     .minLength = std::nullopt,
     .maxLength = std::nullopt,
     .shortest = {},
     .longest = {},
     .atLeast = {{12, 4, {u"gianfrancesco", u"massimiliano", u"michelangelo", u"piergiuseppe"}}},
     .present = {}},
    {.key = u"Japanese",
     .count = 1450,
     .distinct = 1442,
     .duplicates = {{u"asuka", 2},
                    {u"hidemi", 2},
                    {u"hisaya", 2},
                    {u"keiki", 2},
                    {u"mitsuyo", 2},
                    {u"shuko", 2},
                    {u"teiko", 2},
                    {u"y\u014D", 2}},
     .firstFive = {u"ai", u"aiko", u"aimi", u"airi", u"akane"},
     .lastFive = {u"y\u016Bz\u014D", u"zenjiro", u"zenkichi", u"zentar\u014D", u"zenz\u014D"},
     .otherLetters = u"\u014D\u016B\u00E9",
     .apostrophe = true,
     .carrying = {{u"\u014D\u016B", 186},
                  {u"\u00E9", 1, {u"mari\u00E9"}},
                  {u"'",
                   17,
                   {u"gen'ichi", u"gen'ichir\u014D", u"jin'ichi", u"jun'ichir\u014D", u"jun'ya",
                    u"kan'ichi", u"ken'ichi", u"ken'ichir\u014D", u"ken'y\u016B", u"kin'ichi",
                    u"kin'ichir\u014D", u"kin'ya", u"shin'ichi", u"shin'ichir\u014D", u"shun'ichi",
                    u"shun'ichir\u014D", u"shun'ya"}}},
     .minLength = 2,
     .maxLength = std::nullopt,
     .shortest = {u"ai", u"y\u014D", u"y\u014D", u"y\u016B"},
     .longest = {},
     .atLeast = {{12, 0}},
     .present = {u"kan'ichi", u"kana"}},
    {.key = u"Spanish",
     .count = 490,
     .distinct = 487,
     .duplicates = {{u"cruz", 2}, {u"guadalupe", 2}, {u"natan", 2}},
     .firstFive = {u"aaron", u"ababa", u"abigail", u"abrahan", u"absalon"},
     .lastFive = {u"ximena", u"yago", u"yesenia", u"yolanda", u"zulma"},
     .otherLetters = u"",
     .apostrophe = false,
     .carrying = {},
     .minLength = std::nullopt,
     .maxLength = 12,
     .shortest = {},
     .longest = {u"desamparados", u"purificacion"},
     .atLeast = {{12, 2}},
     .present = {u"purificacion", u"abrahan"}},
    {.key = u"Swedish",
     .count = 201,
     .distinct = 201,
     .duplicates = {},
     .firstFive = {u"adam", u"adrian", u"agnes", u"albin", u"alex"},
     .lastFive = {u"vincent", u"wilhelm", u"william", u"wilma", u"wilmer"},
     .otherLetters = u"\u00E4",
     .apostrophe = false,
     .carrying = {{u"\u00E4", 1, {u"m\u00E4rta"}}},
     .minLength = 2,
     .maxLength = std::nullopt,
     .shortest = {u"my"},
     .longest = {},
     .atLeast = {},
     .present = {}},
};

// The generator is static so that the references handed out here and by `List` stay valid across
// tests. The map is taken from the first part of the first format; `at` throws if one of those
// levels is empty.
const PartDefinition::SourceMap& ShippedSource() {
  static const SimplePersonNameGenerator generator;
  return generator.DefinitionFormats().at(0)->Formats().at(0).Item2().at(0)->Source();
}

// Throwing on a missing key ends the test with the key in the message, where dereferencing the
// null result would crash the whole run.
const Words& List(std::u16string_view key) {
  const Words* list = ShippedSource().Find(key);
  if (list == nullptr) throw std::runtime_error("no list " + ToUtf8(key));
  return *list;
}

// Builds readable text for failure messages: ab and cd become "[ab, cd]", and no words give "[]".
std::string Show(const Words& words) {
  std::string text;
  for (const auto& word : words) text += (text.empty() ? "" : ", ") + ToUtf8(word);
  return "[" + text + "]";
}

// Treats `letters` as a set of single code units, not as a substring; one match is enough, and an
// empty set matches nothing.
bool Carries(const std::u16string& entry, const std::u16string& letters) {
  return entry.find_first_of(letters) != std::u16string::npos;
}

TEST(NamesForenameData, KeysAndShortListsInOrder) {
  const Words keys = {u"American", u"Dutch",   u"French",   u"German",  u"Icelandic", u"Indian",
                      u"Irish",    u"Italian", u"Japanese", u"Russian", u"Spanish",   u"Swedish"};
  Words actual;
  std::size_t total = 0;
  // Follows the map's own iteration order, so a key in a different position fails as well as a
  // missing one.
  for (const auto& [key, list] : ShippedSource()) {
    actual.push_back(key);
    total += list.size();
  }
  EXPECT_EQ(actual, keys);
  // The seven long lists hold 799 + 279 + 489 + 341 + 1450 + 490 + 201 = 4049 entries, and the
  // five one-entry lists bring that to 4054.
  EXPECT_EQ(total, 4054u);

  EXPECT_EQ(List(u"Dutch"), Words{u"aad"});
  EXPECT_EQ(List(u"German"), Words{u"achim"});
  EXPECT_EQ(List(u"Icelandic"), Words{u"aage"});
  EXPECT_EQ(List(u"Indian"), Words{u"abhay"});
  EXPECT_EQ(List(u"Russian"), Words{u"aaron"});
  // The single Russian entry stands in these two lists as well: a name may be shared between
  // lists, and duplicates are counted within one list only.
  for (const auto key : {u"American", u"Spanish"}) {
    const Words& list = List(key);
    EXPECT_NE(std::find(list.begin(), list.end(), u"aaron"), list.end()) << ToUtf8(key);
  }
}

TEST(NamesForenameData, LongListsMatchTheirStatedFacts) {
  for (const ListFacts& facts : kLists) {
    SCOPED_TRACE(ToUtf8(facts.key));
    const Words& list = List(facts.key);

    // Size, duplicates, ends.
    ASSERT_EQ(list.size(), facts.count);
    std::map<std::u16string, int> occurrences;
    for (const auto& entry : list) ++occurrences[entry];
    EXPECT_EQ(occurrences.size(), facts.distinct);
    std::map<std::u16string, int> duplicates;
    for (const auto& [entry, times] : occurrences) {
      // Keeping only the repeated entries makes the map comparison fail for a new repeat, a
      // vanished one and a changed number of copies alike.
      if (times > 1) duplicates[entry] = times;
    }
    EXPECT_EQ(duplicates, facts.duplicates);
    // Taking five entries from either end relies on the size assertion above, which leaves the
    // test if the count is wrong.
    EXPECT_EQ(Words(list.begin(), list.begin() + 5), facts.firstFive);
    EXPECT_EQ(Words(list.end() - 5, list.end()), facts.lastFive);

    // Ordinal order; equal entries therefore stand together.
    for (std::size_t i = 1; i < list.size(); ++i) {
      // Compares code unit values, not dictionary order, so accented letters sort after z: yūzō
      // follows the entries that begin with y and a plain letter. Equality is allowed because of
      // the duplicates.
      EXPECT_LE(list[i - 1], list[i])
          << "out of order: " << ToUtf8(list[i - 1]) << " before " << ToUtf8(list[i]);
    }

    // Letters: lower case a to z plus the list's own; no blank, hyphen, digit or empty entry.
    const std::u16string allowed =
        kAsciiLetters + facts.otherLetters + (facts.apostrophe ? u"'" : u"");
    std::set<char16_t> usedOther;
    for (const auto& entry : list) {
      EXPECT_FALSE(entry.empty());
      EXPECT_EQ(entry.find_first_not_of(allowed), std::u16string::npos)
          << "unexpected character in " << ToUtf8(entry);
      for (char16_t c : entry) {
        if (facts.otherLetters.find(c) != std::u16string::npos) usedOther.insert(c);
      }
    }
    EXPECT_EQ(usedOther.size(), facts.otherLetters.size()) << "every stated letter occurs";
    // An entry with several of the letters counts once, as jérôme does among the 67 French ones,
    // while ken'yū is counted in two separate Japanese groups.
    for (const Carrying& carrying : facts.carrying) {
      Words carriers;
      for (const auto& entry : list) {
        if (Carries(entry, carrying.letters)) carriers.push_back(entry);
      }
      EXPECT_EQ(carriers.size(), carrying.count) << "carrying " << ToUtf8(carrying.letters);
      if (!carrying.named.empty()) {
        EXPECT_EQ(carriers, carrying.named) << Show(carriers);
      }
    }

    // Lengths in code units.
    std::size_t shortest = SIZE_MAX, longest = 0;
    for (const auto& entry : list) {
      shortest = std::min(shortest, entry.size());
      longest = std::max(longest, entry.size());
    }
    if (facts.minLength) {
      EXPECT_EQ(shortest, *facts.minLength);
    }
    if (facts.maxLength) {
      EXPECT_EQ(longest, *facts.maxLength);
    }
    if (!facts.shortest.empty()) {
      Words found;
      for (const auto& entry : list) {
        // Repeated entries are kept, which is why yō is stated twice among the shortest Japanese
        // names.
        if (entry.size() == shortest) found.push_back(entry);
      }
      EXPECT_EQ(found, facts.shortest) << Show(found);
    }
    if (!facts.longest.empty()) {
      Words found;
      for (const auto& entry : list) {
        if (entry.size() == longest) found.push_back(entry);
      }
      EXPECT_EQ(found, facts.longest) << Show(found);
    }
    // A count of 0 is a useful claim too: the Japanese row states that no entry reaches 12 code
    // units.
    for (const AtLeast& atLeast : facts.atLeast) {
      Words found;
      for (const auto& entry : list) {
        if (entry.size() >= atLeast.length) found.push_back(entry);
      }
      EXPECT_EQ(found.size(), atLeast.count)
          << "entries of " << atLeast.length << "+: " << Show(found);
      if (!atLeast.named.empty()) {
        EXPECT_EQ(found, atLeast.named);
      }
    }
    for (const auto& entry : facts.present) {
      EXPECT_NE(std::find(list.begin(), list.end(), entry), list.end()) << ToUtf8(entry);
    }
  }
}

TEST(NamesForenameData, AccentedInitialsCloseTheirLists) {
  struct Case {
    std::u16string key;
    std::u16string initials;
    std::size_t count;
    std::u16string first;
  };
  const Case cases[] = {{u"French", u"\u00E9", 8, u"\u00E9liane"},
                        {u"Irish", kIrishAccents, 25, u"\u00E1gastas"}};
  for (const Case& c : cases) {
    const Words& list = List(c.key);
    std::size_t count = 0;
    for (const auto& entry : list) {
      // Accented letters have code units above z, so in an ordinally sorted list these entries
      // form one block at the end.
      if (entry[0] > u'z') {
        ++count;
        EXPECT_NE(c.initials.find(entry[0]), std::u16string::npos) << ToUtf8(entry);
      }
    }
    EXPECT_EQ(count, c.count) << ToUtf8(c.key);
    // Guards the unsigned subtraction below, which would wrap round for a list shorter than the
    // count.
    ASSERT_GE(list.size(), c.count);
    // The block's first entry sits at size minus count: for French 279 - 8 = 271, which must be
    // éliane.
    EXPECT_EQ(list[list.size() - c.count], c.first) << ToUtf8(c.key);
  }
}

TEST(NamesForenameData, VietnameseEntriesArePrecomposed) {
  const ComplexPersonNameGenerator generator;
  // One single-entry list per part, in the order the nested loops visit them. Each accented letter
  // is one code unit, such as U+1EA3, not a base letter followed by combining marks.
  const Words expected[] = {{u"B\u1EA3o An"}, {u"\u00C2n"}, {u"Di\u1EC7u \u00C1i"}, {u"\u00C2n"}};
  std::size_t i = 0;
  for (const auto& format : generator.DefinitionFormats()) {
    for (const auto& part : format->Formats()[0].Item2()) {
      EXPECT_EQ(*part->Source().Find(u"Vietnamese"), expected[i++]);
    }
  }
  // Without this, a generator with fewer parts would pass, since the loops would simply compare
  // less.
  EXPECT_EQ(i, 4u);
  // The same text written in UTF-8 source is the same code units.
  EXPECT_EQ(FromUtf8("B\xE1\xBA\xA3o An"), expected[0][0]);
  // The bytes E1 BB 87 decode to U+1EC7 and C3 81 to U+00C1. A hex escape runs on through
  // following hex digits; here u and i end it.
  EXPECT_EQ(FromUtf8("Di\xE1\xBB\x87u \xC3\x81i"), expected[2][0]);
}

}  // namespace
}  // namespace Wordloom::Scripts::ModernNameGenerators
