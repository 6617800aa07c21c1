// Screen controls, animations, input focus, audio and the browser.
#include <gtest/gtest.h>

#include "engine/core/animator.h"
#include "engine/core/audio.h"
#include "engine/core/binding.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/ui.h"
#include "engine/headless/runner.h"

using namespace engine;

namespace {
// Receives what bindings send: both operations are registered by name, so a test binds to one by
// its string and then reads the counter or the list to see what arrived.
struct Target : Component {
  int hits = 0;
  std::vector<int> args;
  Target() {
    RegisterOperation("Hit", [this] { ++hits; });
    RegisterOperation("Take", [this](const OpArg& a) { args.push_back(std::get<int>(a)); });
  }
};

class ControlsTest : public ::testing::Test {
 protected:
  // The scene callback fills in target and ui, so they stay null until Load has run it. The engine
  // creates both objects; the test keeps bare pointers, not to be used after Destroy.
  void SetUp() override {
    r.engine().RegisterScene("S", [this](Engine& e) {
      target = &e.CreateObject("target").AddComponent<Target>();
      ui = &e.CreateObject("ui");
    });
    r.Load("S");
  }
  headless::Runner r;
  Target* target = nullptr;
  SceneObject* ui = nullptr;
};
}  // namespace

TEST_F(ControlsTest, ButtonAndToggleFireTheirBindings) {
  auto& b = r.engine().CreateObject("OK", ui).AddComponent<Button>();
  b.onClick = {target, "Take", 57};
  EXPECT_TRUE(r.Click("OK"));
  EXPECT_EQ(target->args, std::vector<int>{57});
  auto& t = r.engine().CreateObject("t", ui).AddComponent<Toggle>();
  t.onChanged = {target, "Hit", {}};
  t.SetIsOn(false);  // no change, no event
  t.SetIsOn(true);
  t.SetIsOn(true);
  t.SetIsOn(false);
  EXPECT_EQ(target->hits, 2);
  // A binding whose target is gone is a logged error.
  r.engine().Destroy(target->object());
  // Cleared after Destroy so that the single line counted below can come only from the click.
  DebugLog::Get().Clear();
  b.Click();
  EXPECT_EQ(r.Log().size(), 1u);
  // A hidden button cannot be clicked by the runner.
  ui->SetActive(false);
  EXPECT_FALSE(r.Click("OK"));
}

TEST_F(ControlsTest, ImageWithoutPictureResourceShowsNone) {
  r.engine().resources().AddPicture({"Flags/flag7", 2, 1, {}});
  auto& img = r.engine().CreateObject("img", ui).AddComponent<Image>();
  img.SetPicture("Flags/flag7");
  EXPECT_EQ(img.picture, "Flags/flag7");
  img.SetPicture("Flags/flag999");
  EXPECT_EQ(img.picture, "");
}

TEST_F(ControlsTest, ClipEndEventsAlwaysFire) {
  auto& fadeObj = r.engine().CreateObject("fade", ui);
  auto& anim = fadeObj.AddComponent<Animator>();
  anim.AddClip("FadeOut", {"Fade", 0.5, {Binding{target, "Hit", {}}}});
  EXPECT_THROW(anim.AddClip("Bad", {"Bad", 0.0, {}}), std::invalid_argument);
  anim.SetTrigger("FadeOut");
  fadeObj.SetActive(false);  // hidden: the event still comes
  // 20 steps of 0.02 s reach 0.4 s, short of the clip's 0.5 s; the six after them reach 0.52 s,
  // just past its end.
  r.Step(20, 0.02);
  EXPECT_EQ(target->hits, 0);
  r.Step(6, 0.02);
  EXPECT_EQ(target->hits, 1);
  r.Step(30, 0.02);
  EXPECT_EQ(target->hits, 1);  // once
  // Cut short by a new trigger: both promised events arrive.
  anim.SetTrigger("FadeOut");
  r.Step(5, 0.02);
  // The first run is only 0.1 s in when the second starts. One hit from before, one for the run
  // cut short and one for the run that finishes make three.
  anim.SetTrigger("FadeOut");
  r.Step(30, 0.02);
  EXPECT_EQ(target->hits, 3);
}

