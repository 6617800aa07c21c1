#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "names/engine/detail/lower_case.h"
#include "names/engine/item_generator_builder.h"
#include "names/engine/markov_generator_builder.h"
#include "names/engine/text.h"
#include "scripted_random.h"

namespace Wordloom::Scripts::Generators {
namespace {

using detail::ToLowerInvariant;
using Testing::Repeat;
using Testing::ScriptedRandom;
using Words = std::vector<std::u16string>;

std::shared_ptr<ScriptedRandom> Doubles(std::vector<double> doubles) {
  return std::make_shared<ScriptedRandom>(std::vector<std::int32_t>{}, std::move(doubles));
}

// --- Markov chain -------------------------------------------------------------------------

TEST(NamesMarkov, WalkTakesOneScriptedDrawPerStep) {
  // banana, k = 2: "ba" starts; ba -> n; an -> a (twice); na -> n or the end, half each.
  struct Case {
    std::vector<double> draws;
    std::u16string word;
  };
  const Case cases[] = {
      {{0.1, 0.1, 0.1, 0.7}, u"bana"},
      {{0.1, 0.1, 0.1, 0.5, 0.1, 0.9}, u"banana"},  // 0.5 - 0.5 reaches 0: still the first
      {{0.1, 0.1, 0.1, 0.2, 0.1, 0.3, 0.1, 0.99}, u"bananana"},
  };
  for (const Case& c : cases) {
    auto random = Doubles(c.draws);
    MarkovGeneratorBuilder builder(2, random, Words{u"banana"});
    EXPECT_EQ(builder.ToGenerator()->Generate(), c.word);
    EXPECT_EQ(random->Log(), Repeat("double", c.draws.size())) << "every scripted draw used";
  }
}

TEST(NamesMarkov, LettersAreLearntLowerCasedAndWordsComeOutLowerCase) {
  for (const std::u16string taught : {u"anna", u"Anna", u"ANNA"}) {
    auto random = Doubles({0.9, 0.9, 0.9, 0.9});
    MarkovGeneratorBuilder builder(2, random);
    builder.Teach(taught);
    EXPECT_EQ(builder.ToGenerator()->Generate(), u"anna");
    EXPECT_EQ(random->DoubleCount(), 4u);  // start, then n, a and the end
  }
  // Merged, Abc and abd share the start ab, which goes on to c or d, half each: 0.9 takes d.
  // Kept apart, Ab and ab would each have one successor.
  auto random = Doubles({0.1, 0.9, 0.5});
  MarkovGeneratorBuilder builder(2, random, Words{u"Abc", u"abd"});
  EXPECT_EQ(builder.ToGenerator()->Generate(), u"abd");
  EXPECT_EQ(random->DoubleCount(), 3u);
}

TEST(NamesMarkov, WeightsFollowCountsAndFirstAdditionOrder) {
  // Words no longer than k are whole starting strings: cd weighs 1/3, ab (taught twice) 2/3,
  // cd first. Each walk takes the start draw and the draw of the end.
  struct Case {
    double start;
    std::u16string word;
  };
  const Case cases[] = {
      {0.0, u"cd"}, {0.3, u"cd"}, {0.3333333, u"cd"}, {0.34, u"ab"}, {0.999, u"ab"}};
  for (const Case& c : cases) {
    auto random = Doubles({c.start, 0.5});
    MarkovGeneratorBuilder builder(2, random, Words{u"cd", u"ab", u"ab"});
    EXPECT_EQ(builder.ToGenerator()->Generate(), c.word) << c.start;
    EXPECT_EQ(random->DoubleCount(), 2u);
  }
}

TEST(NamesMarkov, DrawPastAllSinglePrecisionWeightsTakesTheLastEntry) {
  // Twenty-five starts of weight 1/25 in single precision sum to just below 1.
  Words letters;
  for (char16_t c = u'a'; c < u'a' + 25; ++c) letters.push_back(std::u16string(1, c));
  auto random = Doubles({0.99999999});
  MarkovGeneratorBuilder builder(2, random, letters);
  EXPECT_EQ(builder.ToGenerator()->Generate(), u"y");
  // A one-letter start is shorter than k: the walk ends without another draw.
  EXPECT_EQ(random->DoubleCount(), 1u);
}

TEST(NamesMarkov, ShortWordsAndSharedKeys) {
  // "ab" is a whole starting string and its own key; inside "abc" the same key is followed
  // by c, so ab's successors are the end (first) and c.
  struct Case {
    std::vector<double> draws;
    std::u16string word;
  };
  const Case cases[] = {{{0.2, 0.3}, u"ab"}, {{0.2, 0.7, 0.5}, u"abc"}};
  for (const Case& c : cases) {
    auto random = Doubles(c.draws);
    MarkovGeneratorBuilder builder(2, random, Words{u"ab", u"abc"});
    EXPECT_EQ(builder.ToGenerator()->Generate(), c.word);
    EXPECT_EQ(random->DoubleCount(), c.draws.size());
  }
  // An empty example is the empty starting string.
  auto random = Doubles({0.5});
  MarkovGeneratorBuilder empty(2, random, Words{u""});
  EXPECT_EQ(empty.ToGenerator()->Generate(), u"");
}

TEST(NamesMarkov, OrderZeroDrawsEveryLetterFromOneSharedContext) {
  // k = 0: the start is always the empty text; a, b and the end share one table, 1/3 each.
  struct Case {
    std::vector<double> draws;
    std::u16string word;
  };
  const Case cases[] = {
      {{0.5, 0.1, 0.5, 0.9}, u"ab"}, {{0.5, 0.5, 0.5, 0.1, 0.9}, u"bba"}, {{0.5, 0.99}, u""}};
  for (const Case& c : cases) {
    auto random = Doubles(c.draws);
    MarkovGeneratorBuilder builder(0, random, Words{u"ab"});
    EXPECT_EQ(builder.ToGenerator()->Generate(), c.word);
    EXPECT_EQ(random->DoubleCount(), c.draws.size());
  }
}

TEST(NamesMarkov, WordWithDistinctWindowsIsReproducedWithPunctuationAndAccents) {
  // One start draw and one draw per window: n - k + 2 draws for a word longer than k.
  const std::u16string words[] = {u"aad", u"O'Neil", u"B\u1EA3o An", u"jean-luc"};
  for (const auto& word : words) {
    auto random = std::make_shared<ScriptedRandom>(
        std::vector<std::int32_t>{}, std::vector<double>{}, std::make_shared<Random>(7));
    MarkovGeneratorBuilder builder(2, random, Words{word});
    auto generator = builder.ToGenerator();
    for (int i = 0; i < 5; ++i) {
      random->ClearLog();
      EXPECT_EQ(generator->Generate(), ToLowerInvariant(word));
      EXPECT_EQ(random->DoubleCount(), word.size());
    }
  }
  // With k = 3, "abcdef" has four windows: five draws.
  auto random = std::make_shared<ScriptedRandom>(std::vector<std::int32_t>{}, std::vector<double>{},
                                                 std::make_shared<Random>(7));
  MarkovGeneratorBuilder builder(3, random, Words{u"abcdef"});
  EXPECT_EQ(builder.ToGenerator()->Generate(), u"abcdef");
  EXPECT_EQ(random->DoubleCount(), 5u);
}

TEST(NamesMarkov, GeneratorIsASnapshotOfTheCounts) {
  auto random = Doubles({0.9, 0.5, 0.9, 0.5});
  MarkovGeneratorBuilder builder(2, random, Words{u"ab"});
  auto before = builder.ToGenerator();
  builder.Teach(u"cd");
  auto after = builder.ToGenerator();
  EXPECT_EQ(before->Generate(), u"ab");
  EXPECT_EQ(after->Generate(), u"cd");
}

TEST(NamesMarkov, MisuseIsAClearError) {
  EXPECT_THROW(MarkovGeneratorBuilder(-1), std::invalid_argument);
  MarkovGeneratorBuilder untaught(2, std::make_shared<Random>(1));
  EXPECT_THROW(untaught.ToGenerator()->Generate(), std::logic_error);
  // Without an object of its own the builder makes one.
  MarkovGeneratorBuilder own(2, nullptr, Words{u"abc"});
  EXPECT_EQ(own.ToGenerator()->Generate(), u"abc");
}

// --- Items -----------------------------------------------------------------------------------

TEST(NamesItem, DistinctEntriesInFirstAdditionOrderExactlyAsSpelled) {
  auto random = std::make_shared<ScriptedRandom>(std::vector<std::int32_t>{0, 1, 2, 3, 4, 5});
  ItemGeneratorBuilder builder(random, Words{u"Abd", u"abd", u" x ", u"Abd"});
  builder.Teach(u"q");
  builder.Teach(u"abd");
  builder.Teach(Words{u"Mc-Neil's", u"q"});
  auto generator = builder.ToGenerator();
  const Words expected = {u"Abd", u"abd", u" x ", u"q", u"Mc-Neil's"};
  for (const auto& entry : expected) EXPECT_EQ(generator->Generate(), entry);
  EXPECT_EQ(random->Log(), Repeat("int<5>", 5));
}

TEST(NamesItem, OneEntryStillTakesOneDrawAndSnapshotsStayAsMade) {
  auto random = std::make_shared<ScriptedRandom>(std::vector<std::int32_t>{0, 0, 1});
  ItemGeneratorBuilder builder(random, Words{u"aad"});
  auto one = builder.ToGenerator();
  builder.Teach(u"bob");
  auto two = builder.ToGenerator();
  EXPECT_EQ(one->Generate(), u"aad");
  EXPECT_EQ(one->Generate(), u"aad");
  EXPECT_EQ(two->Generate(), u"bob");
  EXPECT_EQ(random->Log(), (std::vector<std::string>{"int<1>", "int<1>", "int<2>"}));
}

TEST(NamesItem, EmptySetOrAnOutOfRangeAnswerIsAClearError) {
  ItemGeneratorBuilder empty(std::make_shared<Random>(1));
  EXPECT_THROW(empty.ToGenerator()->Generate(), std::out_of_range);
  // A faulty object answering outside [0, n) is caught, not used as an index.
  auto faulty = std::make_shared<ScriptedRandom>(std::vector<std::int32_t>{2, -1});
  ItemGeneratorBuilder builder(faulty, Words{u"a", u"b"});
  auto generator = builder.ToGenerator();
  EXPECT_THROW(generator->Generate(), std::out_of_range);
  EXPECT_THROW(generator->Generate(), std::out_of_range);
}

}  // namespace
}  // namespace Wordloom::Scripts::Generators
