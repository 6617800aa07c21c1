// Whole matches: the turns mode won by either side with the statistics, pulses,
// sounds and the game-over panel, and the free mode.
#include <gtest/gtest.h>

#include <regex>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/render.h"
#include "game/feedback/bounce_marker.h"
#include "match_test_support.h"

using namespace matchtest;
using game::GameType;
using P = HapticPattern;

namespace {

// The first whole bubble in line order, if any.
std::optional<std::pair<int, int>> FirstWhole(Game& g) {
  for (int l = 0; l < g.board().LineCount(); ++l)
    for (int i = 0; i < g.board().LineLength(l); ++i)
      if (!g.bubble(l, i).Popped) return std::make_pair(l, i);
  // With nothing left to pop, the loops that call this take the empty result as their stop.
  return std::nullopt;
}

// Plays the player's turns by popping the first whole bubble and ending the
// turn; the opponent plays its own. Returns the number of the player's pops.
int PlayOut(Game& g) {
  auto& gm = g.gm();
  int playerPops = 0;
  // The frame limit ends the loop if a match never finishes; callers assert GameFinished
  // afterwards to tell the two apart.
  for (int frame = 0; frame < 20000 && !gm.GameFinished; ++frame) {
    // While the opponent is to move or a panel is open, the loop just steps frames, which is what
    // lets the opponent play.
    if (gm.TurnPlayer && !g.ui().UIOpen()) {
      const auto b = FirstWhole(g);
      if (!b) break;
      const int before = gm.NumMoves;
      g.Tap(b->first, b->second);
      // Counted from the change in NumMoves, so a tap that pops nothing adds 0.
      playerPops += gm.NumMoves - before;
      // A pop does not always pass the turn, so Space ends it. After the final pop no key is sent,
      // because TurnPlayer then tells who won.
      if (gm.TurnPlayer && !gm.GameFinished) g.r().Key(engine::Key::Space);
    }
    g.r().Step(1);
  }
  return playerPops;
}

void ExpectPopSounds(Game& g, std::size_t pops) {
  const auto& plays = g.r().audio().plays;
  // One sound for each pop of either side plus the closing one, so this belongs after the end of a
  // match. The closing sound is the same for a win and a loss.
  ASSERT_EQ(plays.size(), pops + 1);
  for (std::size_t i = 0; i < pops; ++i) {
    EXPECT_TRUE(std::regex_match(plays[i].clip, std::regex("Pop [1-4]"))) << plays[i].clip;
    EXPECT_GE(plays[i].pitch, 0.8f);
    EXPECT_LE(plays[i].pitch, 1.2f);
  }
  EXPECT_EQ(plays.back().clip, "Success");
  EXPECT_EQ(plays.back().pitch, 1.0f);
}

// The game-over panel comes one second of frame time after the end.
void ExpectGameOverPanelAfterOneSecond(Game& g) {
  EXPECT_TRUE(g.gm().HasPendingCall("GameOver2"));
  // At sixty steps a second, 55 steps fall short of the delay and 65 go past it. Call this
  // straight after the end, since further steps in between would use up the margin.
  g.r().Step(55);
  EXPECT_FALSE(g.ui().panelGameOver->ActiveSelf());
  g.r().Step(10);
  EXPECT_TRUE(g.ui().panelGameOver->ActiveSelf());
}

GameSetup FirstGame(std::vector<int> rows) {
  GameSetup s;
  // The stored count then reads 1 after one match, while a setup that leaves totalGames alone
  // reads 4.
  s.totalGames = 0;
  s.board = Rows(rows);
  return s;
}

std::vector<std::string> TurnLines() {
  std::vector<std::string> out;
  // rfind with start 0 matches only at the beginning of the entry, making it a prefix test; log
  // order is kept.
  for (const auto& l : engine::DebugLog::Get().Lines())
    if (l.rfind("NEW TURN: ", 0) == 0) out.push_back(l);
  return out;
}

}  // namespace

