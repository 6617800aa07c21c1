// The fantasy screen: sixteen fantasy generators under fixed keys, and elf names by gender.
#include "names/demo/fantasy_name_generator.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "names/corpora/fantasy/centaur_name_generator.h"
#include "names/corpora/fantasy/dragonborn_name_generator.h"
#include "names/corpora/fantasy/dungeon_name_generator.h"
#include "names/corpora/fantasy/dwarf_norse_name_generator.h"
#include "names/corpora/fantasy/dwarf_vorlenth_name_generator.h"
#include "names/corpora/fantasy/gnome_name_generator.h"
#include "names/corpora/fantasy/goblin_name_generator.h"
#include "names/corpora/fantasy/halfling_name_generator.h"
#include "names/corpora/fantasy/hobbit_name_generator.h"
#include "names/corpora/fantasy/tribe_name_generator.h"
#include "names/corpora/fantasy/troll_name_generator.h"
#include "names/corpora/folk/elf_name_generator.h"
#include "names/corpora/folk/half_elf_name_generator.h"
#include "names/corpora/folk/half_orc_name_generator.h"
#include "names/corpora/folk/human_name_generator.h"
#include "names/corpora/folk/orc_name_generator.h"
#include "screen_bench.h"

namespace Wordloom::Sample::Scripts::Testing {
namespace {

using Bench = ScreenBench<FantasyNameGenerator>;
namespace fn = Wordloom::Scripts::FantasyNameGenerators;
namespace fg = Wordloom::Scripts::FantasyGeneralGenerators;

// std::type_index can be copied and stored, unlike std::type_info, which the vector and the test
// parameters need.
struct Entry {
  const char* key;
  std::type_index type;
};

// The keys in the order the screen holds them, and the generator under each.
const std::vector<Entry> kEntries = {
    {"Dragonborn", typeid(fn::DragonbornNameGenerator)},
    {"Dwarf (Norse)", typeid(fn::DwarfNorseNameGenerator)},
    {"Dwarf (Vorlenth)", typeid(fn::DwarfVorlenthNameGenerator)},
    {"Elf", typeid(fn::ElfNameGenerator)},
    {"Gnome", typeid(fn::GnomeNameGenerator)},
    {"Goblin", typeid(fn::GoblinNameGenerator)},
    {"HalfElf", typeid(fn::HalfElfNameGenerator)},
    {"Halfling", typeid(fn::HalflingNameGenerator)},
    {"HalfOrc", typeid(fn::HalfOrcNameGenerator)},
    {"Hobbit", typeid(fn::HobbitNameGenerator)},
    {"Human", typeid(fn::HumanNameGenerator)},
    {"Orc", typeid(fn::OrcNameGenerator)},
    {"Troll", typeid(fn::TrollNameGenerator)},
    {"Centaur", typeid(fn::CentaurNameGenerator)},
    {"Tribe", typeid(fg::TribeNameGenerator)},
    {"Dungeon", typeid(fg::DungeonNameGenerator)},
};

TEST(FantasyScreen, HoldsTheSixteenGeneratorsUnderTheirKeysInOrder) {
  // No bench and no first frame: the generators are already in place once the screen is
  // constructed.
  const FantasyNameGenerator screen;
  const auto& definitions = DemoTestAccess::Definitions(screen);
  ASSERT_EQ(definitions.size(), kEntries.size());
  for (std::size_t i = 0; i < kEntries.size(); ++i) {
    const auto& [key, definition] = definitions[i];
    EXPECT_EQ(U8(key), kEntries[i].key);
    ASSERT_TRUE(definition);
    // Applied to the object pointed to, typeid gives its dynamic type, so a generator under the
    // wrong key fails here even though the pointers share one base type.
    EXPECT_EQ(std::type_index(typeid(*definition)), kEntries[i].type) << kEntries[i].key;
  }
}

class FantasyScreenKey : public ::testing::TestWithParam<Entry> {};

TEST_P(FantasyScreenKey, ShowsTheKeyAndANameOfItsGenerator) {
  const std::string key = GetParam().key;
  Bench bench;
  bench.Start();
  const auto random = bench.Script();
  bench.screen().GenerateName(Wordloom::Scripts::FromUtf8(key));
  // No format is passed: the generator draws one among its own.
  const Wordloom::Scripts::Definition* definition = nullptr;
  // Read from the screen itself, so the expected bound follows the number of formats the generator
  // really has. The pointer stays owned by the screen in bench.
  for (const auto& [k, d] : DemoTestAccess::Definitions(bench.screen()))
    if (U8(k) == key) definition = d.get();
  ASSERT_NE(definition, nullptr);
  const Draws first = FirstIntDraws(*random, 1);
  EXPECT_EQ(first, (Draws{"int<" + std::to_string(definition->DefinitionFormats().size()) + ">"}));
  const std::string name = After(bench.label(), key + ": ");
  EXPECT_FALSE(name.empty()) << bench.label();
  EXPECT_TRUE(TitleCased(name)) << bench.label();
}

// GoogleTest wants unique names made of letters, digits and underscores, so "Dwarf (Norse)"
// becomes "DwarfNorse". Two keys that differed in blanks or signs alone would clash.
INSTANTIATE_TEST_SUITE_P(Keys, FantasyScreenKey, ::testing::ValuesIn(kEntries), [](const auto& p) {
  std::string n;
  for (char c : std::string(p.param.key))
    if (std::isalnum(static_cast<unsigned char>(c))) n += c;
  return n;
});

TEST(FantasyScreen, DungeonNamesReadAsDungeons) {
  Bench bench;
  bench.Start();
  // No script is set, so the names vary. Repeated presses give both accepted shapes a chance: a
  // name that opens with "The " and one with " Of The " inside.
  for (int press = 0; press < 20; ++press) {
    bench.screen().GenerateName(u"Dungeon");
    const std::string name = After(bench.label(), "Dungeon: ");
    EXPECT_TRUE(name.rfind("The ", 0) == 0 || name.find(" Of The ") != std::string::npos)
        << bench.label();
  }
}

// No key but the exact one.
class FantasyScreenRefusedKey : public ::testing::TestWithParam<std::optional<std::u16string>> {};

// The empty log shows that the key is looked up before anything is drawn, so a refused press
// leaves the random sequence where it was.
TEST_P(FantasyScreenRefusedKey, LeavesTheLabelAndDrawsNothing) {
  Bench bench;
  bench.Start();
  const auto random = bench.Script();
  bench.screen().GenerateName(GetParam());
  EXPECT_EQ(bench.label(), kUntouched);
  EXPECT_TRUE(random->Log().empty());
}

// Near misses of real keys: "elf" differs from "Elf" in case, "Elf " in a trailing blank,
// "Half-Orc" from "HalfOrc" in a sign, and "Dwarf" is the start of two keys. A lookup that
// trimmed, folded case or matched prefixes would fail here.
INSTANTIATE_TEST_SUITE_P(Keys, FantasyScreenRefusedKey,
                         ::testing::Values(u"elf", u"ELF", u"Elf ", u"Elf-", u"Dwarf",
                                           u"Dwarf(Norse)", u"Half Orc", u"Half-Orc", u"",
                                           std::nullopt));

struct ElfCase {
  std::optional<std::u16string> type;
  const char* caption;
};

class FantasyScreenElf : public ::testing::TestWithParam<ElfCase> {};

TEST_P(FantasyScreenElf, ShowsElfAndTheTypeAsPassed) {
  Bench bench;
  bench.Start();
  const auto random = bench.Script();
  bench.screen().GenerateElfName(GetParam().type);
  // The elf generator's own format is passed: the first draw is among its three alternatives.
  EXPECT_EQ(FirstIntDraws(*random, 1), (Draws{"int<3>"}));
  const std::string name = After(bench.label(), GetParam().caption);
  // The alternative is left to chance here, so a name of at least two words is expected whichever
  // of the three comes up.
  EXPECT_NE(name.find(' '), std::string::npos) << bench.label();
  EXPECT_TRUE(TitleCased(name)) << bench.label();
}

// Unlike the keys of GenerateName, an unknown type is not refused: "female" is shown as passed and
// still yields a name, and an absent type gives the same caption as an empty one.
INSTANTIATE_TEST_SUITE_P(
    Types, FantasyScreenElf,
    ::testing::Values(ElfCase{u"Female", "Elf Female: "}, ElfCase{u"Male", "Elf Male: "},
                      ElfCase{u"Neutral", "Elf Neutral: "}, ElfCase{u"female", "Elf female: "},
                      ElfCase{u"", "Elf : "}, ElfCase{std::nullopt, "Elf : "}));

TEST(FantasyScreen, ElfNameOfAGenderTakesTheForenameFromItsList) {
  Bench bench;
  bench.Start();
  // The third alternative, whose forename part has lists by gender: "Female" is one of its
  // keys, so the forename draws no list.
  const auto random = bench.Script({2});
  // With "Female" the draws begin int<3>, int<2> for alternative and mode. With "female", which is
  // no key, they begin int<3>, int<3>, int<2>, the middle one being the list.
  bench.screen().GenerateElfName(u"Female");
  const Draws withType = IntDraws(*random);
  Bench other;
  other.Start();
  const auto otherRandom = other.Script({2});
  other.screen().GenerateElfName(u"female");
  const Draws withoutList = IntDraws(*otherRandom);
  // After the alternative: the forename's mode at once, or first a list of the three.
  ASSERT_GE(withType.size(), 2u);
  // A minimum size is enough, as the draws that follow the mode are left open.
  ASSERT_GE(withoutList.size(), 3u);
  EXPECT_EQ(withType[1], "int<2>");
  EXPECT_EQ(Draws(withoutList.begin() + 1, withoutList.begin() + 3), (Draws{"int<3>", "int<2>"}));
}

TEST(FantasyScreen, PressesReplaceOneAnother) {
  Bench bench;
  bench.Start();
  bench.screen().GenerateName(u"HalfOrc");
  ASSERT_EQ(bench.label().rfind("HalfOrc: ", 0), 0u) << bench.label();
  bench.screen().GenerateElfName(u"Male");
  EXPECT_EQ(bench.label().rfind("Elf Male: ", 0), 0u) << bench.label();
  EXPECT_EQ(bench.label().find("HalfOrc"), std::string::npos);
}

TEST(FantasyScreen, APressBeforeTheFirstFrameChangesNothing) {
  Bench bench;
  bench.screen().GenerateName(u"Elf");
  bench.screen().GenerateElfName(u"Female");
  EXPECT_EQ(bench.label(), kUntouched);
  // The screen has no random object before its first frame, so neither operation has anything to
  // draw from.
  EXPECT_FALSE(bench.random());
}

TEST(FantasyScreen, WithoutALabelTheNameIsStillGenerated) {
  Bench bench(/*withLabel=*/false);
  bench.Start();
  const auto random = bench.Script();
  bench.screen().GenerateName(u"Troll");
  bench.screen().GenerateElfName(u"Male");
  // With no label to write to, the draws in the log are the sign left that generation ran.
  EXPECT_FALSE(random->Log().empty());
  EXPECT_EQ(bench.label(), kUntouched);
}

TEST(FantasyScreen, AFailureInsideGenerationLeavesTheLabel) {
  Bench bench;
  bench.Start();
  bench.screen().GenerateName(u"Human");
  const std::string before = bench.label();
  // 9 lies past the end for the first draw. Such an answer makes Generate throw, and the screen
  // has to keep the exception from leaving the press.
  bench.Script({9});
  bench.screen().GenerateName(u"Orc");
  // Scripted again because the earlier press took its 9; this time the first draw is among the
  // elf's three alternatives.
  bench.Script({9});
  bench.screen().GenerateElfName(u"Male");
  EXPECT_EQ(bench.label(), before);
}

TEST(FantasyScreen, ButtonsReachTheOperationsByName) {
  Bench bench;
  bench.Start();
  // Invoke takes the argument as std::string where the direct calls take UTF-16 text, so this path
  // includes a conversion that must keep the blank and the brackets of the key.
  EXPECT_TRUE(bench.screen().Invoke("GenerateName", std::string("Dwarf (Vorlenth)")));
  EXPECT_EQ(bench.label().rfind("Dwarf (Vorlenth): ", 0), 0u) << bench.label();
  EXPECT_TRUE(bench.screen().Invoke("GenerateElfName", std::string("Neutral")));
  EXPECT_EQ(bench.label().rfind("Elf Neutral: ", 0), 0u) << bench.label();
}

TEST(FantasyScreen, TwoScreensShareALearntGenerator) {
  // The goblin's one format and alternative, and each syllable part's one list: every draw of
  // the press itself is below 1. Both syllables are whole entries, drawn by the object that
  // pressed first.
  Bench first, second;
  first.Start();
  second.Start();
  const auto firstRandom = first.Script({}, 61);
  first.screen().GenerateName(u"Goblin");
  // Scripted after the first press, so the generator has been taught by then. Having been taught
  // even sooner, by another test in the same process, changes nothing, as the second screen's log
  // alone is checked.
  const auto secondRandom = second.Script({}, 62);
  second.screen().GenerateName(u"Goblin");
  // In order: format, alternative, list of the first syllable, list of the second. An item drawn
  // by this press would add a fifth entry.
  EXPECT_EQ(IntDraws(*secondRandom), (Draws{"int<1>", "int<1>", "int<1>", "int<1>"}));
  EXPECT_EQ(RealDraws(*secondRandom), 0u);
  EXPECT_TRUE(TitleCased(After(second.label(), "Goblin: "))) << second.label();
}

}  // namespace
}  // namespace Wordloom::Sample::Scripts::Testing
