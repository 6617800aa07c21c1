// Whole runs through the screens: the first start ever, matches won and lost,
// the statistics on the game-over panel and the displays of a running match.
#include <climits>

#include "content/match/board_templates.h"
#include "engine/core/animator.h"
#include "engine/core/ui.h"
#include "tests/game/screens_flow_fixture.h"

using screens_test::App;

namespace {

// Google Test builds a new fixture for each TEST_F, so every test below starts with its own App.
// Pref reads the store itself, not the screen, and a key never written reads as 0.
class MatchFlowTest : public ::testing::Test {
 protected:
  App app;
  int Pref(const char* key) { return app.prefs().GetInt(key); }
};

}  // namespace

TEST_F(MatchFlowTest, FirstStartEverFromSplashToTheRatingPrompt) {
  // A step is a sixtieth of a second here, so the limit of 60 * 7 steps is seven seconds, one more
  // than the splash waits before it loads the next scene.
  ASSERT_TRUE(app.runner().Load("Splash"));
  ASSERT_TRUE(app.runner().StepUntil([&] { return app.engine().ActiveSceneName() == "Disclaimer"; },
                                     60 * 7));
  app.Step();
  // The OK button stays hidden until the toggle is on, so this has to come before the click.
  app.Get<engine::Toggle>("Toggle Agree").SetIsOn(true);
  ASSERT_TRUE(app.Click("Button OK"));
  ASSERT_TRUE(
      app.runner().StepUntil([&] { return app.engine().ActiveSceneName() == "Game Scene"; }, 120));
  app.Step();

  // Name entry, then the free first flag, then the menu.
  ASSERT_EQ(app.Panel(), "Panel Name");
  app.EnterName("Ada");
  ASSERT_EQ(app.Panel(), "Panel Flag");
  EXPECT_EQ(app.Text("Label Flag Choose"), "CHOOSE");
  // One step forward from flag 0, which is why the stored flag is expected to be 1 further down.
  ASSERT_TRUE(app.Click("Button Flag Next"));
  ASSERT_TRUE(app.Click("Button Flag Select"));
  ASSERT_EQ(app.Panel(), "Panel Main Menu");
  EXPECT_EQ(Pref("Flag"), 1);
  // Picking the first flag took nothing, and no gem has been earned yet.
  EXPECT_EQ(Pref("Gems"), 0);
  EXPECT_EQ(app.Text("Gem Counter"), "0");
  EXPECT_TRUE(app.Shown("Free Mode Lock"));

  // The first game: board 0, the player first, the help panel over the display.
  ASSERT_TRUE(app.Click("Button Play"));
  EXPECT_EQ(app.match().Board->object().name(), content::GameBoards()[0].name);
  EXPECT_TRUE(app.match().TurnPlayer);
  EXPECT_EQ(app.match().TurnNo, 1);
  EXPECT_EQ(app.Panel(), "Panel Help");
  // Starting a match counts a game and a loss at once. A win takes that loss back later, so a
  // match that is abandoned stays a loss without any code having to run at the end.
  EXPECT_EQ(Pref("TotalGames"), 1);
  EXPECT_EQ(Pref("TotalLosses"), 1);
  ASSERT_TRUE(app.Click("Button Help Play"));
  EXPECT_TRUE(app.Shown("Flag Player"));
  EXPECT_FALSE(app.Shown("Flag Opponent"));
  // The name appears an eighth of a second after the turn is set up, so a quarter of a second is
  // enough.
  app.StepSeconds(0.25);
  EXPECT_EQ(app.Text("Label Name"), "Ada");

  // Five more started games, each on a fresh scene; then the rating prompt once.
  for (int game = 2; game <= 6; ++game) {
    SCOPED_TRACE(game);
    app.NewGameAndWait();
    ASSERT_EQ(app.Panel(), "Panel Main Menu");
    ASSERT_TRUE(app.Click("Button Play"));
    if (game == 2) {
      EXPECT_EQ(app.match().Board->object().name(),
                content::GameBoards()[0].name);  // one game started before
    }
  }
  EXPECT_EQ(Pref("TotalGames"), 6);
  EXPECT_EQ(Pref("SeenRate"), 0);
  app.NewGameAndWait();
  EXPECT_EQ(app.Panel(), "Panel Rate");
  // The mark is already stored while the panel is still up and before any button is pressed. That
  // is why the load after "Later" goes straight to the menu although the count is still six.
  EXPECT_EQ(Pref("SeenRate"), 1);
  ASSERT_TRUE(app.Click("Button Rate Later"));
  EXPECT_EQ(app.Panel(), "Panel Main Menu");
  app.NewGameAndWait();
  EXPECT_EQ(app.Panel(), "Panel Main Menu");
}

