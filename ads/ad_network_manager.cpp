/*
 * Passes a network's reports up to the AdManager on the parent object, which is looked up afresh
 * on every call. Without one, start and end reports are dropped and a video may still be shown,
 * but a reward due is logged as an error.
 */
#include "ads/ad_network_manager.h"

#include "ads/ad_manager.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "game/screens/gems.h"

namespace game {

AdManager* AdNetworkManager::ParentAdManager() const {
  engine::SceneObject* parent = object().Parent();
  return parent ? parent->GetComponent<AdManager>() : nullptr;
}

void AdNetworkManager::VideoStarted() {
  if (AdManager* ads = ParentAdManager()) ads->RewardVideoStarted(*this);
}

void AdNetworkManager::EndRequest(bool videoShown) {
  if (AdManager* ads = ParentAdManager())
    ads->RewardRequestEnded(
        *this, videoShown ? AdManager::RequestEnd::VideoOver : AdManager::RequestEnd::NoVideo);
}

bool AdNetworkManager::RequestStillWanted() {
  AdManager* ads = ParentAdManager();
  return !ads || ads->RequestStillWanted(*this);
}

void AdNetworkManager::PayReward() {
  AdManager* ads = ParentAdManager();
  if (!ads) {
    engine::LogError("\"" + object().name() + "\" has no ad manager above it to pay the reward");
    return;
  }
  // VideoStarted has already cancelled the time limit, so if a PreferenceError escaped,
  // KelvaneAdManager::AdCallbackHandler would skip EndRequest and later requests would be turned
  // away.
  try {
    ads->GiveReward();
  } catch (const engine::PreferenceError& refused) {
    engine::LogError(std::string(refused.what()) + "; the reward of " + GemsInText(kRewardGems) +
                     " from \"" + object().name() + "\" is lost");
  }
}

}  // namespace game
