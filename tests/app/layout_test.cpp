#include <gtest/gtest.h>

#include "engine/backend/desktop/ui_layout.h"
#include "engine/core/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/ui.h"
#include "engine/headless/runner.h"

namespace {

using namespace engine;
using desktop::AnimLook;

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

TEST(ClipLooks, CardsAndCoversFollowTheClip) {
  using desktop::FadeAlpha;
  using desktop::SlideOffset;
  EXPECT_FLOAT_EQ(*SlideOffset(AnimLook::Slide, true, 0), -1);
  EXPECT_FLOAT_EQ(*SlideOffset(AnimLook::Slide, true, 0.5f), 0);
  EXPECT_FLOAT_EQ(*SlideOffset(AnimLook::Slide, true, 1), 1);
  EXPECT_FALSE(SlideOffset(AnimLook::Slide, false, 1));           // gone once played
  EXPECT_FLOAT_EQ(*SlideOffset(AnimLook::SlideIn, false, 1), 0);  // stays in
  EXPECT_FALSE(SlideOffset(AnimLook::SlideOut, false, 1));
  EXPECT_FLOAT_EQ(FadeAlpha(AnimLook::FadeOut, true, 0.25f), 0.25f);
  EXPECT_FLOAT_EQ(FadeAlpha(AnimLook::FadeOut, false, 1), 1);  // stays dark until the load
  EXPECT_FLOAT_EQ(FadeAlpha(AnimLook::FadeIn, true, 0.25f), 0.75f);
  EXPECT_FLOAT_EQ(FadeAlpha(AnimLook::FadeIn, false, 1), 0);
}

// A screen of controls on the headless engine, laid out on a 1000x500 window.
class LayoutTest : public ::testing::Test {
 protected:
  headless::Runner runner;
  Engine& e = runner.engine();

  template <class T>
  T& Add(const std::string& name, UiRect r, SceneObject* parent = nullptr) {
    auto& c = e.CreateObject(name, parent).AddComponent<T>();
    c.rect = r;
    return c;
  }
  desktop::Layout Lay() { return desktop::LayOut(e, 1000, 500); }
};

TEST_F(LayoutTest, ShownControlsInCreationOrderAtTheirPixels) {
  auto& panel = Add<PanelBackground>("Panel", {0.1f, 0.2f, 0.5f, 0.5f});
  Add<TextLabel>("Label", {0, 0, 0.5f, 0.1f}, &panel.object());
  auto& hidden = Add<Button>("Hidden", {0, 0, 1, 1});
  hidden.object().SetActive(false);
  auto& inHidden = Add<Button>("Under hidden", {0, 0, 1, 1}, &hidden.object());
  (void)inHidden;

  const auto l = Lay();
  ASSERT_EQ(l.controls.size(), 2u);
  EXPECT_EQ(l.controls[0].control.Get(), &panel);
  EXPECT_FLOAT_EQ(l.controls[0].rect.x, 100);
  EXPECT_FLOAT_EQ(l.controls[0].rect.y, 100);
  EXPECT_FLOAT_EQ(l.controls[0].rect.w, 500);
  EXPECT_FLOAT_EQ(l.controls[0].rect.h, 250);
  EXPECT_FALSE(l.controls[0].interactive);
  EXPECT_TRUE(l.fades.empty());
}

TEST_F(LayoutTest, TheTopmostInteractiveControlTakesThePointer) {
  auto& below = Add<Button>("Below", {0, 0, 0.6f, 0.6f});
  auto& above = Add<Toggle>("Above", {0.4f, 0.4f, 0.6f, 0.6f});
  // A label over a button (its caption) must not swallow the button's clicks.
  Add<TextLabel>("Caption", {0, 0, 0.3f, 0.3f}, &below.object());
  auto& input = Add<TextInput>("Input", {0, 0.8f, 1, 0.2f});

  const auto l = Lay();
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
  anim.AddClip("Animate", Animator::Clip{"NameCard", 1.0, {}});
  Add<TextLabel>("Name", {0.25f, 0, 0.5f, 0.1f}, &card);

  EXPECT_TRUE(Lay().controls.empty());  // before its first clip it is off screen
  anim.SetTrigger("Animate");
  runner.Step(1, 0.05);  // 5% in: still entering
  auto l = Lay();
  ASSERT_EQ(l.controls.size(), 1u);
  EXPECT_LT(l.controls[0].rect.x, 250);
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
  ASSERT_EQ(l.fades.size(), 2u);
  EXPECT_FLOAT_EQ(l.fades[1].color.r, 0.0f);
  EXPECT_NEAR(l.fades[1].color.a, 0.25f, 1e-4f);
}

}  // namespace
