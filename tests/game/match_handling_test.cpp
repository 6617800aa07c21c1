// The pointer proxy and the board handling: drag, ease-back, the player's
// time-out, and presses behind a panel.
#include <gtest/gtest.h>

#include "engine/core/input.h"
#include "engine/core/math.h"
#include "engine/core/overlay.h"
#include "engine/core/platform.h"
#include "engine/core/scene_object.h"
#include "match_test_support.h"

using namespace matchtest;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;

namespace {

GameSetup PlayerFirst(bool wallFollows = true) {
  GameSetup s;
  s.totalGames = 0;
  s.board = Rows({4, 6, 1});
  s.wallFollowsFrames = wallFollows;
  return s;
}

bool Near(const Quat& a, const Quat& b) {
  return std::abs(glm::dot(a, b)) > 0.9999999f;
}

engine::Vec3 ProxyPosition(Game& g) {
  return g.e().Find("Key Cursor")->transform().Position();
}

// Stands for whatever a platform service shows over the whole game.
class Cover : public engine::ModalOverlay {
 public:
  std::string Title() const override { return "cover"; }
  std::string Text() const override { return {}; }
  bool Closable() const override { return true; }
  void Close() override { done = true; }
  bool Done() const override { return done; }
  bool done = false;
};

}  // namespace

TEST(MatchHandling, ProxyFollowsThePointerAtThePhysicsRateWithinAMargin) {
  Game g;
  struct Case {
    Vec2 pointer;
    Vec3 proxy;
  } cases[] = {
      {{1280 + 50, 300}, {1300, 300, 0}}, {{600, -5}, {600, -5, 0}},
      {{-100, -100}, {-20, -20, 0}},      {{500, 900}, {500, 740, 0}},
      {{1290, 735}, {1290, 735, 0}},
  };
  for (const auto& c : cases) {
    g.r().MovePointer(c.pointer);
    EXPECT_NE(ProxyPosition(g), c.proxy);
    g.r().Step(1, engine::Engine::kPhysicsStep);
    EXPECT_EQ(ProxyPosition(g), c.proxy);
  }
}

TEST(MatchHandling, DragTurnsTheBoardAboutItsForwardAndTheCameraRight) {
  Game g(PlayerFirst());
  g.Settle();
  engine::Transform& bt = g.boardTransform();
  const engine::Transform& cam = g.e().MainCamera()->transform();
  // Before a match the board does not turn.
  Quat before = bt.Rotation();
  g.r().Drag({60, 300}, {110, 300}, 5);
  EXPECT_TRUE(Near(bt.Rotation(), before));

  g.Start();
  // Horizontal: -0.1 degree per pixel along the camera's right, about the board's
  // forward axis, which therefore stays put.
  before = bt.Rotation();
  const Vec3 forward = bt.Forward();
  g.r().Drag({60, 300}, {110, 300}, 5);
  const float spin = 50 * cam.Right().x * -0.1f;
  EXPECT_TRUE(Near(bt.Rotation(), engine::AngleAxis(spin, forward) * before));

  // Vertical: about the camera's right, by the drag along the camera's forward.
  before = bt.Rotation();
  g.r().Drag({60, 300}, {60, 340}, 4);
  const float tilt = 40 * cam.Forward().y * -0.1f;
  EXPECT_TRUE(Near(bt.Rotation(), engine::AngleAxis(tilt, cam.Right()) * before));

  // A jump of 100 pixels or more in one step turns nothing.
  before = bt.Rotation();
  g.r().Drag({60, 300}, {160, 300}, 1);
  EXPECT_TRUE(Near(bt.Rotation(), before));
  g.r().Drag({60, 300}, {159, 300}, 1);
  EXPECT_FALSE(Near(bt.Rotation(), before));
}

TEST(MatchHandling, APopHoldsTheBoardUntilReleaseARefusedPressDoesNot) {
  Game g(PlayerFirst());
  g.Settle();
  g.Start();
  engine::Transform& bt = g.boardTransform();
  auto dragFrom = [&](int line, int number) {
    const Vec2 from = g.ScreenOf(line, number);
    const Quat before = bt.Rotation();
    g.r().MovePointer(from);
    g.r().Step(2);
    g.r().Press(from);
    g.r().Step(1);
    for (int i = 1; i <= 4; ++i) {
      g.r().MovePointer(from + Vec2(10 * i, 0));
      g.r().Step(1, engine::Engine::kPhysicsStep);
    }
    const bool turned = !Near(bt.Rotation(), before);
    g.r().Release();
    g.r().Step(1);
    return turned;
  };
  EXPECT_FALSE(dragFrom(1, 2));  // pops: no turn while held
  EXPECT_TRUE(g.bubble(1, 2).Popped);
  EXPECT_TRUE(dragFrom(1, 5));  // refused: the drag turns the board
  EXPECT_FALSE(g.bubble(1, 5).Popped);
  EXPECT_FALSE(Access::popped(g.gm()));
}