// Three lines of one bubble leave one pop per turn: player, opponent, player. The side that pops
// the last bubble wins and keeps the turn.
TEST(MatchGame, PlayerWinsATurnsMatchOnTheLastPop) {
  Game g(FirstGame({1, 1, 1}));
  g.Settle();
  g.Start();
  const int player = PlayOut(g);
  auto& gm = g.gm();
  ASSERT_TRUE(gm.GameFinished);
  EXPECT_TRUE(gm.TurnPlayer);
  EXPECT_EQ(player, 2);
  // A player's pop gives a medium pulse and the opponent's a light one; the result pulse follows
  // the last pop.
  EXPECT_EQ(g.r().haptics().pulses,
            (std::vector<P>{P::MediumImpact, P::LightImpact, P::MediumImpact, P::Success}));
  EXPECT_EQ(g.prefs().GetInt("TotalGames"), 1);
  EXPECT_EQ(g.prefs().GetInt("TotalWins"), 1);
  EXPECT_EQ(g.prefs().GetInt("TotalLosses"), 0);
  EXPECT_EQ(g.prefs().GetInt("Gems"), 1);
  EXPECT_EQ(TurnLines(),
            (std::vector<std::string>{"NEW TURN: True", "NEW TURN: False", "NEW TURN: True"}));
  EXPECT_EQ(g.LogCount("GAME OVER"), 1u);
  // The count of moves against the total, logged when all three bubbles are gone.
  EXPECT_EQ(g.LogCount("3 3"), 1u);
  EXPECT_EQ(g.e().Find("Confetti")->GetComponent<engine::ParticleEffect>()->playCount(), 1);
  EXPECT_EQ(g.e().FindComponents<game::BounceMarker>().size(), 3u);
  ExpectPopSounds(g, 3);
  ExpectGameOverPanelAfterOneSecond(g);
  EXPECT_EQ(g.ui().labelGOWinner->text, "Tester");
  EXPECT_EQ(g.ui().labelGOWins->text, "YOUR WINS: 1");
}

// With two lines the pops go player, opponent, so the last one is the opponent's. A loss adds to
// TotalGames and TotalLosses and leaves the gems as they were.
TEST(MatchGame, OpponentWinsATurnsMatchOnTheLastPop) {
  Game g(FirstGame({1, 1}));
  g.Settle();
  g.Start();
  EXPECT_EQ(PlayOut(g), 1);
  auto& gm = g.gm();
  ASSERT_TRUE(gm.GameFinished);
  EXPECT_FALSE(gm.TurnPlayer);
  EXPECT_EQ(g.r().haptics().pulses, (std::vector<P>{P::MediumImpact, P::LightImpact, P::Failure}));
  EXPECT_EQ(g.prefs().GetInt("TotalGames"), 1);
  EXPECT_EQ(g.prefs().GetInt("TotalWins"), 0);
  EXPECT_EQ(g.prefs().GetInt("TotalLosses"), 1);
  EXPECT_EQ(g.prefs().GetInt("Gems"), 0);
  EXPECT_EQ(g.LogCount("GAME OVER"), 1u);
  ExpectPopSounds(g, 2);
  ExpectGameOverPanelAfterOneSecond(g);
  EXPECT_EQ(g.ui().labelGOWinner->text, gm.aiName);
}

TEST(MatchGame, WholeMatchesOnTheGameBoardsEndWithTheRightRecord) {
  // Seeded matches from the menu's start control until each side has won one.
  bool won[2] = {false, false};
  for (std::uint32_t seed = 1; seed <= 60 && !(won[0] && won[1]); ++seed) {
    SCOPED_TRACE(seed);
    GameSetup s;
    s.seed = seed;
    s.prefs = [](engine::PreferenceStore& p) {
      // Starting from numbers other than 0 shows that a result is added to the record, not written
      // over it: a win turns 4 wins into 5 and leaves 6 losses.
      p.SetInt("TotalWins", 4);
      p.SetInt("TotalLosses", 6);
      p.SetInt("Gems", 2);
    };
    Game g(s);
    g.Settle();
    ASSERT_TRUE(g.r().Click("Button Play"));
    g.r().Step(1);
    ASSERT_FALSE(g.ui().UIOpen()) << "no help panel after two games";
    const int playerPops = PlayOut(g);
    auto& gm = g.gm();
    ASSERT_TRUE(gm.GameFinished);
    const bool playerWon = gm.TurnPlayer;
    // The full checks run once per winner; later seeds with the same winner are only played out.
    if (won[playerWon ? 0 : 1]) continue;
    won[playerWon ? 0 : 1] = true;
    EXPECT_TRUE(g.AllPopped());
    // NumMoves counts pops of both sides, so on a finished board it equals the bubble total, and
    // subtracting the player's pops leaves the opponent's.
    EXPECT_EQ(gm.NumMoves, g.board().TotalButtons);
    EXPECT_EQ(g.Pulses(P::MediumImpact), static_cast<std::size_t>(playerPops));
    EXPECT_EQ(g.Pulses(P::LightImpact), static_cast<std::size_t>(gm.NumMoves - playerPops));
    EXPECT_EQ(g.r().haptics().pulses.back(), playerWon ? P::Success : P::Failure);
    EXPECT_EQ(g.prefs().GetInt("TotalGames"), 4);
    EXPECT_EQ(g.prefs().GetInt("TotalWins"), playerWon ? 5 : 4);
    EXPECT_EQ(g.prefs().GetInt("TotalLosses"), playerWon ? 6 : 7);
    EXPECT_EQ(g.prefs().GetInt("Gems"), playerWon ? 3 : 2);
    EXPECT_EQ(g.LogCount("GAME OVER"), 1u);
    EXPECT_EQ(TurnLines().size(), static_cast<std::size_t>(gm.TurnNo));
    ExpectPopSounds(g, static_cast<std::size_t>(gm.NumMoves));
    ExpectGameOverPanelAfterOneSecond(g);
    EXPECT_EQ(g.ui().labelGOWins->text, playerWon ? "YOUR WINS: 5" : "YOUR WINS: 4");
  }
  EXPECT_TRUE(won[0]) << "no seed gave the player a win";
  EXPECT_TRUE(won[1]) << "no seed gave the opponent a win";
}

