// The colour and mineral screen: simple colours, complex colours and minerals.
#include "names/demo/others_generator.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "names/engine/name_formatter.h"
#include "screen_bench.h"

namespace Wordloom::Sample::Scripts::Testing {
namespace {

using Bench = ScreenBench<OthersGenerator>;
using Colors = Wordloom::Scripts::ComonGenerators::ColorGenerator;
using Minerals = Wordloom::Scripts::ComonGenerators::MineralGenerator;

// Collects the words of one list of a definition's first part, taken from its first format and
// first alternative, as UTF-8 so that they compare directly with label text. For the colours, list
// 0 holds the simple ones and list 1 the complex ones.
std::set<std::string> Entries(const Wordloom::Scripts::Definition& d, std::size_t list) {
  std::set<std::string> out;
  for (const auto& w :
       d.DefinitionFormats()[0]->Formats()[0].Item2()[0]->Source().EntryAt(list).second)
    out.insert(U8(w));
  return out;
}

// One button of the screen with what its press should show and draw. The member pointer lets one
// test body press any of them. The caption keeps its colon and space because After cuts exactly
// its length: "Color: Teal" less 7 characters leaves "Teal".
struct Operation {
  const char* name;
  void (OthersGenerator::*press)();
  const char* caption;
  Draws ownDraws;  // the draws of the press itself, before the learnt generator's
};

// One format and one alternative give two draws below 1. The list is not drawn, and neither is a
// mode, so the next integer drawn would be the entry itself.
const Operation kSimple{
    "simple", &OthersGenerator::GenerateSimpleColorName, "Color: ", {"int<1>", "int<1>"}};
const Operation kComplex{
    "complex", &OthersGenerator::GenerateComplexColorName, "Color: ", {"int<1>", "int<1>"}};
// No type string: the mineral part draws its only list, then its mode.
const Operation kMineral{"mineral",
                         &OthersGenerator::GenerateMineralName,
                         "Mineral: ",
                         {"int<1>", "int<1>", "int<1>", "int<2>"}};

// Four bodies over three operations make twelve tests.
class OthersScreenOperation : public ::testing::TestWithParam<Operation> {};

TEST_P(OthersScreenOperation, ShowsItsCaptionAndAName) {
  const Operation& op = GetParam();
  Bench bench;
  bench.Start();
  const auto random = bench.Script();
  (bench.screen().*op.press)();
  // Only the leading draws are compared, since a list learnt during this press may draw its entry
  // from the same object afterwards.
  EXPECT_EQ(FirstIntDraws(*random, op.ownDraws.size()), op.ownDraws);
  const std::string name = After(bench.label(), op.caption);
  EXPECT_FALSE(name.empty()) << bench.label();
  // Title casing the shown name once more must change nothing.
  EXPECT_EQ(name,
            U8(Wordloom::Scripts::NameFormatter::ToTitleCase(Wordloom::Scripts::FromUtf8(name))));
}

TEST_P(OthersScreenOperation, APressBeforeTheFirstFrameChangesNothing) {
  Bench bench;
  (bench.screen().*GetParam().press)();
  EXPECT_EQ(bench.label(), kUntouched);
}

TEST_P(OthersScreenOperation, WithoutALabelTheNameIsStillGenerated) {
  Bench bench(/*withLabel=*/false);
  bench.Start();
  const auto random = bench.Script();
  (bench.screen().*GetParam().press)();
  EXPECT_EQ(FirstIntDraws(*random, GetParam().ownDraws.size()), GetParam().ownDraws);
  EXPECT_EQ(bench.label(), kUntouched);
}

// The draw for the format asks for a number below 1, so the scripted 4 makes generation throw. The
// press must keep that exception to itself and write nothing.
TEST_P(OthersScreenOperation, AFailureInsideGenerationLeavesTheLabel) {
  Bench bench;
  bench.Start();
  bench.Script({4});  // no format has that position
  (bench.screen().*GetParam().press)();
  EXPECT_EQ(bench.label(), kUntouched);
}

// The lambda gives each instance a readable suffix, which must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Operations, OthersScreenOperation,
                         ::testing::Values(kSimple, kComplex, kMineral),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(OthersScreen, SimpleColoursShowAsStored) {
  Bench bench;
  bench.Start();
  const std::int32_t teal = ItemPosition(Colors(), 0, 0, 0, u"Teal", 0);
  // ItemPosition gives -1 for a missing entry, which must not reach the script as an answer.
  ASSERT_GE(teal, 0);
  // The script answers format 0, alternative 0, then the entry. If the list was already learnt,
  // the press makes two integer draws instead of three and may show another colour, so the exact
  // label is checked only after learning.
  if (LearnsWithScriptedEntry(bench, {0, 0, teal},
                              [&] { bench.screen().GenerateSimpleColorName(); })) {
    EXPECT_EQ(bench.label(), "Color: Teal");
  }
  for (int press = 0; press < 30; ++press) {
    bench.screen().GenerateSimpleColorName();
    // Membership can be tested on the shown text only because title casing leaves the stored
    // entries as they are.
    ASSERT_TRUE(Entries(Colors(), 0).count(After(bench.label(), "Color: "))) << bench.label();
  }
}

TEST(OthersScreen, ComplexColoursOfSeveralWords) {
  Bench bench;
  bench.Start();
  // The last argument picks list 1, so the position is counted among the complex colours.
  const std::int32_t red = ItemPosition(Colors(), 0, 0, 0, u"Indian Red", 1);
  ASSERT_GE(red, 0);
  if (LearnsWithScriptedEntry(bench, {0, 0, red},
                              [&] { bench.screen().GenerateComplexColorName(); })) {
    EXPECT_EQ(bench.label(), "Color: Indian Red");
  }
  bench.screen().GenerateComplexColorName();
  EXPECT_TRUE(Entries(Colors(), 1).count(After(bench.label(), "Color: "))) << bench.label();
}

TEST(OthersScreen, AMineralOfTheListAsAnItem) {
  Bench bench;
  bench.Start();
  const std::int32_t abelsonite = ItemPosition(Minerals(), 0, 0, 0, u"abelsonite");
  ASSERT_GE(abelsonite, 0);
  // The format, the alternative, the only list, the item mode, then the entry.
  if (LearnsWithScriptedEntry(bench, {0, 0, 0, 1, abelsonite},
                              [&] { bench.screen().GenerateMineralName(); })) {
    // The entry is stored in small letters; the capital comes from title casing.
    EXPECT_EQ(bench.label(), "Mineral: Abelsonite");
  } else {
    EXPECT_TRUE(TitleCased(After(bench.label(), "Mineral: "))) << bench.label();
  }
}

TEST(OthersScreen, PressesOfDifferentButtonsReplaceOneAnother) {
  Bench bench;
  bench.Start();
  bench.screen().GenerateMineralName();
  ASSERT_EQ(bench.label().rfind("Mineral: ", 0), 0u) << bench.label();
  bench.screen().GenerateSimpleColorName();
  EXPECT_TRUE(Entries(Colors(), 0).count(After(bench.label(), "Color: "))) << bench.label();
  EXPECT_EQ(bench.label().find("Mineral"), std::string::npos);
}

TEST(OthersScreen, ButtonsReachTheOperationsByName) {
  Bench bench;
  bench.Start();
  EXPECT_TRUE(bench.screen().Invoke("GenerateMineralName"));
  EXPECT_EQ(bench.label().rfind("Mineral: ", 0), 0u) << bench.label();
  EXPECT_TRUE(bench.screen().Invoke("GenerateComplexColorName"));
  EXPECT_EQ(bench.label().rfind("Color: ", 0), 0u) << bench.label();
}

TEST(OthersScreen, TwoScreensShareALearntList) {
  Bench first, second;
  first.Start();
  second.Start();
  const auto firstRandom = first.Script({}, 31);
  const auto secondRandom = second.Script({}, 32);
  first.screen().GenerateSimpleColorName();
  // The order matters: the first screen has to press before this one so that the list is already
  // learnt. Had this press learnt it, a third integer draw would appear in its log.
  second.screen().GenerateSimpleColorName();
  // The second screen draws the format and the alternative; the colour comes from the object
  // that taught the list.
  EXPECT_EQ(IntDraws(*secondRandom), (Draws{"int<1>", "int<1>"}));
  EXPECT_TRUE(Entries(Colors(), 0).count(After(second.label(), "Color: "))) << second.label();
}

}  // namespace
}  // namespace Wordloom::Sample::Scripts::Testing
