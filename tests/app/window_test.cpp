// The desktop player in a real window (run inside a virtual X server with the
// software renderer): what it draws and how window events reach the engine.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "content/flags/flags.h"
#include "engine/backend/desktop/player.h"
#include "engine/core/binding.h"
#include "engine/core/input.h"
#include "engine/core/math.h"
#include "engine/core/overlay.h"
#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/core/scene_object.h"
#include "engine/core/ui.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// Counts its calls; bound to the test's controls.
class Counter : public Component {
 public:
  // Raised through the bindings that Build gives to the button and the toggle, so a count of 1
  // means the control ran its operation exactly once.
  int hits = 0, changes = 0;
  void OnCreate() override {
    // A binding finds its operation by this name; "Hit" and "Changed" must match the strings in
    // Build.
    RegisterOperation("Hit", [this] { ++hits; });
    RegisterOperation("Changed", [this] { ++changes; });
  }
};

// What the game would see of the input, frame by frame.
class InputProbe : public Component {
 public:
  // Counted from the engine's input as game code reads it, so a press that the player keeps for a
  // control or an overlay does not show here.
  int presses = 0;
  Vec2 lastPress{-1, -1};
  bool sawSpace = false, sawEscape = false;
  void OnFrame() override {
    auto& in = engine().input();
    if (in.PointerPressed()) {
      ++presses;
      lastPress = in.PointerPosition();
    }
    // The flags are raised and not lowered again, so a key seen in one frame can still be checked
    // after later ones.
    sawSpace = sawSpace || in.KeyPressed(Key::Space);
    sawEscape = sawEscape || in.KeyPressed(Key::Escape);
  }
};

// Finished as soon as closed is true, which either Close() or the test itself can set.
class TestOverlay : public ModalOverlay {
 public:
  std::string Title() const override { return "Video"; }
  std::string Text() const override { return "Playing"; }
  bool Closable() const override { return true; }
  void Close() override { closed = true; }
  bool Done() const override { return closed; }
  bool closed = false;
};

