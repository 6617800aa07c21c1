// The person-name screen: forenames by origin, and full names by origin and gender.
#include "names/demo/modern_name_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "screen_bench.h"

namespace Wordloom::Sample::Scripts::Testing {
namespace {

using Bench = ScreenBench<ModernNameGenerator>;
// Both complex lists hold one name, so these labels hold whatever the random draws: a chain
// learnt from one name gives it back, the two-letter surname fails the length test ten times
// and the tenth attempt is itself, and title casing makes a chain draw and an item draw alike.
struct ComplexCase {
  const char* info;
  const char* label;
};

class PersonScreenComplexName : public ::testing::TestWithParam<ComplexCase> {};

TEST_P(PersonScreenComplexName, ShowsTheOnlyNameBehindGenderAndOrigin) {
  Bench bench;
  bench.Start();
  for (int press = 0; press < 20; ++press) {
    bench.screen().GenerateComplexName(Wordloom::Scripts::FromUtf8(GetParam().info));
    ASSERT_EQ(bench.label(), GetParam().label) << "press " << press;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Labels, PersonScreenComplexName,
    ::testing::Values(ComplexCase{"Vietnamese.Male", "Male Vietnamese: Bảo An Ân"},
                      ComplexCase{"Vietnamese.Female", "Female Vietnamese: Diệu Ái Ân"},
                      // The caption names the origin passed; the name comes from the only list.
                      ComplexCase{"Japanese.Male", "Male Japanese: Bảo An Ân"},
                      ComplexCase{".Male", "Male : Bảo An Ân"},
                      ComplexCase{"Vietnamese .Male", "Male Vietnamese : Bảo An Ân"},
                      // Pieces after the second play no part.
                      ComplexCase{"a.Male.x", "Male a: Bảo An Ân"},
                      ComplexCase{"Vietnamese.Female.", "Female Vietnamese: Diệu Ái Ân"}));

// An info without a point, or whose second piece is not exactly a format's name.
class PersonScreenRefusedInfo : public ::testing::TestWithParam<const char*> {};

TEST_P(PersonScreenRefusedInfo, LeavesTheLabelAndDrawsNothing) {
  Bench bench;
  bench.Start();
  const auto random = bench.Script();
  bench.screen().GenerateComplexName(Wordloom::Scripts::FromUtf8(GetParam()));
  EXPECT_EQ(bench.label(), kUntouched);
  EXPECT_TRUE(random->Log().empty());
}

INSTANTIATE_TEST_SUITE_P(Infos, PersonScreenRefusedInfo,
                         ::testing::Values("Vietnamese", "Vietnamese.", "Vietnamese.male",
                                           "Vietnamese.MALE", "Vietnamese.Male ", "", ".", "..Male",
                                           "Male", "Vietnamese,Male"));

TEST(PersonScreen, ComplexNameWithoutInfoChangesNothing) {
  Bench bench;
  bench.Start();
  const auto random = bench.Script();
  bench.screen().GenerateComplexName(std::nullopt);
  EXPECT_EQ(bench.label(), kUntouched);
  EXPECT_TRUE(random->Log().empty());
}

TEST(PersonScreen, ComplexNamePassesItsFormatAndTheOriginAsType) {
  // The format is the one named, so the first draw is its alternative's (a format draw would
  // be below 2). "Vietnamese" is the lists' key: no list is drawn, and the next draw is the
  // surname's mode. (A generator learnt during the press may draw from the same object after
  // these, so only the first draws are told.)
  {
    Bench bench;
    bench.Start();
    const auto random = bench.Script();
    bench.screen().GenerateComplexName(u"Vietnamese.Male");
    const Draws ints = IntDraws(*random);
    ASSERT_GE(ints.size(), 2u);
    EXPECT_EQ(Draws(ints.begin(), ints.begin() + 2), (Draws{"int<1>", "int<2>"}));
  }
  // Any other origin falls back to a list drawn at random, before the forename's mode.
  {
    Bench bench;
    bench.Start();
    const auto random = bench.Script();
    bench.screen().GenerateComplexName(u"vietnamese.Female");
    const Draws ints = IntDraws(*random);
    ASSERT_GE(ints.size(), 3u);
    EXPECT_EQ(Draws(ints.begin(), ints.begin() + 3), (Draws{"int<1>", "int<1>", "int<2>"}));
    EXPECT_EQ(bench.label(), "Female vietnamese: Diệu Ái Ân");
  }
}

TEST(PersonScreen, RefusedPressesSpendNoDrawBetweenGoodOnes) {
  Bench bench;
  bench.Start();
  const auto random = bench.Script();
  bench.screen().GenerateComplexName(u"Vietnamese.Male");
  const std::size_t afterFirst = random->Log().size();
  for (const char16_t* refused : {u"Vietnamese", u"Vietnamese.", u"Vietnamese.male"})
    bench.screen().GenerateComplexName(refused);
  EXPECT_EQ(random->Log().size(), afterFirst);
  EXPECT_EQ(bench.label(), "Male Vietnamese: Bảo An Ân");
  bench.screen().GenerateComplexName(u"Vietnamese.Female");
  EXPECT_EQ(bench.label(), "Female Vietnamese: Diệu Ái Ân");
}

TEST(PersonScreen, ForenameOfAnOriginWithAList) {
  Bench bench;
  bench.Start();
  const auto random = bench.Script();
  bench.screen().GenerateName(u"Japanese");
  // The format and its alternative; the list is the one named, so none is drawn.
  EXPECT_EQ(IntDraws(*random), (Draws{"int<1>", "int<1>"}));
  const std::string name = After(bench.label(), "Japanese: ");
  EXPECT_TRUE(TitleCased(name)) << bench.label();
  EXPECT_GE(name.size(), 3u);
}

// No list of the simple generator has these keys, exactly: one of the twelve is drawn, and the
// caption is the text as passed.
class PersonScreenForenameFallback : public ::testing::TestWithParam<const char*> {};

TEST_P(PersonScreenForenameFallback, DrawsAListAndShowsTheTypeAsPassed) {
  Bench bench;
  bench.Start();
  const auto random = bench.Script();
  bench.screen().GenerateName(Wordloom::Scripts::FromUtf8(GetParam()));
  EXPECT_EQ(IntDraws(*random), (Draws{"int<1>", "int<1>", "int<12>"}));
  const std::string name = After(bench.label(), std::string(GetParam()) + ": ");
  EXPECT_TRUE(TitleCased(name)) << bench.label();
}

INSTANTIATE_TEST_SUITE_P(Types, PersonScreenForenameFallback,
                         ::testing::Values("Chinese", "japanese", "Japanese ", "", "Vietnamese"));

TEST(PersonScreen, ForenameWithoutTypeHasAnEmptyCaption) {
  Bench bench;
  bench.Start();
  bench.screen().GenerateName(std::nullopt);
  EXPECT_TRUE(TitleCased(After(bench.label(), ": "))) << bench.label();
}

TEST(PersonScreen, PressesReplaceOneAnother) {
  Bench bench;
  bench.Start();
  bench.screen().GenerateName(u"Irish");
  ASSERT_EQ(bench.label().rfind("Irish: ", 0), 0u) << bench.label();
  bench.screen().GenerateComplexName(u"Vietnamese.Female");
  EXPECT_EQ(bench.label(), "Female Vietnamese: Diệu Ái Ân");
  bench.screen().GenerateName(u"Dutch");
  EXPECT_EQ(bench.label().rfind("Dutch: ", 0), 0u) << bench.label();
  EXPECT_EQ(bench.label().find("Irish"), std::string::npos);
}

TEST(PersonScreen, APressBeforeTheFirstFrameChangesNothing) {
  Bench bench;
  ASSERT_FALSE(bench.random());
  bench.screen().GenerateName(u"Irish");
  bench.screen().GenerateComplexName(u"Vietnamese.Male");
  EXPECT_EQ(bench.label(), kUntouched);
  bench.Start();
  ASSERT_TRUE(bench.random());
  bench.screen().GenerateComplexName(u"Vietnamese.Male");
  EXPECT_EQ(bench.label(), "Male Vietnamese: Bảo An Ân");
}

TEST(PersonScreen, WithoutALabelTheNameIsStillGenerated) {
  Bench bench(/*withLabel=*/false);
  bench.Start();
  const auto random = bench.Script();
  bench.screen().GenerateName(u"Italian");
  EXPECT_EQ(IntDraws(*random), (Draws{"int<1>", "int<1>"}));
  bench.screen().GenerateComplexName(u"Vietnamese.Male");
  EXPECT_GT(IntDraws(*random).size(), 2u);
  EXPECT_EQ(bench.label(), kUntouched);
}

TEST(PersonScreen, AFailureInsideGenerationLeavesTheLabel) {
  Bench bench;
  bench.Start();
  bench.screen().GenerateComplexName(u"Vietnamese.Male");
  // An answer outside the range asked for makes generation throw.
  bench.Script({5});
  bench.screen().GenerateComplexName(u"Vietnamese.Female");
  EXPECT_EQ(bench.label(), "Male Vietnamese: Bảo An Ân");
}

TEST(PersonScreen, ButtonsReachTheOperationsByName) {
  Bench bench;
  bench.Start();
  auto& screen = bench.screen();
  EXPECT_TRUE(screen.Invoke("GenerateComplexName", std::string("Vietnamese.Female")));
  EXPECT_EQ(bench.label(), "Female Vietnamese: Diệu Ái Ân");
  EXPECT_TRUE(screen.Invoke("GenerateName", std::string("Swedish")));
  EXPECT_EQ(bench.label().rfind("Swedish: ", 0), 0u) << bench.label();
  // A binding without an argument passes none.
  EXPECT_TRUE(screen.Invoke("GenerateName"));
  EXPECT_EQ(bench.label().rfind(": ", 0), 0u) << bench.label();
  // A number is a fault of the scene: logged, and the label stays.
  const std::string before = bench.label();
  EXPECT_TRUE(screen.Invoke("GenerateComplexName", 3));
  EXPECT_EQ(bench.label(), before);
}

TEST(PersonScreen, TwoScreensShareALearntForename) {
  // No other test of this program asks for Icelandic forenames, so the first screen's press
  // teaches that list (when each test runs in a process of its own, as ctest runs them).
  Bench first, second;
  first.Start();
  second.Start();
  const auto firstRandom = first.Script({}, 11);
  const auto secondRandom = second.Script({}, 12);
  first.screen().GenerateName(u"Icelandic");
  const std::size_t lettersOfFirst = RealDraws(*firstRandom);
  second.screen().GenerateName(u"Icelandic");
  // The second screen draws the format and the alternative itself, and the letters of its
  // name from the object that taught the list.
  EXPECT_EQ(IntDraws(*secondRandom), (Draws{"int<1>", "int<1>"}));
  EXPECT_EQ(RealDraws(*secondRandom), 0u);
  if (lettersOfFirst > 0) {
    EXPECT_GT(RealDraws(*firstRandom), lettersOfFirst);
  }
  EXPECT_TRUE(TitleCased(After(second.label(), "Icelandic: "))) << second.label();
}

}  // namespace
}  // namespace Wordloom::Sample::Scripts::Testing
