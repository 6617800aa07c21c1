/*
 * Runs Generate against a scripted random object: the script fixes the answers, and the log
 * records the bound of each draw, so a test checks both the name and the steps that made it. The
 * order is format, alternative, then each part in turn with its list, its mode if it has a choice,
 * and its item. A format object held by the definition replaces the first draw, and a type that is
 * a key of a part replaces that part's list draw. Format strings are checked when a
 * DefinitionFormat is built, before any name is generated from them.
 */
#include "names/engine/definition.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "names/engine/text.h"
#include "scripted_random.h"

namespace Wordloom::Scripts {
namespace {

using Testing::ScriptedRandom;
using Log = std::vector<std::string>;
using FormatPtr = std::shared_ptr<const DefinitionFormat>;
using Parts = std::vector<std::shared_ptr<PartDefinition>>;

class TestDefinition : public Definition {
 public:
  TestDefinition() = default;
  // "Neutral" is the one type declared, yet a test below passes u"Male" and gets the "Male" list:
  // a part matches the type against its own keys.
  explicit TestDefinition(std::vector<FormatPtr> formats) {
    SetName(u"Test");
    SetSupportedTypes({u"Neutral"});
    SetDefinitionFormats(std::move(formats));
  }
  using Definition::SetDefinitionFormats;
};

FormatPtr Format(std::u16string name, std::vector<Alternative> alternatives) {
  return std::make_shared<const DefinitionFormat>(std::move(name), std::move(alternatives));
}

// Fresh parts for every test: their caches start empty.
struct Fixture {
  // This part logs int<1> for its list and int<2> for its item, and second logs the reverse, so a
  // swapped order of parts or steps shows in the log.
  std::shared_ptr<PartDefinition> first = std::make_shared<PartDefinition>(
      PartDefinition::SourceMap{{u"Neutral", {u"a1", u"a2"}}}, Mode::Item);
  std::shared_ptr<PartDefinition> second = std::make_shared<PartDefinition>(
      PartDefinition::SourceMap{{u"Male", {u"m"}}, {u"Female", {u"f"}}}, Mode::Item);
  std::shared_ptr<PartDefinition> third = std::make_shared<PartDefinition>(
      PartDefinition::SourceMap{{u"Neutral", {u"xyz"}}}, Mode::MarkovOrItem);

