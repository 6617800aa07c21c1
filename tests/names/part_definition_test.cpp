#include "names/engine/part_definition.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "scripted_random.h"

namespace Wordloom::Scripts {
namespace {

using Testing::Repeat;
using Testing::ScriptedRandom;
using Log = std::vector<std::string>;

std::shared_ptr<ScriptedRandom> Ints(std::vector<std::int32_t> ints) {
  return std::make_shared<ScriptedRandom>(std::move(ints));
}
// Scripted integers; reals come from a seeded generator.
std::shared_ptr<ScriptedRandom> IntsThenSeeded(std::vector<std::int32_t> ints) {
  return std::make_shared<ScriptedRandom>(std::move(ints), std::vector<double>{},
                                          std::make_shared<Random>(11));
}

PartDefinition::SourceMap MaleFemale() {
  return {{u"Male", {u"abe", u"bob"}}, {u"Female", {u"eve", u"eva"}}};
}

TEST(NamesPartDefinition, TypeSelectsItsListOnlyOnAnExactMatch) {
  struct Case {
    std::optional<std::u16string_view> type;
    std::vector<std::int32_t> script;
    std::u16string word;
    Log draws;
  };
  const Case cases[] = {
      {u"Male", {1}, u"bob", {"int<2>"}},
      {u"Female", {0}, u"eve", {"int<2>"}},
      {std::nullopt, {1, 1}, u"eva", {"int<2>", "int<2>"}},
      {u"male", {0, 0}, u"abe", {"int<2>", "int<2>"}},     // case-sensitive
      {u"Swedish", {1, 0}, u"eve", {"int<2>", "int<2>"}},  // no such list
      {u"", {0, 1}, u"bob", {"int<2>", "int<2>"}},
  };
  for (const Case& c : cases) {
    PartDefinition part(MaleFemale(), Mode::Item);
    auto random = Ints(c.script);
    EXPECT_EQ(part.GeneratePart(random, c.type), c.word);
    EXPECT_EQ(random->Log(), c.draws);
  }
}

TEST(NamesPartDefinition, CachedGeneratorKeepsDrawingFromTheObjectThatBuiltIt) {
  PartDefinition part(MaleFemale(), Mode::Item);
  auto a = Ints({1, 0});
  // "Swedish" has no list: Female is drawn, and its generator is learnt with A.
  EXPECT_EQ(part.GeneratePart(a, u"Swedish"), u"eve");
  EXPECT_EQ(a->Log(), (Log{"int<2>", "int<2>"}));

  // B asks for Female: the generator cached under the drawn key serves, drawing from A.
  auto b = Ints({});
  a->PushInts({1});
  EXPECT_EQ(part.GeneratePart(b, u"Female"), u"eva");
  EXPECT_TRUE(b->Log().empty());
  EXPECT_EQ(a->Log().size(), 3u);

  // Male was never learnt: B builds it and keeps it.
  b->PushInts({0, 1});
  EXPECT_EQ(part.GeneratePart(b, u"Male"), u"abe");
  EXPECT_EQ(part.GeneratePart(a, u"Male"), u"bob");
  EXPECT_EQ(b->Log(), (Log{"int<2>", "int<2>"}));
  EXPECT_EQ(a->Log().size(), 3u);
}

TEST(NamesPartDefinition, MarkovOrItemDrawsItsModeAfterTheListAndCachesBothModes) {
  PartDefinition part({{u"Neutral", {u"Abd"}}}, Mode::MarkovOrItem);
  auto random = IntsThenSeeded({0});
  EXPECT_EQ(part.GeneratePart(random, u"Neutral"), u"abd");  // Markov: lower case
  EXPECT_EQ(random->Log(), (Log{"int<2>", "double", "double", "double"}));

  random->ClearLog();
  random->PushInts({1, 0});
  EXPECT_EQ(part.GeneratePart(random, u"Neutral"), u"Abd");  // Item: as stored
  EXPECT_EQ(random->Log(), (Log{"int<2>", "int<1>"}));

  random->ClearLog();
  random->PushInts({0, 0});
  EXPECT_EQ(part.GeneratePart(random), u"abd");
  EXPECT_EQ(random->Log(), (Log{"int<1>", "int<2>", "double", "double", "double"}));
}

TEST(NamesPartDefinition, MarkovResultNeedsThreeToBelowMaxLengthWithinTenAttempts) {
  // ab and abcd share the start "ab", which ends there or goes on: the walk "ab" takes two
  // draws, the walk "abcd" four.
  const std::vector<double> ab = {0.1, 0.2};
  const std::vector<double> abcd = {0.1, 0.9, 0.5, 0.5};
  auto concat = [](std::initializer_list<std::vector<double>> walks) {
    std::vector<double> all;
    for (const auto& walk : walks) all.insert(all.end(), walk.begin(), walk.end());
    return all;
  };
  struct Case {
    std::optional<std::int32_t> maxLength;
    std::vector<double> draws;
    std::u16string word;
  };
  const Case cases[] = {
      {10, concat({ab, ab, abcd}), u"abcd"},  // too short twice, then accepted
      {10, concat({ab, ab, ab, ab, ab, ab, ab, ab, ab, ab}), u"ab"},  // the tenth stands
      {4, concat({abcd, abcd, abcd, abcd, abcd, abcd, abcd, abcd, abcd, ab}), u"ab"},
      {5, concat({abcd}), u"abcd"},
      {3, concat({ab, abcd, ab, abcd, ab, abcd, ab, abcd, ab, abcd}), u"abcd"},  // none can pass
  };
  for (const Case& c : cases) {
    PartDefinition part({{u"N", {u"ab", u"abcd"}}}, Mode::Markov, c.maxLength);
    auto random = std::make_shared<ScriptedRandom>(std::vector<std::int32_t>{}, c.draws);
    EXPECT_EQ(part.GeneratePart(random, u"N"), c.word);
    EXPECT_EQ(random->Log(), Repeat("double", c.draws.size()));
  }
}

TEST(NamesPartDefinition, AbsentValuesMeanLengthTenAndOrderTwo) {
  // "abcdefghij" has ten letters and distinct windows: every walk reproduces it with ten
  // draws at order 2, and a limit of 10 rejects it every time.
  struct Case {
    std::optional<std::int32_t> maxLength;
    std::optional<std::int32_t> order;
    std::size_t draws;
  };
  const Case cases[] = {{std::nullopt, 2, 100}, {11, 2, 10}, {11, std::nullopt, 10}, {11, 3, 9}};
  for (const Case& c : cases) {
    PartDefinition part({{u"N", {u"abcdefghij"}}}, Mode::Markov, c.maxLength, MarkovMode::Word,
                        c.order);
    auto random = IntsThenSeeded({});
    EXPECT_EQ(part.GeneratePart(random, u"N"), u"abcdefghij");
    EXPECT_EQ(random->DoubleCount(), c.draws);
  }
  PartDefinition defaults({{u"N", {u"x"}}}, Mode::Markov);
  EXPECT_EQ(defaults.MaxLength(), 10);
  EXPECT_EQ(defaults.MarkovMode(), MarkovMode::Word);
  EXPECT_EQ(defaults.MarkovOrder(), 2);
  PartDefinition absent({{u"N", {u"x"}}}, Mode::Item, std::nullopt, std::nullopt, std::nullopt);
  EXPECT_FALSE(absent.MaxLength().has_value());
  EXPECT_FALSE(absent.MarkovMode().has_value());
  EXPECT_FALSE(absent.MarkovOrder().has_value());
  EXPECT_EQ(absent.Source().EntryAt(0).first, u"N");
  EXPECT_EQ(absent.Mode(), Mode::Item);
}

TEST(NamesPartDefinition, ItemWordsOfAnyLengthAreReturnedAtOnce) {
  PartDefinition part({{u"N", {u"x", u"yz"}}}, Mode::Item, 3);
  auto random = Ints({0, 1});
  EXPECT_EQ(part.GeneratePart(random, u"N"), u"x");
  EXPECT_EQ(part.GeneratePart(random, u"N"), u"yz");
  EXPECT_EQ(random->Log(), (Log{"int<2>", "int<2>"}));
}

TEST(NamesPartDefinition, UnusableDefinitionsAreRejectedClearly) {
  EXPECT_THROW(PartDefinition({}, Mode::Item), std::invalid_argument);
  EXPECT_THROW(PartDefinition({{u"N", {}}}, Mode::Item), std::invalid_argument);
  EXPECT_THROW(PartDefinition({{u"N", {u"a"}}}, Mode::Markov, 10, MarkovMode::Word, -1),
               std::invalid_argument);
  EXPECT_THROW(PartDefinition({{u"N", {u"a"}}}, Mode::MarkovOrItem, 10, MarkovMode::Word, -2),
               std::invalid_argument);
  EXPECT_THROW(PartDefinition({{u"N", {u"a"}}}, static_cast<Mode>(3)), std::invalid_argument);
  // An item part never builds a chain, so its order is only stored.
  EXPECT_NO_THROW(PartDefinition({{u"N", {u"a"}}}, Mode::Item, 10, MarkovMode::Word, -1));

  PartDefinition part(MaleFemale(), Mode::Item);
  EXPECT_THROW(part.GeneratePart(nullptr, u"Male"), std::invalid_argument);
  EXPECT_THROW(part.GeneratePart(Ints({2}), std::nullopt), std::out_of_range);
}

}  // namespace
}  // namespace Wordloom::Scripts
