// The screen controller: one panel at a time, the first frame's choice of panel,
// name entry, the settings, the match starts, the reward and the rating page.
#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/core/platform.h"
#include "engine/core/scene_object.h"
#include "engine/core/ui.h"
#include "tests/game/screens_flow_fixture.h"

using screens_test::App;
using screens_test::RecordingStore;

namespace {

// GoogleTest builds a new fixture for each test, so every test has its own app and its own
// recording store. The scene is not opened here: preferences that its first frame must see have to
// be written before OpenGame.
class ScreensTest : public ::testing::Test {
 protected:
  App app;
  // A returning player: a name and a chosen flag, so the scene opens on the menu.
  void Returning() {
    app.prefs().SetString("Playername", "Ada");
    app.prefs().SetInt("FlagChosen", 1);
    app.prefs().SetInt("TotalGames", 3);  // past the help panel
  }
};

// Answers "ShowRewardAd" like the ad manager does, and counts the requests.
struct FakeAdManager : engine::Component {
  int requests = 0;
  FakeAdManager() {
    // The operation captures this, so the component must outlive every request sent to it.
    RegisterOperation("ShowRewardAd", [this] { ++requests; });
  }
};

}  // namespace

TEST_F(ScreensTest, EveryPanelOperationLeavesExactlyItsPanelShown) {
  Returning();
  app.OpenGame();
  // Show the whole set first so that each operation has something to hide.
  for (const auto& name : screens_test::PanelNames()) app.Object(name)->SetActive(true);
  auto& ui = app.ui();
  // Pointers to member functions let one loop drive all the operations. The table has to match
  // PanelNames, since a panel missing here would go untested.
  const std::vector<std::pair<void (game::UIManager::*)(), std::string>> cases = {
      {&game::UIManager::ShowPanelMainMenu, "Panel Main Menu"},
      {&game::UIManager::ShowPanelGameHUD, "Panel Game HUD"},
      {&game::UIManager::ShowPanelGameOver, "Panel Game Over"},
      {&game::UIManager::ShowPanelName, "Panel Name"},
      {&game::UIManager::ShowPanelFlag, "Panel Flag"},
      {&game::UIManager::ShowPanelOptions, "Panel Options"},
      {&game::UIManager::ShowPanelColour, "Panel Colour"},
      {&game::UIManager::ShowPanelPause, "Panel Pause"},
      {&game::UIManager::ShowPanelHelp, "Panel Help"},
      {&game::UIManager::ShowPanelReward, "Panel Reward"},
      {&game::UIManager::ShowPanelRate, "Panel Rate"},
  };
  // The scene is not reset between cases. The first operation has all the panels to hide, each
  // later one the panel left by the case before it.
  for (const auto& [op, panel] : cases) {
    SCOPED_TRACE(panel);
    (ui.*op)();
    EXPECT_EQ(app.ShownPanels(), std::vector<std::string>{panel});
    // The HUD is the one panel under which the match itself takes input, so UIOpen has to be false
    // there and true for the other ten.
    EXPECT_EQ(ui.UIOpen(), panel != "Panel Game HUD");
  }
}

TEST_F(ScreensTest, FirstFrameShowsNameEntryUntilANameIsStored) {
  app.OpenGame();
  EXPECT_EQ(app.Panel(), "Panel Name");
  // The second app gets a store of its own, so the only difference from the first run is the name
  // written on the next line.
  App again(std::make_shared<RecordingStore>());
  again.prefs().SetString("Playername", "Ada");
  again.OpenGame();
  EXPECT_EQ(again.Panel(), "Panel Main Menu");
}

TEST_F(ScreensTest, RatingPromptOnceAtTheFirstStartAfterSixGames) {
  Returning();
  // Five games is the last total without a prompt. SeenRate must stay 0 here, or the prompt would
  // be used up before it is due.
  app.prefs().SetInt("TotalGames", 5);
  app.OpenGame();
  EXPECT_EQ(app.Panel(), "Panel Main Menu");
  EXPECT_EQ(app.prefs().GetInt("SeenRate"), 0);

  // Writing the total stands in for playing another match. The panel is chosen on a scene's first
  // frame, so the scene has to be rebuilt before the new total shows any effect.
  app.prefs().SetInt("TotalGames", 6);
  app.NewGameAndWait();
  EXPECT_EQ(app.Panel(), "Panel Rate");
  EXPECT_EQ(app.prefs().GetInt("SeenRate"), 1);

  // The total has not been lowered, so SeenRate alone keeps the prompt from coming back.
  app.NewGameAndWait();
  EXPECT_EQ(app.Panel(), "Panel Main Menu");
}

