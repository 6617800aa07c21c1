/*
 * Checks how the desktop backend turns a scene's controls and animations into pixel rectangles and
 * fades. It starts with pure functions on plain numbers, goes on to small scenes built on the
 * headless engine, and ends with anchor arithmetic and the game's real screens at many window
 * sizes. A layout is computed from the scene as it stands at the call, so the tests change objects
 * or step the runner first and then lay out again.
 */
#include <gtest/gtest.h>

#include "content/app_content.h"
#include "engine/backend/desktop/ui_layout.h"
#include "engine/core/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/ui.h"
#include "engine/headless/runner.h"
#include "game/screens/ui_manager.h"

namespace {

using namespace engine;
using desktop::AnimLook;

// A fade in the name decides before the direction does: "FadeOut" and "NameCardIn" both end in a
// direction, but just the second is a slide. Case, spaces and underscores make no difference. A
// name with neither a fade nor a direction, such as "Animate", is a plain slide that comes in and
// leaves again.
TEST(ClipLooks, NamesTellSlidesFromFades) {
  const struct {
    const char* name;
    AnimLook look;
  } cases[] = {
      {"FadeOut", AnimLook::FadeOut},    {"Fade Out", AnimLook::FadeOut},
      {"fade_in", AnimLook::FadeIn},     {"SceneFadeIn", AnimLook::FadeIn},
      {"NameCardIn", AnimLook::SlideIn}, {"Card Out", AnimLook::SlideOut},
      {"Animate", AnimLook::Slide},      {"NameCard", AnimLook::Slide},
  };
  for (const auto& c : cases) EXPECT_EQ(desktop::LookOfClip(c.name), c.look) << c.name;
}

// The arguments are the look, whether the clip is still playing, and its progress from 0 to 1. An
// offset of 0 is the resting place and negative values lie to the left; an empty result means that
// the card is not shown at all.
TEST(ClipLooks, CardsAndCoversFollowTheClip) {
  using desktop::FadeAlpha;
  using desktop::SlideOffset;
  EXPECT_FLOAT_EQ(*SlideOffset(AnimLook::Slide, true, 0), -1);
  EXPECT_FLOAT_EQ(*SlideOffset(AnimLook::Slide, true, 0.5f), 0);
  // A plain slide crosses its resting place halfway and goes on to the other side, so one clip
  // covers both entering and leaving.
  EXPECT_FLOAT_EQ(*SlideOffset(AnimLook::Slide, true, 1), 1);
  EXPECT_FALSE(SlideOffset(AnimLook::Slide, false, 1));           // gone once played
  EXPECT_FLOAT_EQ(*SlideOffset(AnimLook::SlideIn, false, 1), 0);  // stays in
  EXPECT_FALSE(SlideOffset(AnimLook::SlideOut, false, 1));
  // The result is the opacity of the cover, not of the scene: a quarter of the way through, a fade
  // out covers 0.25 and a fade in still covers 1 - 0.25 = 0.75.
  EXPECT_FLOAT_EQ(FadeAlpha(AnimLook::FadeOut, true, 0.25f), 0.25f);
  EXPECT_FLOAT_EQ(FadeAlpha(AnimLook::FadeOut, false, 1), 1);  // stays dark until the load
  EXPECT_FLOAT_EQ(FadeAlpha(AnimLook::FadeIn, true, 0.25f), 0.75f);
  EXPECT_FLOAT_EQ(FadeAlpha(AnimLook::FadeIn, false, 1), 0);
}

// A screen of controls on the headless engine, laid out on a 1000x500 window;
// stretched, so each rectangle is the same fraction of the window.
class LayoutTest : public ::testing::Test {
 protected:
  headless::Runner runner;
  // Bound to the runner's engine, so it has to be declared after the runner: members are
  // initialised in the order of their declaration.
  Engine& e = runner.engine();

