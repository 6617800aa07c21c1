// The blocklist that the screens and the match consult before they show a generated name.
#include "names/engine/name_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "names/engine/text.h"

namespace Wordloom::Scripts {
namespace {

struct FilterCase {
  const char* name;   // UTF-8
  const char* found;  // the blocklist entry reported, or "" for a name that passes
};

class NameFilterCase : public ::testing::TestWithParam<FilterCase> {};

TEST_P(NameFilterCase, ReportsTheEntryOrPasses) {
  const FilterCase& c = GetParam();
  const std::u16string name = FromUtf8(c.name);
  EXPECT_EQ(ToUtf8(NameFilter::BlockedWord(name)), c.found);
  EXPECT_EQ(NameFilter::IsBlocked(name), *c.found != '\0');
}

INSTANTIATE_TEST_SUITE_P(
    Blocked, NameFilterCase,
    ::testing::Values(
        // Any case, at the start of any word, whatever follows.
        FilterCase{"Cunt", "cunt"}, FilterCase{"cuntret", "cunt"}, FilterCase{"CUNTRET", "cunt"},
        FilterCase{"Shitsuzō", "shit"}, FilterCase{"Lower Shita", "shit"},
        FilterCase{"Juden Silentstar", "juden"}, FilterCase{"Cob Redskin", "redskin"},
        FilterCase{"Gimph Gra-Ulu", "gimp"}, FilterCase{"Analthir Miriel", "anal"},
        FilterCase{"Negroth", "negro"}, FilterCase{"Evie Fartaker", "fart"},
        FilterCase{"Seb Bonerunner", "boner"},
        // Hyphens, apostrophes, digits and other marks separate words.
        FilterCase{"Gro-Fuck", "fuck"}, FilterCase{"Ann-Cunt", "cunt"},
        FilterCase{"O'Shea O'Twat", "twat"}, FilterCase{"Wank42", "wank"},
        FilterCase{"12shit", "shit"}, FilterCase{"Rue (Nigger)", "nigger"},
        FilterCase{"Old_Piss", "piss"},
        // Accents and letters that do not decompose are read as their base letters.
        FilterCase{"Fück", "fuck"}, FilterCase{"ÇUNT", "cunt"}, FilterCase{"Pörnstdorste", "porn"},
        FilterCase{"Sĥït", "shit"}, FilterCase{"Wĥøre", "whore"},
        FilterCase{"Ass\u0301", "ass"},  // a combining accent after the word
        // Whole-word entries catch the word itself and their listed plurals.
        FilterCase{"Anus Beta", "anus"}, FilterCase{"South Ass", "ass"},
        FilterCase{"New Tits", "tits"}, FilterCase{"Dago", "dago"}, FilterCase{"Nig", "nig"},
        FilterCase{"Lower Nigs", "nigs"}, FilterCase{"Upper Jap", "jap"},
        // The first caught word is the one reported.
        FilterCase{"Ada Twat Shit", "twat"}));

INSTANTIATE_TEST_SUITE_P(
    Passes, NameFilterCase,
    ::testing::Values(
        // A blocked word inside a word is left alone.
        FilterCase{"Scunthorpe", ""}, FilterCase{"Bassett", ""}, FilterCase{"Essex", ""},
        FilterCase{"Kinoshita", ""}, FilterCase{"Hirohito", ""}, FilterCase{"Branus", ""},
        // Real words and places that begin like an entry.
        FilterCase{"Cockatoo", ""}, FilterCase{"Sulphur-crested Cockatoo", ""},
        FilterCase{"Cockermouth", ""}, FilterCase{"Cocker Spaniel", ""}, FilterCase{"Arsenic", ""},
        FilterCase{"Arsenal", ""}, FilterCase{"Arsène", ""}, FilterCase{"Arseny", ""},
        FilterCase{"Penistone", ""}, FilterCase{"Clitheroe", ""}, FilterCase{"Analcime", ""},
        FilterCase{"Analong", ""}, FilterCase{"Analysis", ""}, FilterCase{"Pörnbach", ""},
        FilterCase{"Pornic", ""}, FilterCase{"Farthing", ""}, FilterCase{"Negroni", ""},
        FilterCase{"Slutsk", ""}, FilterCase{"Pissarro", ""}, FilterCase{"Dung Beetle", ""},
        FilterCase{"Great Tit", ""},
        // Names that begin like a whole-word entry.
        FilterCase{"Anushka", ""}, FilterCase{"Assisi", ""}, FilterCase{"Titus", ""},
        FilterCase{"Coonan", ""}, FilterCase{"Japan", ""}, FilterCase{"Nigel", ""},
        FilterCase{"Niger", ""}, FilterCase{"Pakistan", ""}, FilterCase{"Homer", ""},
        FilterCase{"Spicer", ""}, FilterCase{"Cumbria", ""}, FilterCase{"Dagobah", ""},
        FilterCase{"Prickett", ""}, FilterCase{"Wopke", ""}, FilterCase{"Kikuchi", ""},
        // Forenames that are also slang.
        FilterCase{"Dick", ""}, FilterCase{"Fanny", ""}, FilterCase{"Willy", ""},
        FilterCase{"Dickens", ""}, FilterCase{"Fukuoka", ""},
        // Nothing to read.
        FilterCase{"", ""}, FilterCase{"42 - 7", ""}, FilterCase{"東京", ""}));

TEST(NameFilter, DrawCleanDrawsAgainUntilANameHoldsNoBlockedWord) {
  const std::vector<std::u16string> names = {u"Shita", u"Fuck-Ada", u"Ada", u"Cunt"};
  std::size_t calls = 0;
  EXPECT_EQ(NameFilter::DrawClean([&] { return names.at(calls++); }), u"Ada");
  EXPECT_EQ(calls, 3u);
}

TEST(NameFilter, DrawCleanKeepsTheTenthNameWhenEveryDrawIsBlocked) {
  int calls = 0;
  const std::u16string kept = NameFilter::DrawClean([&] {
    ++calls;
    return u"Shit" + FromUtf8(std::to_string(calls));
  });
  EXPECT_EQ(calls, 10);
  EXPECT_EQ(kept, u"Shit10");
}

TEST(NameFilter, DrawCleanDrawsOnceForACleanName) {
  int calls = 0;
  EXPECT_EQ(NameFilter::DrawClean([&] {
              ++calls;
              return std::u16string(u"Ada");
            }),
            u"Ada");
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Wordloom::Scripts