TEST(MatchGame, HapticsOffAtTheStartHoldsForTheWholeMatch) {
  GameSetup s = FirstGame({1, 1, 1});
  // Stored before the match begins, because the setting in force at the start is the one that
  // counts. The result pulse is suppressed along with the pop pulses.
  s.prefs = [](engine::PreferenceStore& p) { p.SetInt("HapticsOff", 1); };
  Game g(s);
  g.Settle();
  g.Start();
  g.prefs().SetInt("HapticsOff", 0);  // changed during the match: no effect
  PlayOut(g);
  ASSERT_TRUE(g.gm().GameFinished);
  EXPECT_TRUE(g.r().haptics().pulses.empty());
}

TEST(MatchGame, FreeMatchOnAGameBoardEndsWhenEveryBubbleIsPopped) {
  GameSetup s;
  s.seed = 7;
  s.prefs = [](engine::PreferenceStore& p) {
    p.SetInt("FreeModeUnlocked", 1);
    p.SetInt("Gems", 2);
  };
  Game g(s);
  g.Settle();
  ASSERT_TRUE(g.r().Click("Button Free Mode"));
  g.r().Step(1);
  auto& gm = g.gm();
  ASSERT_EQ(gm.GameMode, GameType::FREE);
  ASSERT_FALSE(g.ui().UIOpen());
  const int total = g.board().TotalButtons;
  int pops = 0;
  // The player pops everything, on both sides: halfway it hands its side over.
  while (const auto b = FirstWhole(g)) {
    // Integer division: with 17 bubbles the hand-over comes after 8 pops. From then on the taps
    // are made on the opponent's side.
    if (pops == total / 2 && gm.TurnPlayer) {
      g.r().Key(engine::Key::Space);
      g.r().Step(1);
      ASSERT_FALSE(gm.TurnPlayer);
    }
    // Read before the tap, so the check afterwards can show that the pop left the turn where it
    // was.
    const bool side = gm.TurnPlayer;
    const std::size_t log = g.LogSize();
    g.Tap(b->first, b->second);
    ++pops;
    ASSERT_TRUE(g.bubble(b->first, b->second).Popped);
    EXPECT_EQ(gm.TurnPlayer, side) << "a pop in the free mode never passes the turn";
    if (side) {
      // Every pop on the player's side logs the count and tests the end.
      const auto lines = g.LogSince(log);
      EXPECT_NE(
          std::find(lines.begin(), lines.end(), std::to_string(pops) + " " + std::to_string(total)),
          lines.end());
    }
  }
  EXPECT_EQ(gm.NumMoves, total);
  EXPECT_TRUE(gm.GameFinished);
  // The result goes by the side to move, not by who tapped: the player popped every bubble, yet
  // ending on the opponent's side is recorded as a loss.
  EXPECT_FALSE(gm.TurnPlayer);
  EXPECT_EQ(g.r().haptics().pulses.back(), P::Failure);
  EXPECT_EQ(g.Pulses(P::LightImpact), 0u) << "the opponent never moved with no panel shown";
  EXPECT_EQ(g.prefs().GetInt("TotalGames"), 4);
  EXPECT_EQ(g.prefs().GetInt("TotalLosses"), 1);
  EXPECT_EQ(g.prefs().GetInt("TotalWins"), 0);
  EXPECT_EQ(g.prefs().GetInt("Gems"), 2);
  ExpectGameOverPanelAfterOneSecond(g);
}

