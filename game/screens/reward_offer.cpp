#include "game/screens/reward_offer.h"

namespace game {

void RewardOffer::OnCreate() {
  offerText_ = labelText->text;
  background_ = buttonWatch->background;
}

void RewardOffer::SetWaiting(bool waiting) {
  waiting_ = waiting;
  buttonWatch->caption = waiting ? kWaitingCaption : kWatchCaption;
  // Dimmed: the tap that would ask again is not taken meanwhile.
  engine::Color look = background_;
  if (waiting) {
    look.r *= 0.5f;
    look.g *= 0.5f;
    look.b *= 0.5f;
  }
  buttonWatch->background = look;
}

void RewardOffer::ShowNoVideo() {
  SetWaiting(false);
  labelText->text = kNoVideoText;
}

void RewardOffer::Reset() {
  SetWaiting(false);
  labelText->text = offerText_;
}

}  // namespace game
