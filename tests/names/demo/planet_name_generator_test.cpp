// The planet screen: made-up planets, Star Trek planets and Star Wars planets.
#include "names/demo/planet_name_generator.h"

#include <gtest/gtest.h>

#include <string>

#include "screen_bench.h"

namespace Wordloom::Sample::Scripts::Testing {
namespace {

using Bench = ScreenBench<PlanetNameGenerator>;
namespace pg = Wordloom::Scripts::PlanetGenerators;

struct Operation {
  const char* name;
  void (PlanetNameGenerator::*press)();
  const char* caption;
  Draws ownDraws;  // the first draws of the press itself
};

// The made-up planet draws its format and then one of three alternatives; the two settings'
// generators their format, their only alternative, their only list and the part's mode.
const Operation kPlanet{
    "planet", &PlanetNameGenerator::GeneratePlanetName, "Planet: ", {"int<1>", "int<3>", "int<1>"}};
const Operation kStarTrek{"startrek",
                          &PlanetNameGenerator::GenerateStarTrekPlanetName,
                          "Star Trek Planet: ",
                          {"int<1>", "int<1>", "int<1>", "int<2>"}};
const Operation kStarWars{"starwars",
                          &PlanetNameGenerator::GenerateStarWarsPlanetName,
                          "Star Wars Planet: ",
                          {"int<1>", "int<1>", "int<1>", "int<2>"}};

class PlanetScreenOperation : public ::testing::TestWithParam<Operation> {};

TEST_P(PlanetScreenOperation, ShowsItsCaptionAndAName) {
  const Operation& op = GetParam();
  Bench bench;
  bench.Start();
  const auto random = bench.Script();
  (bench.screen().*op.press)();
  EXPECT_EQ(FirstIntDraws(*random, op.ownDraws.size()), op.ownDraws);
  const std::string name = After(bench.label(), op.caption);
  EXPECT_FALSE(name.empty()) << bench.label();
  EXPECT_TRUE(name[0] >= 'A' && name[0] <= 'Z') << bench.label();
}

TEST_P(PlanetScreenOperation, APressBeforeTheFirstFrameChangesNothing) {
  Bench bench;
  (bench.screen().*GetParam().press)();
  EXPECT_EQ(bench.label(), kUntouched);
}

TEST_P(PlanetScreenOperation, WithoutALabelTheNameIsStillGenerated) {
  Bench bench(/*withLabel=*/false);
  bench.Start();
  const auto random = bench.Script();
  (bench.screen().*GetParam().press)();
  EXPECT_EQ(FirstIntDraws(*random, GetParam().ownDraws.size()), GetParam().ownDraws);
  EXPECT_EQ(bench.label(), kUntouched);
}

TEST_P(PlanetScreenOperation, AFailureInsideGenerationLeavesTheLabel) {
  Bench bench;
  bench.Start();
  bench.Script({4});
  (bench.screen().*GetParam().press)();
  EXPECT_EQ(bench.label(), kUntouched);
}

INSTANTIATE_TEST_SUITE_P(Operations, PlanetScreenOperation,
                         ::testing::Values(kPlanet, kStarTrek, kStarWars),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(PlanetScreen, StarTrekEntryKeepsItsNumeral) {
  Bench bench;
  bench.Start();
  const std::int32_t acamar =
      ItemPosition(pg::StarTrekPlanetNameGenerator(), 0, 0, 0, u"Acamar III");
  ASSERT_GE(acamar, 0);
  if (LearnsWithScriptedEntry(bench, {0, 0, 0, 1, acamar},
                              [&] { bench.screen().GenerateStarTrekPlanetName(); })) {
    EXPECT_EQ(bench.label(), "Star Trek Planet: Acamar III");
  }
}

TEST(PlanetScreen, StarWarsEntry) {
  Bench bench;
  bench.Start();
  const std::int32_t alderaan =
      ItemPosition(pg::StarWarsPlanetNameGenerator(), 0, 0, 0, u"Alderaan");
  ASSERT_GE(alderaan, 0);
  if (LearnsWithScriptedEntry(bench, {0, 0, 0, 1, alderaan},
                              [&] { bench.screen().GenerateStarWarsPlanetName(); })) {
    EXPECT_EQ(bench.label(), "Star Wars Planet: Alderaan");
  }
}

TEST(PlanetScreen, MadeUpPlanetBehindAPrefixOrBeforeASuffix) {
  const pg::PlanetNameGenerator planets;
  // The third alternative: the prefix, then the word of the chain.
  {
    Bench bench;
    bench.Start();
    const std::int32_t proxima = ItemPosition(planets, 0, 2, 0, u"proxima");
    ASSERT_GE(proxima, 0);
    if (LearnsWithScriptedEntry(bench, {0, 2, 0, proxima, 0},
                                [&] { bench.screen().GeneratePlanetName(); })) {
      EXPECT_EQ(bench.label().rfind("Planet: Proxima ", 0), 0u) << bench.label();
    }
  }
  // The second alternative: the word of the chain, then a one-letter suffix that stays a
  // capital.
  {
    Bench bench;
    bench.Start();
    const std::int32_t a = ItemPosition(planets, 0, 1, 1, u"A");
    ASSERT_GE(a, 0);
    if (LearnsWithScriptedEntry(bench, {0, 1, 0, 0, a},
                                [&] { bench.screen().GeneratePlanetName(); })) {
      const std::string label = bench.label();
      EXPECT_EQ(label.substr(label.size() - 2), " A") << label;
      EXPECT_TRUE(TitleCased(After(label, "Planet: "))) << label;
    }
  }
}

TEST(PlanetScreen, PressesOfDifferentButtonsReplaceOneAnother) {
  Bench bench;
  bench.Start();
  bench.screen().GenerateStarWarsPlanetName();
  ASSERT_EQ(bench.label().rfind("Star Wars Planet: ", 0), 0u) << bench.label();
  bench.screen().GeneratePlanetName();
  EXPECT_EQ(bench.label().rfind("Planet: ", 0), 0u) << bench.label();
  EXPECT_EQ(bench.label().find("Star Wars"), std::string::npos);
}

TEST(PlanetScreen, TwoScreensShareALearntChain) {
  // Only this test asks for a Star Wars planet made up by the chain.
  Bench first, second;
  first.Start();
  second.Start();
  const auto firstRandom = first.Script({0, 0, 0, 0}, 41);
  first.screen().GenerateStarWarsPlanetName();
  const auto secondRandom = second.Script({0, 0, 0, 0}, 42);
  second.screen().GenerateStarWarsPlanetName();
  // Both pressed for the chain (mode 0): the second screen's object draws no letter.
  EXPECT_EQ(IntDraws(*secondRandom), (Draws{"int<1>", "int<1>", "int<1>", "int<2>"}));
  EXPECT_EQ(RealDraws(*secondRandom), 0u);
  EXPECT_TRUE(TitleCased(After(second.label(), "Star Wars Planet: "))) << second.label();
}

}  // namespace
}  // namespace Wordloom::Sample::Scripts::Testing
