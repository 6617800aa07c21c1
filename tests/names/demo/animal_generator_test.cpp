// The animal screen: a name of the format that each button names.
#include "names/demo/animal_generator.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "names/engine/name_formatter.h"
#include "screen_bench.h"

namespace Wordloom::Sample::Scripts::Testing {
namespace {

using Bench = ScreenBench<AnimalGenerator>;
using Corpus = Wordloom::Scripts::ComonGenerators::AnimalGenerator;

// Every title-cased entry of a format's list.
std::set<std::string> Shown(std::size_t format) {
  const Corpus corpus;
  std::set<std::string> out;
  for (const auto& w :
       corpus.DefinitionFormats()[format]->Formats()[0].Item2()[0]->Source().EntryAt(0).second)
    out.insert(U8(Wordloom::Scripts::NameFormatter::ToTitleCase(w)));
  return out;
}

struct FormatCase {
  const char16_t* format;
  std::size_t position;
  bool whole;  // an entry of the list, or a word of the chain
};

class AnimalScreenFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(AnimalScreenFormat, ShowsANameOfTheFormatBehindItsName) {
  const FormatCase& c = GetParam();
  Bench bench;
  bench.Start();
  const auto random = bench.Script();
  bench.screen().GenerateName(c.format);
  // The format is the one named, so no format is drawn: the alternative comes first, then the
  // part's only list.
  EXPECT_EQ(FirstIntDraws(*random, 2), (Draws{"int<1>", "int<1>"}));
  const std::string name = After(bench.label(), U8(c.format) + ": ");
  if (c.whole) {
    EXPECT_TRUE(Shown(c.position).count(name)) << bench.label();
  } else {
    EXPECT_TRUE(TitleCased(name)) << bench.label();
    EXPECT_EQ(name.find(' '), std::string::npos) << bench.label();
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, AnimalScreenFormat,
                         ::testing::Values(FormatCase{u"Animal", 0, true},
                                           FormatCase{u"Fish", 1, true},
                                           FormatCase{u"Bird", 3, true},
                                           FormatCase{u"Dinosaurus", 4, false}));

TEST(AnimalScreen, AlligatorGarDrawnShowsTitleCased) {
  Bench bench;
  bench.Start();
  const std::int32_t gar = ItemPosition(Corpus(), 1, 0, 0, u"alligator gar");
  ASSERT_GE(gar, 0);
  if (LearnsWithScriptedEntry(bench, {0, 0, gar}, [&] { bench.screen().GenerateName(u"Fish"); })) {
    EXPECT_EQ(bench.label(), "Fish: Alligator Gar");
  } else {
    EXPECT_TRUE(Shown(1).count(After(bench.label(), "Fish: "))) << bench.label();
  }
}

// Only the exact name of a format is one.
class AnimalScreenRefused : public ::testing::TestWithParam<std::optional<std::u16string>> {};

TEST_P(AnimalScreenRefused, LeavesTheLabelAndDrawsNothing) {
  Bench bench;
  bench.Start();
  const auto random = bench.Script();
  bench.screen().GenerateName(GetParam());
  EXPECT_EQ(bench.label(), kUntouched);
  EXPECT_TRUE(random->Log().empty());
  // The next good press is served as if the refused one had not been.
  bench.screen().GenerateName(u"Bird");
  EXPECT_EQ(FirstIntDraws(*random, 2), (Draws{"int<1>", "int<1>"}));
}

INSTANTIATE_TEST_SUITE_P(Arguments, AnimalScreenRefused,
                         ::testing::Values(u"fish", u"FISH", u"Fish ", u" Fish", u"", u"Dinosaur",
                                           u"Animals", std::nullopt));

TEST(AnimalScreen, PressesReplaceOneAnother) {
  Bench bench;
  bench.Start();
  bench.screen().GenerateName(u"Animal");
  ASSERT_TRUE(Shown(0).count(After(bench.label(), "Animal: "))) << bench.label();
  bench.screen().GenerateName(u"Dinosaurus");
  EXPECT_TRUE(TitleCased(After(bench.label(), "Dinosaurus: "))) << bench.label();
}

TEST(AnimalScreen, APressBeforeTheFirstFrameChangesNothing) {
  Bench bench;
  for (const char16_t* format : {u"Animal", u"Fish", u"Dinosaurus", u"fish"})
    bench.screen().GenerateName(format);
  EXPECT_EQ(bench.label(), kUntouched);
  EXPECT_FALSE(bench.random());
}

TEST(AnimalScreen, WithoutALabelTheNameIsStillGenerated) {
  Bench bench(/*withLabel=*/false);
  bench.Start();
  const auto random = bench.Script();
  bench.screen().GenerateName(u"Fish");
  EXPECT_EQ(FirstIntDraws(*random, 2), (Draws{"int<1>", "int<1>"}));
  EXPECT_EQ(bench.label(), kUntouched);
}

TEST(AnimalScreen, AFailureInsideGenerationLeavesTheLabel) {
  Bench bench;
  bench.Start();
  bench.screen().GenerateName(u"Fish");
  const std::string before = bench.label();
  bench.Script({7});  // no alternative has that position
  bench.screen().GenerateName(u"Animal");
  EXPECT_EQ(bench.label(), before);
}

TEST(AnimalScreen, TwoScreensShareALearntList) {
  // Only this test asks for snakes.
  Bench first, second;
  first.Start();
  second.Start();
  const auto firstRandom = first.Script({}, 21);
  const auto secondRandom = second.Script({}, 22);
  first.screen().GenerateName(u"Snake");
  const std::size_t firstDraws = IntDraws(*firstRandom).size();
  second.screen().GenerateName(u"Snake");
  // The second screen draws the alternative and the list; the snake itself comes from the
  // object that taught the list.
  EXPECT_EQ(IntDraws(*secondRandom), (Draws{"int<1>", "int<1>"}));
  if (firstDraws == 3) {
    EXPECT_EQ(IntDraws(*firstRandom).size(), 4u);
  }
  EXPECT_TRUE(Shown(2).count(After(second.label(), "Snake: "))) << second.label();
}

}  // namespace
}  // namespace Wordloom::Sample::Scripts::Testing