TEST_F(MatchFlowTest, TurnsWinPaysOneGemAndShowsTheStatistics) {
  // With a name in the store the scene opens on the main menu and not on the name entry.
  app.prefs().SetString("Playername", "Ada");
  app.prefs().SetInt("FlagChosen", 1);
  app.prefs().SetInt("Flag", 42);
  app.OpenGame();
  auto& events = app.recording()->events;
  // Opening the game may have written keys of its own. Emptying the list here leaves just what the
  // click on Play stores.
  events.clear();
  ASSERT_TRUE(app.Click("Button Play"));
  // The start's two counts are stored as one group, so a kill cannot split them.
  EXPECT_EQ(events, (std::vector<std::string>{"[", "TotalGames", "TotalLosses", "]"}));
  ASSERT_TRUE(app.Click("Button Help Play"));
  ASSERT_TRUE(app.match().TurnPlayer);
  // The opponent's flag is known only once the match has started, so it is read from the match.
  // The check that it differs from the player's keeps the two picture checks below from passing
  // with the images swapped.
  const std::string opponentFlag = "Flags/flag" + std::to_string(app.match().aiFlag);
  ASSERT_NE(opponentFlag, "Flags/flag42");
  EXPECT_EQ(app.Get<engine::Image>("Flag Player").picture, "Flags/flag42");
  EXPECT_EQ(app.Get<engine::Image>("Flag Opponent").picture, opponentFlag);
  events.clear();
  app.WinByLastPop();
  // The win adds one to the wins, takes back the loss counted at the start (1 back to 0) and pays
  // one gem. All three sit in one group, so the counts and the gem cannot come apart.
  EXPECT_EQ(events, (std::vector<std::string>{"[", "TotalWins", "TotalLosses", "Gems", "]"}));
  EXPECT_EQ(Pref("TotalWins"), 1);
  EXPECT_EQ(Pref("TotalLosses"), 0);
  EXPECT_EQ(Pref("Gems"), 1);

  // The panel does not open with the last pop but a little later, within 90 steps or a second and
  // a half.
  ASSERT_TRUE(app.runner().StepUntil([&] { return app.Panel() == "Panel Game Over"; }, 90));
  EXPECT_EQ(app.Text("Label Winner"), "Ada");
  EXPECT_EQ(app.Get<engine::Image>("Winner Flag").picture, "Flags/flag42");
  EXPECT_EQ(app.Text("Label Turns"), "After 1 turns");
  EXPECT_EQ(app.Text("Label Wins"), "YOUR WINS: 1");
  EXPECT_EQ(app.Text("Label Losses"), "YOUR LOSSES: 0");
  // The common divisor of 1 and 0 is 1, so the pair stays as it is.
  EXPECT_EQ(app.Text("Label Ratio"), "RATIO: 1:0");
  EXPECT_TRUE(app.Shown("Gem Earned"));
  EXPECT_FALSE(app.Shown("Button End Turn"));

  // The gem is there after the next load, and buys nothing yet.
  ASSERT_TRUE(app.Click("Button New Game"));
  // New Game first fades out and then loads the scene afresh, so the menu needs some steps to
  // appear.
  ASSERT_TRUE(app.runner().StepUntil([&] { return app.Panel() == "Panel Main Menu"; }, 120));
  EXPECT_EQ(app.Text("Gem Counter"), "1");
}

