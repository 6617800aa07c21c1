#pragma once

// Shared harness of the match tests: the real game scene on a headless runner,
// with a seeded random source, a memory preference store, optionally a board
// shape of the test's own in place of the four game boards, and access to the
// match's private state where a test has to set up or read a plan.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/app_content.h"
#include "content/match/board_templates.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/platform.h"
#include "engine/core/scene_object.h"
#include "engine/headless/runner.h"
#include "game/feedback/effects_manager.h"
#include "game/match/board.h"
#include "game/match/game_manager.h"
#include "game/match/pop_button.h"
#include "game/screens/ui_manager.h"
#include "tests/support/app_harness.h"

namespace game {

struct MatchTestAccess {
  static int& aiDirection(GameManager& g) { return g.aiDirection; }
  static int& aiDesiredMoves(GameManager& g) { return g.aiDesiredMoves; }
  static int& aiMovesPerformed(GameManager& g) { return g.aiMovesPerformed; }
  static bool& aiLocked(GameManager& g) { return g.aiLocked; }
  static double& aiLastMove(GameManager& g) { return g.aiLastMove; }
  static int& aiNextMove(GameManager& g) { return g.aiNextMove; }
  static engine::Quat& startRot(GameManager& g) { return g.startRot; }
  static engine::Color& colourAI(GameManager& g) { return g.colourAI; }
  static bool& popped(GameManager& g) { return g.popped; }
  static double& lastClick(GameManager& g) { return g.lastClick; }
  static bool CanMove(GameManager& g, int line, int number) { return g.CanMove(line, number); }
  static void NextTurn(GameManager& g) { g.NextTurn(); }
  static bool Plan(GameManager& g) { return g.PlanOpponentTurn(); }
  static float& t(EffectsManager& e) { return e.t; }
  static auto& drawForename(GameManager& g) { return g.m_drawForename; }
};

}  // namespace game

namespace matchtest {

using Access = game::MatchTestAccess;
using engine::HapticPattern;
using engine::headless::Runner;

// Rows of bubbles one unit apart, as a board of the test's own.
inline content::BoardShape Rows(const std::vector<int>& counts) {
  return content::RowsShape("Test Board", counts);
}

struct GameSetup {
  std::uint32_t seed = 1;
  // Stored before the scene loads. A stored name opens the main menu.
  std::string playerName = "Tester";
  int totalGames = 3;
  bool wallFollowsFrames = true;
  std::optional<content::BoardShape> board;  // replaces all four game boards
  std::function<void(engine::PreferenceStore&)> prefs;
  // Whether the constructor runs the first frame (the set-up of both sides).
  bool firstFrame = true;
};

class Game : public support::AppHarness {
 public:
  explicit Game(GameSetup s = {})
      : AppHarness({.seed = s.seed, .prefs = nullptr, .wallFollowsFrames = s.wallFollowsFrames}) {
    engine::DebugLog::Get().Clear();
    if (!s.playerName.empty()) prefs().SetString("Playername", s.playerName);
    prefs().SetInt("FlagChosen", 1);
    prefs().SetInt("TotalGames", s.totalGames);
    if (s.prefs) s.prefs(prefs());
    if (s.board)
      for (int n = 0; n < 4; ++n)
        content::RegisterBoardTemplate(engine(), "Boards/Board " + std::to_string(n), *s.board);
    EXPECT_TRUE(runner().Load("Game Scene"));
    if (s.firstFrame) Step(1);  // first frame: set-up of both sides and the board
  }

  Runner& r() { return runner(); }
  engine::Engine& e() { return engine(); }
  game::GameManager& gm() { return match(); }
  game::Board& board() { return *gm().Board; }
  game::PopButton& bubble(int line, int number) { return board().Button(line, number); }
  engine::Transform& boardTransform() { return board().transform(); }

  // Lets the opening zoom end, so that screen points stay put.
  void Settle() {
    ASSERT_TRUE(r().StepUntil([&] { return e().MainCamera()->fieldOfView <= 60.0f; }, 2000));
  }

  // Starts a match as the developer key does: no help panel, the mode as set.
  void Start(game::GameType mode = game::GameType::TURNS) {
    gm().GameMode = mode;
    r().Key(engine::Key::Digit1);
    r().Step(1);
  }

  engine::Vec2 ScreenOf(int line, int number) {
    return r().ScreenPointOf(bubble(line, number).object().transform().Position());
  }
  // A whole press of the pointer on a bubble (move, press, release).
  void Tap(int line, int number) { r().Tap(ScreenOf(line, number)); }
  // A press on empty sky beside the board.
  engine::Vec2 Sky() const { return {40, 40}; }

  bool AllPopped() {
    for (int l = 0; l < board().LineCount(); ++l)
      for (int i = 0; i < board().LineLength(l); ++i)
        if (!bubble(l, i).Popped) return false;
    return true;
  }
  // Marks a bubble popped without the rules, sound or count (set-up of a position).
  void MarkPopped(int line, int number) { bubble(line, number).Popped = true; }

  std::size_t Pulses(HapticPattern p) {
    const auto& v = r().haptics().pulses;
    return static_cast<std::size_t>(std::count(v.begin(), v.end(), p));
  }
};

}  // namespace matchtest