TEST_F(ScreensTest, RatingPageOpensTheStoreAddressAndReturnsToTheMenu) {
  Returning();
  app.prefs().SetInt("TotalGames", 6);
  app.OpenGame();
  ASSERT_TRUE(app.Click("Button Rate"));
  // This has to be an ASSERT: the next check indexes the list, which must not happen when it is
  // empty.
  ASSERT_EQ(app.runner().browser().opened.size(), 1u);
  EXPECT_EQ(app.runner().browser().opened[0],
            "https://play.example-store.com/store/apps/details?id=com.wordloom.bubblepop");
  EXPECT_EQ(app.Panel(), "Panel Main Menu");
}

TEST_F(ScreensTest, StoreAddressCanBeSetFromTheEnvironment) {
  ::setenv("BUBBLEPOP_STORE_URL", "https://store.test/store/apps/details?id=x.y", 1);
  Returning();
  app.OpenGame();
  ::unsetenv("BUBBLEPOP_STORE_URL");
  // The variable is already removed at this point, so the expected address proves that it was read
  // while the scene opened and then kept. Removing it also keeps it from later tests in the same
  // process.
  app.ui().OpenRatingPage();
  EXPECT_EQ(app.runner().browser().opened,
            std::vector<std::string>{"https://store.test/store/apps/details?id=x.y"});
}

// ---- name entry ----

struct NameCase {
  const char* what;
  std::string typed;
  // True confirms with the OK button, false with the Return key; both ways must give the same
  // result.
  bool withOkControl;
  // Written as FlagChosen before the scene opens. It decides the panel after confirmation: 0 leads
  // to the flag panel, 1 straight to the main menu.
  int flagChosen;
  // Equal to the typed text, blanks included, except that empty input is stored as "Player".
  std::string stored;
  std::string nextPanel;
};

class NameEntryTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameEntryTest, ConfirmsTheTypedName) {
  const NameCase& c = GetParam();
  App app;
  app.prefs().SetInt("FlagChosen", c.flagChosen);
  app.OpenGame();
  ASSERT_EQ(app.Panel(), "Panel Name");
  app.runner().Type(c.typed);
  // Gives the typed text a frame of its own, so that the confirmation acts on a field that already
  // holds it.
  app.Step();
  if (c.withOkControl) {
    ASSERT_TRUE(app.Click("Button Name OK"));
  } else {
    app.Key(engine::Key::Return);
  }
  EXPECT_EQ(app.prefs().GetString("Playername"), c.stored);
  EXPECT_EQ(app.match().Playername, c.stored);
  EXPECT_EQ(app.Panel(), c.nextPanel);
  // The log is checked for the text as typed, not for the name that was stored.
  EXPECT_TRUE(engine::DebugLog::Get().Contains(c.typed));
}

// The generated names run from Case0 to Case5 because GoogleTest does not accept blanks or commas
// in test names, which rules out the descriptions.
INSTANTIATE_TEST_SUITE_P(
    Screens, NameEntryTest,
    ::testing::Values(
        NameCase{"empty with Return", "", false, 0, "Player", "Panel Flag"},
        NameCase{"empty with OK", "", true, 0, "Player", "Panel Flag"},
        NameCase{"typed with Return", "Ada", false, 0, "Ada", "Panel Flag"},
        NameCase{"typed with OK, flag chosen", "Ada", true, 1, "Ada", "Panel Main Menu"},
        NameCase{"blanks kept as typed", "  ", false, 0, "  ", "Panel Flag"},
        NameCase{"accents and inner blanks", " Zoë  Ó ", true, 1, " Zoë  Ó ", "Panel Main Menu"}),
    [](const auto& testCase) { return "Case" + std::to_string(testCase.index); });