TEST_F(MatchFlowTest, OpponentsWinShowsItsNameAndNoGem) {
  app.prefs().SetString("Playername", "Ada");
  app.prefs().SetInt("FlagChosen", 1);
  // Four games are already counted, so this is not the fixed first match with the player to move.
  // The losses begin at 5 and become 6 when Play is clicked; the opponent's win then changes no
  // count.
  app.prefs().SetInt("TotalGames", 4);
  app.prefs().SetInt("TotalWins", 4);
  app.prefs().SetInt("TotalLosses", 5);
  app.OpenGame();
  ASSERT_TRUE(app.Click("Button Play"));
  // On the player's side, leave one bubble and let the turn time out: the
  // opponent pops the last one.
  auto& m = app.match();
  // The opponent may have the first move. The test waits up to 1800 steps, thirty seconds, for the
  // player's side, because the time-out below must end the player's turn.
  ASSERT_TRUE(app.runner().StepUntil([&] { return m.TurnPlayer; }, 60 * 30));
  ASSERT_NE(app.PopAllButOne(), nullptr);
  // The jump has to outlast the player's turn. After it the opponent has up to 600 steps, ten
  // seconds, to make its move.
  app.runner().AdvanceWall(21000);
  ASSERT_TRUE(app.runner().StepUntil([&] { return m.GameFinished; }, 60 * 10));
  ASSERT_TRUE(m.GameFinished);
  // The side to move when the match finishes is the winner, so TurnPlayer must be false for the
  // panel to name the opponent.
  ASSERT_FALSE(m.TurnPlayer);
  ASSERT_TRUE(app.runner().StepUntil([&] { return app.Panel() == "Panel Game Over"; }, 90));
  EXPECT_EQ(app.Text("Label Winner"), m.aiName);
  EXPECT_EQ(app.Get<engine::Image>("Winner Flag").picture, "Flags/flag" + std::to_string(m.aiFlag));
  EXPECT_FALSE(app.Shown("Gem Earned"));
  EXPECT_EQ(app.Text("Label Wins"), "YOUR WINS: 4");
  EXPECT_EQ(app.Text("Label Losses"), "YOUR LOSSES: 6");
  // 4 wins and 6 losses share the divisor 2, which gives 2:3.
  EXPECT_EQ(app.Text("Label Ratio"), "RATIO: 2:3");
  EXPECT_EQ(Pref("Gems"), 0);
}

// The counts are 32-bit like the stored ones, so a case can hold any value the store can return.
struct RatioCase {
  std::int32_t wins, losses;
  std::string text;
};
class RatioTest : public ::testing::TestWithParam<RatioCase> {};

// Both numbers are divided by their common divisor and each keeps its own sign: for -4 and 6 the
// divisor is 2, giving -2:3.
TEST_P(RatioTest, ReducedByTheGreatestCommonDivisorWithoutOverflow) {
  EXPECT_EQ(game::UIManager::RatioText(GetParam().wins, GetParam().losses), GetParam().text);
}

