#pragma once

// Test controls of the ad networks' stand-ins: what a test scripts, holds and
// counts. Only tests include this header; the game sees the services as a
// network's SDK would offer them.

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/placement_ads.h"
#include "platform/ads/rewarded_video.h"

namespace platform::ads {

class RewardedVideoTesting {
 public:
  explicit RewardedVideoTesting(RewardedVideo& video = RewardedVideo::Instance()) : v_(video) {}

  // The next `count` loads fail (0: none of them).
  void ScriptLoadFailures(int count) { v_.ScriptLoadFailures(count); }
  // The outcome of the next shown video that follows no overlay; queued in order.
  void ScriptVideo(VideoOutcome outcome) { v_.ScriptVideo(outcome); }
  // What a completed video grants.
  void SetReward(Reward reward) { v_.SetReward(std::move(reward)); }
  // The next Show finds its video gone, as when a load fails between the
  // caller's ready check and the show.
  void LoseVideoBeforeNextShow() { v_.LoseVideoBeforeNextShow(); }
  // While held, the service thread keeps every load and event back until Advance.
  void Hold(bool held) { v_.Hold(held); }
  // Lets the service thread run everything handed to it so far and waits until
  // it has raised those events and their handlers have returned.
  void Advance() { v_.Advance(); }
  // Back to a fresh service: no video, no handlers, no script, not held.
  void ResetForTest() { v_.ResetForTest(); }
  // Called after every change of the handlers of any event, on the thread that
  // made the change.
  void SetSubscriptionObserver(std::function<void()> observer) {
    v_.SetSubscriptionObserver(std::move(observer));
  }

  std::thread::id EventThread() const { return v_.EventThread(); }
  int LoadCount() const { return v_.LoadCount(); }
  int ShowCount() const { return v_.ShowCount(); }
  std::string LastAdUnitId() const { return v_.LastAdUnitId(); }

 private:
  RewardedVideo& v_;
};

class PlacementAdsTesting {
 public:
  explicit PlacementAdsTesting(PlacementAds& ads = PlacementAds::Instance()) : a_(ads) {}

  // Whether initialised placements have a video (default true).
  void SetPlacementsReady(bool ready) { a_.SetPlacementsReady(ready); }
  // What initialised placements offer (default: showable content).
  void SetContentKind(ContentKind kind) { a_.SetContentKind(kind); }
  // The outcome of the next shown video that follows no overlay; queued in order.
  void ScriptVideo(VideoOutcome outcome) { a_.ScriptVideo(outcome); }
  // While held, scripted videos keep playing until Advance.
  void Hold(bool held) { a_.Hold(held); }
  // Ends the held videos; their callbacks come in the host's next per-frame step.
  void Advance() { a_.Advance(); }
  void ResetForTest() { a_.ResetForTest(); }

  // Every Initialize call with its game id and test mode, in order.
  const auto& InitializeCalls() const { return a_.InitializeCalls(); }
  int ShowCount() const { return a_.ShowCount(); }

 private:
  PlacementAds& a_;
};

}  // namespace platform::ads
