#include "ads/ad_network_manager.h"

#include "ads/ad_manager.h"
#include "engine/core/log.h"

namespace game {

AdManager* AdNetworkManager::ParentAdManager() const {
  engine::SceneObject* parent = object().Parent();
  return parent ? parent->GetComponent<AdManager>() : nullptr;
}

void AdNetworkManager::VideoStarted() {
  if (AdManager* ads = ParentAdManager()) ads->RewardVideoStarted(*this);
}

void AdNetworkManager::EndRequest() {
  if (AdManager* ads = ParentAdManager()) ads->RewardRequestEnded(*this);
}

void AdNetworkManager::PayReward() {
  if (AdManager* ads = ParentAdManager())
    ads->GiveReward();
  else
    engine::LogError("\"" + object().name() + "\" has no ad manager above it to pay the reward");
}

}  // namespace game
