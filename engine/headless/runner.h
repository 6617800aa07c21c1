#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine::headless {

// Audio output that records what would have played.
class RecordingAudio : public AudioOutput {
 public:
  struct Play {
    std::string clip;
    float pitch;
    bool whilePaused;
  };
  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float pitch,
                   float volume) override;
  void SetPaused(bool p) override { paused_ = p; }
  bool Paused() const override { return paused_; }
  std::vector<Play> plays;

 private:
  bool paused_ = false;
};

class RecordingHaptics : public Haptics {
 public:
  void Pulse(HapticPattern p) override;
  std::vector<HapticPattern> pulses;
};

class RecordingBrowser : public Browser {
 public:
  bool Open(const std::string& url) override;
  std::vector<std::string> opened;
};

// Drives an engine without a window: load a scene, step frames, inject pointer
// and keys, move the wall clock, read the log.
class Runner {
 public:
  struct Options {
    std::uint32_t seed = 12345;
    std::shared_ptr<PreferenceStore> prefs;  // default: in memory
    int width = 1280, height = 720;
    // The wall clock moves with each frame's time unless told otherwise.
    bool wallFollowsFrames = true;
  };
  Runner();
  explicit Runner(Options o);

  Engine& engine() { return *engine_; }
  RecordingAudio& audio() { return *audio_; }
  RecordingHaptics& haptics() { return *haptics_; }
  RecordingBrowser& browser() { return *browser_; }
  ManualWallClock& wall() { return *wall_; }

  bool Load(const std::string& scene) { return engine_->LoadSceneNow(scene); }
  void Step(int frames = 1, double dt = 1.0 / 60.0);
  // Steps until `done` holds or `maxFrames` pass; returns whether it held.
  template <class Pred>
  bool StepUntil(Pred done, int maxFrames = 10000, double dt = 1.0 / 60.0) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Step(1, dt);
    }
    return done();
  }
  void AdvanceWall(double ms) { wall_->Advance(ms); }

  // Pointer: the next Step sees the press / release.
  void MovePointer(Vec2 p) { engine_->input().SetPointer(p); }
  void Press(Vec2 p);
  void Release();
  // Moves the pointer, lets a physics step see it, presses for one frame and
  // releases.
  void Tap(Vec2 p);
  // Press at `from`, move in `steps` frames to `to`, release.
  void Drag(Vec2 from, Vec2 to, int steps);
  void Key(engine::Key k) { engine_->input().PressKey(k); }
  void Type(const std::string& utf8) { engine_->input().TypeText(utf8); }

  // Screen point of a world position through the main camera.
  Vec2 ScreenPointOf(const Vec3& world) const;
  // Clicks the button on the active object with that name; false if none.
  bool Click(const std::string& objectName);

  std::vector<std::string> Log() const { return DebugLog::Get().Lines(); }

 private:
  std::shared_ptr<ManualWallClock> wall_;
  std::shared_ptr<RecordingAudio> audio_;
  std::shared_ptr<RecordingHaptics> haptics_;
  std::shared_ptr<RecordingBrowser> browser_;
  std::unique_ptr<Engine> engine_;
  bool wallFollows_ = true;
};

}  // namespace engine::headless