// The edge cases guard two things. With 0 and 0 the divisor is 0 and must not be divided by.
// INT_MIN has no positive counterpart in 32 bits, so its divisor needs a wider type: INT_MIN with
// 0 is divided by 2147483648 and gives -1:0.
INSTANTIATE_TEST_SUITE_P(
    Statistics, RatioTest,
    ::testing::Values(RatioCase{4, 6, "RATIO: 2:3"}, RatioCase{0, 3, "RATIO: 0:1"},
                      RatioCase{5, 0, "RATIO: 1:0"}, RatioCase{7, 7, "RATIO: 1:1"},
                      RatioCase{0, 0, "RATIO: 0:0"}, RatioCase{-4, 6, "RATIO: -2:3"},
                      RatioCase{INT_MIN, 0, "RATIO: -1:0"}, RatioCase{0, INT_MIN, "RATIO: 0:-1"},
                      RatioCase{INT_MIN, INT_MIN, "RATIO: -1:-1"},
                      RatioCase{INT_MIN, -1, "RATIO: -2147483648:-1"},
                      RatioCase{INT_MAX, INT_MIN, "RATIO: 2147483647:-2147483648"},
                      RatioCase{INT_MAX, INT_MAX, "RATIO: 1:1"}));

// The result is never negative, whatever the signs of the arguments. For 4 and 6 the remainders
// run 6 mod 4 = 2, then 4 mod 2 = 0, so the answer is 2.
TEST(GcdTest, EuclidOnAllSignsAndEdges) {
  using game::UIManager;
  EXPECT_EQ(UIManager::GCD(0, 0), 0);
  EXPECT_EQ(UIManager::GCD(9, 0), 9);
  EXPECT_EQ(UIManager::GCD(0, -9), 9);
  EXPECT_EQ(UIManager::GCD(4, 6), 2);
  EXPECT_EQ(UIManager::GCD(-4, 6), 2);
  // 2147483648 is one more than INT_MAX, so the result must be carried in 64 bits.
  EXPECT_EQ(UIManager::GCD(INT_MIN, 0), 2147483648LL);
  EXPECT_EQ(UIManager::GCD(INT_MIN, -1), 1);
  EXPECT_EQ(UIManager::GCD(INT_MIN, INT_MIN), 2147483648LL);
}

TEST_F(MatchFlowTest, GameOverShowsStoredStatisticsWhateverTheirValues) {
  app.prefs().SetString("Playername", "Ada");
  app.OpenGame();
  // Written after the scene has opened, so the panel passes only if it reads the store at the
  // moment it is shown.
  app.prefs().SetInt("TotalWins", INT_MIN);
  app.prefs().SetInt("TotalLosses", 0);
  // No match was started; the flag is set by hand because the panel takes the winner from it.
  app.match().TurnPlayer = true;
  app.ui().ShowPanelGameOver();
  EXPECT_EQ(app.Text("Label Wins"), "YOUR WINS: -2147483648");
  EXPECT_EQ(app.Text("Label Ratio"), "RATIO: -1:0");
}

TEST_F(MatchFlowTest, FreeModeDisplaysAndGameOverHideTheStatistics) {
  app.prefs().SetString("Playername", "Ada");
  app.prefs().SetInt("FlagChosen", 1);
  // The mode is unlocked beforehand, so the button starts it without any gems in the store.
  app.prefs().SetInt("FreeModeUnlocked", 1);
  app.prefs().SetInt("Flag", 9);
  app.engine().resources().AddPicture({"Flags/flag9", 2, 1, {}});
  app.OpenGame();
  ASSERT_TRUE(app.Click("Button Free Mode"));
  EXPECT_EQ(app.Get<engine::Image>("Flag Player").picture, "Flags/flag9");
  EXPECT_EQ(app.Get<engine::Image>("Flag Opponent").picture, "Flags/flag9");
  // Remembered, not prescribed: what matters is that changing the side leaves both as they were.
  // In a normal match SetUpNewTurn shows the flag of the side to move and hides the other.
  const bool playerShown = app.Shown("Flag Player");
  const bool opponentShown = app.Shown("Flag Opponent");
  app.match().TurnPlayer = !app.match().TurnPlayer;
  app.ui().SetUpNewTurn();
  EXPECT_EQ(app.Shown("Flag Player"), playerShown);  // neither follows the side
  EXPECT_EQ(app.Shown("Flag Opponent"), opponentShown);
  app.StepSeconds(0.25);
  EXPECT_EQ(app.Text("Label Name"), "Ada");
  // Shown by hand so that there is something to hide; the next turn's set-up must take it away
  // again.
  app.ui().ShowEndTurnButton();  // (the match never calls it in this mode)
  app.ui().SetUpNewTurn();
  EXPECT_FALSE(app.Shown("Button End Turn"));

  // The label is hidden and its text is left alone, so the panel does not write a turn count in
  // this mode.
  const std::string turnsBefore = app.Text("Label Turns");
  app.ui().ShowPanelGameOver();
  for (const char* label :
       {"Label Turns", "Label Wins", "Label Losses", "Label Ratio", "Gem Earned"})
    EXPECT_FALSE(app.Shown(label)) << label;
  EXPECT_EQ(app.Text("Label Turns"), turnsBefore);
  // The winner's flag still follows the side to move, even though the flags of the running match
  // do not.
  EXPECT_EQ(app.Get<engine::Image>("Winner Flag").picture,
            "Flags/flag" + std::to_string(app.match().TurnPlayer ? 9 : app.match().aiFlag));
}

