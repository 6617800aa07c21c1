#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/overlay.h"
#include "engine/core/scene_object.h"

namespace platform::ads {

// How a shown video ends, seen from the service.
enum class VideoOutcome { Completes, Skipped, Fails };

// A shown video in the desktop player: a modal overlay with a countdown on the
// frame clock. Closing it before the countdown ends is a skip. `onEnd` runs
// exactly once, on the main thread.
class VideoOverlay : public engine::ModalOverlay {
 public:
  VideoOverlay(std::string title, double seconds, std::function<void(VideoOutcome)> onEnd);

  std::string Title() const override { return title_; }
  std::string Text() const override;
  bool Closable() const override { return true; }
  void Close() override;
  bool Done() const override { return done_; }

  // Called by the host once per frame.
  void Tick(double dt);
  double Remaining() const { return remaining_; }

 private:
  void End(VideoOutcome outcome);

  std::string title_;
  double remaining_;
  bool done_ = false;
  std::function<void(VideoOutcome)> onEnd_;
};

// The main-thread side of the ad services for one engine: a hidden object kept
// across scene loads whose per-frame step runs the services' queued main-thread
// work and the countdowns of shown videos. Everything here is main thread only.
class ServiceHost : public engine::Component {
 public:
  static constexpr const char* kObjectName = "[ad services]";

  // The engine's host, created on first use.
  static ServiceHost& For(engine::Engine& engine);

  // Runs `work` in this host's next per-frame step, in the order handed in.
  void Defer(std::function<void()> work);

  // Shows a video as a modal overlay of this engine.
  std::shared_ptr<VideoOverlay> ShowOverlay(std::string title,
                                            std::function<void(VideoOutcome)> onEnd);

  // Whether shown videos are modal overlays (the desktop player) rather than
  // following the services' scripts (headless runs).
  bool presentOverlays = false;
  double videoSeconds = 5.0;

  void OnFrame() override;

 private:
  std::deque<std::function<void()>> queue_;
  std::vector<std::shared_ptr<VideoOverlay>> shown_;
};

// The desktop player's choice: from now on videos of both services shown in
// this engine are modal overlays with a countdown of `seconds`.
void PresentVideosAsOverlays(engine::Engine& engine, double seconds = 5.0);

}  // namespace platform::ads
