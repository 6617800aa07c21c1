#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"

namespace game {

// The single entry point of rewarded advertising, on the scene object
// "Ad Manager", which outlives scene loads and carries the network managers as
// its direct children. Each request goes to one network, chosen from `Managers`;
// a completed video pays five gems while "Game Scene" is the active scene.
//
// One request at a time: from the moment a network takes a request until it
// reports the video over, further requests are turned away, so repeated taps
// never queue several videos or rewards. A request whose network has shown no
// video within `requestTimeLimit` ends with a logged line, so that a network
// that never loads cannot lock the reward out; the next tap chooses again.
class AdManager : public engine::Component {
 public:
  AdManager();

  // --- set on the scene object ---
  // Names of the network managers' scene objects; an index names a network.
  std::vector<std::string> Managers;
  // -1: a network at random for every request; otherwise the index used always.
  std::int32_t overrideManager = -1;
  // Seconds (frame clock) that a request may wait for its network to show a video.
  double requestTimeLimit = 30;

  // Index into `Managers` of the network chosen last.
  std::int32_t ActiveManager = 0;

  // One request for a rewarded video (the message "ShowRewardAd").
  void ShowRewardAd();
  // Pays the reward of one completed video. Main thread only.
  void GiveReward();
  // A network manager's report that the video of the request it took is over,
  // rewarded or not, or that it could not show one.
  void RewardRequestEnded(const engine::Component& network);
  // A network manager's report that the request it took now shows its video:
  // from here on the video's own end closes the request, not the time limit.
  void RewardVideoStarted(const engine::Component& network);
  bool RequestInFlight() const { return static_cast<bool>(serving_); }

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void SetActiveManager();
  void RequestTimedOut();

  // The network object serving the request in flight; empty when none is.
  engine::ObjRef serving_;
};

}  // namespace game
