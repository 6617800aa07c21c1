#include <algorithm>

#include "content/demo/demo_scenes.h"
#include "content/scenes/ui_kit.h"
#include "engine/core/log.h"
#include "names/demo/label_flash.h"

namespace content::demo {

namespace {

constexpr float kMargin = 40;
constexpr float kGap = 14;
constexpr float kButtonHeight = 62;

}  // namespace

void SceneTabs::OnCreate() {
  RegisterOperation("Open", [this](const engine::OpArg& arg) {
    if (const auto* scene = std::get_if<std::string>(&arg))
      Open(*scene);
    else
      engine::LogError("a tab is bound without a scene name");
  });
}

void SceneTabs::Open(const std::string& scene) {
  // The screen shown stays as it is, with its latest name: a reload would wipe the label.
  if (scene == engine().ActiveSceneName()) return;
  engine().LoadScene(scene);
}

engine::SceneObject& ScreenFrame(engine::Engine& e, const std::string& scene,
                                 const std::string& title) {
  auto& canvas = ui::Backdrop(e);
  auto& tabs = e.CreateObject("Tabs", &canvas).AddComponent<SceneTabs>();
  const auto& scenes = DemoScenes();
  const float n = static_cast<float>(scenes.size());
  const float w = (ui::kRefWidth - 2 * 24 - (n - 1) * 10) / n;
  float x = 24;
  for (const DemoScene& s : scenes) {
    const bool current = s.name == scene;
    ui::Button(e, "Tab " + s.name, &canvas, ui::Px(x, 16, w, 54), s.tab, tabs, "Open", s.name,
               current ? ui::Theme().buttonAlt : ui::Theme().button, 22);
    x += w + 10;
  }
  ui::Label(e, "Label Title", &canvas, ui::Centered(84, 1000, 52), title, 34, ui::Theme().accent);
  return canvas;
}

float ButtonGrid(engine::Engine& e, engine::SceneObject& canvas, float y, int columns,
                 engine::Component& target, const std::string& op,
                 const std::vector<std::pair<std::string, engine::OpArg>>& buttons) {
  const int count = static_cast<int>(buttons.size());
  // Every grid of a screen keeps the width of a button of its column count.
  const int perRow = std::max(1, columns);
  const float w = (ui::kRefWidth - 2 * kMargin - static_cast<float>(perRow - 1) * kGap) /
                  static_cast<float>(perRow);
  for (int i = 0; i < count; ++i) {
    const int row = i / perRow, column = i % perRow;
    // A short last row is centred under the full ones.
    const int inRow = std::min(perRow, count - row * perRow);
    const float rowWidth = static_cast<float>(inRow) * w + static_cast<float>(inRow - 1) * kGap;
    const float x0 = (ui::kRefWidth - rowWidth) / 2;
    const auto& [caption, arg] = buttons[static_cast<std::size_t>(i)];
    ui::Button(e, "Button " + caption, &canvas,
               ui::Px(x0 + static_cast<float>(column) * (w + kGap),
                      y + static_cast<float>(row) * (kButtonHeight + kGap), w, kButtonHeight),
               caption, target, op, arg, ui::Theme().button, 24);
  }
  const int rows = (count + perRow - 1) / perRow;
  return y + static_cast<float>(rows) * (kButtonHeight + kGap) - kGap;
}

void Heading(engine::Engine& e, engine::SceneObject& canvas, float y, const std::string& text) {
  ui::Label(e, "Heading " + text, &canvas, ui::Centered(y, 1000, 34), text, 24);
}

engine::TextLabel& NameLabel(engine::Engine& e, engine::SceneObject& canvas) {
  auto& panel = e.CreateObject("Panel Name", &canvas);
  auto& bg = panel.AddComponent<engine::PanelBackground>();
  bg.rect = ui::Px(kMargin, 596, ui::kRefWidth - 2 * kMargin, 104);
  bg.color = ui::Theme().panel;
  auto& label = ui::Label(e, kNameLabel, &panel,
                          ui::Px(kMargin + 20, 606, ui::kRefWidth - 2 * kMargin - 40, 84),
                          "Press a button", 40);
  label.object().AddComponent<Wordloom::Sample::Scripts::LabelFlash>();
  return label;
}

}  // namespace content::demo