std::shared_ptr<Material> Colour(const char* name, Color c) {
  auto m = std::make_shared<Material>(name);
  m->SetColor(Material::kMainColor, c);
  return m;
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so the bodies may use player without a
    // check.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (ctest runs it in Xvfb)";
    desktop::PlayerOptions o;
    o.width = 640;
    o.height = 360;
    o.fixedStep = true;
    o.multisamples = 0;
    player = std::make_unique<desktop::Player>(o);
    Engine& e = player->engine();
    // Has to come before the load by name below. Build fills the control and probe pointers during
    // that load.
    e.RegisterScene("Test", [this](Engine& en) { Build(en); });
    ASSERT_TRUE(e.LoadSceneNow("Test"));
  }

  void Build(Engine& e) {
    auto sky = std::make_shared<Material>("Sky");
    sky->SetColor("_Color", {0.1f, 0.2f, 0.8f, 1});   // top
    sky->SetColor("_Color2", {0.9f, 0.6f, 0.1f, 1});  // bottom
    e.skyMaterial = sky;
    auto& cam = e.CreateObject("Main Camera").AddComponent<Camera>();
    cam.transform().SetPosition({0, 0, -10});
    cam.fieldOfView = 60;

    auto ball = [&](const char* name, Vec3 at, float size, Color c, MeshKind kind) -> Renderer& {
      auto& o = e.CreateObject(name);
      o.transform().SetPosition(at);
      o.transform().localScale = Vec3(size);
      return o.AddComponent<Renderer>(kind, Colour(name, c));
    };
    // With the camera at z = -10, the ray through the white ball's centre (-3, 0, -2) goes on to x
    // = -3 * 10 / 8 = -3.75 at z = 0, where the red ball is. The tests therefore look for red 0.7
    // above its middle.
    ball("Red", {-3, 0, 0}, 2, {1, 0, 0, 1}, MeshKind::Sphere);
    ball("Blue", {3, 0, 0}, 2, {0, 0, 1, 1}, MeshKind::Sphere);
    // Nearer the camera than the red ball, so it must hide the red ball's middle.
    ball("White", {-3, 0, -2}, 0.6f, {1, 1, 1, 1}, MeshKind::Sphere);
    ball("Off", {0, 2.2f, 0}, 1.5f, {0, 1, 0, 1}, MeshKind::Cube).enabled = false;
    // Drawn with its own copy, not the shared material.
    auto& own = ball("Own", {0, -2.2f, 0}, 1.5f, {1, 0, 1, 1}, MeshKind::Cube);
    own.OwnMaterial().SetColor(Material::kMainColor, {1, 1, 0, 1});

    counter = &e.CreateObject("Counter").AddComponent<Counter>();
    probe = &e.CreateObject("Probe").AddComponent<InputProbe>();
    button = &e.CreateObject("Button").AddComponent<Button>();
    // None of the three controls may cover the window point (100, 100): the tests press there to
    // reach the game itself.
    button->rect = {0.4f, 0.85f, 0.2f, 0.12f};
    button->caption = "PRESS";
    button->onClick = Binding{Ref<Component>(counter), "Hit", {}};
    toggle = &e.CreateObject("Toggle").AddComponent<Toggle>();
    toggle->rect = {0.02f, 0.02f, 0.3f, 0.1f};
    toggle->caption = "Sound";
    toggle->onChanged = Binding{Ref<Component>(counter), "Changed", {}};
    input = &e.CreateObject("Input").AddComponent<TextInput>();
    input->rect = {0.6f, 0.02f, 0.38f, 0.1f};
    input->placeholder = "Name";
  }

  // Runs frames; the last one is saved and decoded.
  Picture Shot(int frames = 2) {
    // The process id keeps test programs that run at the same time from writing to one file.
    const fs::path file =
        fs::temp_directory_path() / ("bp_window_" + std::to_string(::getpid()) + ".png");
    // Each frame overwrites the picture of the one before, so the last stays. frames must be at
    // least 1, or there is no file to decode.
    player->afterDraw = [&](std::uint64_t) { player->SaveScreenshot(file.string()); };
    for (int i = 0; i < frames; ++i) player->Frame();
    // The callback refers to the local file name, so it must be gone before this function returns.
    player->afterDraw = nullptr;
    Picture p = content::DecodePng(file, "shot");
    fs::remove(file);
    return p;
  }

 public:
  // Public because the overlay test, which does not use this fixture, calls it too. scale is
  // picture pixels per window point: with scale 2 the point (100, 50) is pixel (200, 100), whose
  // bytes start at (100 * width + 200) * 4. There is no range check, so the point must lie inside
  // the picture.
  static Color At(const Picture& p, Vec2 windowPoint, float scale = 1) {
    const int x = static_cast<int>(windowPoint.x * scale),
              y = static_cast<int>(windowPoint.y * scale);
    const auto* px = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
    return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, 1};
  }

 protected:
  // The result is dereferenced unchecked, so the world point must be one that the camera can place
  // in the window.
  Vec2 Seen(Vec3 world) { return *player->WindowPointOfWorld(world); }
  // Move, press and release get a frame each, so the game runs between them and sees the press
  // before the release.
  void Click(Vec2 p) {
    player->PushPointerMove(p);
    player->Frame();
    player->PushPointerButton(p, true);
    player->Frame();
    player->PushPointerButton(p, false);
    player->Frame();
  }

  std::unique_ptr<desktop::Player> player;
  // Borrowed from the scene inside player's engine and null until SetUp has loaded it; they must
  // not be used once player is gone.
  Counter* counter = nullptr;
  InputProbe* probe = nullptr;
  Button* button = nullptr;
  Toggle* toggle = nullptr;
  TextInput* input = nullptr;
};

TEST_F(WindowTest, DrawsWhatTheCameraRaysHit) {
  const Picture p = Shot();
  // The picture may have more pixels than the window has points; a 1280 wide picture of the 640
  // wide window gives 2.
  const float s = static_cast<float>(p.width) / static_cast<float>(player->windowWidth());
  // +x is right on screen; the colour under each ball's projected edge is its own.
  const Color red = At(p, Seen({-3, 0.7f, 0}), s);
  EXPECT_GT(red.r, 0.5f);
  EXPECT_LT(red.b, 0.3f);
  const Color blue = At(p, Seen({3, 0.7f, 0}), s);
  EXPECT_GT(blue.b, 0.5f);
  EXPECT_LT(blue.r, 0.3f);
  // Nearer hides farther (depth runs the right way after the handedness flip).
  const Color white = At(p, Seen({-3, 0, -2}), s);
  EXPECT_GT(white.g, 0.6f);
  EXPECT_GT(white.b, 0.6f);
  // A renderer switched off is not drawn; a renderer's own material is.
  const Color off = At(p, Seen({0, 2.2f, 0}), s);
  // Judged against blue because the sky behind has some green itself. Halfway through an even
  // blend it is 0.4 green and 0.45 blue, which passes; a green cube with hardly any blue would
  // not.
  EXPECT_LT(off.g, off.b + 0.2f) << "the switched-off green cube was drawn";
  const Color own = At(p, Seen({0, -2.2f, 0}), s);
  EXPECT_GT(own.g, 0.5f) << "drawn with the shared magenta instead of its own yellow";
  EXPECT_GT(own.r, 0.5f);
}

