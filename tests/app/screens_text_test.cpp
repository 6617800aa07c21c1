// Every text of the game's screens, measured with the fonts the window draws
// them in, fits its control whole at every window size from 480x480 up: no
// word broken, nothing overflowing, nothing shrunk out of reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/app_content.h"
#include "engine/backend/desktop/text_fit.h"
#include "engine/backend/desktop/ui_layout.h"
#include "engine/headless/runner.h"
#include "game/screens/ui_manager.h"
#include "game/screens/unlock_manager.h"
#include "imgui.h"

namespace {

using namespace engine;

// Measures the texts of a headless engine's screens with real fonts. The ImGui context and its two
// fonts are shared by the whole suite because they never change, while the runner and its scene
// are built afresh for each test.
class ScreensText : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Pairs of first and last character, ended by a zero: Latin letters with their accents, and
    // general punctuation. The array is static because ImGui keeps just the pointer and reads it
    // when the atlas is built.
    static const ImWchar ranges[] = {0x20, 0x24F, 0x2000, 0x206F, 0};
    auto add = [&](const char* file) -> ImFont* {
      const auto path = std::filesystem::path(BP_FONT_DIR) / file;
      // A missing font becomes a null pointer, which SetUp turns into a skipped test.
      if (!std::filesystem::exists(path)) return nullptr;
      return io.Fonts->AddFontFromFileTTF(path.c_str(), 60, nullptr, ranges);
    };
    regular = add("DejaVuSans.ttf");
    bold = add("DejaVuSans-Bold.ttf");
    // Glyph widths can be measured once the atlas is built, so this has to follow both fonts. No
    // window or renderer is needed for it.
    io.Fonts->Build();
  }
  static void TearDownTestSuite() { ImGui::DestroyContext(); }
  static ImFont* regular;
  static ImFont* bold;

  void SetUp() override {
    // Skipping in SetUp keeps the test's body from running, so the code below can use both fonts
    // without checking them.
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
        // Captions are drawn in bold, which runs wider. Measured in the regular font, a caption
        // could pass here and still overflow on the screen.
        ImFont* font = desktop::DrawnAsCaption(c) ? bold : regular;
        // Other kinds of control, such as images and panels, leave the text empty and are passed
        // over.
        if (auto* b = dynamic_cast<const Button*>(&c))
          text = b->caption;
        else if (auto* t = dynamic_cast<const Toggle*>(&c))
          text = t->caption;
        else if (auto* label = dynamic_cast<const TextLabel*>(&c))
          text = label->text;
        if (text.empty()) continue;
        // This is the size wanted at this window's scale; FitText may go below it to make the text
        // fit.
        const float size = desktop::TextPx(c, l.scale);
        const desktop::PixelRect box = desktop::TextBoxOf(c, pc.rect, l.scale);
        const auto fit =
            desktop::FitText(text, size, box.w, box.h, [font](std::string_view t, float px) {
              // No width limit and no wrapping, so this is the plain width of one run of text. The
              // end is passed along because a string_view need not end in a zero.
              return font->CalcTextSizeA(px, FLT_MAX, 0, t.data(), t.data() + t.size()).x;
            });
        const std::string where = screen + ", " + c.object().name() + " \"" + text + "\" at " +
                                  std::to_string(static_cast<int>(s.w)) + "x" +
                                  std::to_string(static_cast<int>(s.h));
        EXPECT_TRUE(fit.fits) << where;
        // Fitting by shrinking has two limits: a text wanted at 30 pixels may go down to 18, and
        // none may go below the smallest readable size.
        EXPECT_GE(fit.size, 0.6f * size) << where;
        EXPECT_GE(fit.size, desktop::kSmallestTextPx) << where << ": too small to read";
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
  // Shown by hand, so the match display is checked with this button in place as well.
  ui.ShowEndTurnButton();
  CheckTexts("match display");
  // The names just label failures. The lambdas hold a reference to the local ui, so they must not
  // outlive this test.
  const std::vector<std::pair<std::string, std::function<void()>>> panels = {
      {"pause", [&] { ui.ShowPanelPause(); }},       {"name", [&] { ui.ShowPanelName(); }},
      {"flag", [&] { ui.ShowPanelFlag(); }},         {"options", [&] { ui.ShowPanelOptions(); }},
      {"colour", [&] { ui.ShowPanelColour(); }},     {"help", [&] { ui.ShowPanelHelp(); }},
      {"reward", [&] { ui.ShowPanelReward(); }},     {"rate", [&] { ui.ShowPanelRate(); }},
      {"game over", [&] { ui.ShowPanelGameOver(); }}};
  for (const auto& [name, show] : panels) {
    show();
    // Lets the engine run a frame with the panel open before its texts are measured.
    runner.Step();
    CheckTexts(name);
  }
}

}  // namespace

