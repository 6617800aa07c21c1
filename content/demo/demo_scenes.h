#pragma once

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

// The backdrop, the tabs (the current scene's marked) and the screen's title. Returns the
// canvas that the screen's controls go on.
engine::SceneObject& ScreenFrame(engine::Engine& e, const std::string& scene,
                                 const std::string& title);

// One button for each (caption, argument) pair, in rows of up to `columns`, from the top `y`
// (reference pixels) down; each calls `op` of `target` with its argument and is named
// "Button " followed by its caption. Returns the bottom of the last row.
float ButtonGrid(engine::Engine& e, engine::SceneObject& canvas, float y, int columns,
                 engine::Component& target, const std::string& op,
                 const std::vector<std::pair<std::string, engine::OpArg>>& buttons);

// A small heading above a group of buttons.
void Heading(engine::Engine& e, engine::SceneObject& canvas, float y, const std::string& text);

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