TEST_F(WindowTest, EmptyFramesShowTheClearedWindowAndLeaveTheGameStill) {
  const double before = player->engine().Time();
  player->SetEmptyFrames(true);
  const Picture empty = Shot(3);
  const float s = static_cast<float>(empty.width) / static_cast<float>(player->windowWidth());
  // One point on the red ball and one on the sky, both plainly coloured in a normal frame.
  for (const Vec2 point : {Seen({-3, 0.7f, 0}), Vec2{2, 1}}) {
    const Color c = At(empty, point, s);
    EXPECT_LT(c.r + c.g + c.b, 0.05f) << "drawn in an empty frame";
  }
  EXPECT_EQ(player->engine().Time(), before) << "the game's clock ran in empty frames";
  player->SetEmptyFrames(false);
  // Back to normal frames: the scene must have survived the empty ones.
  EXPECT_GT(At(Shot(), Seen({-3, 0.7f, 0}), s).r, 0.5f);
}

TEST_F(WindowTest, TheSkyRunsFromItsBottomColourToItsTopColour) {
  const Picture p = Shot();
  // Both samples sit at x = 2, at the left edge beside the controls. A sky drawn upside down would
  // fail both checks below.
  const Color top = At(p, {2, 1});
  const Color bottom = At(p, {2, static_cast<float>(player->windowHeight() - 2)});
  EXPECT_GT(top.b, top.r);
  EXPECT_GT(bottom.r, bottom.b);
}

TEST_F(WindowTest, AClickOnAControlIsNotAPressOnTheBoard) {
  player->Frame();
  const Vec2 centre = *player->WindowCentreOf(*button);
  Click(centre);
  EXPECT_EQ(counter->hits, 1);
  EXPECT_EQ(probe->presses, 0);

  // Pressed on the button, released elsewhere: no click, and still no press.
  player->PushPointerButton(centre, true);
  player->Frame();
  player->PushPointerButton({5, 300}, false);
  player->Frame();
  EXPECT_EQ(counter->hits, 1);
  EXPECT_EQ(probe->presses, 0);

  // Beside the controls the press is the game's, in screen pixels from the
  // bottom-left corner.
  Click({100, 100});
  EXPECT_EQ(probe->presses, 1);
  const Vec2 expected = player->ScreenPointOf({100, 100});
  EXPECT_FLOAT_EQ(probe->lastPress.x, expected.x);
  EXPECT_FLOAT_EQ(probe->lastPress.y, expected.y);
  // Window y runs down and screen y runs up. With a framebuffer the size of the window this is 360
  // - 100 = 260.
  EXPECT_FLOAT_EQ(expected.y, static_cast<float>(player->framebufferHeight()) -
                                  100.0f * player->framebufferHeight() / player->windowHeight());

  Click(*player->WindowCentreOf(*toggle));
  EXPECT_TRUE(toggle->isOn);
  EXPECT_EQ(counter->changes, 1);
}

TEST_F(WindowTest, AFingerIsThePointerToo) {
  player->Frame();
  auto finger = [&](Uint32 type, SDL_FingerID id, Vec2 windowPoint) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    // SDL gives finger positions as fractions of the window, so (100, 100) goes in as about 0.156
    // and 0.278.
    e.tfinger.x = windowPoint.x / static_cast<float>(player->windowWidth());
    e.tfinger.y = windowPoint.y / static_cast<float>(player->windowHeight());
    SDL_PushEvent(&e);
    player->Frame();
  };
  const Vec2 centre = *player->WindowCentreOf(*button);
  finger(SDL_FINGERDOWN, 7, centre);
  finger(SDL_FINGERUP, 7, centre);
  EXPECT_EQ(counter->hits, 1);
  EXPECT_EQ(probe->presses, 0);

  finger(SDL_FINGERDOWN, 8, {100, 100});
  // A second finger while the first is down is not a pointer of its own.
  finger(SDL_FINGERDOWN, 9, centre);
  finger(SDL_FINGERUP, 9, centre);
  finger(SDL_FINGERUP, 8, {100, 100});
  EXPECT_EQ(probe->presses, 1);
  // Finger 9 came down on the button while finger 8 held the board, so hits keeps the 1 of the
  // first tap.
  EXPECT_EQ(counter->hits, 1);
  const Vec2 expected = player->ScreenPointOf({100, 100});
  // A pixel of slack, as the position went through fractions and back.
  EXPECT_NEAR(probe->lastPress.x, expected.x, 1.0f);
  EXPECT_NEAR(probe->lastPress.y, expected.y, 1.0f);
}

