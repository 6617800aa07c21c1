// The computer opponent: its plans, its paced run, the hand-over and the keys.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/input.h"
#include "engine/core/platform.h"
#include "engine/core/random.h"
#include "match_test_support.h"

using namespace matchtest;

namespace {

// The player moves first; the wall clock moves only when a test says so.
GameSetup Manual(content::BoardShape board) {
  GameSetup s;
  s.totalGames = 0;
  s.board = std::move(board);
  s.wallFollowsFrames = false;
  return s;
}

// Hands the turn to the opponent if need be and replaces its drawn plan by the given one.
void ForcePlan(Game& g, int line, int start, int direction, int desired) {
  auto& gm = g.gm();
  if (gm.TurnPlayer) Access::NextTurn(gm);
  ASSERT_FALSE(gm.TurnPlayer);
  gm.CurrentLine = line;
  gm.LastButton = start;
  Access::aiDirection(gm) = direction;
  Access::aiDesiredMoves(gm) = desired;
  Access::aiMovesPerformed(gm) = 0;
  Access::aiLocked(gm) = false;
  Access::aiLastMove(gm) = g.e().NowMs();
  Access::aiNextMove(gm) = 500;
}

struct RunResult {
  std::vector<int> pops;  // bubble numbers, in order
  double passDelay = -1;  // frame-clock seconds from the last pop to the hand-over
  bool passedWithLastPop = false;
};

// Lets the opponent run: each pop as soon as it is due, then frames of 1/60 s
// until the turn is back.
RunResult RunOpponent(Game& g, int line) {
  RunResult out;
  auto& gm = g.gm();
  const std::string prefix = "POPPED! Line: " + std::to_string(line) + " Number ";
  double lastPopTime = 0;
  for (int frame = 0; frame < 400 && !gm.TurnPlayer && !gm.GameFinished; ++frame) {
    if (!Access::aiLocked(gm)) g.r().AdvanceWall(Access::aiNextMove(gm) + 1);
    const std::size_t log = g.LogSize();
    g.r().Step(1);
    for (const auto& l : g.LogSince(log)) {
      if (l.rfind(prefix, 0) != 0) continue;
      out.pops.push_back(std::stoi(l.substr(prefix.size())));
      lastPopTime = g.e().Time();
      if (gm.TurnPlayer) out.passedWithLastPop = true;
    }
    if (gm.TurnPlayer) {
      out.passDelay = g.e().Time() - lastPopTime;
    }
  }
  return out;
}

}  // namespace

