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
  // `videoShown` false: the request ended without a video (none came, or it
  // failed), which the offer then tells the player.
  void EndRequest(bool videoShown);
  // Whether the request is still wanted just before a video is shown.
  bool RequestStillWanted();
  // Pays through the ad manager; without one it is a logged error. A payment
  // the store refuses is logged as a lost reward and goes no further: the
  // request it belongs to must still end.
  void PayReward();
};

}  // namespace game