TEST_F(MatchFlowTest, NameCardAnimatesAndNamesTheSideToMoveAfterAnEighthSecond) {
  app.prefs().SetString("Playername", "Ada");
  app.prefs().SetInt("FlagChosen", 1);
  app.prefs().SetInt("TotalGames", 5);
  app.OpenGame();
  ASSERT_TRUE(app.Click("Button Play"));
  auto& m = app.match();
  auto& card = app.Get<engine::Animator>("Name Card");
  // The side is forced, so the test does not depend on who moves first.
  m.TurnPlayer = false;
  app.ui().SetUpNewTurn();
  // The card's clip and the flags change at once with the new turn; only the name waits.
  EXPECT_EQ(card.CurrentClip(), "NameCardIn");
  EXPECT_TRUE(card.Playing());
  EXPECT_TRUE(app.Shown("Flag Opponent"));
  EXPECT_FALSE(app.Shown("Flag Player"));
  const std::string before = app.Text("Label Name");
  app.Step(3);  // 0.05 s: not yet
  EXPECT_EQ(app.Text("Label Name"), before);
  // Nine steps in all are 0.15 s, past the 0.125 s delay, which ends between the seventh and the
  // eighth step.
  app.Step(6);
  EXPECT_EQ(app.Text("Label Name"), m.aiName);
}

TEST_F(MatchFlowTest, EndTurnButtonComesWithThePlayersPopAndHandsTheTurnOver) {
  app.prefs().SetString("Playername", "Ada");
  app.prefs().SetInt("FlagChosen", 1);
  app.OpenGame();  // first game ever: the player moves first
  ASSERT_TRUE(app.Click("Button Play"));
  ASSERT_TRUE(app.Click("Button Help Play"));
  game::Board& board = *app.match().Board;
  // A bubble in the middle of a line of at least three keeps the turn.
  int line = 0;
  while (board.LineLength(line) < 3) ++line;
  // The search above has no end of its own and relies on the board having such a line. Index 1 is
  // the second bubble, so it has a neighbour on both sides.
  game::PopButton& middle = board.Button(line, 1);
  EXPECT_FALSE(app.Shown("Button End Turn"));
  // A real tap at the bubble's place on the screen, so the pop goes through input and not through
  // a direct call.
  app.runner().Tap(app.runner().ScreenPointOf(middle.transform().Position()));
  ASSERT_TRUE(middle.Popped);
  EXPECT_TRUE(app.Shown("Button End Turn"));
  // The pop shows the button but leaves the move with the player; the click below is what passes
  // it on and hides the button again.
  EXPECT_TRUE(app.match().TurnPlayer);
  ASSERT_TRUE(app.Click("Button End Turn"));
  EXPECT_FALSE(app.match().TurnPlayer);
  EXPECT_FALSE(app.Shown("Button End Turn"));
}