namespace {

// The help's sentences are wrapped evenly: none ends in a word or two alone.
TEST_F(ScreensText, TheHelpTextLeavesNoWordsAloneOnALine) {
  game::UIManager::Instance->ShowPanelHelp();
  runner.Step();
  auto width = [](std::string_view t, float px) {
    return regular->CalcTextSizeA(px, FLT_MAX, 0, t.data(), t.data() + t.size()).x;
  };
  // Counts the line pairs compared, so the test can't pass by finding no label or no wrapped
  // sentence.
  int wrapped = 0;
  for (const auto& [w, h] : {std::pair{1280.0f, 720.0f}, std::pair{600.0f, 900.0f},
                             std::pair{480.0f, 480.0f}, std::pair{1920.0f, 1080.0f}}) {
    const desktop::Layout l = desktop::LayOut(e, w, h);
    for (const auto& pc : l.controls) {
      if (pc.control->object().name() != "Label Help Text") continue;
      const auto& label = dynamic_cast<const TextLabel&>(*pc.control);
      const auto fit = desktop::FitText(label.text, desktop::TextPx(label, l.scale), pc.rect.w,
                                        pc.rect.h, width);
      // Lines of one sentence follow each other inside the text without a break.
      for (std::size_t i = 0; i + 1 < fit.lines.size(); ++i) {
        // The fitted lines are views into the label's own text, so subtracting the pointers gives
        // the offset just behind this line. A newline exactly there means that the next line
        // starts a new sentence, and the two are not compared.
        const char* end = fit.lines[i].data() + fit.lines[i].size();
        if (label.text.find('\n', end - label.text.data()) == std::size_t(end - label.text.data()))
          continue;  // the sentence ends here
        ++wrapped;
        // A continuation must be at least half as wide as the line before it: after a line of 400
        // pixels, one of 150 would count as left alone.
        EXPECT_GE(width(fit.lines[i + 1], fit.size), 0.5f * width(fit.lines[i], fit.size))
            << "\"" << fit.lines[i + 1] << "\" alone at " << w << "x" << h;
      }
    }
  }
  EXPECT_GT(wrapped, 0);
}

TEST_F(ScreensText, TheSplashAndTheDisclaimerFitToo) {
  for (const char* scene : {"Splash", "Disclaimer"}) {
    ASSERT_TRUE(runner.Load(scene));
    runner.Step();
    // The button is switched on directly, without clicking the toggle, so its caption is measured
    // too.
    if (std::string(scene) == "Disclaimer")
      for (auto* o : e.Objects())
        if (o->name() == "Button OK") o->SetActive(true);  // shown once agreed
    CheckTexts(scene);
  }
}

// Contrast of two opaque colours as the readability guidelines for the web
// reckon it: 1 (none) to 21 (black on white).
double Contrast(const Color& a, const Color& b) {
  auto lum = [](const Color& c) {
    // Undoes the screen's gamma curve, because contrast is a ratio of light and not of stored
    // values. The channels are expected between 0 and 1.
    auto lin = [](double v) {
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
  };
  const double la = lum(a), lb = lum(b);
  // Taking the larger luminance on top makes the order of the colours irrelevant. White on black
  // gives (1 + 0.05) / (0 + 0.05) = 21, and the added 0.05 also keeps black from dividing by zero.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour drawn under a point by the filled controls before `upTo`.
Color Behind(const desktop::Layout& l, const Control* upTo, float x, float y) {
  // Starts from opaque black, which is also the result where no filled control lies under the
  // point.
  Color c{0, 0, 0, 1};
  auto over = [&c](Color top) {
    // Blends a colour over what is there by its alpha: white at alpha 0.5 over black gives 0.5 in
    // each channel. The result stays opaque, as Contrast expects.
    c = {c.r + (top.r - c.r) * top.a, c.g + (top.g - c.g) * top.a, c.b + (top.b - c.b) * top.a, 1};
  };
  for (const auto& pc : l.controls) {
    // Controls are listed from back to front, so whatever follows the label is not behind it.
    if (pc.control.Get() == upTo) break;
    if (!pc.rect.Contains(x, y)) continue;
    const Control& ctl = *pc.control;
    if (auto* b = dynamic_cast<const Button*>(&ctl))
      over(b->background);
    else if (auto* img = dynamic_cast<const Image*>(&ctl))
      over({ctl.color.r * img->tint.r, ctl.color.g * img->tint.g, ctl.color.b * img->tint.b,
            ctl.color.a * img->tint.a});
    else if (dynamic_cast<const PanelBackground*>(&ctl))
      over(ctl.color);
  }
  return c;
}

TEST_F(ScreensText, TheLockReadsOnEverySwatchColour) {
  game::UIManager::Instance->ShowPanelColour();
  runner.Step();
  const desktop::Layout l = desktop::LayOut(e, 1280, 720);
  int locks = 0;
  for (const auto& pc : l.controls) {
    auto* label = dynamic_cast<const TextLabel*>(pc.control.Get());
    // Searching backwards from position 0 can match just at the start, so this keeps the labels
    // whose names begin with the prefix.
    if (!label || label->object().name().rfind("Lock Text ", 0) != 0) continue;
    ++locks;
    // Along the middle of the text's line, where its letters are.
    for (float f : {0.2f, 0.5f, 0.8f}) {
      // Three points, because a lock's text may lie across more than one colour, and each part has
      // to be readable.
      const Color under = Behind(l, label, pc.rect.x + pc.rect.w * f, pc.rect.y + pc.rect.h * 0.5f);
      EXPECT_GE(Contrast(label->color, under), 4.5) << label->object().name() << " on (" << under.r
                                                    << ", " << under.g << ", " << under.b << ")";
    }
  }
  // Also guards the loop above, which would pass without checking anything if the labels were
  // renamed.
  EXPECT_EQ(locks, 9);  // every colour but the free one
}

TEST_F(ScreensText, TheFlagPriceShowsItsUnit) {
  // Chooses the flag before the panel opens, so the chooser starts at the owned one.
  e.prefs().SetInt("Flag", 0);
  game::UIManager::Instance->ShowPanelFlag();
  runner.Step();
  auto shownTexts = [&] {
    std::string all;
    // The layout is a temporary, but the loop keeps it alive, since it is bound through its
    // member. The bar after each text marks where one label ends, so "10|GEMS|" is found just when
    // the unit's label directly follows the price.
    for (const auto& pc : desktop::LayOut(e, 1280, 720).controls)
      if (auto* label = dynamic_cast<const TextLabel*>(pc.control.Get())) all += label->text + "|";
    return all;
  };
  // Flag 0 is owned: no price. The next one is not: its price and unit.
  EXPECT_EQ(shownTexts().find("10|"), std::string::npos);
  game::UnlockManager::Instance->NextFlag();
  runner.Step();
  const std::string texts = shownTexts();
  const auto price = texts.find("10|GEMS|");
  EXPECT_NE(price, std::string::npos) << texts;
}

TEST_F(ScreensText, LabelsOnButtonsLookLikeTheirCaptions) {
  int checked = 0;
  for (auto* o : e.Objects()) {
    auto* label = o->GetComponent<TextLabel>();
    const SceneObject* parent = o->Parent();
    auto* button = parent ? parent->GetComponent<Button>() : nullptr;
    // Leaves the labels that stand in for a caption: their parent is a button with no caption of
    // its own. Such a label must match the button's font size and colour, or it would look
    // different from the buttons around it.
    if (!label || !button || !button->caption.empty()) continue;
    ++checked;
    EXPECT_TRUE(desktop::DrawnAsCaption(*label)) << o->name();
    EXPECT_EQ(label->fontSize, button->fontSize) << o->name();
    EXPECT_EQ(label->color.r, button->color.r) << o->name();
  }
  // Without a minimum the test would pass even if no label met the conditions above.
  EXPECT_GE(checked, 3);  // the flag chooser's action, audio and haptics
}

}  // namespace
