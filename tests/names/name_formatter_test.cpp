#include "names/engine/name_formatter.h"

#include <gtest/gtest.h>

#include <string>

#include "names/engine/text.h"

namespace Wordloom::Scripts {
namespace {

struct TitleCase {
  std::u16string in;
  std::u16string out;
};

const TitleCase kCases[] = {
    // Examples of the rules as written.
    {u"grok gro-bash", u"Grok Gro-Bash"},
    {u"new york", u"New York"},
    {u"3rd street", u"3Rd Street"},
    {u"abc123xyz", u"Abc123xyz"},
    {u"ABC", u"ABC"},
    {u"aBC", u"Abc"},
    {u"ABc", u"Abc"},
    {u"o'rell", u"O'rell"},
    {u"O'RELL", u"O'rell"},
    {u"", u""},
    {u"   ", u"   "},
    {u"half-orc", u"Half-Orc"},
    {u"D'AVERO", u"D'avero"},
    {u"north-east", u"North-East"},
    {u"the old mill", u"The Old Mill"},
    {u"don't", u"Don't"},
    {u"DON'T", u"DON't"},
    {u"USA", u"USA"},
    {u"b2b", u"B2b"},
    {u"acamar iii", u"Acamar Iii"},
    {u"ACAMAR III", u"ACAMAR III"},
    // Numbers: digits inside a word belong to it; a word cannot start with one.
    {u"aaron 42", u"Aaron 42"},
    {u"zachary42", u"Zachary42"},
    {u"42nd", u"42Nd"},
    {u"\u217Babc", u"\u217BAbc"},  // a letter-number before the word is copied
    // Separators: comma, connector, symbols, brackets, quotes, controls, spaces, format.
    {u"a,b", u"A,B"},
    {u"snake_case", u"Snake_Case"},
    {u"$abc a+b a^b", u"$Abc A+B A^B"},
    {u"(abc) \u00ABdef\u00BB", u"(Abc) \u00ABDef\u00BB"},
    {u"a\tb\nc", u"A\tB\nC"},
    {u"a\u00A0b", u"A\u00A0B"},
    {u"ab\u00ADcd", u"Ab\u00ADCd"},
    {u"don\u2019t", u"Don\u2019T"},  // only the straight apostrophe stays inside a word
    // Apostrophes.
    {u"'tis", u"'Tis"},
    {u"ab''CD", u"Ab''cd"},
    {u"gen'ichir\u014D", u"Gen'ichir\u014D"},
    // Letters beyond ASCII, and the en-US mappings (no Turkish dotted i, no special casing).
    {u"b\u1EA3o an \u00E2n", u"B\u1EA3o An \u00C2n"},
    {u"Di\u1EC7u \u00C1i \u00E2n", u"Di\u1EC7u \u00C1i \u00C2n"},
    {u"\u00E9lodie \u00C9LODIE", u"\u00C9lodie \u00C9LODIE"},
    {u"zentar\u014D m\u00E4rta", u"Zentar\u014D M\u00E4rta"},
    {u"istanbul \u0131stanbul", u"Istanbul Istanbul"},
    {u"\u00DFa", u"\u00DFa"},
    {u"\u03C3\u03BF\u03C6\u03AF\u03B1", u"\u03A3\u03BF\u03C6\u03AF\u03B1"},
    // The four digraph groups take their title-case form.
    {u"\u01C6emal", u"\u01C5emal"},
    {u"\u01C4emal", u"\u01C5emal"},
    {u"\u01C7UBLJANA", u"\u01C8UBLJANA"},
    {u"\u01CCego \u01F3ivko", u"\u01CBego \u01F2ivko"},
    {u"a\u01C5", u"A\u01C6"},                  // a title-case letter inside a word is lowered
    {u"a\u2028b\u2029c", u"A\u2028B\u2029C"},  // line and paragraph separators
    {u"a\u00A9b", u"A\u00A9B"},                // other symbol
    // Numbers of every kind, marks, private use, unassigned and surrogates belong to a word.
    {u"a\u3007b a\u00B2b", u"A\u3007b A\u00B2b"},  // letter number, other number
    {u"a\u0903b a\u20DDb", u"A\u0903b A\u20DDb"},  // spacing and enclosing marks
    {u"e\u0301cole", u"E\u0301cole"},
    {u"\u0301abc", u"\u0301Abc"},
    {u"a\uE000B", u"A\uE000b"},
    {u"a\u0378B", u"A\u0378b"},
    {u"\U00010428\U00010428", u"\U00010400\U00010428"},
    // A modifier letter starts a word, so the letter after it is not capitalised.
    {u"\u02BCabc", u"\u02BCabc"},
};

TEST(NamesNameFormatter, TitleCasesByTheWordRules) {
  for (const TitleCase& c : kCases) {
    const std::u16string result = NameFormatter::ToTitleCase(c.in);
    EXPECT_EQ(result, c.out) << ToUtf8(c.in) << " gave " << ToUtf8(result);
    EXPECT_EQ(result.size(), c.in.size());
  }
}

TEST(NamesNameFormatter, LoneSurrogatesAreCarriedThrough) {
  const std::u16string lone(1, u'\xD800');
  EXPECT_EQ(NameFormatter::ToTitleCase(lone + u"abc"), lone + u"Abc");
  EXPECT_EQ(NameFormatter::ToTitleCase(u"a" + lone + u"B"), u"A" + lone + u"b");
}

}  // namespace
}  // namespace Wordloom::Scripts
