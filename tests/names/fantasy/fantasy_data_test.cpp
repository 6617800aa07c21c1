/*
 * Holds hand-written facts about the fantasy word lists, one row for each list and key, against
 * the lists themselves, so a word that is added, lost, moved or respelt shows up as a failed test.
 * ListOf yields the stored words of a row, and the FantasyListData suite runs three tests over
 * them: on size and repeats, on characters and lengths, and on stored order. The plain tests at
 * the end look at what one row can't show: the totals and keys of the whole table, the words two
 * lists share, and the capitals in hyphenated family names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fantasy_lists.h"
#include "names/engine/text.h"

namespace Wordloom::Scripts::FantasyTesting {
namespace {

using Words = std::vector<std::u16string>;
using Pairs = std::vector<std::pair<std::u16string, std::u16string>>;

// Steers the letter branches of CharactersCaseAndLengths. Under Lower, the first letter of a word
// and a letter after a hyphen go to the last branch like the rest, so a capital anywhere fails.
enum class Case {
  Lower,        // no capital anywhere
  Capitalised,  // a capital first and after each blank, lower case elsewhere (after a hyphen:
                // either)
};

// Chooses the checks in StoredOrder. Looking at neighbours is enough for the two sorted kinds:
// when no entry is less than the one before it, the whole list ascends.
enum class Order {
  Ordinal,   // ascending by character codes, but for the adjacent pairs in `outOfOrder`
  Folded,    // ascending when accented letters count as their plain letters; `outOfOrder`
             // lists the adjacent pairs that an ordinal comparison puts the other way round
  NotSorted  // stored in an order of its own
};

// One row of expectations. Rows use designated initialisers, which must follow the order of
// declaration, so moving a field here breaks kLists. A defaulted field is often a claim of its
// own: leaving out `outOfOrder`, `duplicates`, `accented` or `marked` says the list has none of
// them, while an empty `markedNamed` or `present` says nothing.
struct ListFacts {
  // Class and field joined by a dot, as ListOf and SourceOf take it. It also goes into the test's
  // name, where the dot is replaced.
  std::string part;
  std::u16string key;
  // Counts repeats too, so it is the size of the stored list and not the number of different
  // words.
  std::size_t count;
  // `count` less the extra copies in `duplicates`. GnomeNames.SuffixAdjective stores 29 entries,
  // two of its words stand twice, and 27 are left.
  std::size_t distinct;
  std::u16string first;
  std::u16string last;
  Case letterCase;
  // Lengths are in UTF-16 units and include blanks and marks, so "Black Forest" is 5 + 1 + 6 = 12.
  // An accented letter is stored precomposed and counts as one.
  std::size_t minLength;
  std::size_t maxLength;
  Order order;
  // Each pair is written as stored, the greater word first: "Wizard" stands before "Warlord"
  // although 'a' sorts before 'i'. The pairs are compared as one sequence, so with several of them
  // their order matters too.
  Pairs outOfOrder = {};
  // The number is how often the word stands in the list, not how many copies are surplus: a word
  // stored twice has 2.
  std::map<std::u16string, int> duplicates = {};  // every entry that stands more than once
  Words accented = {};     // exactly the entries with a letter outside plain ASCII, in stored order
  // Counts entries rather than marks, and the comparison is exact, so the default of 0 demands a
  // list without blanks, apostrophes and hyphens.
  std::size_t marked = 0;  // entries holding a blank, an apostrophe or a hyphen
  // Tested for membership only. Dungeon.s_adjective names 15 of its 23 marked entries here; the
  // other eight are covered by the count alone.
  Words markedNamed = {};  // some or all of them, in stored order
  // A sample of words that must be somewhere in the list; their positions are not tested.
  Words present = {};
};

// The 38 rows hold 4067 entries, and EveryListIsCovered repeats both numbers, so a list that grows
// needs a change in its row and there. Part and key together must be unique, because they form the
// test's name and GoogleTest refuses two parameters with the same name.
const ListFacts kLists[] = {
    // Dungeon
    {.part = "Dungeon.s_adjective",
     .key = u"Neutral",
     .count = 242,
     .distinct = 242,
     .first = u"Abandoned",
     .last = u"Yawning",
     .letterCase = Case::Capitalised,
     .minLength = 3,
     .maxLength = 18,
     .order = Order::Ordinal,
     .marked = 23,
     .markedNamed = {u"Black Forest", u"Black Mountain", u"Broken Bones", u"Broken Curse",
                     u"Burning Forest", u"Crescent Moon", u"Death Talon", u"Eternal Agony",
                     u"Eternal Rest", u"Fallen Legion", u"Fire Mountain", u"Full Moon",
                     u"Gold Mine", u"Iron Mine", u"Laughing Skulls"},
     .present = {u"Voiceless Whimpers", u"Whispering Shadows"}},
    {.part = "Dungeon.s_dungeonType",
     .key = u"Neutral",
     .count = 19,
     .distinct = 19,
     .first = u"Burrows",
     .last = u"Vault",
     .letterCase = Case::Capitalised,
     .minLength = 4,
     .maxLength = 9,
     .order = Order::Ordinal,
     .present = {u"Crypt", u"Catacombs"}},
    {.part = "Dungeon.s_adjective2",
     .key = u"Neutral",
     .count = 73,
     .distinct = 73,
     .first = u"Black",
     .last = u"Perished",
     .letterCase = Case::Capitalised,
     .minLength = 3,
     .maxLength = 10,
     .order = Order::NotSorted,
     .marked = 2,
     .markedNamed = {u"Death's", u"Spirit's"}},
    {.part = "Dungeon.s_noun",
     .key = u"Neutral",
     .count = 51,
     .distinct = 51,
     .first = u"Arachnid",
     .last = u"Wolf",
     .letterCase = Case::Capitalised,
     .minLength = 3,
     .maxLength = 8,
     .order = Order::Ordinal,
     .outOfOrder = {{u"Wizard", u"Warlord"}},
     .present = {u"Witch", u"Oracle"}},
    // Tribe
    {.part = "Tribe.s_firstWord",
     .key = u"Neutral",
     .count = 100,
     .distinct = 100,
     .first = u"Ancient",
     .last = u"Yellow",
     .letterCase = Case::Capitalised,
     .minLength = 3,
     .maxLength = 10,
     .order = Order::Ordinal,
     .present = {u"Giant", u"Silent", u"Crimson"}},
    {.part = "Tribe.s_secondWord",
     .key = u"Neutral",
     .count = 100,
     .distinct = 100,
     .first = u"Ancestor",
     .last = u"Woods",
     .letterCase = Case::Capitalised,
     .minLength = 3,
     .maxLength = 9,
     .order = Order::Ordinal,
     .present = {u"Giant", u"Wolf", u"Raven"}},
    {.part = "Tribe.s_tribeType",
     .key = u"Neutral",
     .count = 7,
     .distinct = 7,
     .first = u"Tribe",
     .last = u"Horde",
     .letterCase = Case::Capitalised,
     .minLength = 3,
     .maxLength = 8,
     .order = Order::NotSorted,
     .present = {u"Tribe", u"Kin", u"Clan", u"Warriors", u"Children", u"Caste", u"Horde"}},
    // Dwarf
    {.part = "DwarfNames.PrefixAdjective",
     .key = u"Neutral",
     .count = 44,
     .distinct = 44,
     .first = u"barbed",
     .last = u"twilight",
     .letterCase = Case::Lower,
     .minLength = 3,
     .maxLength = 9,
     .order = Order::Ordinal,
     .present = {u"iron", u"storm", u"blood"}},
    {.part = "DwarfNames.SuffixNoun",
     .key = u"Neutral",
     .count = 43,
     .distinct = 43,
     .first = u"arm",
     .last = u"sword",
     .letterCase = Case::Lower,
     .minLength = 3,
     .maxLength = 7,
     .order = Order::Ordinal,
     .present = {u"hammer", u"storm", u"blood"}},
    {.part = "DwarfNames.PrefixNoun",
     .key = u"Neutral",
     .count = 33,
     .distinct = 33,
     .first = u"ash",
     .last = u"wyvern",
     .letterCase = Case::Lower,
     .minLength = 3,
     .maxLength = 7,
     .order = Order::Ordinal,
     .present = {u"stone", u"blood"}},
    {.part = "DwarfNames.SuffixAdjective",
     .key = u"Neutral",
     .count = 34,
     .distinct = 34,
     .first = u"bane",
     .last = u"worker",
     .letterCase = Case::Lower,
     .minLength = 4,
     .maxLength = 7,
     .order = Order::Ordinal,
     .present = {u"breaker", u"blood", u"bringer"}},
    {.part = "DwarfNorse.s_forename",
     .key = u"Female",
     .count = 76,
     .distinct = 76,
     .first = u"alfhild",
     .last = u"yngvild",
     .letterCase = Case::Lower,
     .minLength = 3,
     .maxLength = 8,
     .order = Order::Ordinal,
     .accented = {u"berglj\u00F8t", u"j\u00F8runn"}},
    {.part = "DwarfNorse.s_forename",
     .key = u"Male",
     .count = 112,
     .distinct = 112,
     .first = u"ake",
     .last = u"yngve",
     .letterCase = Case::Lower,
     .minLength = 3,
     .maxLength = 9,
     .order = Order::Folded,
     .outOfOrder = {{u"h\u00E5kon", u"halstein"}, {u"j\u00EBrrik", u"jkeld"}},
     .accented = {u"bj\u00F8rn", u"fj\u00EBll", u"fritj\u00F8f", u"h\u00E5kon", u"j\u00EBrrik",
                  u"kj\u00EBll", u"snorr\u00EB", u"torbj\u00F6rn"}},
    {.part = "DwarfVorlenth.s_forename",
     .key = u"Neutral",
     .count = 51,
     .distinct = 51,
     .first = u"dagrik",
     .last = u"murmiir",
     .letterCase = Case::Lower,
     .minLength = 3,
     .maxLength = 8,
     .order = Order::NotSorted,
     .present = {u"gimli", u"balin", u"thror"}},
    // Gnome
    {.part = "GnomeNames.PrefixAdjective",
     .key = u"Neutral",
     .count = 47,
     .distinct = 47,
     .first = u"beech",
     .last = u"wooden",
     .letterCase = Case::Lower,
     .minLength = 3,
     .maxLength = 9,
     .order = Order::Ordinal,
     .present = {u"silver", u"beech", u"storm"}},
    {.part = "GnomeNames.SuffixNoun",
     .key = u"Neutral",
     .count = 71,
     .distinct = 71,
     .first = u"arm",
     .last = u"yew",
     .letterCase = Case::Lower,
     .minLength = 3,
     .maxLength = 7,
     .order = Order::Ordinal,
     .present = {u"finch", u"beech", u"storm"}},
    {.part = "GnomeNames.PrefixNoun",
     .key = u"Neutral",
     .count = 36,
     .distinct = 36,
     .first = u"ash",
     .last = u"wood",
     .letterCase = Case::Lower,
     .minLength = 3,
     .maxLength = 7,
     .order = Order::Ordinal,
     .present = {u"story"}},
    {.part = "GnomeNames.SuffixAdjective",
     .key = u"Neutral",
     .count = 29,
     .distinct = 27,
     .first = u"bender",
     .last = u"writer",
     .letterCase = Case::Lower,
     .minLength = 4,
     .maxLength = 9,
     .order = Order::Ordinal,
     .duplicates = {{u"bringer", 2}, {u"forger", 2}},
     .present = {u"weaver"}},
    {.part = "Gnome.s_firstSyllable",
     .key = u"Female",
     .count = 56,
     .distinct = 56,
     .first = u"alu",
     .last = u"zin",
     .letterCase = Case::Lower,
     .minLength = 2,
     .maxLength = 5,
     .order = Order::Ordinal,
     .present = {u"ban"}},
    {.part = "Gnome.s_firstSyllable",
     .key = u"Male",
     .count = 56,
     .distinct = 56,
     .first = u"al",
     .last = u"zil",
     .letterCase = Case::Lower,
     .minLength = 2,
     .maxLength = 4,
     .order = Order::Ordinal},
    {.part = "Gnome.s_secondSyllable",
     .key = u"Female",
     .count = 45,
     .distinct = 45,
     .first = u"bi",
     .last = u"zyre",
     .letterCase = Case::Lower,
     .minLength = 2,
     .maxLength = 5,
     .order = Order::Ordinal,
     .present = {u"lys"}},
    {.part = "Gnome.s_secondSyllable",
     .key = u"Male",
     .count = 46,
     .distinct = 46,
     .first = u"bar",
     .last = u"zu",
     .letterCase = Case::Lower,
     .minLength = 2,
     .maxLength = 5,
     .order = Order::Ordinal},
    // Centaur
    {.part = "Centaur.s_prefix",
     .key = u"Male",
     .count = 192,
     .distinct = 192,
     .first = u"Abd",
     .last = u"Zot",
     .letterCase = Case::Capitalised,
     .minLength = 2,
     .maxLength = 6,
     .order = Order::Ordinal,
     .outOfOrder = {{u"Dard", u"Dam"}}},
    {.part = "Centaur.s_prefix",
     .key = u"Female",
     .count = 143,
     .distinct = 143,
     .first = u"Ach",
     .last = u"Typh",
     .letterCase = Case::Capitalised,
     .minLength = 2,
     .maxLength = 6,
     .order = Order::Ordinal},
    {.part = "Centaur.s_suffix",
     .key = u"Male",
     .count = 132,
     .distinct = 132,
     .first = u"achus",
     .last = u"ysus",
     .letterCase = Case::Lower,
     .minLength = 2,
     .maxLength = 7,
     .order = Order::Ordinal},
    {.part = "Centaur.s_suffix",
     .key = u"Female",
     .count = 113,
     .distinct = 113,
     .first = u"adia",
     .last = u"ythia",
     .letterCase = Case::Lower,
     .minLength = 2,
     .maxLength = 6,
     .order = Order::Ordinal},
    // Halfling
    {.part = "Halfling.s_forename",
     .key = u"Male",
     .count = 187,
     .distinct = 187,
     .first = u"adelard",
     .last = u"wiseman",
     .letterCase = Case::Lower,
     .minLength = 2,
     .maxLength = 10,
     .order = Order::Folded,
     .outOfOrder = {{u"d\u00E9agol", u"dinodas"}, {u"t\u00F3bias", u"tobold"}},
     .accented = {u"d\u00E9agol", u"sm\u00E9agol", u"t\u00F3bias", u"tombur\u00E4n"},
     .present = {u"jo", u"fortinbras", u"samwise"}},
    {.part = "Halfling.s_forename",
     .key = u"Female",
     .count = 92,
     .distinct = 92,
     .first = u"adaldrida",
     .last = u"yolanda",
     .letterCase = Case::Lower,
     .minLength = 3,
     .maxLength = 10,
     .order = Order::Ordinal,
     .present = {u"belladonna"}},
    {.part = "Halfling.s_surnamePrefix",
     .key = u"Neutral",
     .count = 74,
     .distinct = 74,
     .first = u"bag",
     .last = u"weed",
     .letterCase = Case::Lower,
     .minLength = 3,
     .maxLength = 8,
     .order = Order::NotSorted,
     .present = {u"brandy"}},
    {.part = "Halfling.s_surnameSuffix",
     .key = u"Neutral",
     .count = 53,
     .distinct = 53,
     .first = u"bairn",
     .last = u"worthy",
     .letterCase = Case::Lower,
     .minLength = 2,
     .maxLength = 6,
     .order = Order::Ordinal,
     .present = {u"buck"}},
    // Hobbit
    {.part = "Hobbit.s_foreName",
     .key = u"Male",
     .count = 571,
     .distinct = 571,
     .first = u"Adalard",
     .last = u"Wiseman",
     .letterCase = Case::Capitalised,
     .minLength = 2,
     .maxLength = 13,
     .order = Order::NotSorted,
     .present = {u"Lo", u"Jo", u"Wandregisilus"}},
    {.part = "Hobbit.s_foreName",
     .key = u"Female",
     .count = 372,
     .distinct = 372,
     .first = u"Adallinda",
     .last = u"Victoria",
     .letterCase = Case::Capitalised,
     .minLength = 3,
     .maxLength = 13,
     .order = Order::NotSorted,
     .present = {u"Chlodeswinthe", u"Chrodechildis"}},
    {.part = "Hobbit.s_lastName",
     .key = u"Neutral",
     .count = 123,
     .distinct = 123,
     .first = u"Baggins",
     .last = u"Zaragamba",
     .letterCase = Case::Capitalised,
     .minLength = 4,
     .maxLength = 17,
     .order = Order::NotSorted,
     .marked = 6,
     .markedNamed = {u"Bolger-Baggins", u"Chubb-Baggins", u"North-took", u"Sackville-Baggins",
                     u"Took-Brandybuck", u"Took-Took"}},
    // Goblin
    {.part = "Goblin.s_firstSyllable",
     .key = u"Neutral",
     .count = 45,
     .distinct = 45,
     .first = u"ad",
     .last = u"ur",
     .letterCase = Case::Lower,
     .minLength = 2,
     .maxLength = 4,
     .order = Order::Ordinal,
     .present = {u"brag", u"gor", u"kar", u"rod"}},
    {.part = "Goblin.s_secondSyllable",
     .key = u"Neutral",
     .count = 45,
     .distinct = 45,
     .first = u"git",
     .last = u"rod",
     .letterCase = Case::Lower,
     .minLength = 3,
     .maxLength = 4,
     .order = Order::Ordinal,
     .present = {u"gott", u"gor", u"kar"}},
    // Troll
    {.part = "Troll.s_foreName",
     .key = u"Male",
     .count = 108,
     .distinct = 108,
     .first = u"Ditid",
     .last = u"Zunabar",
     .letterCase = Case::Capitalised,
     .minLength = 4,
     .maxLength = 9,
     .order = Order::NotSorted,
     .present = {u"Zulkis", u"Zoljin"}},
    {.part = "Troll.s_foreName",
     .key = u"Female",
     .count = 146,
     .distinct = 145,
     .first = u"Gilta",
     .last = u"Zulwatha",
     .letterCase = Case::Capitalised,
     .minLength = 3,
     .maxLength = 10,
     .order = Order::NotSorted,
     .duplicates = {{u"Zulja", 2}},
     .present = {u"Zuljin", u"Shakawatha"}},
    // Dragonborn
    {.part = "Dragonborn.s_syllable",
     .key = u"Neutral",
     .count = 300,
     .distinct = 300,
     .first = u"aak",
     .last = u"zun",
     .letterCase = Case::Lower,
     .minLength = 2,
     .maxLength = 6,
     .order = Order::Ordinal,
     .marked = 3,
     .markedNamed = {u"du'ul", u"su'um", u"thu'um"},
     .present = {u"kaan", u"thur", u"dov", u"gron", u"vod", u"kah"}},
};

// Names the list in failure messages.
void PrintTo(const ListFacts& facts, std::ostream* os) {
  *os << facts.part << " [" << ToUtf8(facts.key) << "]";
}

// The characters that may stand between letters within an entry. They are neither upper nor lower
// case, which is why the character test has to sort them out before it looks at letters.
bool IsMark(char16_t c) {
  return c == u' ' || c == u'\'' || c == u'-';
}
// ASCII only: an accented capital doesn't count, so a capitalised entry that began with one would
// fail the test for word starts.
bool IsUpper(char16_t c) {
  return c >= u'A' && c <= u'Z';
}
// ASCII only as well. The character test adds the lower-case range of Latin-1 itself where
// accented letters are allowed.
bool IsLower(char16_t c) {
  return c >= u'a' && c <= u'z';
}
// True for anything beyond ASCII, whether letter or not. The last branch of the character test is
// what limits such characters to Latin-1 letters.
bool IsAccented(char16_t c) {
  return c > 0x7F;
}

// The accented letters of the lists, as their plain letters.
char16_t Plain(char16_t c) {
  // Covers just the accented letters the lists hold. Another one would pass through unchanged with
  // a code above 'z', sort after the plain letters and upset the Folded check, so it needs a case
  // here.
  switch (c) {
    case u'\u00E4':  // ä
    case u'\u00E5':  // å
      return u'a';
    case u'\u00E9':  // é
    case u'\u00EB':  // ë
      return u'e';
    case u'\u00F3':  // ó
    case u'\u00F6':  // ö
    case u'\u00F8':  // ø
      return u'o';
    default:
      return c;
  }
}

// Makes a sort key, one character for each character of the word. "håkon" becomes "hakon" and so
// precedes "halstein", as 'k' comes before 'l'; unfolded, å (0xE5) is greater than 'a' and the
// pair counts as inverted.
std::u16string Folded(const std::u16string& word) {
  std::u16string folded = word;
  for (char16_t& c : folded) c = Plain(c);
  return folded;
}

// Adjacent pairs stored the other way round from `less`.
template <class Less>
Pairs Inversions(const Words& words, Less less) {
  Pairs out;
  // Written as i + 1 < size because the size is unsigned: size - 1 would wrap round to a huge
  // number for an empty list.
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    // Asks whether the later word is strictly less than the earlier one. Equal neighbours, such as
    // the two "bringer" entries, are therefore no inversion, and a list with repeats can still be
    // Ordinal.
    if (less(words[i + 1], words[i])) out.emplace_back(words[i], words[i + 1]);
  }
  return out;
}

// Adds nothing to the base class but a name. With the prefix given at instantiation the
// parameterised tests run as Lists/FantasyListData, apart from the plain tests that use the name
// FantasyListData further down.
class FantasyListData : public testing::TestWithParam<ListFacts> {};

// Compares the repeats in both directions: those found in the list with those in the row, and then
// the place of each repeat in the list.
TEST_P(FantasyListData, CountsEndsAndNamedEntries) {
  const ListFacts& facts = GetParam();
  const Words& words = ListOf(facts.part, facts.key);
  // Ends the test on a wrong size. The rows all expect at least one entry, so after this line
  // front() and back() have something to return.
  ASSERT_EQ(words.size(), facts.count);
  EXPECT_EQ(std::set<std::u16string>(words.begin(), words.end()).size(), facts.distinct);
  EXPECT_EQ(words.front(), facts.first);
  EXPECT_EQ(words.back(), facts.last);

  // Repeats are worked out from the list, not looked up from the row, so a new repeat that the row
  // doesn't mention fails as surely as one that has disappeared. In the female Troll list "Zulja"
  // is counted twice and is the one word kept.
  std::map<std::u16string, int> seen;
  for (const auto& word : words) ++seen[word];
  std::map<std::u16string, int> duplicates;
  for (const auto& [word, times] : seen) {
    if (times > 1) duplicates.emplace(word, times);
  }
  EXPECT_EQ(duplicates, facts.duplicates);
  // A repeated entry stands next to its twin.
  for (const auto& [word, times] : facts.duplicates) {
    // Finds the first copy; the `times` entries from there on must all be the same word. A copy
    // further down the list would leave another word in that stretch and fail.
    const auto at = std::find(words.begin(), words.end(), word);
    ASSERT_LE(at + times, words.end());
    EXPECT_TRUE(std::all_of(at, at + times, [&](const auto& w) { return w == word; }))
        << ToUtf8(word);
  }

  // Catches a changed word in the middle of a list, which the size and the two ends would not
  // reveal.
  for (const auto& word : facts.present) {
    EXPECT_NE(std::find(words.begin(), words.end(), word), words.end()) << ToUtf8(word);
  }
}

// Goes through each entry once, judging every character by the row's case and by the character
// before it, and gathers the lengths and the accented and marked entries on the way for the
// comparisons at the end.
TEST_P(FantasyListData, CharactersCaseAndLengths) {
  const ListFacts& facts = GetParam();
  const Words& words = ListOf(facts.part, facts.key);
  Words accented, marked;
  // Starting values that the first entry replaces: any length is at most SIZE_MAX and at least 0.
  std::size_t shortest = SIZE_MAX, longest = 0;
  for (const auto& word : words) {
    shortest = std::min(shortest, word.size());
    longest = std::max(longest, word.size());
    // An entry is added once however many such letters it has, which keeps `accented` a list of
    // entries in stored order.
    if (std::any_of(word.begin(), word.end(), IsAccented)) accented.push_back(word);
    if (std::any_of(word.begin(), word.end(), IsMark)) marked.push_back(word);
    // An empty entry has no characters to judge and would slip through the loop below without a
    // single check.
    ASSERT_FALSE(word.empty());
    for (std::size_t i = 0; i < word.size(); ++i) {
      const char16_t c = word[i];
      // Only a blank starts a new word. The letter after an apostrophe is judged like any other,
      // so the "s" of "Death's" must be lower case.
      const bool wordStart = i == 0 || word[i - 1] == u' ';
      const bool afterHyphen = i > 0 && word[i - 1] == u'-';
      // Comes before the letter branches, since a mark would fail each of them. Testing i > 0
      // first also keeps word[i - 1] within the word.
      if (IsMark(c)) {
        // Never first or last, never two in a row.
        EXPECT_TRUE(i > 0 && i + 1 < word.size() && !IsMark(word[i - 1])) << ToUtf8(word);
      } else if (facts.letterCase == Case::Capitalised && wordStart) {
        // Reached for the first letter and after a blank, so both words of "Iron Mine" need their
        // capital.
        EXPECT_TRUE(IsUpper(c)) << ToUtf8(word);
      } else if (facts.letterCase == Case::Capitalised && afterHyphen) {
        // Both cases are stored in the lists, as "Took-Took" and "North-took" show, so neither can
        // be demanded here. HobbitHyphenatedFamilyNames settles which name has which.
        EXPECT_TRUE(IsUpper(c) || IsLower(c)) << ToUtf8(word);
      } else {
        // Accented letters are single precomposed lower-case letters of Latin-1.
        EXPECT_TRUE(IsLower(c) || (c >= 0xDF && c <= 0xFF && c != 0xF7)) << ToUtf8(word);
      }
    }
  }
  // Compares the whole sequence: an accented entry that is missing, new or in another place fails.
  EXPECT_EQ(accented, facts.accented);
  EXPECT_EQ(marked.size(), facts.marked);
  for (const auto& word : facts.markedNamed) {
    EXPECT_NE(std::find(marked.begin(), marked.end(), word), marked.end()) << ToUtf8(word);
  }
  // Both limits must be met exactly, so some entry has to be that short and some entry that long;
  // staying between them is not enough.
  EXPECT_EQ(shortest, facts.minLength);
  EXPECT_EQ(longest, facts.maxLength);
}

TEST_P(FantasyListData, StoredOrder) {
  const ListFacts& facts = GetParam();
  const Words& words = ListOf(facts.part, facts.key);
  // Compares character codes, where accented letters (0xDF and up) come after 'z' (0x7A). It is
  // taken before the switch because each kind of order uses it.
  const Pairs ordinal = Inversions(words, std::less<std::u16string>());
  switch (facts.order) {
    // With no pairs in the row this demands a list that ascends throughout; an exception passes
    // only if the row names it.
    case Order::Ordinal:
      EXPECT_EQ(ordinal, facts.outOfOrder);
      break;
    // Makes two claims: folded, the list has no inversion at all, and unfolded it has exactly the
    // listed ones. "jërrik" before "jkeld" ascends when ë counts as 'e', but ë itself has a higher
    // code than 'k'.
    case Order::Folded:
      EXPECT_EQ(
          Inversions(words, [](const auto& a, const auto& b) { return Folded(a) < Folded(b); }),
          Pairs{});
      EXPECT_EQ(ordinal, facts.outOfOrder);
      break;
    // At least one inversion must exist, so a list that really ascends can't be marked NotSorted.
    // The row must not list pairs either, since nothing here would compare them.
    case Order::NotSorted:
      EXPECT_FALSE(ordinal.empty());
      EXPECT_TRUE(facts.outOfOrder.empty());
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Lists, FantasyListData, testing::ValuesIn(kLists),
                         [](const testing::TestParamInfo<ListFacts>& param) {
                           // Male forenames of DwarfNorse become DwarfNorse_s_forename_Male.
                           // GoogleTest accepts only letters, digits and underscores in such a
                           // name, hence the replaced dots.
                           std::string name = param.param.part + "_" + ToUtf8(param.param.key);
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

// Works from two sides: the totals hold the table still, and the map of keys is compared with the
// sources, so a key added to a listed part is noticed even without a row for it.
TEST(FantasyListData, EveryListIsCovered) {
  std::size_t lists = 0, entries = 0;
  for (const ListFacts& facts : kLists) {
    ++lists;
    entries += facts.count;
  }
  // These totals are meant to be changed by hand together with kLists; a row dropped by accident
  // would otherwise just mean three tests fewer.
  EXPECT_EQ(lists, 38u);
  EXPECT_EQ(entries, 4067u);
  // Each part's keys, in insertion order.
  const std::map<std::string, Words> keys = {{"Dungeon.s_adjective", {u"Neutral"}},
                                             {"Dungeon.s_dungeonType", {u"Neutral"}},
                                             {"Dungeon.s_adjective2", {u"Neutral"}},
                                             {"Dungeon.s_noun", {u"Neutral"}},
                                             {"Tribe.s_firstWord", {u"Neutral"}},
                                             {"Tribe.s_secondWord", {u"Neutral"}},
                                             {"Tribe.s_tribeType", {u"Neutral"}},
                                             {"DwarfNames.PrefixAdjective", {u"Neutral"}},
                                             {"DwarfNames.SuffixNoun", {u"Neutral"}},
                                             {"DwarfNames.PrefixNoun", {u"Neutral"}},
                                             {"DwarfNames.SuffixAdjective", {u"Neutral"}},
                                             {"DwarfNorse.s_forename", {u"Female", u"Male"}},
                                             {"DwarfVorlenth.s_forename", {u"Neutral"}},
                                             {"GnomeNames.PrefixAdjective", {u"Neutral"}},
                                             {"GnomeNames.SuffixNoun", {u"Neutral"}},
                                             {"GnomeNames.PrefixNoun", {u"Neutral"}},
                                             {"GnomeNames.SuffixAdjective", {u"Neutral"}},
                                             {"Gnome.s_firstSyllable", {u"Female", u"Male"}},
                                             {"Gnome.s_secondSyllable", {u"Female", u"Male"}},
                                             {"Centaur.s_prefix", {u"Male", u"Female"}},
                                             {"Centaur.s_suffix", {u"Male", u"Female"}},
                                             {"Halfling.s_forename", {u"Male", u"Female"}},
                                             {"Halfling.s_surnamePrefix", {u"Neutral"}},
                                             {"Halfling.s_surnameSuffix", {u"Neutral"}},
                                             {"Hobbit.s_foreName", {u"Male", u"Female"}},
                                             {"Hobbit.s_lastName", {u"Neutral"}},
                                             {"Goblin.s_firstSyllable", {u"Neutral"}},
                                             {"Goblin.s_secondSyllable", {u"Neutral"}},
                                             {"Troll.s_foreName", {u"Male", u"Female"}},
                                             {"Dragonborn.s_syllable", {u"Neutral"}}};
  std::size_t listed = 0;
  for (const auto& [part, expected] : keys) {
    Words actual;
    // Keeps the stored order of the keys, which counts because a key is drawn by its index when
    // the requested type is not one of them.
    for (const auto& entry : SourceOf(part)) actual.push_back(entry.first);
    EXPECT_EQ(actual, expected) << part;
    listed += actual.size();
  }
  // The sources must have as many keys as the table has rows: 22 parts with one key and 8 with two
  // give 22 + 16 = 38.
  EXPECT_EQ(listed, lists);
}

// Entries that two lists of one generator share, which let a name repeat a word.
TEST(FantasyListData, EntriesSharedBetweenLists) {
  // Two lists and the words they have in common. The two may be different parts, or one part under
  // two keys.
  struct Shared {
    std::string partA;
    std::u16string keyA;
    std::string partB;
    std::u16string keyB;
    // In the order of the first list, because the overlap is collected by walking that one.
    Words both;
    bool exactly;  // `both` is the whole overlap, not a sample of it
  };
  // Only the Centaur prefixes are given as a sample; the other cases state the full overlap, so a
  // further shared word fails there.
  const Shared cases[] = {
      {"Tribe.s_firstWord", u"Neutral", "Tribe.s_secondWord", u"Neutral", {u"Giant"}, true},
      {"Goblin.s_firstSyllable",
       u"Neutral",
       "Goblin.s_secondSyllable",
       u"Neutral",
       {u"gor", u"kar", u"rod"},
       true},
      {"Gnome.s_firstSyllable",
       u"Female",
       "Gnome.s_firstSyllable",
       u"Male",
       {u"ari", u"ni", u"or", u"sa", u"uri"},
       true},
      {"Gnome.s_secondSyllable", u"Female", "Gnome.s_secondSyllable", u"Male", {u"lin"}, true},
      {"GnomeNames.PrefixAdjective",
       u"Neutral",
       "GnomeNames.SuffixNoun",
       u"Neutral",
       {u"beech", u"storm"},
       true},
      {"DwarfNames.PrefixAdjective",
       u"Neutral",
       "DwarfNames.SuffixNoun",
       u"Neutral",
       {u"blood", u"storm"},
       true},
      {"DwarfNames.PrefixNoun",
       u"Neutral",
       "DwarfNames.SuffixAdjective",
       u"Neutral",
       {u"blood"},
       true},
      {"Centaur.s_prefix",
       u"Male",
       "Centaur.s_prefix",
       u"Female",
       {u"Ach", u"Anast", u"Diom"},
       false},
  };
  for (const Shared& c : cases) {
    const Words& a = ListOf(c.partA, c.keyA);
    // A set, as only membership matters on this side. Both iterators must belong to the same list,
    // so this depends on ListOf giving access to the stored list both times.
    const std::set<std::u16string> b(ListOf(c.partB, c.keyB).begin(),
                                     ListOf(c.partB, c.keyB).end());
    Words overlap;
    for (const auto& word : a) {
      // Keeps the order of list A, and a word that A held twice would be added twice.
      if (b.count(word)) overlap.push_back(word);
    }
    if (c.exactly) {
      EXPECT_EQ(overlap, c.both) << c.partA << " / " << c.partB;
    } else {
      // For a sample each word has to be in the overlap, and further shared words are accepted.
      for (const auto& word : c.both) {
        EXPECT_NE(std::find(overlap.begin(), overlap.end(), word), overlap.end())
            << c.partA << " / " << c.partB << ": " << ToUtf8(word);
      }
    }
  }
}

// Adds to the character test, which accepts either case after a hyphen, by tying the one
// lower-case letter to one name.
TEST(FantasyListData, HobbitHyphenatedFamilyNames) {
  // After the hyphen a capital, except in North-took.
  for (const auto& word : ListOf("Hobbit.s_lastName", u"Neutral")) {
    const auto hyphen = word.find(u'-');
    // Names without a hyphen have nothing to judge here.
    if (hyphen == std::u16string::npos) continue;
    // An equality, so it works both ways: "North-took" must have the small letter and no other
    // hyphenated name may. Only the first hyphen of a name is looked at, and a letter follows it
    // because the character test rejects a mark at the end.
    EXPECT_EQ(IsLower(word[hyphen + 1]), word == u"North-took") << ToUtf8(word);
  }
}

}  // namespace
}  // namespace Wordloom::Scripts::FantasyTesting
