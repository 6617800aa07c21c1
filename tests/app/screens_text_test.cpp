// Every text of the game's screens, measured with the fonts the window draws
// them in, fits its control whole at every window size from 480x480 up: no
// word broken, nothing overflowing, nothing shrunk out of reading.
#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/app_content.h"
#include "engine/backend/desktop/text_fit.h"
#include "engine/backend/desktop/ui_layout.h"
#include "engine/headless/runner.h"
#include "game/screens/ui_manager.h"
#include "imgui.h"

namespace {

using namespace engine;

class ScreensText : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    static const ImWchar ranges[] = {0x20, 0x24F, 0x2000, 0x206F, 0};
    auto add = [&](const char* file) -> ImFont* {
      const auto path = std::filesystem::path(BP_FONT_DIR) / file;
      if (!std::filesystem::exists(path)) return nullptr;
      return io.Fonts->AddFontFromFileTTF(path.c_str(), 60, nullptr, ranges);
    };
    regular = add("DejaVuSans.ttf");
    bold = add("DejaVuSans-Bold.ttf");
    io.Fonts->Build();
  }
  static void TearDownTestSuite() { ImGui::DestroyContext(); }
  static ImFont* regular;
  static ImFont* bold;

  void SetUp() override {
    if (!regular || !bold) GTEST_SKIP() << "the DejaVu fonts are not installed";
    auto& prefs = e.prefs();
    prefs.SetString("Playername", "Wolfeschlegelstein Maximilian");
    prefs.SetInt("FlagChosen", 1);
    prefs.SetInt("TotalGames", 3);
    content::RegisterAll(e);
    ASSERT_TRUE(runner.Load("Game Scene"));
    runner.Step();
  }

  // The texts shown now, checked on every window size.
  void CheckTexts(const std::string& screen) {
    const struct {
      float w, h;
    } sizes[] = {{480, 480},  {600, 900},  {640, 720},  {660, 720},   {800, 600},
                 {800, 1000}, {1024, 768}, {1280, 720}, {1920, 1080}, {2560, 1080}};
    for (const auto& s : sizes) {
      const desktop::Layout l = desktop::LayOut(e, s.w, s.h);
      for (const auto& pc : l.controls) {
        const Control& c = *pc.control;
        std::string text;
        ImFont* font = regular;
        if (auto* b = dynamic_cast<const Button*>(&c)) {
          text = b->caption;
          font = bold;
        } else if (auto* t = dynamic_cast<const Toggle*>(&c)) {
          text = t->caption;
        } else if (auto* label = dynamic_cast<const TextLabel*>(&c)) {
          text = label->text;
          const SceneObject* parent = c.object().Parent();
          if (parent && parent->GetComponent<Button>()) font = bold;
        }
        if (text.empty()) continue;
        const float size = c.fontSize * l.scale;
        const desktop::PixelRect box = desktop::TextBoxOf(c, pc.rect, l.scale);
        const auto fit =
            desktop::FitText(text, size, box.w, box.h, [font](std::string_view t, float px) {
              return font->CalcTextSizeA(px, FLT_MAX, 0, t.data(), t.data() + t.size()).x;
            });
        const std::string where = screen + ", " + c.object().name() + " \"" + text + "\" at " +
                                  std::to_string(static_cast<int>(s.w)) + "x" +
                                  std::to_string(static_cast<int>(s.h));
        EXPECT_TRUE(fit.fits) << where;
        EXPECT_GE(fit.size, 0.6f * size) << where;
        EXPECT_GE(fit.size, 9.0f) << where << ": too small to read";
      }
    }
  }

  headless::Runner runner{
      headless::Runner::Options{3, MakeMemoryPreferenceStore(), 1280, 720, true}};
  Engine& e = runner.engine();
};

ImFont* ScreensText::regular = nullptr;
ImFont* ScreensText::bold = nullptr;

TEST_F(ScreensText, EveryPanelsTextsFitWholeAtEverySize) {
  game::UIManager& ui = *game::UIManager::Instance;
  CheckTexts("main menu");
  ui.StartGame();
  runner.Step(20);  // the name card has slid in and shows the player's long name
  ui.ShowEndTurnButton();
  CheckTexts("match display");
  const std::vector<std::pair<std::string, std::function<void()>>> panels = {
      {"pause", [&] { ui.ShowPanelPause(); }},       {"name", [&] { ui.ShowPanelName(); }},
      {"flag", [&] { ui.ShowPanelFlag(); }},         {"options", [&] { ui.ShowPanelOptions(); }},
      {"colour", [&] { ui.ShowPanelColour(); }},     {"help", [&] { ui.ShowPanelHelp(); }},
      {"reward", [&] { ui.ShowPanelReward(); }},     {"rate", [&] { ui.ShowPanelRate(); }},
      {"game over", [&] { ui.ShowPanelGameOver(); }}};
  for (const auto& [name, show] : panels) {
    show();
    runner.Step();
    CheckTexts(name);
  }
}

}  // namespace