TEST_F(WindowTest, TypingGoesToTheTextInputThatHasTheFocus) {
  player->Frame();  // the only text input on screen takes the focus
  ASSERT_TRUE(input->focused);
  player->PushText("Zoë Ł");
  player->Frame();
  EXPECT_EQ(input->text, "Zoë Ł");
  player->PushKey(SDLK_BACKSPACE);
  player->PushKey(SDLK_SPACE);
  player->PushKey(SDLK_ESCAPE);
  player->Frame();
  // Backspace took the whole two-byte letter. The space left is the typed one: the space key
  // itself adds no text, which arrives through PushText.
  EXPECT_EQ(input->text, "Zoë ");
  EXPECT_FALSE(probe->sawSpace);  // taken by the input
  EXPECT_TRUE(probe->sawEscape);
  const Picture p = Shot(1);
  EXPECT_GT(p.width, 0);
}

TEST_F(WindowTest, LettersOfEveryScriptAreDrawnAndWhatNoFontHasIsOneMark) {
  auto& label = player->engine().CreateObject("Sample").AddComponent<TextLabel>();
  label.rect = {0.35f, 0.13f, 0.3f, 0.2f};
  label.fontSize = 80;
  player->Frame();
  const auto placed = *player->WindowCentreOf(label);
  // What the label's box shows with the given text.
  auto look = [&](const std::string& text) {
    label.text = text;
    const Picture p = Shot(2);
    const float s = static_cast<float>(p.width) / static_cast<float>(player->windowWidth());
    std::vector<std::uint8_t> box;
    // 180 by 60 points about the label's centre, 10800 samples. The scene behind does not change
    // between pictures, so what differs is the label's text.
    for (int y = -30; y < 30; ++y)
      for (int x = -90; x < 90; ++x) {
        const Color c =
            At(p, {placed.x + static_cast<float>(x), placed.y + static_cast<float>(y)}, s);
        box.push_back(static_cast<std::uint8_t>((c.r + c.g + c.b) * 85));
      }
    return box;
  };
  auto differing = [](const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int n = 0;
    // Bytes are promoted to int before the subtraction, so it cannot wrap; differences up to 40
    // are not counted.
    for (std::size_t i = 0; i < a.size(); ++i) n += std::abs(a[i] - b[i]) > 40;
    return n;
  };
  const auto mark = look("\uFFFD");
  const auto blank = look(" ");
  EXPECT_GT(differing(mark, blank), 100) << "the replacement mark is not drawn";
  // Hangul beyond the few syllables that a CJK font may carry: only a Korean
  // font has these.
  for (const char* letter :
       {"\u0416", "\u03BB", "\u674E", "\u3042", "\uAC00", "\uAE40", "\uD55C", "\uB298"}) {
    const auto seen = look(letter);
    // Two comparisons are needed: unlike the blank shows that something is drawn, unlike the mark
    // shows that it is the letter's own shape.
    EXPECT_GT(differing(seen, blank), 100) << letter << " is not drawn";
    EXPECT_GT(differing(seen, mark), 100) << letter << " is drawn as the replacement mark";
  }
  // An emoji, which no font here has, is one mark: not a mark (or "?") per byte.
  EXPECT_LT(differing(look("\U0001F600"), mark), 20);
  // Shows that the mark and "?" can be told apart, so the check above also rules out a single "?".
  EXPECT_GT(differing(look("?"), mark), 100);

  // What the player types is kept exactly, whatever it is drawn as.
  player->PushText("\u674E\U0001F600\u0416");
  player->Frame();
  EXPECT_EQ(input->text, "\u674E\U0001F600\u0416");
}

