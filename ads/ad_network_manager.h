#pragma once

#include "engine/core/scene_object.h"

namespace game {

class AdManager;

// What both network managers do alike: they sit beneath the ad manager and
// tell it when a video starts, when a request has ended and when a reward is
// due.
class AdNetworkManager : public engine::Component {
 protected:
  // The ad manager of the parent object, if there is one.
  AdManager* ParentAdManager() const;
  void VideoStarted();
  void EndRequest();
  // Pays through the ad manager; without one it is a logged error.
  void PayReward();
};

}  // namespace game
