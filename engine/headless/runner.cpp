/*
 * Runs an engine on recorded audio, haptics and browser calls and a hand-moved wall clock. Press
 * and Release only change the input state, which a later Step lets the engine see; Tap and Drag
 * step the frames themselves.
 */
#include "engine/headless/runner.h"

#include "engine/core/log.h"
#include "engine/core/render.h"
#include "engine/core/ui.h"

namespace engine::headless {

void RecordingAudio::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float pitch, float) {
  // A null clip is still recorded, under an empty name; the volume is not kept.
  plays.push_back({clip ? clip->name : std::string(), pitch, paused_});
}

void RecordingHaptics::Pulse(HapticPattern p) {
  pulses.push_back(p);
  Log(std::string("HAPTIC: ") + HapticName(p));
}

bool RecordingBrowser::Open(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    LogError("refusing to open the address \"" + url + "\"");
    return false;
  }
  opened.push_back(url);
  return true;
}

Runner::Runner() : Runner(Options{}) {}

Runner::Runner(Options o)
    : wall_(std::make_shared<ManualWallClock>()),
      audio_(std::make_shared<RecordingAudio>()),
      haptics_(std::make_shared<RecordingHaptics>()),
      browser_(std::make_shared<RecordingBrowser>()),
      wallFollows_(o.wallFollowsFrames) {
  Services s;
  s.wallClock = wall_;
  s.audio = audio_;
  s.haptics = haptics_;
  s.browser = browser_;
  // A store passed in is shared, so its values can outlive this runner.
  s.prefs = o.prefs ? o.prefs : std::shared_ptr<PreferenceStore>(MakeMemoryPreferenceStore());
  engine_ = std::make_unique<Engine>(std::move(s));
  engine_->random().Seed(o.seed);
  engine_->screen() = {o.width, o.height};
}

void Runner::Step(int frames, double dt) {
  for (int i = 0; i < frames; ++i) {
    // Seconds to milliseconds, before the frame runs: at dt = 1/60 the frame sees a clock about
    // 16.7 ms further on.
    if (wallFollows_) wall_->Advance(dt * 1000.0);
    engine_->Frame(dt);
  }
}

void Runner::Press(Vec2 p) {
  engine_->input().SetPointer(p);
  engine_->input().PressPointer();
}

void Runner::Release() {
  engine_->input().ReleasePointer();
}

void Runner::Tap(Vec2 p) {
  MovePointer(p);
  Step(2);  // at 60 frames a second at least one physics step sees the move
  Press(p);
  // Press and release fall in separate frames, so one frame runs with the pointer down.
  Step(1);
  Release();
  Step(1);
}

void Runner::Drag(Vec2 from, Vec2 to, int steps) {
  MovePointer(from);
  Step(2);
  Press(from);
  Step(1);
  for (int i = 1; i <= steps; ++i) {
    // Starts at 1 so the last move lands on `to`: 4 steps give 0.25, 0.5, 0.75, 1. With 0 steps
    // the loop is skipped and the release happens at `from`.
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    MovePointer(from + (to - from) * t);
    Step(1, Engine::kPhysicsStep);  // one physics step per frame while dragging
  }
  Release();
  Step(1);
}

Vec2 Runner::ScreenPointOf(const Vec3& world) const {
  Camera* cam = engine_->MainCamera();
  if (!cam) return {0, 0};
  const Vec3 s = cam->WorldToScreenPoint(world);
  return {s.x, s.y};
}

bool Runner::Click(const std::string& objectName) {
  // Fires the first match directly, with no pointer input and no frame stepped.
  for (auto* b : engine_->FindComponents<Button>()) {
    if (b->object().name() == objectName) {
      b->Click();
      return true;
    }
  }
  return false;
}

}  // namespace engine::headless