  template <class T>
  T& Add(const std::string& name, UiRect r, SceneObject* parent = nullptr,
         UiAnchor anchor = UiAnchor::Stretch) {
    // Each control gets an object of its own. The order of the calls matters, because the layout
    // lists controls in creation order and later ones lie on top.
    auto& c = e.CreateObject(name, parent).AddComponent<T>();
    c.rect = r;
    c.anchor = anchor;
    return c;
  }
  // Height and width differ on purpose: swapping the two axes would change the numbers that the
  // tests expect.
  desktop::Layout Lay() { return desktop::LayOut(e, 1000, 500); }
};

TEST_F(LayoutTest, ShownControlsInCreationOrderAtTheirPixels) {
  auto& panel = Add<PanelBackground>("Panel", {0.1f, 0.2f, 0.5f, 0.5f});
  Add<TextLabel>("Label", {0, 0, 0.5f, 0.1f}, &panel.object());
  auto& hidden = Add<Button>("Hidden", {0, 0, 1, 1});
  hidden.object().SetActive(false);
  // This button is active itself. It has to be missing from the layout just because its parent is
  // inactive, so hiding an object hides what is below it.
  auto& inHidden = Add<Button>("Under hidden", {0, 0, 1, 1}, &hidden.object());
  (void)inHidden;

  const auto l = Lay();
  // An assertion that stops the test, because the lines below index into the list. The two
  // controls are the panel and its label.
  ASSERT_EQ(l.controls.size(), 2u);
  EXPECT_EQ(l.controls[0].control.Get(), &panel);
  // Fractions times the window: x is 0.1 * 1000 = 100, y is 0.2 * 500 = 100, the width 0.5 * 1000
  // = 500 and the height 0.5 * 500 = 250.
  EXPECT_FLOAT_EQ(l.controls[0].rect.x, 100);
  EXPECT_FLOAT_EQ(l.controls[0].rect.y, 100);
  EXPECT_FLOAT_EQ(l.controls[0].rect.w, 500);
  EXPECT_FLOAT_EQ(l.controls[0].rect.h, 250);
  EXPECT_FALSE(l.controls[0].interactive);
  EXPECT_TRUE(l.fades.empty());
}

TEST_F(LayoutTest, TheTopmostInteractiveControlTakesThePointer) {
  // In pixels the button covers x 0 to 600 and y 0 to 300, the toggle x 400 to 1000 and y 200 to
  // 500, and the input the full width from y 400 down. The point (500, 450) lies in both the
  // toggle and the input, and the input wins as the later one.
  auto& below = Add<Button>("Below", {0, 0, 0.6f, 0.6f});
  auto& above = Add<Toggle>("Above", {0.4f, 0.4f, 0.6f, 0.6f});
  // A label over a button (its caption) must not swallow the button's clicks.
  Add<TextLabel>("Caption", {0, 0, 0.3f, 0.3f}, &below.object());
  auto& input = Add<TextInput>("Input", {0, 0.8f, 1, 0.2f});

  const auto l = Lay();
  // Turns a miss into a null control, so hits and misses can be compared in the same way.
  auto hit = [&](float x, float y) -> const Control* {
    const auto* p = desktop::HitTest(l, x, y);
    return p ? p->control.Get() : nullptr;
  };
  EXPECT_EQ(hit(50, 50), &below);    // under the caption label
  EXPECT_EQ(hit(500, 250), &above);  // where both overlap
  EXPECT_EQ(hit(950, 350), &above);
  EXPECT_EQ(hit(500, 450), &input);
  EXPECT_EQ(hit(950, 100), nullptr);  // the board behind
  EXPECT_EQ(hit(600, 300), &above);   // right/bottom edges belong to the next pixel
}

TEST_F(LayoutTest, ACardShowsWhileItsSlideIsOnAndEntersFromTheLeft) {
  auto& card = e.CreateObject("Card");
  auto& anim = card.AddComponent<Animator>();
  // The clip lasts one second, so the seconds stepped below are also its progress. The animator
  // sits on the card while the label is its child: the slide has to carry the children along.
  anim.AddClip("Animate", Animator::Clip{"NameCard", 1.0, {}});
  Add<TextLabel>("Name", {0.25f, 0, 0.5f, 0.1f}, &card);

  EXPECT_TRUE(Lay().controls.empty());  // before its first clip it is off screen
  anim.SetTrigger("Animate");
  runner.Step(1, 0.05);  // 5% in: still entering
  auto l = Lay();
  ASSERT_EQ(l.controls.size(), 1u);
  EXPECT_LT(l.controls[0].rect.x, 250);
  // Now 0.05 + 0.45 = 0.5 of the clip has played, where the offset is 0, so the label stands at
  // its own place, 0.25 * 1000 = 250.
  runner.Step(1, 0.45);
  l = Lay();
  ASSERT_EQ(l.controls.size(), 1u);
  EXPECT_FLOAT_EQ(l.controls[0].rect.x, 250);
  runner.Step(1, 0.6);  // the clip has ended
  EXPECT_TRUE(Lay().controls.empty());
}

TEST_F(LayoutTest, AFadeCoversTheScreenInItsCurtainsColour) {
  auto& changer = e.CreateObject("Level Changer");
  auto& anim = changer.AddComponent<Animator>();
  anim.AddClip("FadeOut", Animator::Clip{"FadeOut", 1.0, {}});
  auto& curtain = changer.AddComponent<Image>();
  curtain.rect = {0, 0, 1, 1};
  // The alpha of 0 here must not reach the fade: the cover takes its colour from the tint and its
  // opacity from the clip's progress, 0.5 at the first check.
  curtain.tint = {0.2f, 0.1f, 0.0f, 0.0f};  // content may animate its own alpha
  auto& other = e.CreateObject("Menu").AddComponent<Button>();
  other.rect = {0.4f, 0.4f, 0.2f, 0.2f};

  auto l = Lay();
  EXPECT_TRUE(l.fades.empty());
  ASSERT_EQ(l.controls.size(), 1u);  // the curtain is no control of its own
  anim.SetTrigger("FadeOut");
  runner.Step(1, 0.5);
  l = Lay();
  ASSERT_EQ(l.fades.size(), 1u);
  EXPECT_NEAR(l.fades[0].color.a, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(l.fades[0].color.r, 0.2f);
  EXPECT_FLOAT_EQ(l.fades[0].color.g, 0.1f);
  // 0.5 + 0.6 passes the clip's end at 1.0. The cover has to stay, fully opaque, instead of
  // vanishing with the clip.
  runner.Step(1, 0.6);
  l = Lay();
  ASSERT_EQ(l.fades.size(), 1u);
  EXPECT_FLOAT_EQ(l.fades[0].color.a, 1.0f);

  // A fading animator without a curtain of its own fades to black.
  auto& bare = e.CreateObject("Bare").AddComponent<Animator>();
  bare.AddClip("FadeOut", Animator::Clip{"Fade Out", 1.0, {}});
  bare.SetTrigger("FadeOut");
  runner.Step(1, 0.25);
  l = Lay();
  // The first cover is still there because its fade out has ended but stays dark, so the new one
  // is found at index 1.
  ASSERT_EQ(l.fades.size(), 2u);
  EXPECT_FLOAT_EQ(l.fades[1].color.r, 0.0f);
  EXPECT_NEAR(l.fades[1].color.a, 0.25f, 1e-4f);
}

}  // namespace

namespace {

using desktop::Place;
using desktop::UiScale;

// The third argument is a width in reference pixels that must fit across the window, 0 for no such
// demand. The smaller scale wins: 1024x768 alone would give 768 / 720, about 1.07, but fitting
// 1280 across allows just 1024 / 1280 = 0.8. A window without width gives 0.
TEST(Anchors, OneScaleFitsTheReferenceScreenIntoAnyWindow) {
  EXPECT_FLOAT_EQ(UiScale(1280, 720, 0), 1);
  EXPECT_FLOAT_EQ(UiScale(1920, 1080, 0), 1.5f);
  EXPECT_FLOAT_EQ(UiScale(1024, 768, 0), 768.0f / 720);  // by the shorter side
  EXPECT_FLOAT_EQ(UiScale(600, 900, 0), 600.0f / 720);   // portrait: the width is shorter
  EXPECT_FLOAT_EQ(UiScale(480, 480, 0), 480.0f / 720);
  EXPECT_FLOAT_EQ(UiScale(1024, 768, 1280), 0.8f);  // what must fit across is fitted too
  EXPECT_FLOAT_EQ(UiScale(600, 900, 960), 0.625f);
  EXPECT_FLOAT_EQ(UiScale(0, 768, 0), 0);
}

TEST(Anchors, EachAnchorKeepsItsDistanceToItsPartOfTheWindow) {
  // Written as pixels over the 1280x720 reference screen: 30 from the left, 24 from the top, 150
  // wide and 100 high. At scale 0.5 the size becomes 75x50 for each anchor in the table.
  const UiRect r{30 / 1280.0f, 24 / 720.0f, 150 / 1280.0f, 100 / 720.0f};  // a flag's place
  const float s = 0.5f;
  // Each anchor scales the distance from its own edge or centre line. For TopRight, x is 600 -
  // 1250 * 0.5 = -25, left of the window: Place doesn't push a control back inside, so the scale
  // has to be small enough for that.
  const struct {
    UiAnchor anchor;
    float x, y;
  } cases[] = {
      {UiAnchor::TopLeft, 15, 12},
      {UiAnchor::TopRight, 600 - (1280 - 30) * s, 12},
      {UiAnchor::BottomLeft, 15, 900 - (720 - 24) * s},
      {UiAnchor::BottomRight, 600 - (1280 - 30) * s, 900 - (720 - 24) * s},
      {UiAnchor::Center, 300 + (30 - 640) * s, 450 + (24 - 360) * s},
      {UiAnchor::Top, 300 + (30 - 640) * s, 12},
      {UiAnchor::Bottom, 300 + (30 - 640) * s, 900 - (720 - 24) * s},
      {UiAnchor::Left, 15, 450 + (24 - 360) * s},
      {UiAnchor::Right, 600 - (1280 - 30) * s, 450 + (24 - 360) * s},
  };
  for (const auto& c : cases) {
    const desktop::PixelRect p = Place(r, c.anchor, 600, 900, s);
    EXPECT_FLOAT_EQ(p.x, c.x) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(p.y, c.y) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(p.w, 75);  // the shape is kept
    EXPECT_FLOAT_EQ(p.h, 50);
  }
  // On the reference screen every anchor puts a control where its rectangle says.
  for (const auto& c : cases) {
    const desktop::PixelRect p = Place(r, c.anchor, 1280, 720, 1);
    // With scale 1 on the reference window the distances cancel out, as in 1280 - (1280 - 30) =
    // 30. The tolerance is for rounding in the fractions.
    EXPECT_NEAR(p.x, 30, 1e-3f);
    EXPECT_NEAR(p.y, 24, 1e-3f);
  }
  // Stretch ignores the scale: although it is 0.5 here, the cover fills the window.
  const desktop::PixelRect cover = Place({0, 0, 1, 1}, UiAnchor::Stretch, 600, 900, s);
  EXPECT_FLOAT_EQ(cover.w, 600);
  EXPECT_FLOAT_EQ(cover.h, 900);
}

// The game's own screens, laid out on windows of every shape from 480x480 up.
class GameScreensLayout : public ::testing::Test {
 protected:
  headless::Runner runner{
      headless::Runner::Options{7, MakeMemoryPreferenceStore(), 1280, 720, true}};
  Engine& e = runner.engine();