TEST_F(ControlsTest, FocusedTextInputTakesCharacterKeys) {
  auto& in = r.engine().CreateObject("name", ui).AddComponent<TextInput>();
  // Z, o, ë, the space and N fill the five places, though they take six bytes; the 1 and what
  // follows it are dropped.
  in.maxLength = 5;
  r.engine().SetFocus(&in);
  r.Type("Zoë N1 x");
  r.Key(Key::N);
  r.Key(Key::Digit1);
  r.Key(Key::Return);
  struct KeyWatch : Component {
    bool n = false, one = false, ret = false;
    void OnFrame() override {
      n |= engine().input().KeyPressed(Key::N);
      one |= engine().input().KeyPressed(Key::Digit1);
      ret |= engine().input().KeyPressed(Key::Return);
    }
  };
  auto& watch = r.engine().CreateObject("w").AddComponent<KeyWatch>();
  r.Step();                     // the watcher starts this frame and sees the keys
  EXPECT_EQ(in.text, "Zoë N");  // five characters, not bytes
  EXPECT_FALSE(watch.n);
  EXPECT_FALSE(watch.one);
  EXPECT_TRUE(watch.ret);
  r.Key(Key::Backspace);
  r.Step();
  EXPECT_EQ(in.text, "Zoë ");
  r.engine().SetFocus(nullptr);
  // The flag n was still false up to here, so it can turn true only through this press, made with
  // no input in focus.
  r.Key(Key::N);
  r.Step();
  EXPECT_TRUE(watch.n);
}

TEST_F(ControlsTest, TypedTextKeepsWholeValidCharactersOnly) {
  struct Case {
    const char* what;
    std::string typed;
    std::string kept;
  };
  // Some literals are split because a hex escape takes in every hex digit that follows: \xC3
  // directly before b would be read as one longer escape.
  const Case cases[] = {
      {"letters of any script", "Zo\xC3\xAB \xCE\xA9 \xE6\x97\xA5 \xF0\x9F\x8E\x88",
       "Zo\xC3\xAB \xCE\xA9 \xE6\x97\xA5 \xF0\x9F\x8E\x88"},
      {"a lead byte whose sequence is cut short",
       "a\xC3"
       "b\xE6\x97"
       "c",
       "abc"},
      {"a lead byte followed by a non-continuation", "a\xE6\x41\x42", "aAB"},
      {"stray continuation bytes",
       "\x80"
       "a\xBF",
       "a"},
      {"overlong forms",
       "\xC0\xAF\xE0\x80\xAF\xF0\x80\x80\xAF"
       "x",
       "x"},
      {"surrogates",
       "\xED\xA0\x80\xED\xBF\xBF"
       "y",
       "y"},
      {"beyond the last code point",
       "\xF4\x90\x80\x80\xF5\x80\x80\x80"
       "z",
       "z"},
      {"the last code point and the edges", "\xF4\x8F\xBF\xBF\xEF\xBF\xBD",
       "\xF4\x8F\xBF\xBF\xEF\xBF\xBD"},
      {"C0 and C1 controls and DEL",
       "a\tb\x7F"
       "c\xC2\x80"
       "d\xC2\x9F"
       "e\xC2\xA0",
       "abcde\xC2\xA0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new input for each case keeps text from the previous one out, and a limit of 40 is above
    // every case's length, so it cuts nothing.
    auto& in = r.engine().CreateObject("name", ui).AddComponent<TextInput>();
    in.maxLength = 40;
    // In the case a, E6, 41, 42 only the lead byte E6 goes: 41 is no continuation byte, so it and
    // 42 stay as A and B.
    in.Type(c.typed);
    EXPECT_EQ(in.text, c.kept);
  }
}

TEST_F(ControlsTest, OneShotsCarryTheirPitchAndTheGlobalPause) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "pop1";
  auto& src = r.engine().CreateObject("audio").AddComponent<AudioSource>();
  src.pitch = 1.2f;
  src.PlayOneShot(clip);
  r.engine().audio().SetPaused(true);
  src.PlayOneShot(clip);
  // Stops the test before plays is indexed if an entry is absent. The shot made during the pause
  // is recorded too, only marked.
  ASSERT_EQ(r.audio().plays.size(), 2u);
  EXPECT_FLOAT_EQ(r.audio().plays[0].pitch, 1.2f);
  EXPECT_FALSE(r.audio().plays[0].whilePaused);
  EXPECT_TRUE(r.audio().plays[1].whilePaused);
}

TEST(Browser, OnlyPlainWebAddressesAreOpened) {
  struct Case {
    const char* url;
    bool ok;
  };
  const Case cases[] = {
      {"https://example.org/privacypolicy.htm", true},
      {"http://example.org/", true},
      {"file:///etc/passwd", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n; rm -rf ~", false},
      {"-https://x", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsOpenableUrl(c.url), c.ok) << c.url;
}

TEST(Random, HalfOpenIntegersClosedRealsAndSeededRepeatability) {
  Random a(7), b(7);
  for (int i = 0; i < 2000; ++i) {
    const int v = a.Range(0, 3);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 3);
    const float f = a.Range(0.5f, 1.0f);
    EXPECT_GE(f, 0.5f);
    EXPECT_LE(f, 1.0f);
  }
  // Generator b has the same seed as a but has drawn nothing yet, so it must match a fresh c;
  // draws made from a must not have moved it.
  Random c(7);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(b.Range(0, 1000), c.Range(0, 1000));
  // An empty range gives back its bound, although a half-open range from 5 to 5 holds no value.
  EXPECT_EQ(a.Range(5, 5), 5);
}