TEST(MatchOpponent, PlannedRunsPopAlongTheLineAndHandOver) {
  struct Case {
    const char* what;
    std::vector<int> prePopped;  // in line 2
    int desired;
    std::vector<int> pops;
    bool blocked;  // hands over in the frame of the last pop
  };
  const Case cases[] = {
      {"three planned, all whole", {}, 3, {3, 4, 5}, false},
      {"blocked before the planned number", {5}, 3, {3, 4}, true},
      {"planned number reached at the block", {5}, 2, {3, 4}, false},
      {"run to the end of the line", {}, 7, {3, 4, 5, 6}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Game g(Manual(Rows({4, 5, 7})));
    g.Start();
    for (int n : c.prePopped) g.MarkPopped(2, n);
    ForcePlan(g, 2, 3, +1, c.desired);
    const RunResult r = RunOpponent(g, 2);
    EXPECT_EQ(r.pops, c.pops);
    EXPECT_TRUE(g.gm().TurnPlayer);
    EXPECT_EQ(r.passedWithLastPop, c.blocked);
    if (!c.blocked) {
      // The delayed hand-over, 0.5 to 1 second of frame time after the last pop.
      EXPECT_GE(r.passDelay, 0.5 - 1e-9);
      EXPECT_LE(r.passDelay, 1.0 + 1.0 / 60 + 1e-9);
    }
    EXPECT_EQ(g.Pulses(HapticPattern::LightImpact), c.pops.size());
    EXPECT_EQ(g.gm().NumMoves, static_cast<int>(c.pops.size()));
  }
}

TEST(MatchOpponent, PlanOnTheLastLineTurnsTowardTheWholeSide) {
  struct Case {
    const char* what;
    std::vector<int> prePopped;           // in the line of 6
    std::map<int, int> directionByStart;  // 0 = the drawn direction
  };
  const Case cases[] = {
      {"all whole", {}, {{0, +1}, {5, -1}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
      {"bubble 2 popped", {2}, {{0, +1}, {1, -1}, {3, +1}, {4, 0}, {5, -1}}},
      {"bubble 4 popped", {4}, {{0, +1}, {1, 0}, {2, 0}, {3, -1}, {5, -1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Game g(Manual(Rows({3, 6})));
    g.Start();
    auto& gm = g.gm();
    for (int i = 0; i < 3; ++i) g.MarkPopped(0, i);
    for (int n : c.prePopped) g.MarkPopped(1, n);
    std::map<int, std::set<int>> seen;
    for (int k = 0; k < 300; ++k) {
      const std::size_t log = g.LogSize();
      ASSERT_TRUE(Access::Plan(gm));
      EXPECT_EQ(gm.CurrentLine, 1);
      EXPECT_EQ(Access::aiDesiredMoves(gm), 6);
      EXPECT_EQ(g.LogSince(log), (std::vector<std::string>{"DESIRED MOVES: 6/6"}));
      ASSERT_FALSE(g.bubble(1, gm.LastButton).Popped);
      seen[gm.LastButton].insert(Access::aiDirection(gm));
    }
    ASSERT_EQ(seen.size(), c.directionByStart.size()) << "every whole start is drawn";
    for (const auto& [start, direction] : c.directionByStart) {
      SCOPED_TRACE(start);
      if (direction == 0)
        EXPECT_EQ(seen[start], (std::set<int>{-1, +1}));
      else
        EXPECT_EQ(seen[start], (std::set<int>{direction}));
    }
  }
}

TEST(MatchOpponent, PlanOverSeveralLinesDrawsLineStartDirectionAndCount) {
  Game g(Manual(Rows({4, 5, 7})));
  g.Start();
  auto& gm = g.gm();
  for (int i = 0; i < 4; ++i) g.MarkPopped(0, i);  // line 0 has no whole bubble left
  g.MarkPopped(2, 0);
  g.MarkPopped(2, 3);
  std::set<int> lines, counts7, directions;
  for (int k = 0; k < 400; ++k) {
    const std::size_t log = g.LogSize();
    ASSERT_TRUE(Access::Plan(gm));
    const int n = g.board().LineLength(gm.CurrentLine);
    const int desired = Access::aiDesiredMoves(gm);
    lines.insert(gm.CurrentLine);
    EXPECT_FALSE(g.bubble(gm.CurrentLine, gm.LastButton).Popped);
    EXPECT_GE(desired, 1);
    EXPECT_LE(desired, n);
    if (gm.CurrentLine == 2) counts7.insert(desired);
    directions.insert(Access::aiDirection(gm));
    EXPECT_EQ(g.LogSince(log),
              (std::vector<std::string>{"DESIRED MOVES: " + std::to_string(desired) + "/" +
                                        std::to_string(n)}));
    const int wait = Access::aiNextMove(gm);
    EXPECT_GE(wait, 500);
    EXPECT_LT(wait, 2000);
    EXPECT_FALSE(Access::aiLocked(gm));
  }
  EXPECT_EQ(lines, (std::set<int>{1, 2}));
  EXPECT_EQ(counts7, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(directions, (std::set<int>{-1, +1}));
}

TEST(MatchOpponent, NoWholeBubbleMeansNoPlanAndNoAnnouncement) {
  Game g(Manual(Rows({2, 2})));
  g.Start();
  auto& gm = g.gm();
  for (int l = 0; l < 2; ++l)
    for (int i = 0; i < 2; ++i) g.MarkPopped(l, i);
  g.ui().ShowEndTurnButton();
  const std::size_t log = g.LogSize();
  Access::NextTurn(gm);
  EXPECT_EQ(g.LogSince(log), (std::vector<std::string>{"NEW TURN: False"}));
  EXPECT_EQ(gm.CurrentLine, -1);
  EXPECT_EQ(gm.LastButton, -1);
  // The screens were not told: the end-turn button stays as it was.
  EXPECT_TRUE(g.ui().buttonEndTurn->ActiveSelf());
  // With no plan in force neither N nor the clock makes the opponent pop.
  Access::aiLocked(gm) = false;
  g.r().AdvanceWall(100000);
  g.r().Key(engine::Key::N);
  g.r().Step(2);
  EXPECT_EQ(gm.NumMoves, 0);
  EXPECT_EQ(g.r().audio().plays.size(), 0u);
}

TEST(MatchOpponent, PopsComeStrictlyAfterTheirWaitsAndNForcesOneAtOnce) {
  Game g(Manual(Rows({4, 5, 7})));
  g.Start();
  auto& gm = g.gm();
  Access::NextTurn(gm);
  const int first = Access::aiNextMove(gm);
  ASSERT_GE(first, 500);
  ASSERT_LT(first, 2000);
  // The desired count may end the run after one pop; plan four along a free run.
  gm.CurrentLine = 2;
  gm.LastButton = 0;
  Access::aiDirection(gm) = +1;
  Access::aiDesiredMoves(gm) = 4;
  g.r().AdvanceWall(first);
  g.r().Step(1);
  EXPECT_EQ(gm.NumMoves, 0) << "the wait is compared strictly";
  g.r().AdvanceWall(1);
  g.r().Step(1);
  EXPECT_EQ(gm.NumMoves, 1);
  const int next = Access::aiNextMove(gm);
  EXPECT_GE(next, 250);
  EXPECT_LT(next, 750);
  g.r().AdvanceWall(next);
  g.r().Step(1);
  EXPECT_EQ(gm.NumMoves, 1);
  // N pops at once; a wait that is due in the same frame adds no second pop.
  g.r().AdvanceWall(10000);
  g.r().Key(engine::Key::N);
  g.r().Step(1);
  EXPECT_EQ(gm.NumMoves, 2);
  g.r().Key(engine::Key::N);
  g.r().Step(1);
  g.r().Key(engine::Key::N);
  g.r().Step(1);
  EXPECT_EQ(gm.NumMoves, 4);
  // The run is over and the hand-over pending: N does nothing while locked.
  ASSERT_TRUE(Access::aiLocked(gm));
  EXPECT_EQ(Access::aiNextMove(gm), 99999999);
  EXPECT_TRUE(gm.HasPendingCall("NextTurn"));
  g.r().Key(engine::Key::N);
  g.r().Step(1);
  EXPECT_EQ(gm.NumMoves, 4);
  EXPECT_EQ(gm.CurrentLine, 2);
}

TEST(MatchOpponent, BlockedOnTheLastLineLeavesTheWinToThePlayer) {
  Game g(Manual(Rows({6, 1})));
  g.Settle();
  g.Start();
  auto& gm = g.gm();
  g.Tap(1, 0);  // a line of one: the turn passes at once
  ASSERT_FALSE(gm.TurnPlayer);
  ForcePlan(g, 0, 0, +1, 1);
  EXPECT_EQ(RunOpponent(g, 0).pops, std::vector<int>{0});
  ASSERT_TRUE(gm.TurnPlayer);
  g.Tap(0, 5);
  g.r().Key(engine::Key::Space);
  g.r().Step(1);
  ASSERT_FALSE(gm.TurnPlayer);
  // One line left, bubbles 1 to 4 whole: from 2 going up the run meets bubble 5.
  ForcePlan(g, 0, 2, +1, 6);
  const RunResult r = RunOpponent(g, 0);
  EXPECT_EQ(r.pops, (std::vector<int>{2, 3, 4}));
  EXPECT_TRUE(r.passedWithLastPop);
  EXPECT_FALSE(g.bubble(0, 1).Popped);
  g.Tap(0, 1);
  EXPECT_TRUE(gm.GameFinished);
  EXPECT_TRUE(gm.TurnPlayer);
  EXPECT_EQ(g.r().haptics().pulses.back(), HapticPattern::Success);
  EXPECT_EQ(g.prefs().GetInt("TotalWins"), 1);
}

TEST(MatchOpponent, OpponentPoppingTheLastBubbleEndsTheMatchAtOnce) {
  Game g(Manual(Rows({3})));
  g.Start();
  auto& gm = g.gm();
  ForcePlan(g, 0, 0, +1, 3);
  const RunResult r = RunOpponent(g, 0);
  EXPECT_EQ(r.pops, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(gm.GameFinished);
  EXPECT_FALSE(gm.TurnPlayer);
  EXPECT_FALSE(gm.HasPendingCall("NextTurn"));
  EXPECT_TRUE(gm.HasPendingCall("GameOver2"));
  EXPECT_EQ(g.LogCount("GAME OVER"), 1u);
  EXPECT_EQ(g.r().haptics().pulses.back(), HapticPattern::Failure);
}

TEST(MatchOpponent, PlansAndPopsDrawFromTheSharedSourceInTheirOrder) {
  // The seed replayed in the documented order; an extra, missing or reordered
  // draw changes the values after it or the number of draws.
  Game g(Manual(Rows({4, 5, 7})));
  g.Start();
  auto& gm = g.gm();
  engine::Random& random = g.e().random();
  for (int i = 0; i < 4; ++i) g.MarkPopped(0, i);
  g.MarkPopped(2, 0);
  g.MarkPopped(2, 3);
  const std::vector<int> wholeOf2 = {1, 2, 4, 5, 6};
  for (bool lastLine : {false, true}) {
    SCOPED_TRACE(lastLine ? "one line left" : "two lines left");
    if (lastLine)
      for (int i = 0; i < 5; ++i) g.MarkPopped(1, i);
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE(seed);
      random.Seed(seed);
      const std::uint64_t before = random.draws();
      ASSERT_TRUE(Access::Plan(gm));
      engine::Random ref(seed);
      // With one line left the line is still drawn, from a list of one.
      const int line = 1 + ref.Range(0, lastLine ? 1 : 2) + (lastLine ? 1 : 0);
      const std::vector<int> whole = line == 2 ? wholeOf2 : std::vector<int>{0, 1, 2, 3, 4};
      EXPECT_EQ(gm.CurrentLine, line);
      EXPECT_EQ(gm.LastButton,
                whole[static_cast<std::size_t>(ref.Range(0, static_cast<int>(whole.size())))]);
      const int drawn = ref.Range(0, 2) != 0 ? -1 : +1;
      const int n = line == 2 ? 7 : 5;
      if (!lastLine) {
        EXPECT_EQ(Access::aiDirection(gm), drawn);
        EXPECT_EQ(Access::aiDesiredMoves(gm), ref.Range(1, n + 1));
      }
      EXPECT_EQ(Access::aiNextMove(gm), ref.Range(500, 2000));
      EXPECT_EQ(random.draws() - before, lastLine ? 4u : 5u);
    }
  }

  // Each pop draws its pitch, then its clip, then the wait for the next pop;
  // the pop that completes the run draws the hand-over's delay as well.
  ForcePlan(g, 2, 1, +1, 2);
  for (int pop = 1; pop <= 2; ++pop) {
    SCOPED_TRACE(pop);
    const std::uint32_t seed = 100u + static_cast<std::uint32_t>(pop);
    random.Seed(seed);
    const std::uint64_t before = random.draws();
    g.r().Key(engine::Key::N);
    g.r().Step(1);
    ASSERT_EQ(gm.NumMoves, pop);
    engine::Random ref(seed);
    const float pitch = ref.Range(0.8f, 1.2f);
    const int clip = ref.Range(0, 4);
    const int wait = ref.Range(250, 750);
    ASSERT_FALSE(g.r().audio().plays.empty());
    EXPECT_EQ(g.r().audio().plays.back().pitch, pitch);
    EXPECT_EQ(g.r().audio().plays.back().clip, "Pop " + std::to_string(clip + 1));
    if (pop == 1) {
      EXPECT_EQ(Access::aiNextMove(gm), wait);
    }
    EXPECT_EQ(random.draws() - before, pop == 1 ? 3u : 4u);
  }
  EXPECT_TRUE(gm.HasPendingCall("NextTurn"));
}
