#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"

namespace game {

class RewardOffer;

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
// A request made from the reward offer ends too when the player leaves the
// offer before its video starts: a video nobody waits for must not open later
// over whatever the player went on to. The offer shows the request waiting,
// and says so when it ended without a video.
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
  // How a network's request ended: its video is over (rewarded, skipped or
  // closed), or no video could be shown at all.
  enum class RequestEnd { VideoOver, NoVideo };
  // A network manager's report that the request it took has ended.
  void RewardRequestEnded(const engine::Component& network, RequestEnd how);
  // Asked by a network manager just before it shows a video: false when the
  // player has left the offer meanwhile, which ends the request here.
  bool RequestStillWanted(const engine::Component& network);
  // A network manager's report that the request it took now shows its video:
  // from here on the video's own end closes the request, not the time limit.
  void RewardVideoStarted(const engine::Component& network);
  bool RequestInFlight() const { return static_cast<bool>(serving_); }

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void SetActiveManager();
  void RequestTimedOut();
  // The game scene's reward offer, if there is one.
  RewardOffer* Offer() const;
  bool OfferLeft() const;
  // Ends the request in flight without a video; `tellNetwork` stops the
  // network's own waiting.
  void AbandonRequest(const std::string& why, bool tellNetwork);

  // The network object serving the request in flight; empty when none is.
  engine::ObjRef serving_;
  // Whether the request in flight was made with the offer shown, and whether
  // its video has started.
  bool fromOffer_ = false;
  bool videoStarted_ = false;
};

}  // namespace game
