/*
 * Checks the elf, orc and human word lists against figures written out by hand: counts,
 * duplicates, order, alphabet, lengths and overlaps. A table of expected facts drives the first
 * test, which puts each row through the same checks. The later tests cover what a single row
 * cannot express, such as totals per group, elf syllable endings, words shared between lists, and
 * letters tripled where a prefix meets a suffix. The tests share only constant data and can run in
 * any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "names/corpora/folk/elf_names.h"
#include "names/corpora/folk/human_names.h"
#include "names/corpora/folk/orc_names.h"
#include "names/engine/text.h"

namespace Wordloom::Scripts::FantasyNameGenerators {
namespace {

using Words = std::vector<std::u16string>;
using PartGetter = const std::shared_ptr<PartDefinition>& (*)();

// Selects the letter rule: Lower wants a to z throughout, Capitalised wants A to Z in the first
// position and a to z after it. A character that breaks the rule has to be listed in
// otherCharacters.
enum class Case { Lower, Capitalised };

// One list's stated figures. Order is ascending by character code unless `outOfOrder` names
// the one entry (by position) that stands before entries that sort before it.
struct ListFacts {
  // Goes into the failure trace, since all rows of kLists share one test body.
  const char* name;
  // Holds the accessor and not the part, so building the table calls none of them; the part is
  // asked for when a test runs.
  PartGetter part;
  // Picks one list inside the part. The elf forenames take three rows, one each for Male, Female
  // and Neutral.
  std::u16string key;
  // Counts stored entries with repeats included, so count less distinct equals the number of
  // duplicates: 92 - 89 = 3 for the elf consonant suffixes.
  std::size_t count;
  std::size_t distinct;
  // Must be written in ascending order, because the test compares it with words taken from a
  // sorted map.
  Words duplicates;  // every entry stored twice, side by side
  // Left empty together with lastFive for the one-entry orc surname prefixes, which turns both
  // checks off.
  Words firstFive;
  Words lastFive;
  Case letterCase;
  // Letters outside ASCII belong here too, which is why the elf vowel prefixes list the accented
  // i.
  std::u16string otherCharacters;  // beyond the letters of the case, each used at least once
  // Measured in char16_t units, so the accented i adds one, where its UTF-8 form would take two
  // bytes.
  std::size_t minLength;
  std::size_t maxLength;
  Words longest;               // when not empty: every entry of the maximum length, in stored order
  std::size_t outOfOrder = 0;  // position, 1-based; 0 for none
};

// The counts are tied to HoldersTotals: a word added to a list changes its count here and the
// group's sum there. The words in firstFive, lastFive and longest stand in stored order with
// repeats kept, so the orc surnames show yarzol twice among their last five.
const ListFacts kLists[] = {
    // Elf names.
    {.name = "elf prefix consonant",
     .part = &ElfNames::ForenamePrefixConsonant,
     .key = u"Neutral",
     .count = 64,
     .distinct = 64,
     .duplicates = {},
     .firstFive = {u"ael", u"aer", u"af", u"ah", u"al"},
     .lastFive = {u"uth", u"ver", u"vil", u"von", u"zy"},
     .letterCase = Case::Lower,
     .otherCharacters = u"",
     .minLength = 1,
     .maxLength = 4,
     .longest = {}},
    {.name = "elf prefix vowel",
     .part = &ElfNames::ForenamePrefixVowel,
     .key = u"Neutral",
     .count = 36,
     .distinct = 36,
     .duplicates = {},
     .firstFive = {u"ama", u"ar\u00EC", u"aza", u"cla", u"dae"},
     .lastFive = {u"thro", u"tia", u"tra", u"ya", u"za"},
     .letterCase = Case::Lower,
     .otherCharacters = u"\u00EC",
     .minLength = 2,
     .maxLength = 4,
     .longest = {u"fera", u"mara", u"thro"}},
    {.name = "elf suffix vowel",
     .part = &ElfNames::ForenameSuffixVowel,
     .key = u"Neutral",
     .count = 130,
     .distinct = 130,
     .duplicates = {},
     .firstFive = {u"a", u"abrar", u"adar", u"ae", u"ael"},
     .lastFive = {u"uth", u"ya", u"yn", u"yr", u"yth"},
     .letterCase = Case::Lower,
     .otherCharacters = u"",
     .minLength = 1,
     .maxLength = 6,
     .longest = {}},
    {.name = "elf suffix consonant",
     .part = &ElfNames::ForenameSuffixConsonant,
     .key = u"Neutral",
     .count = 92,
     .distinct = 89,
     .duplicates = {u"ri", u"ria", u"ro"},
     .firstFive = {u"la", u"lae", u"lam", u"lan", u"lanna"},
     .lastFive = {u"var", u"vara", u"via", u"vin", u"wyn"},
     .letterCase = Case::Lower,
     .otherCharacters = u"",
     .minLength = 2,
     .maxLength = 5,
     .longest = {}},
    {.name = "elf surname",
     .part = &ElfNames::Surname,
     .key = u"Neutral",
     .count = 47,
     .distinct = 47,
     .duplicates = {},
     .firstFive = {u"aldanae", u"augendil", u"auglothir", u"augmirial", u"celetanas"},
     .lastFive = {u"tinuviel", u"undomiel", u"undomin", u"undotaur", u"vanvathar"},
     .letterCase = Case::Lower,
     .otherCharacters = u"",
     .minLength = 6,
     .maxLength = 12,
     .longest = {u"mithtanellyn"}},
    {.name = "elf surname prefix",
     .part = &ElfNames::SurnamePrefix,
     .key = u"Neutral",
     .count = 94,
     .distinct = 94,
     .duplicates = {},
     .firstFive = {u"Ad", u"Ae", u"Ara", u"Bal", u"Bei"},
     .lastFive = {u"Yin", u"Ylla", u"Zin", u"Zum", u"Zyl"},
     .letterCase = Case::Capitalised,
     .otherCharacters = u"",
     .minLength = 2,
     .maxLength = 4,
     .longest = {}},
    {.name = "elf surname suffix",
     .part = &ElfNames::SurnameSuffix,
     .key = u"Neutral",
     .count = 100,
     .distinct = 100,
     .duplicates = {},
     .firstFive = {u"balar", u"banise", u"bella", u"beros", u"can"},
     .lastFive = {u"yra", u"zana", u"zeiros", u"zorwyn", u"zumin"},
     .letterCase = Case::Lower,
     .otherCharacters = u"",
     .minLength = 2,
     .maxLength = 8,
     .longest = {}},
    {.name = "elf forename Male",
     .part = &ElfNames::Forename,
     .key = u"Male",
     .count = 497,
     .distinct = 497,
     .duplicates = {},
     .firstFive = {u"Abarat", u"Adamar", u"Adorellan", u"Adresin", u"Aelrindel"},
     .lastFive = {u"Ylyndar", u"Zaos", u"Zelphar", u"Zeno", u"Zhoron"},
     .letterCase = Case::Capitalised,
     .otherCharacters = u"",
     .minLength = 3,
     .maxLength = 11,
     .longest = {},
     .outOfOrder = 317},
    {.name = "elf forename Female",
     .part = &ElfNames::Forename,
     .key = u"Female",
     .count = 368,
     .distinct = 368,
     .duplicates = {},
     .firstFive = {u"Aelrie", u"Aelua", u"Aelynthi", u"Aenwyn", u"Aerilaya"},
     .lastFive = {u"Yunaesa", u"Zaleria", u"Zentha", u"Zestari", u"Zilyana"},
     .letterCase = Case::Capitalised,
     .otherCharacters = u"",
     .minLength = 3,
     .maxLength = 11,
     .longest = {}},
    {.name = "elf forename Neutral",
     .part = &ElfNames::Forename,
     .key = u"Neutral",
     .count = 229,
     .distinct = 229,
     .duplicates = {},
     .firstFive = {u"Adorellan", u"Adresin", u"Aelrindel", u"Aenwyn", u"Aerendyl"},
     .lastFive = {u"Vulwin", u"Wirenth", u"Wynather", u"Yesanith", u"Zeno"},
     .letterCase = Case::Capitalised,
     .otherCharacters = u"",
     .minLength = 3,
     .maxLength = 10,
     .longest = {}},
    // Orc names.
    {.name = "orc forename Male",
     .part = &OrcNames::Forename,
     .key = u"Male",
     .count = 737,
     .distinct = 721,
     .duplicates = {u"dul", u"dular", u"durak", u"godrun", u"grushnag", u"kurog", u"lob", u"lum",
                    u"mog", u"mug", u"nash", u"olfin", u"shagol", u"shakh", u"shamar", u"urul"},
     .firstFive = {u"abzag", u"abzrolg", u"abzug", u"agganor", u"aghurz"},
     .lastFive = {u"zilbash", u"zogbag", u"zulgozu", u"zungarg", u"zunlogdurgob"},
     .letterCase = Case::Lower,
     .otherCharacters = u",",
     .minLength = 3,
     .maxLength = 13,
     .longest = {u"uzgakhbashnag"}},
    {.name = "orc forename Female",
     .part = &OrcNames::Forename,
     .key = u"Female",
     .count = 539,
     .distinct = 539,
     .duplicates = {},
     .firstFive = {u"abimfash", u"adkul", u"adlugbuk", u"agazu", u"agdesh"},
     .lastFive = {u"zugh", u"zuniner", u"zuugarz", u"zuuthag", u"zuuthusha"},
     .letterCase = Case::Lower,
     .otherCharacters = u"",
     .minLength = 3,
     .maxLength = 11,
     .longest = {u"thegshalash"}},
    {.name = "orc surname prefix Male",
     .part = &OrcNames::SurnamePrefix,
     .key = u"Male",
     .count = 1,
     .distinct = 1,
     .duplicates = {},
     .firstFive = {},
     .lastFive = {},
     .letterCase = Case::Lower,
     .otherCharacters = u"",
     .minLength = 3,
     .maxLength = 3,
     .longest = {u"gro"}},
    {.name = "orc surname prefix Female",
     .part = &OrcNames::SurnamePrefix,
     .key = u"Female",
     .count = 1,
     .distinct = 1,
     .duplicates = {},
     .firstFive = {},
     .lastFive = {},
     .letterCase = Case::Lower,
     .otherCharacters = u"",
     .minLength = 3,
     .maxLength = 3,
     .longest = {u"gra"}},
    {.name = "orc surname",
     .part = &OrcNames::Surname,
     .key = u"Neutral",
     .count = 314,
     .distinct = 300,
     .duplicates = {u"bar", u"bol", u"dushnikh", u"gatuk", u"khash", u"murug", u"shagrak",
                    u"sharob", u"shatub", u"shatur", u"shub", u"shug", u"shurkul", u"yarzol"},
     .firstFive = {u"agadbu", u"agamph", u"agdur", u"aglakh", u"agum"},
     .lastFive = {u"yargul", u"yarug", u"yarzol", u"yarzol", u"yggrub"},
     .letterCase = Case::Lower,
     .otherCharacters = u"",
     .minLength = 3,
     .maxLength = 10,
     .longest = {}},
    // Human names.
    {.name = "human forename Male",
     .part = &HumanNames::Forename,
     .key = u"Male",
     .count = 128,
     .distinct = 128,
     .duplicates = {},
     .firstFive = {u"aaron", u"adam", u"aidan", u"aiden", u"alex"},
     .lastFive = {u"tyler", u"william", u"zac", u"zachary", u"zak"},
     .letterCase = Case::Lower,
     .otherCharacters = u"",
     .minLength = 3,
     .maxLength = 11,
     .longest = {u"christopher"}},
    {.name = "human forename Female",
     .part = &HumanNames::Forename,
     .key = u"Female",
     .count = 137,
     .distinct = 137,
     .duplicates = {},
     .firstFive = {u"abbie", u"abby", u"abigail", u"aimee", u"alex"},
     .lastFive = {u"victoria", u"willow", u"yasmin", u"zara", u"zoe"},
     .letterCase = Case::Lower,
     .otherCharacters = u"",
     .minLength = 3,
     .maxLength = 9,
     .longest = {}},
    {.name = "human surname prefix",
     .part = &HumanNames::SurnamePrefix,
     .key = u"Neutral",
     .count = 215,
     .distinct = 215,
     .duplicates = {},
     .firstFive = {u"alpen", u"amber", u"ash", u"autumn", u"axe"},
     .lastFive = {u"wolf", u"wood", u"wooden", u"wyvern", u"young"},
     .letterCase = Case::Lower,
     .otherCharacters = u"",
     .minLength = 3,
     .maxLength = 9,
     .longest = {}},
    {.name = "human surname suffix",
     .part = &HumanNames::SurnameSuffix,
     .key = u"Neutral",
     .count = 216,
     .distinct = 216,
     .duplicates = {},
     .firstFive = {u"arm", u"arrow", u"ash", u"axe", u"bane"},
     .lastFive = {u"winter", u"wolf", u"wood", u"woods", u"wound"},
     .letterCase = Case::Lower,
     .otherCharacters = u"",
     .minLength = 3,
     .maxLength = 8,
     .longest = {}},
};

// Throws when the key is absent, which ends the calling test with the key in the message and
// avoids dereferencing null. The words come back by reference, so the tests read the stored list
// itself, in its stored order and with its duplicates.
const Words& List(PartGetter part, std::u16string_view key) {
  const Words* list = part()->Source().Find(key);
  if (list == nullptr) throw std::runtime_error("no list " + ToUtf8(key));
  return *list;
}

// Formats words for failure messages: ash and axe give [ash, axe], and an empty list gives []. The
// separator is left out while text is still empty.
std::string Show(const Words& words) {
  std::string text;
  for (const auto& word : words) text += (text.empty() ? "" : ", ") + ToUtf8(word);
  return "[" + text + "]";
}

// A plain ASCII range test, so the result does not depend on the locale, and accented letters
// return false.
bool IsLower(char16_t c) {
  return c >= u'a' && c <= u'z';
}
bool IsUpper(char16_t c) {
  return c >= u'A' && c <= u'Z';
}

// Sorts the words and drops repeats, so the size of the result is the distinct count.
std::set<std::u16string> AsSet(const Words& words) {
  return {words.begin(), words.end()};
}

// std::set_intersection needs sorted ranges, and the stored lists do not all qualify: Mitalar
// stands out of place in the male elf forenames. Going through sets also yields each shared word
// once, in ascending order, even when a list stores it twice, as the male orc list does with mog.
Words Intersection(const Words& a, const Words& b) {
  const std::set<std::u16string> left = AsSet(a), right = AsSet(b);
  Words both;
  std::set_intersection(left.begin(), left.end(), right.begin(), right.end(),
                        std::back_inserter(both));
  return both;
}

// A failed ASSERT leaves the whole test, so the rows after it are not checked in that run; a
// failed EXPECT is recorded and the same row carries on.
TEST(NamesFolkData, EveryListHoldsItsStatedFigures) {
  for (const ListFacts& facts : kLists) {
    SCOPED_TRACE(facts.name);
    const Words& list = List(facts.part, facts.key);

    // A wrong size stops the test here, because the slices of five below rely on the list being
    // long enough.
    ASSERT_EQ(list.size(), facts.count);
    EXPECT_EQ(AsSet(list).size(), facts.distinct);
    // A list with one entry has no five entries to slice, and begin() + 5 would run past its end.
    if (!facts.firstFive.empty()) {
      EXPECT_EQ(Words(list.begin(), list.begin() + 5), facts.firstFive);
      EXPECT_EQ(Words(list.end() - 5, list.end()), facts.lastFive);
    }

    // Duplicates: exactly the named ones, each stored twice, one copy right after the other.
    std::map<std::u16string, int> occurrences;
    for (const auto& entry : list) ++occurrences[entry];
    Words twice;
    // The map iterates in ascending order, so twice comes out sorted and can be compared directly
    // with facts.duplicates.
    for (const auto& [entry, times] : occurrences) {
      // A word stored three times would still appear once in twice, so the limit of two copies
      // needs its own check.
      EXPECT_LE(times, 2) << ToUtf8(entry);
      if (times > 1) twice.push_back(entry);
    }
    EXPECT_EQ(twice, facts.duplicates) << Show(twice);
    for (const auto& entry : facts.duplicates) {
      // find returns the first copy, so the entry right after it has to be the second.
      const auto at = std::find(list.begin(), list.end(), entry);
      ASSERT_NE(at, list.end());
      // Must come before the dereference below: a word whose only copy closes the list has no
      // neighbour to read.
      ASSERT_NE(at + 1, list.end());
      EXPECT_EQ(*(at + 1), entry) << "copies apart: " << ToUtf8(entry);
    }

    // Ascending by character code, but for the one named position.
    for (std::size_t i = 1; i < list.size(); ++i) {
      // The position is 1-based and i is 0-based, so for 317 this skips comparing list[316],
      // Mitalar, with list[317], Mihangyl. The value 0 never matches, because i starts at 1.
      if (i == facts.outOfOrder) continue;  // between entry outOfOrder and the next
      // Equal neighbours are accepted, because the two copies of a duplicate stand side by side.
      EXPECT_LE(list[i - 1], list[i]) << "out of order at " << i + 1 << ": " << ToUtf8(list[i - 1])
                                      << " before " << ToUtf8(list[i]);
    }

    // Letters, case and length in code units.
    std::set<char16_t> usedOther;
    // The first entry replaces both start values, so the loop needs no special first step.
    std::size_t shortest = SIZE_MAX, longest = 0;
    for (const auto& entry : list) {
      // ElfSyllablesBeginAndEndAsStated reads back() and entry[0] without a check of its own, so
      // it too depends on there being no empty entries.
      ASSERT_FALSE(entry.empty());
      for (std::size_t i = 0; i < entry.size(); ++i) {
        const char16_t c = entry[i];
        // The conditional operator binds more loosely than &&, so the whole condition chooses
        // between IsUpper and IsLower. Only the first character of a capitalised list is tested
        // for upper case.
        const bool letter =
            facts.letterCase == Case::Capitalised && i == 0 ? IsUpper(c) : IsLower(c);
        if (letter) continue;
        EXPECT_NE(facts.otherCharacters.find(c), std::u16string::npos)
            << "unexpected character in " << ToUtf8(entry);
        usedOther.insert(c);
      }
      shortest = std::min(shortest, entry.size());
      longest = std::max(longest, entry.size());
    }
    // Together with the find check above, this shows that each character in otherCharacters really
    // occurs: an unused one leaves usedOther smaller. It requires otherCharacters to hold no
    // character twice.
    EXPECT_EQ(usedOther.size(), facts.otherCharacters.size());
    EXPECT_EQ(shortest, facts.minLength);
    EXPECT_EQ(longest, facts.maxLength);
    if (!facts.longest.empty()) {
      Words found;
      for (const auto& entry : list) {
        // Compares with the measured maximum and not facts.maxLength, so a wrong maxLength does
        // not also empty this list.
        if (entry.size() == longest) found.push_back(entry);
      }
      EXPECT_EQ(found, facts.longest) << Show(found);
    }
  }
}

// Sums over every key of each part, not just the keys named in kLists, so a list under an extra
// key would shift the total. The elf figure is 64 + 36 + 130 + 92 + 47 + 94 + 100 = 563 for the
// parts with one key, plus 497 + 368 + 229 = 1094 forenames, which gives 1657.
TEST(NamesFolkData, HoldersTotals) {
  struct Holder {
    const char* name;
    std::vector<PartGetter> parts;
    std::size_t entries;
  };
  const Holder holders[] = {
      {"elf",
       {&ElfNames::ForenamePrefixConsonant, &ElfNames::ForenamePrefixVowel,
        &ElfNames::ForenameSuffixVowel, &ElfNames::ForenameSuffixConsonant, &ElfNames::Surname,
        &ElfNames::SurnamePrefix, &ElfNames::SurnameSuffix, &ElfNames::Forename},
       1657},
      {"orc", {&OrcNames::Forename, &OrcNames::SurnamePrefix, &OrcNames::Surname}, 1592},
      {"human",
       {&HumanNames::Forename, &HumanNames::SurnamePrefix, &HumanNames::SurnameSuffix},
       696},
  };
  for (const Holder& holder : holders) {
    std::size_t total = 0;
    for (PartGetter part : holder.parts) {
      for (const auto& [key, list] : part()->Source()) total += list.size();
    }
    EXPECT_EQ(total, holder.entries) << holder.name;
  }
}

TEST(NamesFolkData, ElfSyllablesBeginAndEndAsStated) {
  // Consonant prefixes: seven end in a vowel or y, two are single letters.
  Words vowelEnd, single;
  for (const auto& entry : List(&ElfNames::ForenamePrefixConsonant, u"Neutral")) {
    if (std::u16string(u"aeiouy").find(entry.back()) != std::u16string::npos) {
      vowelEnd.push_back(entry);
    }
    if (entry.size() == 1) single.push_back(entry);
  }
  // Both results keep the stored order, so the expected words must be written in that order too.
  EXPECT_EQ(vowelEnd, (Words{u"cy", u"dho", u"du", u"my", u"nai", u"py", u"zy"}));
  EXPECT_EQ(single, (Words{u"r", u"t"}));

  // Vowel prefixes all end in a vowel or y (the accented i included).
  for (const auto& entry : List(&ElfNames::ForenamePrefixVowel, u"Neutral")) {
    // The accented i has to be in this set because the second stored prefix ends in it.
    EXPECT_NE(std::u16string(u"aeiouy\u00EC").find(entry.back()), std::u16string::npos)
        << ToUtf8(entry);
  }

  // Vowel suffixes by first letter.
  std::map<char16_t, int> initials;
  // operator[] starts a new letter at zero, so an initial outside the expected six adds a key and
  // fails the comparison. The six counts add up to the list's 130 entries.
  for (const auto& entry : List(&ElfNames::ForenameSuffixVowel, u"Neutral")) ++initials[entry[0]];
  EXPECT_EQ(initials, (std::map<char16_t, int>{
                          {u'a', 50}, {u'e', 22}, {u'i', 34}, {u'o', 10}, {u'u', 10}, {u'y', 4}}));

  // Consonant suffixes begin with one of nine consonants, each of them used.
  std::set<char16_t> consonants;
  for (const auto& entry : List(&ElfNames::ForenameSuffixConsonant, u"Neutral")) {
    consonants.insert(entry[0]);
  }
  // Set equality works both ways: a new initial fails, and so does losing the last suffix that
  // begins with one of the nine.
  EXPECT_EQ(consonants, (std::set<char16_t>{u'l', u'm', u'n', u'q', u'r', u's', u't', u'v', u'w'}));
}

TEST(NamesFolkData, ElfForenameListsOverlapAsStated) {
  const Words& male = List(&ElfNames::Forename, u"Male");
  const Words& female = List(&ElfNames::Forename, u"Female");
  const Words& neutral = List(&ElfNames::Forename, u"Neutral");

  // The one place out of order: "Mitalar" before three names that sort before it.
  ASSERT_EQ(male.size(), 497u);
  // Index 316 is position 317, the outOfOrder value in kLists; a name inserted ahead of Mitalar
  // moves both.
  EXPECT_EQ(Words(male.begin() + 316, male.begin() + 320),
            (Words{u"Mitalar", u"Mihangyl", u"Miirphys", u"Mirthal"}));
  // The two neighbours show that a single move would sort the list: Mitalar belongs after Mirthal
  // and before male[320], and the names from Mihangyl on already follow male[315].
  EXPECT_LT(male[315], u"Mihangyl");
  EXPECT_GT(male[320], u"Mitalar");

  const Words both = {u"Darunia", u"Elyon", u"Naesala"};
  EXPECT_EQ(Intersection(male, female), both);
  // These figures account for the whole neutral list: 165 + 63 less the 3 names in all three lists
  // is 225, and the 4 names found in neither of the others make 229.
  EXPECT_EQ(Intersection(neutral, male).size(), 165u);
  EXPECT_EQ(Intersection(neutral, female).size(), 63u);
  EXPECT_EQ(Intersection(Intersection(neutral, male), female), both);
  Words neither;
  const auto maleSet = AsSet(male), femaleSet = AsSet(female);
  // Walks the list and uses the sets only for membership, so neither keeps the stored order.
  for (const auto& name : neutral) {
    if (!maleSet.count(name) && !femaleSet.count(name)) neither.push_back(name);
  }
  EXPECT_EQ(neither, (Words{u"Kindreth", u"Lethonel", u"Tanathil", u"Taranth"}));
}

TEST(NamesFolkData, OrcListsCarryTheirOddities) {
  const Words& male = List(&OrcNames::Forename, u"Male");
  const Words& female = List(&OrcNames::Forename, u"Female");
  ASSERT_EQ(male.size(), 737u);
  // The middle entry, at index 533, has a trailing comma as part of the stored word, which is why
  // the kLists row for this list admits a comma.
  EXPECT_EQ(Words(male.begin() + 532, male.begin() + 535),
            (Words{u"rogrug", u"rogthun,", u"rogurog"}));
  // The comma stands in that one entry only.
  std::size_t commas = 0;
  // Adds one per entry however many commas it holds, so this counts entries and not characters.
  for (const auto& entry : male) commas += entry.find(u',') != std::u16string::npos ? 1 : 0;
  EXPECT_EQ(commas, 1u);

  // Entries of 10 or more characters, and the longest of them.
  struct LongEntries {
    // Bound to male or female above, so the cases copy no list.
    const Words& list;
    std::size_t tenOrMore;
    // Lower limit for the group called longest. At 12 the male list yields words of 13 and 12
    // characters, whereas its kLists row names only the one with 13.
    std::size_t longFrom;
    Words longest;
  };
  const LongEntries cases[] = {{male, 17, 12, {u"uzgakhbashnag", u"zunlogdurgob"}},
                               {female, 14, 11, {u"thegshalash"}}};
  for (const LongEntries& c : cases) {
    Words ten, longest;
    for (const auto& entry : c.list) {
      // The two limits are tested independently, so uzgakhbashnag counts among the 17 and also
      // appears in longest.
      if (entry.size() >= 10) ten.push_back(entry);
      if (entry.size() >= c.longFrom) longest.push_back(entry);
    }
    EXPECT_EQ(ten.size(), c.tenOrMore) << Show(ten);
    EXPECT_EQ(longest, c.longest);
  }

  EXPECT_EQ(Intersection(male, female),
            (Words{u"durz", u"ghak", u"grat", u"gul", u"kurz", u"mog", u"orzbara", u"shurkul"}));
}

TEST(NamesFolkData, HumanListsOverlapAsStated) {
  EXPECT_EQ(
      Intersection(List(&HumanNames::Forename, u"Male"), List(&HumanNames::Forename, u"Female")),
      (Words{u"alex", u"charlie", u"morgan"}));
  // Only "christopher" reaches the forename part's MaxLength of 10.
  Words long_;
  for (const auto& entry : List(&HumanNames::Forename, u"Male")) {
    if (entry.size() >= 10) long_.push_back(entry);
  }
  EXPECT_EQ(long_, Words{u"christopher"});

  const Words both = Intersection(List(&HumanNames::SurnamePrefix, u"Neutral"),
                                  List(&HumanNames::SurnameSuffix, u"Neutral"));
  // Each shared word can stand on both sides of a join, as in wolfwolf, so 53 of the pairs formed
  // in the next test repeat a word.
  EXPECT_EQ(both.size(), 53u) << Show(both);
  // The literals are char16_t pointers, but comparing one with a std::u16string goes by content,
  // so std::find works here.
  for (const auto word : {u"ash", u"axe", u"wolf", u"wood"}) {
    EXPECT_NE(std::find(both.begin(), both.end(), word), both.end()) << ToUtf8(word);
  }
}

TEST(NamesFolkData, NoHumanSurnameJoinTriplesALetter) {
  // Every prefix meets every suffix, so one prefix ending in a doubled letter ("cliff") spoils
  // a whole row of surnames ("Clifffall").
  Words tripled;
  // Builds the full cross product, 215 * 216 = 46440 surnames at the sizes stated in kLists.
  for (const auto& prefix : List(&HumanNames::SurnamePrefix, u"Neutral")) {
    for (const auto& suffix : List(&HumanNames::SurnameSuffix, u"Neutral")) {
      // Both lists are stored in lower case, so the letters can be compared without folding case
      // first.
      const std::u16string surname = prefix + suffix;
      // Starts at 2 so that i - 2 stays in range. In clifffall the match comes at i = 5, where
      // indices 3, 4 and 5 all hold f.
      for (std::size_t i = 2; i < surname.size(); ++i) {
        if (surname[i] == surname[i - 1] && surname[i] == surname[i - 2]) {
          tripled.push_back(surname);
          // Leaves the letter loop at the first hit; otherwise a surname with four equal letters
          // in a row would be listed twice.
          break;
        }
      }
    }
  }
  // Show lists all the surnames found, so a prefix or suffix common to many of them can be read
  // off the message.
  EXPECT_TRUE(tripled.empty()) << Show(tripled);
}

}  // namespace
}  // namespace Wordloom::Scripts::FantasyNameGenerators
