#include <algorithm>

#include "content/demo/demo_scenes.h"
#include "content/scenes/ui_kit.h"
#include "engine/core/log.h"
#include "names/demo/label_flash.h"

namespace content::demo {

namespace {

// Reference pixels. The wide screen is the reference screen, the narrow one kNarrowWidth
// across its middle; the tabs, the grids and the name's panel keep kInset from its sides,
// which is the margin they keep from the window's sides when the window is as wide as the
// screen.
constexpr float kInset = 24;
constexpr float kTabTop = 16;
constexpr float kTabHeight = 54;
constexpr float kTabGap = 10;
constexpr float kTitleHeight = 52;
constexpr float kHeadingHeight = 34;
constexpr float kUnderHeading = 6;  // between a heading and its grid
constexpr float kAfterGrid = 24;    // between a grid and the next heading
constexpr float kGap = 14;          // between buttons, and between two grids
constexpr float kButtonHeight = 62;
constexpr float kPanelBottom = 700;  // from the reference screen's top, kept to the bottom

struct Look {
  float left, width;  // the screen across the reference screen
  float gridInset;    // of the grids and the name's panel from the screen's sides
  int tabsPerRow;     // 0: all in one row
  float tabFont, headingFont, captionFont;
  float panelHeight;
};

Look LookOf(bool narrow) {
  if (narrow)
    return {(ui::kRefWidth - ScreenLayout::kNarrowWidth) / 2,
            ScreenLayout::kNarrowWidth,
            kInset,
            3,
            26,
            26,
            27,
            140};
  return {0, ui::kRefWidth, 40, 0, 22, 24, 24, 104};
}

float TabsBottom(const Look& look, std::size_t tabs) {
  const std::size_t perRow = look.tabsPerRow > 0 ? static_cast<std::size_t>(look.tabsPerRow)
                                                 : std::max<std::size_t>(1, tabs);
  const std::size_t rows = (tabs + perRow - 1) / perRow;
  return kTabTop + static_cast<float>(rows) * (kTabHeight + kTabGap) - kTabGap;
}

int Rows(const ScreenLayout::Grid& g, bool narrow) {
  const int perRow = std::max(1, narrow ? g.narrowColumns : g.columns);
  const int count = static_cast<int>(g.buttons.size());
  return (count + perRow - 1) / perRow;
}

}  // namespace

bool ScreenLayout::NarrowFor(const engine::ScreenSize& window) {
  if (window.width <= 0 || window.height <= 0 || window.width >= window.height) return false;
  const float shown =
      kNarrowWidth * static_cast<float>(window.height) / static_cast<float>(window.width);
  return shown >= kNarrowHeight;
}

void ScreenLayout::SetFrame(engine::PanelBackground& area,
                            std::vector<engine::Ref<engine::Button>> tabs,
                            engine::TextLabel& title) {
  area_ = &area;
  tabs_ = std::move(tabs);
  title_ = &title;
  Place(narrow());
}

void ScreenLayout::AddHeading(engine::TextLabel& heading) {
  items_.push_back({true, &heading, {}});
  Place(narrow());
}

void ScreenLayout::AddGrid(Grid grid) {
  items_.push_back({false, {}, std::move(grid)});
  Place(narrow());
}

void ScreenLayout::SetName(engine::PanelBackground& panel, engine::TextLabel& label) {
  panel_ = &panel;
  name_ = &label;
  Place(narrow());
}

void ScreenLayout::Follow() {
  const bool narrow = NarrowFor(engine().screen());
  if (narrow_ != narrow) Place(narrow);
}

float ScreenLayout::ContentHeight(bool narrow) const {
  float h = 0;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    if (i > 0) h += items_[i - 1].isHeading ? kUnderHeading : item.isHeading ? kAfterGrid : kGap;
    if (item.isHeading)
      h += kHeadingHeight;
    else
      h += static_cast<float>(Rows(item.grid, narrow)) * (kButtonHeight + kGap) - kGap;
  }
  return h;
}

float ScreenLayout::NarrowNeeds() const {
  const Look look = LookOf(true);
  // The tabs, the title and the content, and the panel, each with room around it.
  return TabsBottom(look, tabs_.size()) + kAfterGrid + kTitleHeight + kGap + ContentHeight(true) +
         kAfterGrid + look.panelHeight + (ui::kRefHeight - kPanelBottom);
}

