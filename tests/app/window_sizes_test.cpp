// The game in real windows of many shapes, landscape and portrait, from
// 480x480 up (inside a virtual X server with the software renderer): the main
// menu and a match keep drawing frames, and their controls stay inside the
// window, the name card clear of the flags.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "content/app_content.h"
#include "content/flags/flags.h"
#include "engine/backend/desktop/player.h"
#include "engine/core/animator.h"
#include "engine/core/physics.h"
#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "game/match/game_manager.h"
#include "game/match/pop_button.h"
#include "game/screens/ui_manager.h"

namespace {

using namespace engine;

// A frame that never ends cannot be caught by the test that waits for it: the
// watchdog ends the whole program with the window size in the message.
class Watchdog {
 public:
  explicit Watchdog(std::string what) : what_(std::move(what)) {
    thread_ = std::thread([this] {
      auto last = beats_.load();
      auto since = std::chrono::steady_clock::now();
      while (!stop_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const auto now = std::chrono::steady_clock::now();
        if (beats_ != last) {
          last = beats_;
          since = now;
        } else if (now - since > std::chrono::seconds(60)) {
          std::fprintf(stderr, "FAILED: no frame for 60 s in the %s window: it froze\n",
                       what_.c_str());
          std::_Exit(1);
        }
      }
    });
  }
  ~Watchdog() {
    stop_ = true;
    thread_.join();
  }
  void Beat() { ++beats_; }

