// Scene flow: the splash's wait, the disclaimer, the fade and its end event, and
// scene names that no scene is registered under.
#include <cstdlib>

#include "engine/core/animator.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/ui.h"
#include "game/scenes/disclaimer.h"
#include "game/scenes/splash_screen_script.h"
#include "tests/game/screens_flow_fixture.h"

using screens_test::App;

namespace {

// Scene and Changer look things up afresh on each call, because a load destroys the objects of the
// old scene. A changer fetched before a load must not be used after it.
class FlowTest : public ::testing::Test {
 protected:
  App app;
  const std::string& Scene() { return app.engine().ActiveSceneName(); }
  game::LevelChanger& Changer() { return app.Get<game::LevelChanger>("Level Changer"); }
  // The prefix and the part have to be in the same line, so an ordinary message that mentions the
  // name does not count as an error.
  bool ErrorLogged(const std::string& part) {
    for (const auto& line : app.runner().Log())
      if (line.rfind("ERROR: ", 0) == 0 && line.find(part) != std::string::npos) return true;
    return false;
  }
};

}  // namespace

TEST_F(FlowTest, SplashWaitsItsTimeThenLoadsTheDisclaimerOnAFreshInstall) {
  ASSERT_TRUE(app.runner().Load("Splash"));
  EXPECT_EQ(app.Get<game::SplashScreenScript>("Splash").SkipScene, "Game Scene");
  EXPECT_EQ(app.Get<game::SplashScreenScript>("Splash").WaitTime, 6);
  // Half a second before the six are over, and after the next steps half a second past them, so
  // the test does not hang on a single frame.
  app.StepSeconds(5.5);
  EXPECT_EQ(Scene(), "Splash");
  app.StepSeconds(1.0);
  EXPECT_EQ(Scene(), "Disclaimer");
}

TEST_F(FlowTest, SplashGoesStraightToTheGameSceneOnceAccepted) {
  // With the agreement stored, the splash takes its SkipScene instead of the disclaimer.
  app.prefs().SetInt("DisclaimerAgreed", 1);
  ASSERT_TRUE(app.runner().Load("Splash"));
  app.StepSeconds(6.5);
  EXPECT_EQ(Scene(), "Game Scene");
}

TEST_F(FlowTest, SplashDefaultSkipSceneIsUnknownAndTheSplashStays) {
  // The class default names a scene the app does not have; the content sets
  // "Game Scene". With the default the load is refused, clearly.
  EXPECT_EQ(game::SplashScreenScript{}.SkipScene, "Main Menu");
  app.prefs().SetInt("DisclaimerAgreed", 1);
  ASSERT_TRUE(app.runner().Load("Splash"));
  // Loading has put the content's value in, so the default is set back by hand while the splash is
  // still waiting.
  app.Get<game::SplashScreenScript>("Splash").SkipScene = "Main Menu";
  engine::DebugLog::Get().Clear();
  app.StepSeconds(7);
  EXPECT_EQ(Scene(), "Splash");
  EXPECT_TRUE(ErrorLogged("\"Main Menu\""));
}

TEST_F(FlowTest, DisclaimerToggleShowsOkAndOkFadesToTheGameScene) {
  ASSERT_TRUE(app.runner().Load("Disclaimer"));
  app.Step();
  auto& toggle = app.Get<engine::Toggle>("Toggle Agree");
  EXPECT_FALSE(app.Shown("Button OK"));
  toggle.SetIsOn(true);
  EXPECT_TRUE(app.Shown("Button OK"));
  toggle.SetIsOn(false);
  EXPECT_FALSE(app.Shown("Button OK"));
  // Switching the toggle on and off is not yet an agreement.
  EXPECT_EQ(app.prefs().GetInt("DisclaimerAgreed"), 0);  // only OK stores it
  toggle.SetIsOn(true);

  ASSERT_TRUE(app.Click("Button OK"));
  // The agreement is stored at the click and not at the end of the fade, so closing the app during
  // the fade does not lose it.
  EXPECT_EQ(app.prefs().GetInt("DisclaimerAgreed"), 1);
  EXPECT_TRUE(Changer().Transitioning());
  EXPECT_EQ(Changer().LevelToLoad(), "Game Scene");
  auto& fade = app.Get<engine::Animator>("Level Changer");
  EXPECT_EQ(fade.CurrentClip(), "FadeOut");
  // OK again while the fade runs stores again and changes nothing else.
  app.Step(10);
  // Emptied so that the list holds only what the second click writes.
  app.recording()->writes.clear();
  ASSERT_TRUE(app.Click("Button OK"));
  EXPECT_EQ(app.recording()->writes, std::vector<std::string>{"DisclaimerAgreed"});
  EXPECT_EQ(Changer().LevelToLoad(), "Game Scene");

  ASSERT_TRUE(app.runner().StepUntil([&] { return Scene() == "Game Scene"; }, 120));
  app.Step();
  EXPECT_EQ(app.Panel(), "Panel Name");
}

TEST_F(FlowTest, PrivacyPolicyOpensInTheBrowserWithoutAShell) {
  ASSERT_TRUE(app.runner().Load("Disclaimer"));
  ASSERT_TRUE(app.Click("Button Privacy Policy"));
  // The headless browser keeps a list of what it was asked to open. The whole list is compared, so
  // a second request would show as well.
  EXPECT_EQ(app.runner().browser().opened,
            std::vector<std::string>{"https://wordloom-games.example/privacypolicy.htm"});
}

