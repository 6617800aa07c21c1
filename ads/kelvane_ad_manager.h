#pragma once

#include <cstdint>
#include <string>

#include "ads/ad_network_manager.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "platform/ads/placement_ads.h"

namespace game {

// The store a build targets; it picks the game id of the second network.
enum class AppStore : std::int32_t { ANDROID = 0, IOS = 1, EDITOR = 2 };

// Connects the second network's placement-based service to the ad manager of
// the parent object, on the scene object "Kelvane Ad Manager". For each request
// it waits frame by frame until the placement "rewardedVideo" is ready, shows it
// and reports a video watched to its end. Everything runs on the main thread.
class KelvaneAdManager : public AdNetworkManager {
 public:
  using ShowResult = platform::ads::ShowResult;

  KelvaneAdManager();

  // --- set on the scene object ---
  std::string gameId_IOS = "000";      // for the stores IOS and EDITOR
  std::string gameId_Android = "000";  // for the store ANDROID
  AppStore appStore = AppStore::ANDROID;
  bool testMode = true;

  // One request for a rewarded video (the message "ShowRewardAd").
  void ShowRewardAd();
  // Pays through the ad manager of the parent object.
  void GiveReward();

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  // The routine of one request.
  engine::Routine ShowWhenReady();
  void AdCallbackHandler(ShowResult result);

  std::string gameId;
};

}  // namespace game