  void SetUp() override {
    // The preferences are stored and the content is registered before the scene loads, so its
    // start can already use both. The long name puts the name card to a hard test.
    auto& prefs = e.prefs();
    prefs.SetString("Playername", "Wolfeschlegelstein Maximilian");
    prefs.SetInt("FlagChosen", 1);
    prefs.SetInt("TotalGames", 3);  // no help panel, no rating prompt
    content::RegisterAll(e);
    ASSERT_TRUE(runner.Load("Game Scene"));
    runner.Step();
  }
  const Control* Find(const std::string& name) {
    // An object of the right name but without a control does not end the search, so a later object
    // of the same name can still be found. The result is null when there is none.
    for (auto* o : e.Objects())
      if (o->name() == name)
        for (const auto& c : o->Components())
          if (auto* ctl = dynamic_cast<const Control*>(c.get())) return ctl;
    return nullptr;
  }
  static const desktop::PlacedControl* In(const desktop::Layout& l, const Control* c) {
    // Compares identity, not names. A control that exists but is not shown has no entry, which
    // gives null.
    for (const auto& pc : l.controls)
      if (pc.control.Get() == c) return &pc;
    return nullptr;
  }
  static bool Inside(const desktop::PixelRect& r, float w, float h) {
    // The small slack on the right and bottom allows for float rounding when a control ends
    // exactly at the window's edge.
    return r.x >= 0 && r.y >= 0 && r.x + r.w <= w + 0.01f && r.y + r.h <= h + 0.01f;
  }
  static bool Overlap(const desktop::PixelRect& a, const desktop::PixelRect& b) {
    // Strict comparisons: rectangles that just touch, one ending at x 100 and the other starting
    // there, do not overlap.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  }
};

TEST_F(GameScreensLayout, EveryControlStaysInsideAndTheNameCardCoversNoFlag) {
  const struct {
    float w, h;
  } sizes[] = {{480, 480},  {600, 900},  {640, 720},  {660, 720},   {800, 600},
               {800, 1000}, {1024, 768}, {1280, 720}, {1920, 1080}, {2560, 1080}};
  // The main menu first, then the match display with the name card in.
  for (const auto& s : sizes) {
    // The window size is just an argument, so one state of the scene serves all sizes without a
    // step in between.
    const desktop::Layout menu = desktop::LayOut(e, s.w, s.h);
    ASSERT_FALSE(menu.controls.empty());
    for (const auto& pc : menu.controls)
      EXPECT_TRUE(Inside(pc.rect, s.w, s.h))
          << pc.control->object().name() << " leaves the " << s.w << "x" << s.h << " window";
  }
  game::UIManager::Instance->StartGame();
  runner.Step(20);  // the card has slid in
  for (const auto& s : sizes) {
    const desktop::Layout hud = desktop::LayOut(e, s.w, s.h);
    const auto* mine = In(hud, Find("Flag Player"));
    const auto* theirs = In(hud, Find("Flag Opponent"));
    const auto* card = In(hud, Find("Name Card"));
    const auto* pause = In(hud, Find("Button Pause"));
    // One flag is enough, as the match may show just one of them; the loops below skip a null.
    ASSERT_TRUE(card && pause && (mine || theirs)) << s.w << "x" << s.h;
    for (const auto* pc : {mine, theirs, card, pause}) {
      if (!pc) continue;
      EXPECT_TRUE(Inside(pc->rect, s.w, s.h))
          << pc->control->object().name() << " leaves the " << s.w << "x" << s.h << " window";
      // Readable: the controls are never drawn at less than half their size.
      EXPECT_GE(pc->rect.h, 0.5f * pc->control->rect.h * kUiReferenceHeight);
    }
    for (const auto* flag : {mine, theirs}) {
      if (flag) {
        EXPECT_FALSE(Overlap(flag->rect, card->rect)) << s.w << "x" << s.h;
      }
    }
  }
}

}  // namespace
