/*
 * Carries the ad services' work onto an engine's main thread and runs the countdown overlays. Each
 * frame step ticks the shown overlays, whose ends may queue more work, and then runs that queue.
 * The host sits on an object that is kept across scene loads, so queued work and shown videos
 * survive a change of scene.
 */
#include "platform/ads/service_host.h"

#include <cmath>

#include "platform/ads/rewarded_video.h"

namespace platform::ads {

VideoOverlay::VideoOverlay(std::string title, double seconds,
                           std::function<void(VideoOutcome)> onEnd)
    : title_(std::move(title)), remaining_(seconds), onEnd_(std::move(onEnd)) {}

std::string VideoOverlay::Text() const {
  // Rounded up, so 4.2 seconds left reads as 5, and 0 appears only once the time is up.
  const int left = static_cast<int>(std::ceil(std::max(remaining_, 0.0)));
  return "Reward in " + std::to_string(left) + " s - close to skip";
}

void VideoOverlay::Close() {
  if (!done_) End(VideoOutcome::Skipped);
}

void VideoOverlay::Tick(double dt) {
  if (done_) return;
  remaining_ -= dt;
  if (remaining_ <= 0) End(VideoOutcome::Completes);
}

void VideoOverlay::End(VideoOutcome outcome) {
  // Set before the callback runs, so a Close or Tick made from inside it does nothing and the end
  // is reported once.
  done_ = true;
  // Moved out first: the callback may drop the last reference to this overlay.
  auto onEnd = std::move(onEnd_);
  onEnd_ = nullptr;
  if (onEnd) onEnd(outcome);
}

ServiceHost& ServiceHost::For(engine::Engine& engine) {
  if (auto* host = engine.FindComponent<ServiceHost>()) return *host;
  engine::SceneObject& obj = engine.CreateObject(kObjectName);
  engine.KeepAcrossLoads(obj);
  return obj.AddComponent<ServiceHost>();
}

void ServiceHost::Defer(std::function<void()> work) {
  queue_.push_back(std::move(work));
}

std::shared_ptr<VideoOverlay> ServiceHost::ShowOverlay(std::string title,
                                                       std::function<void(VideoOutcome)> onEnd) {
  auto overlay = std::make_shared<VideoOverlay>(std::move(title), videoSeconds, std::move(onEnd));
  shown_.push_back(overlay);
  engine().overlays().Push(overlay);
  return overlay;
}

void ServiceHost::OnFrame() {
  // Countdowns first, so that a video ending now has its result delivered in
  // this same step.
  auto shown = shown_;
  // The walk goes over a copy because a callback may show another video, which would grow shown_
  // meanwhile.
  for (auto& o : shown) o->Tick(engine().DeltaTime());
  std::erase_if(shown_, [](const auto& o) { return o->Done(); });

  // Work handed in while this runs waits for the next frame.
  std::deque<std::function<void()>> work;
  work.swap(queue_);
  for (auto& w : work) {
    // A piece of work may destroy the host's object; the rest of the batch is then dropped.
    if (object().Destroyed()) return;
    w();
  }
}

void PresentVideosAsOverlays(engine::Engine& engine, double seconds) {
  ServiceHost& host = ServiceHost::For(engine);
  host.presentOverlays = true;
  host.videoSeconds = seconds;
  // The rewarded-video object has to be handed its host, whereas PlacementAds finds the same one
  // in Initialize.
  RewardedVideo::Instance().PresentOn(host);
}

}  // namespace platform::ads