TEST_F(ScreensTest, EscapeOnNameEntryShowsPauseAndStoresNothing) {
  app.OpenGame();
  app.runner().Type("Ada");
  app.Step();
  app.Key(engine::Key::Escape);
  EXPECT_EQ(app.Panel(), "Panel Pause");
  EXPECT_EQ(app.prefs().GetString("Playername"), "");
  // Return is not looked at while name entry is hidden.
  app.Key(engine::Key::Return);
  EXPECT_EQ(app.prefs().GetString("Playername"), "");
  // No name was stored, so a rebuilt scene must ask for it again.
  app.NewGameAndWait();
  EXPECT_EQ(app.Panel(), "Panel Name");
}

TEST_F(ScreensTest, ReturnAndEscapeTogetherSaveTheNameThenPause) {
  app.OpenGame();
  app.runner().Type("Ada");
  app.Step();
  // Both keys are queued before a single step, so they arrive in the same frame. Return saves the
  // name and would lead on to the flag panel; the pause panel showing at the end means Escape had
  // the last word.
  app.runner().Key(engine::Key::Return);
  app.runner().Key(engine::Key::Escape);
  app.Step();
  EXPECT_EQ(app.prefs().GetString("Playername"), "Ada");
  EXPECT_EQ(app.Panel(), "Panel Pause");
}

// ---- options ----

TEST_F(ScreensTest, AudioToggleFlipsStoreLabelAndPauseAndBack) {
  Returning();
  app.OpenGame();
  ASSERT_TRUE(app.Click("Button Options"));
  // Both settings are stored as "off" flags, so a store in which neither was written shows ON.
  EXPECT_EQ(app.Text("Label Audio"), "AUDIO: ON");
  EXPECT_EQ(app.Text("Label Haptics"), "HAPTICS: ON");
  ASSERT_TRUE(app.Click("Button Audio"));
  EXPECT_EQ(app.prefs().GetInt("MuteAudio"), 1);
  EXPECT_TRUE(app.engine().audio().Paused());
  EXPECT_EQ(app.Text("Label Audio"), "AUDIO: OFF");
  ASSERT_TRUE(app.Click("Button Audio"));
  EXPECT_EQ(app.prefs().GetInt("MuteAudio"), 0);
  EXPECT_FALSE(app.engine().audio().Paused());
  EXPECT_EQ(app.Text("Label Audio"), "AUDIO: ON");
}

TEST_F(ScreensTest, HapticsToggleLeavesAudioAlone) {
  Returning();
  app.OpenGame();
  ASSERT_TRUE(app.Click("Button Options"));
  ASSERT_TRUE(app.Click("Button Haptics"));
  EXPECT_EQ(app.prefs().GetInt("HapticsOff"), 1);
  EXPECT_EQ(app.Text("Label Haptics"), "HAPTICS: OFF");
  EXPECT_EQ(app.prefs().GetInt("MuteAudio"), 0);
  EXPECT_FALSE(app.engine().audio().Paused());
  ASSERT_TRUE(app.Click("Button Haptics"));
  EXPECT_EQ(app.prefs().GetInt("HapticsOff"), 0);
  EXPECT_EQ(app.Text("Label Haptics"), "HAPTICS: ON");
}

// The stored value is read in two ways: audio pauses only for exactly 1, while the label shows OFF
// for 2 as well. Toggling from 2 must give 0, not another non-zero value.
TEST_F(ScreensTest, StoredMuteOtherThanOnePausesNothingButReadsAsOff) {
  Returning();
  app.prefs().SetInt("MuteAudio", 2);
  app.OpenGame();
  EXPECT_FALSE(app.engine().audio().Paused());
  app.ui().ShowPanelOptions();
  EXPECT_EQ(app.Text("Label Audio"), "AUDIO: OFF");
  app.ui().ToggleAudio();
  EXPECT_EQ(app.prefs().GetInt("MuteAudio"), 0);
}

TEST_F(ScreensTest, StoredMuteOfOnePausesAudioWhenTheGameSceneStarts) {
  Returning();
  app.prefs().SetInt("MuteAudio", 1);
  app.OpenGame();
  EXPECT_TRUE(app.engine().audio().Paused());
}

// ---- match starts ----

