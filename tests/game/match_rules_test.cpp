// The player's side: which presses pop, when the turn passes, Space and the
// end-turn control, the developer keys.
#include <gtest/gtest.h>

#include <regex>

#include "engine/core/input.h"
#include "engine/core/math.h"
#include "engine/core/platform.h"
#include "match_test_support.h"

using namespace matchtest;
using game::GameType;

namespace {

struct Press {
  int line, number;
  bool pops;
};

struct PopCase {
  const char* what;
  GameType mode;
  std::vector<Press> presses;
  bool turnPasses;
  int currentLine, lastButton;  // after the presses, while the turn stays
};

// First game ever: the player moves first, on a board of lines of 4, 6 and 1.
GameSetup PlayerFirst(content::BoardShape board = Rows({4, 6, 1})) {
  GameSetup s;
  s.totalGames = 0;
  s.board = std::move(board);
  return s;
}

}  // namespace

TEST(MatchRules, TableOfLegalAndIllegalPops) {
  const PopCase cases[] = {
      {"any first pop", GameType::TURNS, {{1, 3, true}}, false, 1, 3},
      {"then a neighbour below", GameType::TURNS, {{1, 3, true}, {1, 2, true}}, false, 1, 2},
      {"not two along", GameType::TURNS, {{1, 3, true}, {1, 5, false}}, false, 1, 3},
      {"not another line", GameType::TURNS, {{1, 3, true}, {0, 3, false}}, false, 1, 3},
      {"not a popped one", GameType::TURNS, {{1, 3, true}, {1, 3, false}}, false, 1, 3},
      {"adjacent to the last pop, not to the run",
       GameType::TURNS,
       {{1, 3, true}, {1, 4, true}, {1, 2, false}},
       false,
       1,
       4},
      {"a run to the line's end passes the turn",
       GameType::TURNS,
       {{1, 3, true}, {1, 4, true}, {1, 5, true}},
       true,
       -1,
       -1},
      {"bubble 0 looks only at bubble 1", GameType::TURNS, {{1, 0, true}}, false, 1, 0},
      {"a run that meets a popped bubble passes",
       GameType::TURNS,
       {{1, 1, true}, {1, 0, true}},
       true,
       -1,
       -1},
      {"a line of one passes at once", GameType::TURNS, {{2, 0, true}}, true, -1, -1},
      {"free: anywhere, never passing",
       GameType::FREE,
       {{1, 3, true}, {0, 0, true}, {1, 5, true}, {2, 0, true}, {1, 3, false}},
       false,
       -1,
       -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Game g(PlayerFirst());
    g.Settle();
    g.Start(c.mode);
    ASSERT_TRUE(g.gm().TurnPlayer);
    const std::size_t log = g.LogSize();
    int pops = 0;
    for (const auto& p : c.presses) {
      ASSERT_TRUE(g.gm().TurnPlayer) << "the turn passed too early";
      const bool wasWhole = !g.bubble(p.line, p.number).Popped;
      g.Tap(p.line, p.number);
      EXPECT_EQ(wasWhole && g.bubble(p.line, p.number).Popped, p.pops)
          << "press on " << p.line << ":" << p.number;
      pops += p.pops ? 1 : 0;
    }
    EXPECT_EQ(g.gm().NumMoves, pops);
    EXPECT_EQ(g.Pulses(HapticPattern::MediumImpact), static_cast<std::size_t>(pops));
    EXPECT_EQ(g.gm().TurnPlayer, !c.turnPasses);
    if (!c.turnPasses) {
      EXPECT_EQ(g.gm().CurrentLine, c.currentLine);
      EXPECT_EQ(g.gm().LastButton, c.lastButton);
    }
    // The end-turn button comes with the turns mode's pops only, and goes with the turn.
    EXPECT_EQ(g.ui().buttonEndTurn->ActiveSelf(), c.mode == GameType::TURNS && !c.turnPasses);
    // The pop count is logged when a pop leaves no whole neighbour (turns) or after
    // every pop (free).
    std::size_t countLines = 0;
    for (const auto& line : g.LogSince(log))
      if (std::regex_match(line, std::regex("[0-9]+ 11"))) ++countLines;
    EXPECT_EQ(countLines,
              c.mode == GameType::FREE ? static_cast<std::size_t>(pops) : (c.turnPasses ? 1u : 0u));
  }
}

TEST(MatchRules, CanMoveLooksOnlyAtTheNeighboursInTheLine) {
  Game g(PlayerFirst());
  g.Start();
  auto& gm = g.gm();
  g.MarkPopped(1, 1);
  EXPECT_FALSE(Access::CanMove(gm, 1, 0));  // only bubble 1, popped
  EXPECT_TRUE(Access::CanMove(gm, 1, 2));   // bubble 3 whole
  EXPECT_TRUE(Access::CanMove(gm, 1, 5));   // only bubble 4
  g.MarkPopped(1, 4);
  EXPECT_FALSE(Access::CanMove(gm, 1, 5));
  EXPECT_FALSE(Access::CanMove(gm, 2, 0));  // a line of one has no neighbour
  EXPECT_FALSE(Access::CanMove(gm, -1, 2));
}

TEST(MatchRules, SpaceAndTheEndTurnControlPassOnlyAfterAPop) {
  for (bool useButton : {false, true}) {
    SCOPED_TRACE(useButton ? "end-turn control" : "Space");
    Game g(PlayerFirst());
    g.Settle();
    g.Start();
    auto endTurn = [&] {
      if (useButton)
        g.gm().PlayerEndsTurn();  // what the control's operation calls
      else
        g.r().Key(engine::Key::Space);
      g.r().Step(1);
    };
    const std::size_t turns = g.LogCount("NEW TURN: False");
    endTurn();
    EXPECT_TRUE(g.gm().TurnPlayer);
    g.Tap(0, 1);
    ASSERT_TRUE(g.bubble(0, 1).Popped);
    if (useButton) {
      ASSERT_TRUE(g.r().Click("Button End Turn"));
      g.r().Step(1);
    } else {
      endTurn();
    }
    EXPECT_FALSE(g.gm().TurnPlayer);
    EXPECT_EQ(g.LogCount("NEW TURN: False"), turns + 1);
    // On the opponent's side it does nothing.
    const int turnNo = g.gm().TurnNo;
    g.gm().PlayerEndsTurn();
    EXPECT_EQ(g.gm().TurnNo, turnNo);
  }
}

TEST(MatchRules, APressInTheFrameWhereSpacePassesTheTurnPopsOnlyInTheFreeMode) {
  // Space and a press in one frame, the press aimed next to the bubble that the
  // opponent's fresh plan starts from: the press would extend the opponent's run.
  auto play = [](GameType mode, std::uint32_t seed, std::optional<std::pair<int, int>> target) {
    GameSetup s = PlayerFirst();
    s.seed = seed;
    auto g = std::make_unique<Game>(s);
    g->Settle();
    g->Start(mode);
    g->Tap(1, 2);
    const engine::Vec2 p = target ? g->ScreenOf(target->first, target->second) : g->Sky();
    g->r().MovePointer(p);
    g->r().Step(2);
    g->r().Key(engine::Key::Space);
    if (target) g->r().Press(p);
    g->r().Step(1);
    g->r().Release();
    g->r().Step(1);
    return g;
  };
  for (GameType mode : {GameType::TURNS, GameType::FREE}) {
    SCOPED_TRACE(mode == GameType::TURNS ? "turns" : "free");
    bool tried = false;
    for (std::uint32_t seed = 1; seed < 20 && !tried; ++seed) {
      // A first run finds the plan that this seed gives.
      auto probe = play(mode, seed, std::nullopt);
      const int line = probe->gm().CurrentLine, start = probe->gm().LastButton;
      ASSERT_GE(line, 0);
      int next = -1;
      for (int n : {start - 1, start + 1})
        if (n >= 0 && n < probe->board().LineLength(line) && !probe->bubble(line, n).Popped)
          next = n;
      if (next < 0) continue;
      tried = true;
      auto g = play(mode, seed, std::make_pair(line, next));
      EXPECT_FALSE(g->gm().TurnPlayer);
      EXPECT_EQ(g->gm().CurrentLine, line);
      if (mode == GameType::TURNS) {
        EXPECT_FALSE(g->bubble(line, next).Popped);
        EXPECT_EQ(g->gm().NumMoves, 1);
        EXPECT_EQ(g->Pulses(HapticPattern::MediumImpact), 1u);
        EXPECT_EQ(g->gm().LastButton, start);
      } else {
        EXPECT_TRUE(g->bubble(line, next).Popped);
        EXPECT_EQ(g->gm().NumMoves, 2);
      }
    }
    EXPECT_TRUE(tried);
  }
}

TEST(MatchRules, APressInTheFrameWhereSpacePassesTheTurnStillCountsAsThePlayersLastPress) {
  // The pop is dropped, the press is not: the tilted board must not ease back
  // at once because the last press seemed long ago.
  GameSetup s = PlayerFirst();
  s.wallFollowsFrames = false;
  Game g(s);
  g.Settle();
  g.Start();
  g.Tap(1, 2);
  ASSERT_TRUE(g.bubble(1, 2).Popped);
  g.r().AdvanceWall(3500);
  g.r().Key(engine::Key::Space);
  g.r().Press(g.ScreenOf(1, 3));
  g.r().Step(1);
  g.r().Release();
  ASSERT_FALSE(g.gm().TurnPlayer) << "Space handed the turn over";
  EXPECT_FALSE(g.bubble(1, 3).Popped);
  EXPECT_EQ(Access::lastClick(g.gm()), g.e().NowMs());
}

TEST(MatchRules, DeveloperKeysAreIgnoredWhileANameIsTyped) {
  GameSetup s = PlayerFirst();
  s.playerName = "";  // name entry opens with the text field focused
  Game g(s);
  ASSERT_NE(g.e().Focused(), nullptr);
  g.r().Type("1");
  g.r().Key(engine::Key::Digit1);
  g.r().Step(1);
  EXPECT_EQ(g.ui().inputName->text, "1");
  EXPECT_FALSE(g.gm().GameStarted);
  EXPECT_EQ(g.prefs().GetInt("TotalGames"), 0);

  // N while a name is typed on the opponent's side forces no pop.
  g.e().SetFocus(nullptr);
  g.Start();
  Access::NextTurn(g.gm());
  ASSERT_FALSE(g.gm().TurnPlayer);
  Access::aiNextMove(g.gm()) = 99999999;
  g.ui().ShowPanelName();
  ASSERT_NE(g.e().Focused(), nullptr);
  g.r().Type("n");
  g.r().Key(engine::Key::N);
  g.r().Step(1);
  EXPECT_EQ(g.gm().NumMoves, 0);
  g.ui().ShowPanelGameHUD();
  g.r().Step(1);  // the hidden field loses the focus
  g.r().Key(engine::Key::N);
  g.r().Step(1);
  EXPECT_EQ(g.gm().NumMoves, 1);
}

TEST(MatchRules, DigitOneStartsAgainOnTheSameBoardDuringAndAfterAMatch) {
  Game g(PlayerFirst(Rows({1, 1})));
  g.Settle();
  g.Start();
  EXPECT_EQ(g.gm().TurnNo, 1);
  EXPECT_EQ(g.prefs().GetInt("TotalGames"), 1);
  EXPECT_EQ(g.prefs().GetInt("TotalLosses"), 1);
  g.Tap(0, 0);
  ASSERT_EQ(g.gm().NumMoves, 1);
  // During the match: a new turn on the current objects; nothing is reset.
  game::Board* board = &g.board();
  g.Start();
  EXPECT_EQ(g.gm().TurnNo, 3);
  EXPECT_EQ(g.gm().NumMoves, 1);
  EXPECT_EQ(&g.board(), board);
  EXPECT_TRUE(g.bubble(0, 0).Popped);
  EXPECT_EQ(g.prefs().GetInt("TotalGames"), 2);
  // Finish it, then start again: one more game and loss, the display, no pops.
  if (!g.gm().TurnPlayer) Access::NextTurn(g.gm());
  g.Tap(1, 0);
  ASSERT_TRUE(g.gm().GameFinished);
  g.r().Step(70);
  ASSERT_TRUE(g.ui().panelGameOver->ActiveSelf());
  const int games = g.prefs().GetInt("TotalGames");
  const int losses = g.prefs().GetInt("TotalLosses");
  g.Start();
  EXPECT_EQ(g.prefs().GetInt("TotalGames"), games + 1);
  EXPECT_EQ(g.prefs().GetInt("TotalLosses"), losses + 1);
  EXPECT_FALSE(g.ui().UIOpen());
  EXPECT_TRUE(g.gm().GameFinished);
  const std::size_t plays = g.r().audio().plays.size();
  g.Tap(0, 0);
  EXPECT_EQ(g.r().audio().plays.size(), plays);
}