TEST_F(WindowTest, AKoreanNameTypedIntoTheFieldIsDrawnInHangul) {
  player->Frame();  // the only text input takes the focus
  ASSERT_TRUE(input->focused);
  player->PushText("\uAE40\uD558\uB298");  // Kim Ha-neul
  player->Frame();
  ASSERT_EQ(input->text, "\uAE40\uD558\uB298");
  std::optional<desktop::PixelRect> field;
  for (const auto& pc : player->layout().controls)
    if (pc.control.Get() == input) field = pc.rect;
  ASSERT_TRUE(field);
  // The field's ink: pixels much brighter than its dark fill.
  auto ink = [&](const Picture& p) {
    const float s = static_cast<float>(p.width) / static_cast<float>(player->windowWidth());
    std::vector<bool> out;
    const desktop::PixelRect r = *field;
    for (float y = r.y + 4; y < r.y + r.h - 4; y += 1)
      for (float x = r.x + 4; x < r.x + r.w * 0.6f; x += 1) {
        const Color c = At(p, {x, y}, s);
        out.push_back(c.r + c.g + c.b > 2.0f);
      }
    return out;
  };
  const auto typed = ink(Shot(2));
  input->text = "\uFFFD\uFFFD\uFFFD";
  const auto marks = ink(Shot(2));
  // Spaces, not an empty string, which would bring up the placeholder "Name" and its ink.
  input->text = "   ";
  const auto blank = ink(Shot(2));
  int drawn = 0, asMarks = 0;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    drawn += typed[i] != blank[i];
    asMarks += typed[i] != marks[i];
  }
  EXPECT_GT(drawn, 80) << "the name is not drawn";
  EXPECT_GT(asMarks, 80) << "the name is drawn as replacement marks";
}

TEST_F(WindowTest, TheCaretOfAnEmptyFieldStandsAtItsStartNotInThePlaceholder) {
  player->Frame();  // the only text input takes the focus
  ASSERT_TRUE(input->focused);
  ASSERT_TRUE(input->text.empty());
  // The caret blinks: on for the first 0.55 s of every second (the next frame
  // is the one drawn).
  auto shotWhen = [&](bool caretOn) {
    auto phase = [&] { return std::fmod(player->engine().Time(), 1.0); };
    while (caretOn ? phase() > 0.4 : (phase() < 0.6 || phase() > 0.9)) player->Frame();
    return Shot(1);
  };
  const Picture on = shotWhen(true);
  const Picture off = shotWhen(false);
  const desktop::PlacedControl* field = nullptr;
  for (const auto& pc : player->layout().controls)
    if (pc.control.Get() == input) field = &pc;
  ASSERT_NE(field, nullptr);
  const float s = static_cast<float>(on.width) / static_cast<float>(player->windowWidth());
  const desktop::PixelRect r = field->rect;
  const float start = r.x + 16 * player->layout().scale;  // where the field's text begins
  int seen = 0;
  float left = 1e9f, right = -1e9f;
  for (float y = r.y + 4; y < r.y + r.h - 4; y += 1)
    for (float x = r.x + 4; x < r.x + r.w - 4; x += 1) {
      const Color a = At(on, {x, y}, s), b = At(off, {x, y}, s);
      // Nothing but the caret changes between the two pictures, so a clear difference in colour is
      // the caret.
      if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.3f) continue;
      ++seen;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  // Must stop the test here: with nothing seen, left is still 1e9 and right -1e9, and both checks
  // below would pass.
  ASSERT_GT(seen, 5) << "no caret drawn";
  EXPECT_GE(left, start - 3);
  EXPECT_LE(right, start + 8) << "the caret stands inside the field, not at its start";
}

TEST_F(WindowTest, AModalOverlayKeepsEveryInputFromTheGame) {
  player->Frame();
  auto overlay = std::make_shared<TestOverlay>();
  player->engine().overlays().Push(overlay);
  Click(*player->WindowCentreOf(*button));
  Click({100, 100});
  player->PushKey(SDLK_ESCAPE);
  player->Frame();
  EXPECT_EQ(counter->hits, 0);
  EXPECT_EQ(probe->presses, 0);
  EXPECT_FALSE(probe->sawEscape);
  // The overlay is drawn over the scene: the middle of the window is darker
  // than the same place without it.
  const Picture with = Shot(1);
  overlay->closed = true;
  const Picture without = Shot(1);
  const Vec2 corner{20, 150};
  const Color a = At(with, corner), b = At(without, corner);
  EXPECT_LT(a.r + a.g + a.b, b.r + b.g + b.b);
  Click({100, 100});
  // Exactly 1: the presses made under the overlay were dropped, not held back for later.
  EXPECT_EQ(probe->presses, 1);
}

