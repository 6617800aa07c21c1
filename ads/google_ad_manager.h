#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "ads/ad_network_manager.h"
#include "engine/core/scene_object.h"
#include "platform/ads/rewarded_video.h"

namespace game {

// Connects the first network's rewarded-video service to the ad manager of the
// parent object. It keeps a video loading from the first frame on, shows one on
// the message "ShowRewardAd", retrying every half second while none is loaded,
// and reports an earned reward to the ad manager.
//
// The service raises its events on a thread of its own. The handlers that only
// log run there; the rewarded event (and the opening and end of the video) is
// handed to the main thread through a queue that this manager drains in its per-frame step,
// the only datum the two threads share.
class GoogleAdManager : public AdNetworkManager {
 public:
  using RewardedVideo = platform::ads::RewardedVideo;
  using EventArgs = platform::ads::EventArgs;
  using Reward = platform::ads::Reward;

  GoogleAdManager();
  ~GoogleAdManager() override;

  // --- set on the scene object ---
  // Ad-unit id of the rewarded video.
  std::string rewardID;

  // One request for a rewarded video (the message "ShowRewardAd", and its own
  // retries).
  void ShowRewardAd();

  // Event handlers, with the sender and the event's data.
  static void HandleRewardedAdLoaded(RewardedVideo* sender, const EventArgs& args);
  static void HandleRewardedAdOpening(RewardedVideo* sender, const EventArgs& args);
  static void HandleRewardedAdClosed(RewardedVideo* sender, const EventArgs& args);
  // Main thread only: the hand-over runs it.
  void HandleUserEarnedReward(RewardedVideo* sender, const Reward& args);

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  // What the service thread hands to the main thread, in the order raised.
  struct HandOver {
    struct Item {
      enum class Kind { Opened, Rewarded, Closed } kind;
      RewardedVideo* sender;
      Reward reward;
    };
    std::mutex mutex;
    std::deque<Item> items;
    void Push(Item item);
    std::deque<Item> Take();
  };

  void RequestReward();
  void SubscribeRewardAdEvents(bool subscribe);
  bool MissingAdUnitId() const;

  RewardedVideo* rewardAd = nullptr;
  // Shared with the handlers, which may still run on the service thread after
  // this manager is gone.
  std::shared_ptr<HandOver> handOver_ = std::make_shared<HandOver>();
  // Whether the video last shown has opened: one that closes unopened failed.
  bool opened_ = false;
};

// A number as the debug log writes reward amounts: the shortest text that reads
// back as the same value ("10", "2.5", "1E+20").
std::string FormatAmount(double amount);

}  // namespace game