TEST_F(FlowTest, PrivacyPolicyAddressCanBeSetFromTheEnvironment) {
  ::setenv("BUBBLEPOP_PRIVACY_URL", "https://example.test/privacypolicy.htm", 1);
  ASSERT_TRUE(app.runner().Load("Disclaimer"));
  ::unsetenv("BUBBLEPOP_PRIVACY_URL");
  // The variable is already gone here, so the address must have been read while the scene was
  // loading.
  app.Get<game::Disclaimer>("Disclaimer").OpenPrivacyPolicy();
  EXPECT_EQ(app.runner().browser().opened,
            std::vector<std::string>{"https://example.test/privacypolicy.htm"});
}

TEST_F(FlowTest, APrivacyPolicyNoBrowserOpensIsSaidOnScreenWithItsAddress) {
  ASSERT_TRUE(app.runner().Load("Disclaimer"));
  ASSERT_TRUE(app.Click("Button Privacy Policy"));
  EXPECT_FALSE(app.Shown("Label No Browser"));  // opened: nothing to say
  // The headless browser refuses what it may not open, as a desktop without
  // a browser refuses everything.
  auto& disclaimer = app.Get<game::Disclaimer>("Disclaimer");
  // An address the headless browser turns down. The label must carry it, so the player can still
  // copy it by hand.
  disclaimer.privacyPolicyUrl = "file:///privacypolicy.htm";
  ASSERT_TRUE(app.Click("Button Privacy Policy"));
  ASSERT_TRUE(app.Shown("Label No Browser"));
  EXPECT_NE(app.Text("Label No Browser").find("file:///privacypolicy.htm"), std::string::npos);
  disclaimer.privacyPolicyUrl = "https://wordloom-games.example/privacypolicy.htm";
  ASSERT_TRUE(app.Click("Button Privacy Policy"));
  // A successful attempt takes the earlier message away again.
  EXPECT_FALSE(app.Shown("Label No Browser"));
}

TEST_F(FlowTest, FadeToAnUnknownSceneIsALoggedErrorAndTheSceneStays) {
  app.prefs().SetString("Playername", "Ada");
  app.OpenGame();
  // A Ref turns false when its object is destroyed, so it tells a scene that stayed from one that
  // was loaded again under the same name.
  engine::Ref<game::UIManager> ui(game::UIManager::Instance);
  engine::DebugLog::Get().Clear();
  // The name is checked before the fade begins. Otherwise the screen would fade out for a scene
  // that never comes.
  Changer().FadeToLevel("Nowhere");
  EXPECT_TRUE(ErrorLogged("\"Nowhere\""));
  EXPECT_FALSE(Changer().Transitioning());
  EXPECT_FALSE(app.Get<engine::Animator>("Level Changer").Playing());
  app.StepSeconds(2);
  EXPECT_EQ(Scene(), "Game Scene");
  EXPECT_TRUE(ui);
  EXPECT_EQ(app.Panel(), "Panel Main Menu");
  // The changer still works for a real scene afterwards.
  app.NewGameAndWait();
  EXPECT_FALSE(ui);
}

TEST_F(FlowTest, NewGameFadesAndReloadsTheGameSceneOnce) {
  app.prefs().SetString("Playername", "Ada");
  app.prefs().SetInt("FlagChosen", 1);
  app.prefs().SetInt("TotalGames", 3);
  app.OpenGame();
  ASSERT_TRUE(app.Click("Button Play"));
  app.Key(engine::Key::Escape);
  // A plain pointer, good only until the reload; it is last used five steps into the fade.
  game::LevelChanger* oldChanger = game::LevelChanger::Instance;
  ASSERT_TRUE(app.Click("Button Pause New Game"));
  app.Step(5);
  // The second request must not queue another load, which the count below would show as 2.
  app.ui().NewGame();  // a second request before the fade ends
  EXPECT_EQ(oldChanger->LevelToLoad(), "Game Scene");

  int reloads = 0;
  engine::Ref<game::GameManager> seen(game::GameManager::Instance);
  // 240 steps are four seconds, long enough for a wrongly repeated reload to happen as well. Each
  // time the watched manager is gone, one reload is counted and the new one is watched.
  for (int i = 0; i < 240; ++i) {
    app.Step();
    if (!seen) {
      ++reloads;
      seen = game::GameManager::Instance;
    }
  }
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(Scene(), "Game Scene");
  EXPECT_FALSE(game::LevelChanger::Instance->Transitioning());
  EXPECT_FALSE(app.match().GameStarted);
  EXPECT_EQ(app.Panel(), "Panel Main Menu");
  EXPECT_TRUE(app.Shown("Gem Counter"));  // back with the new scene
}

TEST_F(FlowTest, FadeEndEventFiresEvenWithTheChangerHidden) {
  app.prefs().SetString("Playername", "Ada");
  app.OpenGame();
  engine::Ref<game::UIManager> before(game::UIManager::Instance);
  app.ui().NewGame();
  // The changer's object also carries the fade's animator. Were hiding it to stop the end event,
  // the load that waits for that event would never come.
  app.Object("Level Changer")->SetActive(false);
  app.StepSeconds(1.5);
  // The old UIManager is gone, so the scene really was loaded again.
  EXPECT_FALSE(before);
}