struct StartCase {
  // The count before the start. Starting a match adds one, yet the help panel depends on the old
  // value: 1 still shows help and leaves 2 stored, 2 goes to the HUD and leaves 3.
  int totalGamesBefore;
  std::string panel;
};
class TurnsStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(TurnsStartTest, HelpPanelOnlyAtTheFirstTwoMatches) {
  App app;
  app.prefs().SetString("Playername", "Ada");
  app.prefs().SetInt("FlagChosen", 1);
  app.prefs().SetInt("TotalGames", GetParam().totalGamesBefore);
  // Needed for the case with 9 games: the rating prompt would otherwise open in place of the main
  // menu, and the Play button could not be clicked.
  app.prefs().SetInt("SeenRate", 1);
  app.OpenGame();
  ASSERT_TRUE(app.Click("Button Play"));
  EXPECT_TRUE(app.match().GameStarted);
  EXPECT_EQ(app.match().GameMode, game::GameType::TURNS);
  EXPECT_EQ(app.Panel(), GetParam().panel);
  EXPECT_EQ(app.prefs().GetInt("TotalGames"), GetParam().totalGamesBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, TurnsStartTest,
                         ::testing::Values(StartCase{0, "Panel Help"}, StartCase{1, "Panel Help"},
                                           StartCase{2, "Panel Game HUD"},
                                           StartCase{9, "Panel Game HUD"}));

TEST_F(ScreensTest, HelpPanelLeadsToTheRunningMatch) {
  app.prefs().SetString("Playername", "Ada");
  app.prefs().SetInt("FlagChosen", 1);
  // TotalGames is left unwritten, so this counts as the first match and Play leads to the help
  // panel.
  app.OpenGame();
  ASSERT_TRUE(app.Click("Button Play"));
  ASSERT_EQ(app.Panel(), "Panel Help");
  EXPECT_TRUE(app.ui().UIOpen());
  ASSERT_TRUE(app.Click("Button Help Play"));
  EXPECT_EQ(app.Panel(), "Panel Game HUD");
  EXPECT_FALSE(app.ui().UIOpen());
  // The gem counter goes with the match start and stays gone.
  EXPECT_FALSE(app.Shown("Gem Counter"));
  app.ui().ShowPanelMainMenu();
  EXPECT_FALSE(app.Shown("Gem Counter"));
}

TEST_F(ScreensTest, EscapeDuringAMatchPausesAndResumeReturns) {
  Returning();
  app.OpenGame();
  ASSERT_TRUE(app.Click("Button Play"));
  app.Key(engine::Key::Escape);
  EXPECT_EQ(app.Panel(), "Panel Pause");
  app.Key(engine::Key::Escape);  // also from the pause panel itself
  EXPECT_EQ(app.Panel(), "Panel Pause");
  ASSERT_TRUE(app.Click("Button Resume"));
  EXPECT_EQ(app.Panel(), "Panel Game HUD");
}

TEST_F(ScreensTest, NameEntryStoresExactlyTheValidTextItShows) {
  app.OpenGame();
  ASSERT_EQ(app.Panel(), "Panel Name");
  // A cut-short sequence, a stray continuation byte, a C1 control and an
  // overlong form among letters of three scripts.
  app.EnterName("Zo\xC3\xAB\xE6\x97 \x80\xCE\xA9\xC2\x85\xC0\xAF\xE6\x97\xA5");
  // Traced through the input: E6 97 lacks its third byte and is dropped, but the blank after it
  // stays; 80, C2 85 and C0 AF go; the complete sequences C3 AB, CE A9 and E6 97 A5 stay. When
  // editing such literals, note that a hex escape also swallows any hex digit that directly
  // follows it.
  const std::string shown = "Zo\xC3\xAB \xCE\xA9\xE6\x97\xA5";
  EXPECT_EQ(app.prefs().GetString("Playername"), shown);
  EXPECT_EQ(app.match().Playername, shown);
  // The field must show the cleaned text too, so that the player sees the name that was stored.
  EXPECT_EQ(app.Get<engine::TextInput>("Input Name").text, shown);
}

TEST_F(ScreensTest, ResumeWithoutAMatchInPlayLeadsWhereThePlayerCanAct) {
  // Escape on name entry: back to name entry, the name still to be given.
  app.OpenGame();
  ASSERT_EQ(app.Panel(), "Panel Name");
  app.Key(engine::Key::Escape);
  ASSERT_EQ(app.Panel(), "Panel Pause");
  ASSERT_TRUE(app.Click("Button Resume"));
  EXPECT_EQ(app.Panel(), "Panel Name");
  app.EnterName("Ada");
  EXPECT_EQ(app.prefs().GetString("Playername"), "Ada");

  // Escape on the main menu before any match: back to the main menu.
  app.prefs().SetInt("FlagChosen", 1);
  // Three games is past the help panel and short of the rating prompt, so the reopened scene
  // starts on the menu and Play leads straight to the HUD, which WinByLastPop needs.
  app.prefs().SetInt("TotalGames", 3);
  app.OpenGame();
  ASSERT_EQ(app.Panel(), "Panel Main Menu");
  app.Key(engine::Key::Escape);
  ASSERT_TRUE(app.Click("Button Resume"));
  EXPECT_EQ(app.Panel(), "Panel Main Menu");

  // Escape on the game-over panel: back to it, with its NEW GAME.
  ASSERT_TRUE(app.Click("Button Play"));
  app.WinByLastPop();
  // 1.5 seconds are 90 frames, enough for the game-over panel to appear after the win.
  app.StepSeconds(1.5);
  ASSERT_EQ(app.Panel(), "Panel Game Over");
  // Taken before the pause, so that a Resume which wrongly started another match would show up as
  // one more game.
  const int games = app.prefs().GetInt("TotalGames");
  app.Key(engine::Key::Escape);
  ASSERT_TRUE(app.Click("Button Resume"));
  EXPECT_EQ(app.Panel(), "Panel Game Over");
  EXPECT_EQ(app.Text("Label Winner"), "Ada");
  EXPECT_EQ(app.prefs().GetInt("TotalGames"), games);
}

// ---- reward ----

TEST_F(ScreensTest, RewardWithoutAdManagerDoesNothing) {
  Returning();
  app.OpenGame();
  if (auto* real = app.engine().Find("Ad Manager")) app.engine().Destroy(*real);
  app.ui().ShowPanelReward();
  // Cleared after the panel is opened, so that the log check below covers the click alone.
  engine::DebugLog::Get().Clear();
  ASSERT_TRUE(app.Click("Button Watch Video"));
  EXPECT_EQ(app.Panel(), "Panel Reward");
  EXPECT_TRUE(engine::DebugLog::Get().Lines().empty());
}

TEST_F(ScreensTest, RewardAsksTheAdManagerByMessageAndKeepsThePanel) {
  Returning();
  app.OpenGame();
  // The request finds its receiver by object name, so an existing object of that name has to go
  // before the fake takes its place.
  if (auto* real = app.engine().Find("Ad Manager")) app.engine().Destroy(*real);
  auto& ads = app.engine().CreateObject("Ad Manager").AddComponent<FakeAdManager>();
  app.ui().ShowPanelReward();
  ASSERT_TRUE(app.Click("Button Watch Video"));
  EXPECT_EQ(ads.requests, 1);
  EXPECT_EQ(app.Panel(), "Panel Reward");
}

// ---- navigation: no panel is a dead end ----

namespace {

struct PanelWay {
  // Used twice: as the panel that must be shown after reach, and as the ancestor under which the
  // buttons are collected.
  std::string panel;
  // Brings a returning player's freshly opened game scene to the panel, the way
  // play gets there.
  std::function<void(App&)> reach;
};

std::vector<PanelWay> PanelWays() {
  // The entries below capture this lambda by copy, because they are called after PanelWays has
  // returned; a capture by reference would dangle.
  auto startMatch = [](App& a) { a.ui().StartGame(); };
  return {
      {"Panel Main Menu", [](App&) {}},
      {"Panel Game HUD", startMatch},
      {"Panel Pause",
       [=](App& a) {
         startMatch(a);
         a.Key(engine::Key::Escape);
       }},
      {"Panel Game Over",
       [=](App& a) {
         startMatch(a);
         a.WinByLastPop();
         a.StepSeconds(1.2);
       }},
      {"Panel Name", [](App& a) { a.ui().ShowPanelName(); }},
      {"Panel Flag", [](App& a) { a.Click("Button Flag"); }},
      {"Panel Options", [](App& a) { a.Click("Button Options"); }},
      {"Panel Colour", [](App& a) { a.Click("Button Colour"); }},
      {"Panel Help",
       [=](App& a) {
         // Lowered only after the scene has opened, which works because the count is read when the
         // match starts.
         a.prefs().SetInt("TotalGames", 0);
         startMatch(a);
       }},
      {"Panel Reward", [](App& a) { a.Click("Button Free Mode"); }},  // no gems
      {"Panel Rate", [](App& a) { a.ui().ShowPanelRate(); }},
  };
}

// A returning player with no gems, opened on the main menu and brought to the
// panel.
std::unique_ptr<App> OpenAt(const PanelWay& way) {
  auto app = std::make_unique<App>();
  app->prefs().SetString("Playername", "Ada");
  app->prefs().SetInt("FlagChosen", 1);
  // Between the limits: 2 or more skips the help panel, and fewer than 6 keeps the rating prompt
  // away, so the scene opens on the menu.
  app->prefs().SetInt("TotalGames", 3);
  app->OpenGame();
  way.reach(*app);
  return app;
}

// The shown buttons that lie on the panel.
std::vector<std::string> ButtonsOn(App& app, const std::string& panel) {
  std::vector<std::string> names;
  // Each button's chain of parents is followed up to the root, so buttons nested deep inside a
  // panel count too. The break keeps a button from being listed twice.
  for (auto* button : app.engine().FindComponents<engine::Button>())
    for (engine::SceneObject* o = &button->object(); o; o = o->Parent())
      if (o->name() == panel) {
        names.push_back(button->object().name());
        break;
      }
  return names;
}

}  // namespace

// Works in two phases: first it presses every button of every panel and records the panel that
// follows, then it searches those records for a path to the main menu.
TEST(NavigationTest, EveryPanelCanBeLeftAndLeadsBackToTheMainMenu) {
  // Where each control of each panel leads, found by pressing it.
  std::map<std::string, std::set<std::string>> leadsTo;
  for (const PanelWay& way : PanelWays()) {
    SCOPED_TRACE(way.panel);
    std::vector<std::string> buttons;
    {
      // This app only serves to list the buttons. The block ends it before the next one opens, and
      // the list holds names rather than pointers, so it stays valid.
      auto app = OpenAt(way);
      ASSERT_EQ(app->Panel(), way.panel);
      buttons = ButtonsOn(*app, way.panel);
    }
    EXPECT_FALSE(buttons.empty());
    for (const std::string& button : buttons) {
      SCOPED_TRACE(button);
      // Each button gets a fresh app, since a press may change the panel, the preferences or the
      // whole scene.
      auto app = OpenAt(way);
      engine::Ref<game::UIManager> before(game::UIManager::Instance);
      ASSERT_TRUE(app->Click(button));
      // Some buttons reload the scene through a fade. The reference taken before the click becomes
      // empty once the old scene is gone; 120 frames, or two seconds, is the limit for that.
      if (game::LevelChanger::Instance->Transitioning()) {
        ASSERT_TRUE(app->runner().StepUntil([&] { return !before; }, 120));
      }
      app->Step();
      const std::string after = app->Panel();
      EXPECT_NE(after, "") << "not exactly one panel shown";
      leadsTo[way.panel].insert(after);
    }
    const auto& targets = leadsTo[way.panel];
    // A button may stay on its panel, as the reward panel's video button does; it is enough that
    // one button leads elsewhere.
    EXPECT_TRUE(std::any_of(targets.begin(), targets.end(), [&](const std::string& p) {
      return p != way.panel;
    })) << "no control leaves the panel";
  }
  // A separate loop, because a path may run through panels that come later in the list, so all the
  // records must be complete first.
  for (const PanelWay& way : PanelWays()) {
    // The start counts as reached, so the main menu passes at once. The set also ends the search
    // when panels lead back to each other, as each panel is queued only once.
    std::set<std::string> seen = {way.panel};
    std::vector<std::string> open = {way.panel};
    while (!open.empty()) {
      // A copy, not a reference, because pop_back destroys the element on the next line.
      const std::string at = open.back();
      open.pop_back();
      for (const std::string& next : leadsTo[at])
        if (seen.insert(next).second) open.push_back(next);
    }
    EXPECT_TRUE(seen.count("Panel Main Menu")) << way.panel << " never leads to the main menu";
  }
}