  // "One": {0}; "Two": "{0} {1}" or "{0}{1}" over three parts, the third never shown.
  std::vector<FormatPtr> Formats() const {
    // Each call builds new DefinitionFormat objects over the same parts, so two calls give formats
    // that are equal in name and content but differ in address.
    return {Format(u"One", {Alternative(u"{0}", {first})}),
            Format(u"Two", {Alternative(u"{0} {1}", {first, second}),
                            Alternative(u"{0}{1}", {first, second, third})})};
  }
};

TEST(NamesDefinition, DrawsFormatAlternativeThenEveryPartInOrder) {
  Fixture f;
  TestDefinition definition(f.Formats());
  // Format 1, alternative 1; first: list, item 1; second: list 1 (Female), item;
  // third (unshown): list, mode 1 (Item), item.
  auto random =
      std::make_shared<ScriptedRandom>(std::vector<std::int32_t>{1, 1, 0, 1, 1, 0, 0, 1, 0});
  EXPECT_EQ(definition.Generate(random), u"a2f");
  EXPECT_EQ(random->Log(), (Log{"int<2>", "int<2>", "int<1>", "int<2>", "int<2>", "int<1>",
                                "int<1>", "int<2>", "int<1>"}));
}

TEST(NamesDefinition, OwnFormatIsUsedWithoutADrawButAnEqualForeignOneIsNot) {
  Fixture f;
  TestDefinition definition(f.Formats());
  TestDefinition twin(f.Formats());  // same names, same parts, other objects
  const DefinitionFormat* own = definition.DefinitionFormats()[1].get();
  const DefinitionFormat* foreign = twin.DefinitionFormats()[1].get();
  ASSERT_EQ(foreign->Name(), own->Name());

  // With the format given, the first draw is the alternative. "Male" is no key of first, which
  // draws its list and item; second has that key and draws its item alone.
  auto random = std::make_shared<ScriptedRandom>(std::vector<std::int32_t>{0, 0, 0, 0});
  EXPECT_EQ(definition.Generate(random, own, u"Male"), u"a1 m");
  EXPECT_EQ(random->Log(), (Log{"int<2>", "int<1>", "int<2>", "int<1>"}));

  random->ClearLog();
  // The foreign format is passed over without an error: the four draws are format 0, its one
  // alternative, then the list and item of first.
  random->PushInts({0, 0, 0, 0});
  EXPECT_EQ(definition.Generate(random, foreign, u"Male"), u"a1");  // "One" was drawn
  EXPECT_EQ(random->Log(), (Log{"int<2>", "int<1>", "int<1>", "int<2>"}));
}

TEST(NamesDefinition, SingleChoicesStillTakeTheirDraws) {
  Fixture f;
  TestDefinition definition({Format(u"Only", {Alternative(u"{0}", {f.first})})});
  // The first call takes 0, 0, 1 for format, alternative and item, as "Neutral" spares the list.
  // The second takes 0, 0, 0 for alternative, list and item. Skipping the draw of a single choice
  // would shift the later answers of a script.
  auto random = std::make_shared<ScriptedRandom>(std::vector<std::int32_t>{0, 0, 1, 0, 0, 0});
  EXPECT_EQ(definition.Generate(random, nullptr, u"Neutral"), u"a2");
  EXPECT_EQ(random->Log(), (Log{"int<1>", "int<1>", "int<2>"}));
  EXPECT_EQ(definition.Generate(random, definition.DefinitionFormats()[0].get()), u"a1");
  EXPECT_EQ(random->Log(), (Log{"int<1>", "int<1>", "int<2>", "int<1>", "int<1>", "int<2>"}));
}

TEST(NamesDefinition, FormatStringIsFilledByPositionWithNoCaseChange) {
  auto upper = std::make_shared<PartDefinition>(
      PartDefinition::SourceMap{{u"Neutral", {u"McDonald"}}}, Mode::Item);
  // The chain gives its one entry back in lower case while the item keeps its capitals, so a
  // change of case made while filling would show. In {{{0}}} the outer pairs are escaped braces
  // around placeholder 0.
  auto chain = std::make_shared<PartDefinition>(
      PartDefinition::SourceMap{{u"Neutral", {u"O'Hara"}}}, Mode::Markov);
  TestDefinition definition(
      {Format(u"F", {Alternative(u"{1} of the {0} {{{0}}}", {upper, chain})})});
  auto random = std::make_shared<ScriptedRandom>(std::vector<std::int32_t>{}, std::vector<double>{},
                                                 std::make_shared<Random>(3));
  EXPECT_EQ(definition.Generate(random, nullptr, u"Neutral"), u"o'hara of the McDonald {McDonald}");
}

TEST(NamesDefinition, MalformedFormatsAreRejectedWhenBuilt) {
  Fixture f;
  const Parts two = {f.first, f.second};
  // With two parts the valid positions are 0 and 1, and one good placeholder does not excuse a bad
  // one. Width and format suffixes, as in "{0,5}" and "{0:x}", are refused too.
  const std::u16string bad[] = {u"{2}", u"{0} {5}", u"{",    u"}",     u"x}y",   u"{0",
                                u"{a}", u"{}",      u"{-1}", u"{0,5}", u"{0:x}", u"{ 0}"};
  for (const auto& text : bad) {
    EXPECT_THROW(DefinitionFormat(u"F", {Alternative(text, two)}), std::invalid_argument)
        << ToUtf8(text);
  }
  try {
    DefinitionFormat(u"Forename", {Alternative(u"{0} {2}", two)});
    ADD_FAILURE() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("Forename"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("{2} has no part"), std::string::npos) << e.what();
  }
  EXPECT_THROW(DefinitionFormat(u"F", {}), std::invalid_argument);
  EXPECT_THROW(DefinitionFormat(u"F", {Alternative(u"{0}", {nullptr})}), std::invalid_argument);
  // Fewer placeholders than parts, no placeholder at all and escaped braces are fine.
  EXPECT_NO_THROW(DefinitionFormat(u"F", {Alternative(u"{1}", two)}));
  EXPECT_NO_THROW(DefinitionFormat(u"F", {Alternative(u"", two)}));
  EXPECT_NO_THROW(DefinitionFormat(u"F", {Alternative(u"{{}}", {})}));
}

TEST(NamesDefinition, MisuseIsAClearError) {
  Fixture f;
  TestDefinition empty;
  // std::logic_error is the base of std::invalid_argument and std::out_of_range, so this check
  // accepts those types as well.
  EXPECT_THROW(empty.Generate(std::make_shared<Random>(1)), std::logic_error);
  EXPECT_THROW(empty.SetDefinitionFormats({nullptr}), std::invalid_argument);

  TestDefinition definition(f.Formats());
  EXPECT_THROW(definition.Generate(nullptr), std::invalid_argument);
  // A faulty object answering outside the range is stopped before it indexes anything.
  auto faulty = std::make_shared<ScriptedRandom>(std::vector<std::int32_t>{2});
  EXPECT_THROW(definition.Generate(faulty), std::out_of_range);
}

}  // namespace
}  // namespace Wordloom::Scripts
