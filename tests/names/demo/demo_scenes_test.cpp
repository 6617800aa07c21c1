// The demonstration scenes: every screen's buttons with the arguments they pass, the label
// each screen writes, and the tabs between the screens.
#include "content/demo/demo_scenes.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/headless/runner.h"
#include "names/demo/animal_generator.h"
#include "names/demo/city_generator.h"
#include "names/demo/fantasy_name_generator.h"
#include "names/demo/label_flash.h"
#include "names/demo/modern_name_generator.h"
#include "names/demo/others_generator.h"
#include "names/demo/planet_name_generator.h"

namespace content::demo {
namespace {

namespace sample = Wordloom::Sample::Scripts;

// One button as a scene must hold it. Its position in the vector counts too: a scene's buttons are
// compared with the entries one by one, in the order FindComponents returns them.
struct ExpectedButton {
  std::string object;  // "Button " and its caption
  std::string op;
  std::optional<std::string> arg;  // none: the button passes no argument
};

// For buttons whose caption is the argument itself: "Fish" becomes the object "Button Fish" that
// passes "Fish".
std::vector<ExpectedButton> PassingArguments(const std::string& op,
                                             const std::vector<std::string>& args) {
  std::vector<ExpectedButton> out;
  for (const std::string& a : args) out.push_back({"Button " + a, op, a});
  return out;
}

// Every meaningful argument of each screen has its button.
std::map<std::string, std::vector<ExpectedButton>> ExpectedButtons() {
  // Keyed by scene name, so the map's sorted order says nothing about the order of the screens;
  // the order inside each vector is what the test compares.
  std::map<std::string, std::vector<ExpectedButton>> scenes;
  auto person = PassingArguments(
      "GenerateName", {"American", "Dutch", "French", "German", "Icelandic", "Indian", "Irish",
                       "Italian", "Japanese", "Russian", "Spanish", "Swedish"});
  // These follow the twelve plain origins, which makes fourteen buttons, and call another
  // operation. Inserted elsewhere, they would break the comparison by index.
  for (auto& b : PassingArguments("GenerateComplexName", {"Vietnamese.Male", "Vietnamese.Female"}))
    person.push_back(b);
  scenes["Person Names"] = person;
  scenes["Animals"] =
      PassingArguments("GenerateName", {"Animal", "Fish", "Snake", "Bird", "Dinosaurus"});
  scenes["Colors and Minerals"] = {
      {"Button Simple Color", "GenerateSimpleColorName", std::nullopt},
      {"Button Complex Color", "GenerateComplexColorName", std::nullopt},
      {"Button Mineral", "GenerateMineralName", std::nullopt}};
  scenes["Planets"] = {{"Button Planet", "GeneratePlanetName", std::nullopt},
                       {"Button Star Trek Planet", "GenerateStarTrekPlanetName", std::nullopt},
                       {"Button Star Wars Planet", "GenerateStarWarsPlanetName", std::nullopt}};
  scenes["Cities"] =
      PassingArguments("GenerateName", {"Worldwide", "American", "Chinese", "Dutch", "English",
                                        "German", "Italian", "Japanese", "Russian", "Swiss"});
  auto fantasy = PassingArguments(
      "GenerateName",
      {"Dragonborn", "Dwarf (Norse)", "Dwarf (Vorlenth)", "Elf", "Gnome", "Goblin", "HalfElf",
       "Halfling", "HalfOrc", "Hobbit", "Human", "Orc", "Troll", "Centaur", "Tribe", "Dungeon"});
  for (auto& b : PassingArguments("GenerateElfName", {"Male", "Female", "Neutral"}))
    fantasy.push_back(b);
  scenes["Fantasy Names"] = fantasy;
  return scenes;
}

class DemoScenesTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so each one starts with its own engine, and the
  // scenes must be registered there before Load can find them by name.
  void SetUp() override { RegisterDemoScenes(runner.engine()); }

  // Tells buttons apart by object name. Searching back from position 0 can match a prefix alone,
  // so "Button " leaves out the tabs and "Tab " leaves out the rest.
  std::vector<engine::Button*> Buttons(const std::string& prefix) const {
    std::vector<engine::Button*> out;
    for (auto* b : runner.engine().FindComponents<engine::Button>())
      if (b->object().name().rfind(prefix, 0) == 0) out.push_back(b);
    return out;
  }
  // Looked up anew at each call, so it follows a change of scene. The result is null when the
  // object or its text component is missing.
  const engine::TextLabel* NameLabel() const {
    const engine::SceneObject* obj = runner.engine().Find(kNameLabel);
    return obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
  }