 private:
  std::string what_;
  std::atomic<std::uint64_t> beats_{0};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

bool Inside(const desktop::PixelRect& r, int w, int h) {
  return r.x >= -0.01f && r.y >= -0.01f && r.x + r.w <= static_cast<float>(w) + 0.01f &&
         r.y + r.h <= static_cast<float>(h) + 0.01f;
}

bool Overlap(const desktop::PixelRect& a, const desktop::PixelRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

const desktop::PlacedControl* Placed(const desktop::Layout& l, const std::string& objectName) {
  for (const auto& pc : l.controls)
    if (pc.control && pc.control->object().name() == objectName) return &pc;
  return nullptr;
}

// The bubbles (of the active boards) whose picture leaves the window: each
// is seen as the circle of its collider's radius about its centre.
std::vector<std::string> BubblesOutside(desktop::Player& player) {
  std::vector<std::string> out;
  Engine& e = player.engine();
  const Camera* cam = e.MainCamera();
  if (!cam) return {"no camera"};
  const Vec3 right = cam->transform().Right(), up = cam->transform().Up();
  const float w = static_cast<float>(player.windowWidth()),
              h = static_cast<float>(player.windowHeight());
  for (auto* bubble : e.FindComponents<game::PopButton>()) {
    const auto* collider = bubble->object().GetComponent<Collider>();
    if (!collider) continue;
    const Transform& t = bubble->object().transform();
    const Vec3 centre = t.TransformPoint(collider->center);
    const float radius =
        glm::length(t.TransformPoint(collider->center + Vec3(collider->radius, 0, 0)) - centre);
    for (const Vec3& edge : {centre + right * radius, centre - right * radius, centre + up * radius,
                             centre - up * radius}) {
      const auto p = player.WindowPointOfWorld(edge);
      if (!p || p->x < 0 || p->y < 0 || p->x > w || p->y > h) {
        out.push_back(bubble->object().name());
        break;
      }
    }
  }
  return out;
}

class WindowSizes : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (ctest runs it in Xvfb)";
  }
};

TEST_P(WindowSizes, TheMenuAndAMatchKeepDrawingWithEveryControlInside) {
  const auto [width, height] = GetParam();
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  desktop::PlayerOptions o;
  o.width = width;
  o.height = height;
  o.fixedStep = true;
  o.multisamples = 0;
  o.prefs = MakeMemoryPreferenceStore();
  o.prefs->SetString("Playername", "Wolfeschlegelstein");
  o.prefs->SetInt("FlagChosen", 1);
  o.prefs->SetInt("Flag", 57);
  o.prefs->SetInt("TotalGames", 3);  // no help panel, no rating prompt
  desktop::Player player(o);
  content::RegisterAll(player.engine());
  content::RegisterFlagPictures(player.engine().resources(), true);
  ASSERT_TRUE(player.engine().LoadSceneNow("Game Scene"));

  Watchdog watchdog(size);
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      ASSERT_TRUE(player.Frame()) << size;
      watchdog.Beat();
    }
  };
  const int w = player.windowWidth(), h = player.windowHeight();
  EXPECT_EQ(w, width);
  EXPECT_EQ(h, height);

  frames(5);
  ASSERT_NE(Placed(player.layout(), "Button Play"), nullptr) << size;
  for (const auto& pc : player.layout().controls)
    EXPECT_TRUE(Inside(pc.rect, w, h)) << pc.control->object().name() << " leaves " << size;

  // PLAY, pressed as a person would; then a second of the match.
  const auto play = player.WindowCentreOf(*Placed(player.layout(), "Button Play")->control);
  player.PushPointerMove(*play);
  frames(1);
  player.PushPointerButton(*play, true);
  frames(1);
  player.PushPointerButton(*play, false);
  const std::uint64_t before = player.frames();
  frames(60);
  EXPECT_EQ(player.frames(), before + 60);
  ASSERT_TRUE(game::UIManager::Instance->panelGameHUD->ActiveSelf()) << size;

  // The card slides in from the side at every new turn (the opponent's too, which
  // follows the wall clock) and may pass over a flag on its way; where it comes to
  // rest is what counts. The slide is the first half of the card's clip.
  auto cardSliding = [&] {
    const auto* c = Placed(player.layout(), "Name Card");
    const auto* anim = c ? c->control->object().GetComponent<Animator>() : nullptr;
    return anim && anim->Playing() && anim->Progress() < 0.5f;
  };
  for (int i = 0; i < 120 && cardSliding(); ++i) frames(1);
  ASSERT_FALSE(cardSliding()) << size;

  const desktop::Layout& l = player.layout();
  const auto* card = Placed(l, "Name Card");
  const auto* pause = Placed(l, "Button Pause");
  const auto* mine = Placed(l, "Flag Player");
  const auto* theirs = Placed(l, "Flag Opponent");
  ASSERT_TRUE(card && pause && (mine || theirs)) << size;
  for (const auto& pc : l.controls)
    EXPECT_TRUE(Inside(pc.rect, w, h)) << pc.control->object().name() << " leaves " << size;
  for (const auto* flag : {mine, theirs}) {
    if (!flag) continue;
    EXPECT_FALSE(Overlap(flag->rect, card->rect)) << "the name card covers a flag at " << size;
    EXPECT_GE(flag->rect.w, 60.0f) << "a flag too small to tell at " << size;
  }
  EXPECT_GE(pause->rect.h, 30.0f) << "a pause button too small to hit at " << size;

  // Once the opening zoom is over, every bubble lies inside the window: on this
  // match's board, and on each of the four boards at the corners of the tilt
  // that a match may give it.
  Camera* cam = player.engine().MainCamera();
  ASSERT_NE(cam, nullptr);
  for (int i = 0; i < 600 && std::abs(cam->fieldOfView - 60.0f) > 0.01f; ++i) frames(1);
  EXPECT_EQ(BubblesOutside(player), std::vector<std::string>{}) << "this match's board at " << size;
  SceneObject& matchBoard = game::GameManager::Instance->Board->object();
  matchBoard.SetActive(false);
  for (int n = 0; n < 4; ++n) {
    const Template* t =
        player.engine().resources().FindTemplate("Boards/Board " + std::to_string(n));
    ASSERT_NE(t, nullptr);
    for (const auto& [a1, a2] :
         {std::pair{0.0f, 0.0f}, std::pair{20.0f, 20.0f}, std::pair{20.0f, -20.0f},
          std::pair{-20.0f, 20.0f}, std::pair{-20.0f, -20.0f}}) {
      SceneObject& board = player.engine().Instantiate(*t);
      Transform& bt = board.transform();
      bt.Rotate(cam->transform().Right(), a1, Transform::Space::Self);
      bt.Rotate(bt.Forward(), a2, Transform::Space::Self);
      EXPECT_EQ(BubblesOutside(player), std::vector<std::string>{})
          << "board " << n << " tilted " << a1 << ", " << a2 << " at " << size;
      player.engine().Destroy(board);
      frames(1);
    }
  }
  matchBoard.SetActive(true);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowSizes,
                         ::testing::Values(std::pair{480, 480}, std::pair{600, 900},
                                           std::pair{660, 720}, std::pair{800, 600},
                                           std::pair{800, 1000}, std::pair{1024, 768},
                                           std::pair{1920, 1080}),
                         [](const auto& p) {
                           return std::to_string(p.param.first) + "x" +
                                  std::to_string(p.param.second);
                         });

}  // namespace
