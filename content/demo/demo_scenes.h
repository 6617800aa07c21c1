#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ui.h"

// The demonstration screens of the name package as scenes: one scene per screen, each with a
// row of tabs that switches to the others, a button for every meaningful argument of the
// screen's operations, and the label that shows the latest name.
namespace content::demo {

struct DemoScene {
  std::string name;  // the scene's name, as --scene takes it
  std::string tab;   // the caption of its tab
  void (*build)(engine::Engine&);
};

// The scenes in tab order; the first is where the demonstration program starts.
const std::vector<DemoScene>& DemoScenes();

// The scene called `name` or captioned `name` on its tab, in any letter case ("Person Names",
// "PEOPLE", "people"), or null.
const DemoScene* FindDemoScene(std::string_view name);

// Registers every demonstration scene on the engine.
void RegisterDemoScenes(engine::Engine& engine);

// The object name of every screen's label, which shows the latest name.
inline constexpr const char* kNameLabel = "Label Name";

// Switches to another demonstration scene when one of the tabs is pressed; the tab of the
// screen shown changes nothing.
class SceneTabs : public engine::Component {
 public:
  void Open(const std::string& scene);
  void OnCreate() override;
};

// --- pieces of every screen (demo_layout.cpp) ---

// Places the controls of a screen (on the canvas that ScreenFrame makes) for the window's
// shape, anew whenever that changes. Landscape and square windows get the wide arrangement:
// one row of tabs and grids of many columns. Portrait windows tall enough for every screen's
// narrow arrangement get that one: two rows of tabs and grids of fewer columns, drawn larger,
// since the window is then as wide as the narrow screen and no wider. The tabs keep to the
// window's top, the name's panel to its bottom, and the headings and grids stand in the
// middle of the space between them. Sizes are reference pixels (see content::ui).
class ScreenLayout : public engine::Component {
 public:
  struct Grid {
    std::vector<engine::Ref<engine::Button>> buttons;
    int columns = 1, narrowColumns = 1;
  };

  // The windows whose shape gets the narrow arrangement. In them the window is shown at the
  // scale that fits the narrow screen's width into the window's, so its height shows
  // 960 * height / width reference pixels, at least kNarrowHeight.
  static constexpr float kNarrowWidth = 960;
  static constexpr float kNarrowHeight = 1180;
  static bool NarrowFor(const engine::ScreenSize& window);

  void SetFrame(engine::PanelBackground& area, std::vector<engine::Ref<engine::Button>> tabs,
                engine::TextLabel& title);
  void AddHeading(engine::TextLabel& heading);
  void AddGrid(Grid grid);
  void SetName(engine::PanelBackground& panel, engine::TextLabel& label);

  // Lays the controls out again, now, in the arrangement asked for.
  void Place(bool narrow);
  // The reference height from the top of the tabs to the bottom of the name's panel that the
  // narrow arrangement of this screen needs; at most kNarrowHeight for every screen.
  float NarrowNeeds() const;
  bool narrow() const { return narrow_.value_or(false); }

 private:
  void OnFirstFrame() override { Follow(); }
  void OnFrame() override { Follow(); }
  // Places the controls when the window's shape asks for the other arrangement.
  void Follow();
  float ContentHeight(bool narrow) const;

  struct Item {
    bool isHeading = false;  // else a grid
    engine::Ref<engine::TextLabel> heading;
    Grid grid;
  };
  engine::Ref<engine::PanelBackground> area_, panel_;
  std::vector<engine::Ref<engine::Button>> tabs_;
  engine::Ref<engine::TextLabel> title_, name_;
  std::vector<Item> items_;
  std::optional<bool> narrow_;
};

// The backdrop, the tabs (the current scene's marked) and the screen's title. Returns the
// canvas that the screen's controls go on; it carries the screen's ScreenLayout.
engine::SceneObject& ScreenFrame(engine::Engine& e, const std::string& scene,
                                 const std::string& title);

// One button for each (caption, argument) pair, in rows of up to `columns` (`narrowColumns`
// in the narrow arrangement), below what the screen has so far; each calls `op` of `target`
// with its argument and is named "Button " followed by its caption.
void ButtonGrid(engine::Engine& e, engine::SceneObject& canvas, int columns, int narrowColumns,
                engine::Component& target, const std::string& op,
                const std::vector<std::pair<std::string, engine::OpArg>>& buttons);

// A small heading above a group of buttons.
void Heading(engine::Engine& e, engine::SceneObject& canvas, const std::string& text);

// The label of the latest name, near the bottom of the screen; it flashes at every press.
engine::TextLabel& NameLabel(engine::Engine& e, engine::SceneObject& canvas);

// One button for each argument, captioned with it.
std::vector<std::pair<std::string, engine::OpArg>> ArgumentButtons(
    const std::vector<std::string>& arguments);

// --- the screens, each in the file of its name ---
void BuildAnimalsScene(engine::Engine& e);
void BuildColorsScene(engine::Engine& e);
void BuildPlanetsScene(engine::Engine& e);
void BuildCitiesScene(engine::Engine& e);
void BuildPersonNamesScene(engine::Engine& e);
void BuildFantasyNamesScene(engine::Engine& e);

}  // namespace content::demo
