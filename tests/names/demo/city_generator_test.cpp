// The city screen: a city name of the origin that each button passes.
#include "names/demo/city_generator.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "names/engine/name_formatter.h"
#include "screen_bench.h"

namespace Wordloom::Sample::Scripts::Testing {
namespace {

using Bench = ScreenBench<CityGenerator>;
using Corpus = Wordloom::Scripts::CityNameGenerators::CityNameGenerator;

// The descriptive first words, title-cased as the label shows them.
std::set<std::string> DescriptiveWords() {
  const Corpus corpus;
  std::set<std::string> out;
  for (const auto& w :
       corpus.DefinitionFormats()[1]->Formats()[0].Item2()[0]->Source().EntryAt(0).second)
    out.insert(U8(Wordloom::Scripts::NameFormatter::ToTitleCase(w)));
  return out;
}

struct TypeCase {
  std::optional<std::u16string> type;
  bool ownList;  // the city part has a list under exactly this key
};

class CityScreenType : public ::testing::TestWithParam<TypeCase> {};

TEST_P(CityScreenType, ShowsTheTypeAsPassedAndACityName) {
  const TypeCase& c = GetParam();
  Bench bench;
  bench.Start();
  // The format "Name": the city name alone.
  const auto random = bench.Script({0, 0});
  bench.screen().GenerateName(c.type);
  const Draws own = c.ownList ? Draws{"int<2>", "int<1>"} : Draws{"int<2>", "int<1>", "int<10>"};
  EXPECT_EQ(IntDraws(*random), own);
  const std::string caption = (c.type ? U8(*c.type) : std::string()) + ": ";
  const std::string name = After(bench.label(), caption);
  EXPECT_TRUE(TitleCased(name)) << bench.label();
}

INSTANTIATE_TEST_SUITE_P(Types, CityScreenType,
                         ::testing::Values(TypeCase{u"German", true}, TypeCase{u"Worldwide", true},
                                           TypeCase{u"Japanese", true}, TypeCase{u"French", false},
                                           TypeCase{u"german", false}, TypeCase{u"German ", false},
                                           TypeCase{u"", false}, TypeCase{std::nullopt, false}),
                         [](const auto& p) {
                           if (!p.param.type) return std::string("none");
                           std::string n;
                           for (char16_t ch : *p.param.type)
                             n += (ch < 128 && std::isalnum(static_cast<unsigned char>(ch)))
                                      ? static_cast<char>(ch)
                                      : '_';
                           return n.empty() ? std::string("empty") : n + std::to_string(p.index);
                         });

TEST(CityScreen, NewOldNamePutsTheDescriptiveWordFirst) {
  Bench bench;
  bench.Start();
  // The format "New/Old Name"; "Worldwide" is the key of both parts' lists, so no list is
  // drawn by either.
  const auto random = bench.Script({1, 0});
  bench.screen().GenerateName(u"Worldwide");
  EXPECT_EQ(FirstIntDraws(*random, 2), (Draws{"int<2>", "int<1>"}));
  for (const std::string& d : IntDraws(*random)) EXPECT_NE(d, "int<10>");
  const std::string name = After(bench.label(), "Worldwide: ");
  const auto blank = name.find(' ');
  ASSERT_NE(blank, std::string::npos) << bench.label();
  EXPECT_TRUE(DescriptiveWords().count(name.substr(0, blank))) << bench.label();
  EXPECT_TRUE(TitleCased(name)) << bench.label();
}

TEST(CityScreen, PressesReplaceOneAnother) {
  Bench bench;
  bench.Start();
  bench.screen().GenerateName(u"Dutch");
  ASSERT_EQ(bench.label().rfind("Dutch: ", 0), 0u) << bench.label();
  bench.screen().GenerateName(u"Russian");
  EXPECT_EQ(bench.label().rfind("Russian: ", 0), 0u) << bench.label();
  EXPECT_EQ(bench.label().find("Dutch"), std::string::npos);
}

TEST(CityScreen, APressBeforeTheFirstFrameChangesNothing) {
  Bench bench;
  bench.screen().GenerateName(u"German");
  bench.screen().GenerateName(std::nullopt);
  EXPECT_EQ(bench.label(), kUntouched);
  EXPECT_FALSE(bench.random());
}

TEST(CityScreen, WithoutALabelTheNameIsStillGenerated) {
  Bench bench(/*withLabel=*/false);
  bench.Start();
  const auto random = bench.Script({0, 0});
  bench.screen().GenerateName(u"Italian");
  // A name that holds a blocked word is drawn again (see below), so only the first name's
  // draws are fixed.
  EXPECT_EQ(FirstIntDraws(*random, 2), (Draws{"int<2>", "int<1>"}));
  EXPECT_EQ(bench.label(), kUntouched);
}

TEST(CityScreen, ANameThatHoldsABlockedWordIsDrawnAgain) {
  Bench bench;
  bench.Start();
  const auto random = bench.Script({0, 0});
  // The chain learns the Italian towns from the press's own draws and makes "Porno" first.
  bench.screen().GenerateName(u"Italian");
  if (RealDraws(*random) == 0) GTEST_SKIP() << "an earlier test in this process taught the chain";
  EXPECT_EQ(IntDraws(*random), (Draws{"int<2>", "int<1>", "int<2>", "int<1>"}));
  EXPECT_EQ(bench.label(), "Italian: Flortivoncola");
}

TEST(CityScreen, AFailureInsideGenerationLeavesTheLabel) {
  Bench bench;
  bench.Start();
  bench.screen().GenerateName(u"English");
  const std::string before = bench.label();
  bench.Script({2});  // no format has that position
  bench.screen().GenerateName(u"English");
  EXPECT_EQ(bench.label(), before);
}

TEST(CityScreen, ButtonsReachTheOperationByName) {
  Bench bench;
  bench.Start();
  EXPECT_TRUE(bench.screen().Invoke("GenerateName", std::string("American")));
  EXPECT_EQ(bench.label().rfind("American: ", 0), 0u) << bench.label();
}

TEST(CityScreen, TwoScreensShareALearntList) {
  // Only this test asks for Swiss cities.
  Bench first, second;
  first.Start();
  second.Start();
  const auto firstRandom = first.Script({0, 0}, 51);
  first.screen().GenerateName(u"Swiss");
  const auto secondRandom = second.Script({0, 0}, 52);
  second.screen().GenerateName(u"Swiss");
  EXPECT_EQ(IntDraws(*secondRandom), (Draws{"int<2>", "int<1>"}));
  EXPECT_EQ(RealDraws(*secondRandom), 0u);
  EXPECT_TRUE(TitleCased(After(second.label(), "Swiss: "))) << second.label();
}

}  // namespace
}  // namespace Wordloom::Sample::Scripts::Testing
