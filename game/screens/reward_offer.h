#pragma once

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/ui.h"

namespace game {

// What the reward offer tells of the request for a video: ready to ask, waiting
// for a video, or that no video came. The ad manager drives it; the screens
// clear its note each time the offer is shown anew.
class RewardOffer : public engine::Component {
 public:
  // --- content ---
  engine::Ref<engine::Button> buttonWatch;
  engine::Ref<engine::TextLabel> labelText;

  static constexpr const char* kWatchCaption = "WATCH VIDEO";
  static constexpr const char* kWaitingCaption = "WAITING\u2026";
  static constexpr const char* kNoVideoText = "No video is available now. Try again later.";

  // While a request waits the control says so (a tap is turned away meanwhile).
  void SetWaiting(bool waiting);
  // The request ended without a video.
  void ShowNoVideo();
  // Back to the plain offer.
  void Reset();

  bool Waiting() const { return waiting_; }

  void OnCreate() override;

 private:
  std::string offerText_;
  engine::Color background_;
  bool waiting_ = false;
};

}  // namespace game