TEST(MatchHandling, BoardEasesBackFourSecondsAfterTheLastPress) {
  Game g(PlayerFirst(false));
  g.Start();
  auto& gm = g.gm();
  engine::Transform& bt = g.boardTransform();
  const Quat untilted = Access::startRot(gm);
  ASSERT_FALSE(engine::RotationsEqual(bt.Rotation(), untilted)) << "the set-up tilts the board";
  // The player's side began at this frame's wall time.
  g.r().AdvanceWall(4000);
  Quat before = bt.Rotation();
  g.r().Step(1);
  EXPECT_TRUE(Near(bt.Rotation(), before)) << "idle of exactly 4000 ms";
  g.r().AdvanceWall(1);
  g.r().Step(1, 0.05);
  EXPECT_TRUE(Near(bt.Rotation(), engine::Slerp(before, untilted, 0.025f)));
  // A press resets the wait, even one that hits nothing.
  g.r().Press(g.Sky());
  g.r().Step(1);
  g.r().Release();
  before = bt.Rotation();
  g.r().AdvanceWall(3999);
  g.r().Step(1);
  EXPECT_TRUE(Near(bt.Rotation(), before));
  g.r().AdvanceWall(2);
  ASSERT_TRUE(g.r().StepUntil([&] { return engine::RotationsEqual(bt.Rotation(), untilted); }));
  // Once equal it stays put.
  before = bt.Rotation();
  g.r().Step(10);
  EXPECT_EQ(bt.Rotation(), before);
}

TEST(MatchHandling, TheOpponentMovingFirstLetsTheBoardEaseBackAtOnce) {
  GameSetup s;
  s.totalGames = 5;
  s.board = Rows({4, 6, 1});
  for (std::uint32_t seed = 1; seed < 30; ++seed) {
    s.seed = seed;
    Game g(s);
    g.r().Step(300);  // five seconds of an open scene
    g.Start();
    if (g.gm().TurnPlayer) continue;
    engine::Transform& bt = g.boardTransform();
    const Quat before = bt.Rotation();
    g.r().Step(1);
    EXPECT_FALSE(Near(bt.Rotation(), before));
    return;
  }
  FAIL() << "no seed let the opponent move first";
}

TEST(MatchHandling, TurnTimesOutAfterTwentySecondsEvenBehindThePausePanel) {
  Game g(PlayerFirst(false));
  g.Start();
  auto& gm = g.gm();
  g.r().Key(engine::Key::Escape);  // the pause panel
  g.r().Step(1);
  ASSERT_TRUE(g.ui().UIOpen());
  // Presses pop nothing and do not reset the wait, a drag still turns the board.
  const Vec2 at = g.ScreenOf(1, 1);
  const Quat before = g.boardTransform().Rotation();
  g.r().AdvanceWall(10000);
  g.r().Drag(at, at + Vec2(30, 0), 3);
  EXPECT_FALSE(g.bubble(1, 1).Popped);
  EXPECT_FALSE(Near(g.boardTransform().Rotation(), before));
  g.r().AdvanceWall(10000 - 1);
  g.r().Step(1);
  EXPECT_TRUE(gm.TurnPlayer);
  g.r().AdvanceWall(2);
  g.r().Step(1);
  EXPECT_FALSE(gm.TurnPlayer);
  EXPECT_EQ(g.LogCount("NEW TURN: False"), 1u);
  // The opponent plays while the panel is still shown.
  g.r().AdvanceWall(2000);
  g.r().Step(1);
  EXPECT_TRUE(g.ui().UIOpen());
  EXPECT_EQ(gm.NumMoves, 1);
  EXPECT_EQ(g.Pulses(HapticPattern::LightImpact), 1u);
}

TEST(MatchHandling, HelpPanelAtTheFirstStartBlocksPopsButNotTheClocks) {
  GameSetup s = PlayerFirst(false);
  Game g(s);
  g.Settle();
  ASSERT_TRUE(g.r().Click("Button Play"));  // the first match ever: help follows
  g.r().Step(1);
  ASSERT_TRUE(g.ui().panelHelp->ActiveSelf());
  ASSERT_TRUE(g.gm().TurnPlayer);
  g.Tap(0, 0);
  EXPECT_FALSE(g.bubble(0, 0).Popped);
  g.r().AdvanceWall(20001);
  g.r().Step(1);
  EXPECT_FALSE(g.gm().TurnPlayer);
  g.r().AdvanceWall(2000);
  g.r().Step(1);
  EXPECT_EQ(g.gm().NumMoves, 1);
}

TEST(MatchHandling, TheTurnClockHoldsWhileSomethingCoversTheBoard) {
  Game g(PlayerFirst(false));
  g.Start();
  auto& gm = g.gm();
  auto cover = std::make_shared<Cover>();
  g.e().overlays().Push(cover);
  g.r().AdvanceWall(1000);
  g.r().Step(1);
  for (int i = 0; i < 8; ++i) {  // 40 s under the cover
    g.r().AdvanceWall(5000);
    g.r().Step(1);
  }
  EXPECT_TRUE(gm.TurnPlayer);
  cover->Close();
  // The second before the cover and the time after it add up to the limit.
  g.r().AdvanceWall(18999);
  g.r().Step(1);
  EXPECT_TRUE(gm.TurnPlayer);
  g.r().AdvanceWall(2);
  g.r().Step(1);
  EXPECT_FALSE(gm.TurnPlayer);
}