// The video stand-in's box at any window size: opaque (the screen behind it
// does not show through) and whole, its Close button inside it and working.
TEST(VideoOverlayWindow, IsOpaqueAndWhollyInsideAtAnyWindowSize) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (ctest runs it in Xvfb)";
  // The text is long enough to wrap in a narrow window, so the box needs more height just where
  // room is short.
  class LongOverlay : public TestOverlay {
   public:
    std::string Text() const override {
      return "Reward in 5 s - close to skip. A video of the second network plays here "
             "until its time is up.";
    }
  };
  for (const auto& [w, h] : {std::pair{480, 480}, std::pair{600, 900}, std::pair{1280, 720},
                             std::pair{360, 640}, std::pair{900, 300}}) {
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    SCOPED_TRACE(size);
    desktop::PlayerOptions o;
    o.width = w;
    o.height = h;
    o.fixedStep = true;
    o.multisamples = 0;
    desktop::Player player(o);
    // Set when the scene is loaded below; each size has its own player and so its own label.
    TextLabel* behind = nullptr;
    player.engine().RegisterScene("Test", [&](Engine& e) {
      behind = &e.CreateObject("Behind").AddComponent<TextLabel>();
      // White text over the whole window puts strong contrast behind the box.
      behind->rect = {0, 0, 1, 1};
      behind->anchor = UiAnchor::Stretch;
      behind->fontSize = 120;
      behind->color = {1, 1, 1, 1};
    });
    ASSERT_TRUE(player.engine().LoadSceneNow("Test"));
    auto overlay = std::make_shared<LongOverlay>();
    player.engine().overlays().Push(overlay);
    const fs::path file =
        fs::temp_directory_path() / ("bp_overlay_" + std::to_string(::getpid()) + ".png");
    auto shot = [&] {
      player.afterDraw = [&](std::uint64_t) { player.SaveScreenshot(file.string()); };
      for (int i = 0; i < 3; ++i) player.Frame();
      player.afterDraw = nullptr;
      Picture p = content::DecodePng(file, "shot");
      fs::remove(file);
      return p;
    };
    // The two pictures differ in this label alone, so a point in the box that differs has let the
    // label through.
    behind->text = "WWWWWWWW WWWWWWWW WWWWWWWW WWWWWWWW";
    const Picture busy = shot();
    behind->text = "";
    const Picture plain = shot();

    const desktop::PixelRect box = player.OverlayBox(), close = player.OverlayClose();
    // An empty box could pass the checks of its place and would leave the loop below without a
    // sample.
    ASSERT_GT(box.w, 0);
    EXPECT_GE(box.x, 0);
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.x + box.w, static_cast<float>(w));
    EXPECT_LE(box.y + box.h, static_cast<float>(h));
    ASSERT_GT(close.h, 0);
    EXPECT_GE(close.x, box.x);
    EXPECT_GE(close.y, box.y);
    EXPECT_LE(close.x + close.w, box.x + box.w);
    EXPECT_LE(close.y + close.h, box.y + box.h) << "the Close button is cut off";

    const float s = static_cast<float>(busy.width) / static_cast<float>(w);
    int seeThrough = 0;
    for (float y = box.y; y < box.y + box.h; y += 2)
      for (float x = box.x; x < box.x + box.w; x += 2) {
        const Color a = WindowTest::At(busy, {x, y}, s), b = WindowTest::At(plain, {x, y}, s);
        // The comparison yields 0 or 1, which is added. One step of an 8-bit channel is about
        // 0.004, so a summed difference of 5 steps passes and 6 count.
        seeThrough += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.02f;
      }
    EXPECT_EQ(seeThrough, 0) << "the screen behind shows through the video's box";

    player.PushPointerMove({close.x + close.w / 2, close.y + close.h / 2});
    player.Frame();
    player.PushPointerButton({close.x + close.w / 2, close.y + close.h / 2}, true);
    player.Frame();
    player.PushPointerButton({close.x + close.w / 2, close.y + close.h / 2}, false);
    player.Frame();
    player.Frame();  // a release reaches the box in the frame after it
    // Closed through Close() this time, called for the click and not set by the test.
    EXPECT_TRUE(overlay->closed);
  }
}

}  // namespace
