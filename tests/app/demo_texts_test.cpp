// Every text of the demonstration screens, measured with the fonts the window draws them in,
// fits its control whole at every window size, in the arrangement that the window's shape
// gets; in portrait windows the buttons' captions read at least 16 px.
#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>
#include <string>

#include "content/demo/demo_scenes.h"
#include "engine/backend/desktop/text_fit.h"
#include "engine/backend/desktop/ui_layout.h"
#include "engine/headless/runner.h"
#include "imgui.h"

namespace {

using namespace engine;
using content::demo::ScreenLayout;

// The ImGui context and both fonts are shared by the whole suite, as loading them is slow work
// that no test changes; the runner is a member, so each test starts with a fresh engine.
class DemoTexts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ImGui::CreateContext();
    // Pairs of first and last character, ended by 0. ImGui keeps the pointer until the atlas is
    // built, so the array must outlive this lambda's calls.
    static const ImWchar ranges[] = {0x20, 0x24F, 0x2000, 0x206F, 0};
    auto add = [](const char* file) -> ImFont* {
      const auto path = std::filesystem::path(BP_FONT_DIR) / file;
      // A missing font gives null, which SetUp turns into a skip.
      if (!std::filesystem::exists(path)) return nullptr;
      return ImGui::GetIO().Fonts->AddFontFromFileTTF(path.c_str(), 60, nullptr, ranges);
    };
    regular = add("DejaVuSans.ttf");
    bold = add("DejaVuSans-Bold.ttf");
    ImGui::GetIO().Fonts->Build();
  }
  // Frees the atlas and its fonts too, so regular and bold must not be used after this.
  static void TearDownTestSuite() { ImGui::DestroyContext(); }
  static ImFont* regular;
  static ImFont* bold;

  void SetUp() override {
    if (!regular || !bold) GTEST_SKIP() << "the DejaVu fonts are not installed";
    content::demo::RegisterDemoScenes(runner.engine());
  }

  headless::Runner runner;
};

ImFont* DemoTexts::regular = nullptr;
ImFont* DemoTexts::bold = nullptr;

TEST_F(DemoTexts, EveryTextFitsWholeAtEverySize) {
  // Taller than wide is not enough for the narrow arrangement: 640x720 stays wide, while 800x1000
  // turns narrow.
  const struct {
    int w, h;
    bool narrow;
  } sizes[] = {{480, 480, false},  {600, 900, true},   {640, 720, false},   {640, 960, true},
               {660, 720, false},  {720, 1280, true},  {800, 600, false},   {800, 1000, true},
               {1024, 768, false}, {1280, 720, false}, {1920, 1080, false}, {2560, 1080, false}};
  for (const content::demo::DemoScene& scene : content::demo::DemoScenes()) {
    ASSERT_TRUE(runner.Load(scene.name));
    for (const auto& s : sizes) {
      const std::string where =
          scene.name + " at " + std::to_string(s.w) + "x" + std::to_string(s.h);
      SCOPED_TRACE(where);
      runner.engine().screen() = {s.w, s.h};
      // The step runs with the new size before anything is read, so that the arrangement and the
      // rectangles belong to this window and not to the previous one.
      runner.Step();
      const auto* layout = runner.engine().Find("Canvas")->GetComponent<ScreenLayout>();
      ASSERT_NE(layout, nullptr);
      EXPECT_EQ(layout->narrow(), s.narrow);
      const desktop::Layout l =
          desktop::LayOut(runner.engine(), static_cast<float>(s.w), static_cast<float>(s.h));
      for (const auto& pc : l.controls) {
        const Control& c = *pc.control;
        std::string text;
        const auto* button = dynamic_cast<const Button*>(&c);
        if (button)
          text = button->caption;
        else if (auto* label = dynamic_cast<const TextLabel*>(&c))
          text = label->text;
        // Controls that are neither button nor label, or whose text is empty, have nothing to
        // measure.
        if (text.empty()) continue;
        ImFont* font = desktop::DrawnAsCaption(c) ? bold : regular;
        // The size wanted in window pixels: a font size of 20 at scale 0.5 asks for 10.
        const float size = c.fontSize * l.scale;
        const desktop::PixelRect box = desktop::TextBoxOf(c, pc.rect, l.scale);
        const auto fit =
            desktop::FitText(text, size, box.w, box.h, [font](std::string_view t, float px) {
              // Width of the text on one line, with no limit and no wrapping. The end pointer is
              // passed because a string_view need not end in a zero.
              return font->CalcTextSizeA(px, FLT_MAX, 0, t.data(), t.data() + t.size()).x;
            });
        EXPECT_TRUE(fit.fits) << c.object().name() << " \"" << text << "\"";
        // Text may shrink to fit, but to no less than 60 percent: 10 pixels wanted allows 6.
        EXPECT_GE(fit.size, 0.6f * size) << c.object().name() << " \"" << text << "\"";
        if (button && s.narrow) {
          // A floor in window pixels, whatever the scale, on top of the relative one above.
          EXPECT_GE(fit.size, 16.0f) << c.object().name() << " \"" << text << "\"";
        }
      }
    }
  }
}

// The narrow arrangement is chosen only for windows that show at least kNarrowHeight: every
// screen's narrow arrangement must need no more.
TEST_F(DemoTexts, EveryScreensNarrowArrangementFitsTheWindowsThatGetIt) {
  for (const content::demo::DemoScene& scene : content::demo::DemoScenes()) {
    ASSERT_TRUE(runner.Load(scene.name));
    const auto* layout = runner.engine().Find("Canvas")->GetComponent<ScreenLayout>();
    ASSERT_NE(layout, nullptr);
    // Equal is allowed: a screen may use the whole of kNarrowHeight. A screen that needed more
    // would be cut off in the shortest window that still gets this arrangement.
    EXPECT_LE(layout->NarrowNeeds(), ScreenLayout::kNarrowHeight) << scene.name;
  }
}

}  // namespace