  mutable engine::headless::Runner runner;
};

TEST_F(DemoScenesTest, EveryScreenHasAButtonForEachArgumentAndNoOther) {
  const auto expected = ExpectedButtons();
  // Equal counts catch a screen missing from either side; the lookup by name then catches one that
  // was renamed.
  ASSERT_EQ(DemoScenes().size(), expected.size());
  for (const DemoScene& scene : DemoScenes()) {
    SCOPED_TRACE(scene.name);
    ASSERT_TRUE(expected.count(scene.name));
    ASSERT_TRUE(runner.Load(scene.name));
    const auto buttons = Buttons("Button ");
    const auto& want = expected.at(scene.name);
    // Fatal on a mismatch, because the loop below indexes buttons by the positions of want.
    ASSERT_EQ(buttons.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      SCOPED_TRACE(want[i].object);
      const engine::Button& b = *buttons[i];
      EXPECT_EQ(b.object().name(), want[i].object);
      EXPECT_EQ(b.onClick.op, want[i].op);
      ASSERT_TRUE(b.onClick.target);
      EXPECT_TRUE(b.onClick.target->HasOperation(want[i].op));
      // An absent argument has to be the monostate alternative, which is distinct from an empty
      // string.
      if (want[i].arg)
        EXPECT_EQ(b.onClick.arg, engine::OpArg(*want[i].arg));
      else
        EXPECT_TRUE(std::holds_alternative<std::monostate>(b.onClick.arg));
    }
    ASSERT_NE(NameLabel(), nullptr);
  }
}

TEST_F(DemoScenesTest, ARowOfTabsLeadsToEveryScreen) {
  for (const DemoScene& from : DemoScenes()) {
    SCOPED_TRACE(from.name);
    ASSERT_TRUE(runner.Load(from.name));
    const auto tabs = Buttons("Tab ");
    // The screen being shown has a tab to itself as well, so the row is equally long everywhere.
    ASSERT_EQ(tabs.size(), DemoScenes().size());
    for (std::size_t i = 0; i < tabs.size(); ++i) {
      EXPECT_EQ(tabs[i]->object().name(), "Tab " + DemoScenes()[i].name);
      EXPECT_EQ(tabs[i]->caption, DemoScenes()[i].tab);
    }
  }
  // Pressing a tab opens its screen at the end of the frame.
  ASSERT_TRUE(runner.Load(DemoScenes().front().name));
  const std::string last = DemoScenes().back().name;
  // Going from the first screen to the last makes the active name change; Step runs the frame at
  // whose end the switch happens.
  ASSERT_TRUE(runner.Click("Tab " + last));
  runner.Step();
  EXPECT_EQ(runner.engine().ActiveSceneName(), last);
}

TEST_F(DemoScenesTest, TheTabOfTheScreenShownKeepsItAsItIs) {
  ASSERT_TRUE(runner.Load("Person Names"));
  // A press before a screen's first frame changes nothing, so a frame has to run between Load and
  // the first click.
  runner.Step();
  ASSERT_TRUE(runner.Click("Button Vietnamese.Male"));
  const auto* screen = runner.engine().FindComponent<sample::ModernNameGenerator>();
  ASSERT_TRUE(runner.Click("Tab Person Names"));
  // A second frame follows the one that handles the tab, so a switch made at the end of the first
  // would have taken effect by now.
  runner.Step(2);
  EXPECT_EQ(runner.engine().ActiveSceneName(), "Person Names");
  EXPECT_EQ(runner.engine().FindComponent<sample::ModernNameGenerator>(), screen);  // no reload
  // Backs up the pointer comparison, since a newly created screen could happen to land at the same
  // address but would not have this text.
  EXPECT_EQ(NameLabel()->text, "Male Vietnamese: Bảo An Ân");
}

// A list of one name gives the same label at every press: the label flashes all the same, and
// comes back to its own colours.
TEST_F(DemoScenesTest, EveryPressFlashesTheLabelEvenWithTheSameName) {
  ASSERT_TRUE(runner.Load("Person Names"));
  runner.Step();
  const engine::Color rest = NameLabel()->color;
  auto* flash = runner.engine().Find(kNameLabel)->GetComponent<sample::LabelFlash>();
  ASSERT_NE(flash, nullptr);
  for (int press = 1; press <= 3; ++press) {
    SCOPED_TRACE(press);
    ASSERT_TRUE(runner.Click("Button Vietnamese.Female"));
    EXPECT_EQ(NameLabel()->text, "Female Vietnamese: Diệu Ái Ân");
    EXPECT_EQ(flash->renewals(), static_cast<std::uint64_t>(press));
    EXPECT_TRUE(flash->lit());
    EXPECT_NE(NameLabel()->color.b, rest.b);
    // Counts 60 frames to the second. The cast drops a fraction of a frame and the two added
    // frames more than make up for it, so the flash is over by the checks below.
    runner.Step(static_cast<int>(sample::LabelFlash::kSeconds * 60) + 2);
    EXPECT_FALSE(flash->lit());
    EXPECT_EQ(NameLabel()->color.b, rest.b);
  }
  // A press that makes no name does not flash.
  ASSERT_TRUE(runner.Click("Tab Person Names"));
  EXPECT_EQ(flash->renewals(), 3u);
}

// The captions of the colour screen's label are spelt "Color" ("Color: Teal"); the rest of
// that screen's texts agree with them.
TEST_F(DemoScenesTest, EveryScreenSpellsColorOneWay) {
  for (const DemoScene& scene : DemoScenes()) {
    SCOPED_TRACE(scene.name);
    ASSERT_TRUE(runner.Load(scene.name));
    std::vector<std::string> texts = {scene.name, scene.tab};
    for (auto* b : runner.engine().FindComponents<engine::Button>()) texts.push_back(b->caption);
    for (auto* l : runner.engine().FindComponents<engine::TextLabel>()) texts.push_back(l->text);
    for (const std::string& t : texts) {
      // Leaving out the first letter catches both "Colour" and "colour"; the next check covers
      // capitals.
      EXPECT_EQ(t.find("olour"), std::string::npos) << t;
      EXPECT_EQ(t.find("OLOUR"), std::string::npos) << t;
    }
  }
  // The scan above reads the texts as loaded. The caption written by a press does not exist yet at
  // that point, hence this separate check.
  ASSERT_TRUE(runner.Load("Colors and Minerals"));
  runner.Step();
  ASSERT_TRUE(runner.Click("Button Simple Color"));
  EXPECT_EQ(NameLabel()->text.rfind("Color: ", 0), 0u) << NameLabel()->text;
}

TEST_F(DemoScenesTest, PersonScreenWritesItsLabel) {
  ASSERT_TRUE(runner.Load("Person Names"));
  auto* screen = runner.engine().FindComponent<sample::ModernNameGenerator>();
  ASSERT_NE(screen, nullptr);
  // The screen must refer to the very label object that the scene shows, or its names would not
  // appear there.
  EXPECT_EQ(screen->text.Get(), NameLabel());
  runner.Step();
  ASSERT_TRUE(runner.Click("Button Vietnamese.Male"));
  EXPECT_EQ(NameLabel()->text, "Male Vietnamese: Bảo An Ân");
  ASSERT_TRUE(runner.Click("Button Japanese"));
  // The Vietnamese lists hold one name, which fixes the whole text above. A Japanese name is
  // drawn, so the caption alone is compared.
  EXPECT_EQ(NameLabel()->text.rfind("Japanese: ", 0), 0u) << NameLabel()->text;
}

TEST_F(DemoScenesTest, ThingScreensWriteTheirLabels) {
  ASSERT_TRUE(runner.Load("Animals"));
  EXPECT_EQ(runner.engine().FindComponent<sample::AnimalGenerator>()->text.Get(), NameLabel());
  runner.Step();
  ASSERT_TRUE(runner.Click("Button Snake"));
  EXPECT_EQ(NameLabel()->text.rfind("Snake: ", 0), 0u) << NameLabel()->text;

  // Each Load brings in another scene, so the screen and the label are looked up again and a new
  // first frame is run before the click.
  ASSERT_TRUE(runner.Load("Colors and Minerals"));
  EXPECT_EQ(runner.engine().FindComponent<sample::OthersGenerator>()->text.Get(), NameLabel());
  runner.Step();
  ASSERT_TRUE(runner.Click("Button Mineral"));
  EXPECT_EQ(NameLabel()->text.rfind("Mineral: ", 0), 0u) << NameLabel()->text;

  ASSERT_TRUE(runner.Load("Planets"));
  EXPECT_EQ(runner.engine().FindComponent<sample::PlanetNameGenerator>()->text.Get(), NameLabel());
  runner.Step();
  ASSERT_TRUE(runner.Click("Button Star Wars Planet"));
  EXPECT_EQ(NameLabel()->text.rfind("Star Wars Planet: ", 0), 0u) << NameLabel()->text;
}

TEST_F(DemoScenesTest, CityScreenWritesItsLabel) {
  ASSERT_TRUE(runner.Load("Cities"));
  EXPECT_EQ(runner.engine().FindComponent<sample::CityGenerator>()->text.Get(), NameLabel());
  runner.Step();
  ASSERT_TRUE(runner.Click("Button Swiss"));
  EXPECT_EQ(NameLabel()->text.rfind("Swiss: ", 0), 0u) << NameLabel()->text;
}

TEST_F(DemoScenesTest, FantasyScreenWritesItsLabel) {
  ASSERT_TRUE(runner.Load("Fantasy Names"));
  EXPECT_EQ(runner.engine().FindComponent<sample::FantasyNameGenerator>()->text.Get(), NameLabel());
  runner.Step();
  ASSERT_TRUE(runner.Click("Button Dwarf (Norse)"));
  EXPECT_EQ(NameLabel()->text.rfind("Dwarf (Norse): ", 0), 0u) << NameLabel()->text;
  ASSERT_TRUE(runner.Click("Button Female"));
  // Both operations write to the same label, the later one over the earlier. The button passes
  // "Female", and the screen puts "Elf " in front of it.
  EXPECT_EQ(NameLabel()->text.rfind("Elf Female: ", 0), 0u) << NameLabel()->text;
}

}  // namespace
}  // namespace content::demo