TEST(MatchGame, FreeOpponentPassesOverABubbleThePlayerTookAndCountsNothingTwice) {
  // A line of three; the player pops one, hands over, and takes the bubble that
  // the opponent's plan starts from. Behind the pause panel the opponent then
  // pops only the last whole bubble, and that ends the match.
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    GameSetup s = FirstGame({3});
    s.seed = seed;
    Game g(s);
    g.Settle();
    g.Start(GameType::FREE);
    auto& gm = g.gm();
    g.Tap(0, 0);
    ASSERT_FALSE(gm.GameFinished);
    g.r().Key(engine::Key::Space);
    g.r().Step(1);
    ASSERT_FALSE(gm.TurnPlayer);
    const int start = gm.LastButton;
    // Bubble 0 is gone, so the plan starts at 1 or 2. Taking that one leaves exactly one whole
    // bubble, 2 or 1, for the opponent.
    ASSERT_GE(start, 1);
    g.Tap(0, start);
    ASSERT_TRUE(g.bubble(0, start).Popped);
    EXPECT_FALSE(gm.GameFinished) << "one bubble is still whole";
    // In the free mode the opponent moves while a panel is up, so the pause panel is what sets it
    // going.
    g.r().Key(engine::Key::Escape);
    ASSERT_TRUE(g.r().StepUntil([&] { return gm.GameFinished; }, 600));
    EXPECT_TRUE(g.AllPopped());
    // Two pops by the player and one by the opponent; the bubble passed over adds no move, log
    // entry or pulse.
    EXPECT_EQ(gm.NumMoves, 3);
    EXPECT_EQ(g.LogCount("POPPED! Line: 0 Number " + std::to_string(start)), 1u);
    EXPECT_EQ(g.Pulses(P::LightImpact), 1u);
    EXPECT_EQ(g.r().audio().plays.size(), 4u);  // three pops and the success sound
    EXPECT_EQ(g.prefs().GetInt("TotalWins"), 0);
  }
}

TEST(MatchGame, TheEndCancelsTheOpponentsPendingHandOver) {
  Game g(FirstGame({3}));
  g.Settle();
  g.Start(GameType::FREE);
  auto& gm = g.gm();
  g.Tap(0, 0);
  g.r().Key(engine::Key::Space);
  g.r().Step(1);
  ASSERT_FALSE(gm.TurnPlayer);
  // One planned pop from bubble 1, behind the pause panel.
  gm.LastButton = 1;
  // Overwrites the opponent's plan: starting at bubble 1 and moving up with one move, it pops
  // bubble 1 and leaves bubble 2 for the player.
  Access::aiDirection(gm) = +1;
  Access::aiDesiredMoves(gm) = 1;
  g.r().Key(engine::Key::Escape);
  // Stops in the gap where the hand-over is queued but has not run; the last pop must land inside
  // it.
  ASSERT_TRUE(g.r().StepUntil([&] { return gm.HasPendingCall("NextTurn"); }, 300));
  ASSERT_TRUE(g.bubble(0, 1).Popped);
  // Back on the game display the player takes the last bubble before the hand-over.
  g.ui().ShowPanelGameHUD();
  g.Tap(0, 2);
  ASSERT_TRUE(gm.GameFinished);
  // A hand-over left pending would flip TurnPlayer after the end, and with it the side shown as
  // the winner.
  EXPECT_FALSE(gm.HasPendingCall("NextTurn"));
  const std::size_t turns = g.LogCount("NEW TURN: True");
  // 120 steps outlast both delays, so a surviving hand-over would show up in the log by now. The
  // call that opens the game-over panel is not cancelled and still arrives.
  g.r().Step(120);
  EXPECT_FALSE(gm.TurnPlayer);
  EXPECT_EQ(g.LogCount("NEW TURN: True"), turns);
  EXPECT_TRUE(g.ui().panelGameOver->ActiveSelf());
}