void ScreenLayout::Place(bool narrow) {
  narrow_ = narrow;
  const Look look = LookOf(narrow);
  // Invisible: the screen's extent, which the window is fitted to, so that the tabs keep
  // their margin from the window's sides.
  if (auto* area = area_.Get()) area->rect = ui::Px(look.left, ui::kRefHeight / 2, look.width, 1);

  const std::size_t tabCount = tabs_.size();
  const std::size_t perRow = look.tabsPerRow > 0 ? static_cast<std::size_t>(look.tabsPerRow)
                                                 : std::max<std::size_t>(1, tabCount);
  const float tabWidth = (look.width - 2 * kInset - static_cast<float>(perRow - 1) * kTabGap) /
                         static_cast<float>(perRow);
  for (std::size_t i = 0; i < tabCount; ++i) {
    engine::Button* tab = tabs_[i].Get();
    if (!tab) continue;
    const float x = look.left + kInset + static_cast<float>(i % perRow) * (tabWidth + kTabGap);
    const float y = kTabTop + static_cast<float>(i / perRow) * (kTabHeight + kTabGap);
    tab->rect = ui::Px(x, y, tabWidth, kTabHeight);
    tab->anchor = engine::UiAnchor::Top;
    tab->fontSize = look.tabFont;
  }
  const float tabsBottom = TabsBottom(look, tabCount);

  const float panelTop = kPanelBottom - look.panelHeight;
  const float panelLeft = look.left + look.gridInset;
  const float panelWidth = look.width - 2 * look.gridInset;
  if (auto* panel = panel_.Get()) {
    panel->rect = ui::Px(panelLeft, panelTop, panelWidth, look.panelHeight);
    panel->anchor = engine::UiAnchor::Bottom;
  }
  if (auto* name = name_.Get()) {
    name->rect = ui::Px(panelLeft + 20, panelTop + 10, panelWidth - 40, look.panelHeight - 20);
    name->anchor = engine::UiAnchor::Bottom;
  }

  // The title, the headings and the grids in the middle between the tabs and the panel. That
  // middle is the same point of the reference screen whatever the window, as the tabs keep to
  // the top and the panel to the bottom by one scale.
  float y = (tabsBottom + panelTop) / 2 - (kTitleHeight + kGap + ContentHeight(narrow)) / 2;
  const float gridLeft = look.left + look.gridInset;
  const float gridWidth = look.width - 2 * look.gridInset;
  if (auto* title = title_.Get())
    title->rect = ui::Centered(y, std::min(1000.0f, gridWidth), kTitleHeight);
  y += kTitleHeight + kGap;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    if (i > 0) y += items_[i - 1].isHeading ? kUnderHeading : item.isHeading ? kAfterGrid : kGap;
    if (item.isHeading) {
      if (auto* heading = item.heading.Get()) {
        heading->rect = ui::Centered(y, std::min(1000.0f, gridWidth), kHeadingHeight);
        heading->fontSize = look.headingFont;
      }
      y += kHeadingHeight;
      continue;
    }
    // Every grid of a screen keeps the width of a button of its column count.
    const int perRowButtons = std::max(1, narrow ? item.grid.narrowColumns : item.grid.columns);
    const int count = static_cast<int>(item.grid.buttons.size());
    const float w = (gridWidth - static_cast<float>(perRowButtons - 1) * kGap) /
                    static_cast<float>(perRowButtons);
    for (int b = 0; b < count; ++b) {
      engine::Button* button = item.grid.buttons[static_cast<std::size_t>(b)].Get();
      if (!button) continue;
      const int row = b / perRowButtons, column = b % perRowButtons;
      // A short last row is centred under the full ones.
      const int inRow = std::min(perRowButtons, count - row * perRowButtons);
      const float rowWidth = static_cast<float>(inRow) * w + static_cast<float>(inRow - 1) * kGap;
      const float x0 = gridLeft + (gridWidth - rowWidth) / 2;
      button->rect = ui::Px(x0 + static_cast<float>(column) * (w + kGap),
                            y + static_cast<float>(row) * (kButtonHeight + kGap), w, kButtonHeight);
      button->fontSize = look.captionFont;
    }
    y += static_cast<float>(Rows(item.grid, narrow)) * (kButtonHeight + kGap) - kGap;
  }
}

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
  auto& layout = canvas.AddComponent<ScreenLayout>();
  auto& area = e.CreateObject("Screen Area", &canvas).AddComponent<engine::PanelBackground>();
  area.color = {0, 0, 0, 0};
  auto& tabs = e.CreateObject("Tabs", &canvas).AddComponent<SceneTabs>();
  std::vector<engine::Ref<engine::Button>> buttons;
  for (const DemoScene& s : DemoScenes()) {
    const bool current = s.name == scene;
    buttons.emplace_back(&ui::Button(e, "Tab " + s.name, &canvas, {}, s.tab, tabs, "Open", s.name,
                                     current ? ui::Theme().buttonAlt : ui::Theme().button));
  }
  auto& label = ui::Label(e, "Label Title", &canvas, {}, title, 34, ui::Theme().accent);
  layout.SetFrame(area, std::move(buttons), label);
  return canvas;
}

void ButtonGrid(engine::Engine& e, engine::SceneObject& canvas, int columns, int narrowColumns,
                engine::Component& target, const std::string& op,
                const std::vector<std::pair<std::string, engine::OpArg>>& buttons) {
  ScreenLayout::Grid grid;
  grid.columns = columns;
  grid.narrowColumns = narrowColumns;
  for (const auto& [caption, arg] : buttons)
    grid.buttons.emplace_back(
        &ui::Button(e, "Button " + caption, &canvas, {}, caption, target, op, arg));
  canvas.GetComponent<ScreenLayout>()->AddGrid(std::move(grid));
}

void Heading(engine::Engine& e, engine::SceneObject& canvas, const std::string& text) {
  canvas.GetComponent<ScreenLayout>()->AddHeading(
      ui::Label(e, "Heading " + text, &canvas, {}, text, 24));
}

engine::TextLabel& NameLabel(engine::Engine& e, engine::SceneObject& canvas) {
  auto& panel = e.CreateObject("Panel Name", &canvas);
  auto& bg = panel.AddComponent<engine::PanelBackground>();
  bg.color = ui::Theme().panel;
  auto& label = ui::Label(e, kNameLabel, &panel, {}, "Press a button", 40);
  label.object().AddComponent<Wordloom::Sample::Scripts::LabelFlash>();
  canvas.GetComponent<ScreenLayout>()->SetName(bg, label);
  return label;
}

}  // namespace content::demo
