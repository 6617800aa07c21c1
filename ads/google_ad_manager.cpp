#include "ads/google_ad_manager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "ads/ad_manager.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace game {

using platform::ads::AdRequest;

std::string FormatAmount(double amount) {
  if (std::isnan(amount)) return "NaN";
  if (std::isinf(amount)) return amount > 0 ? "Infinity" : "-Infinity";
  // The shortest digits that read back, placed as the general format places
  // them: plain while the exponent lies in [-4, max(15, digits)), otherwise
  // d.dddE+XX. Which of the two is shorter does not decide it.
  char sci[64];
  const auto s = std::to_chars(sci, sci + sizeof sci, amount, std::chars_format::scientific);
  const std::string text(sci, s.ptr);
  const std::size_t e = text.find('e');
  const int exponent = std::stoi(text.substr(e + 1));
  const std::size_t sign = amount < 0 ? 1 : 0;
  const int digits = static_cast<int>(e - sign - (text.find('.') != std::string::npos ? 1 : 0));
  if (exponent < -4 || exponent >= std::max(15, digits)) {
    std::string out = text;
    out[e] = 'E';
    return out;
  }
  char fixed[64];
  const auto f = std::to_chars(fixed, fixed + sizeof fixed, amount, std::chars_format::fixed);
  return std::string(fixed, f.ptr);
}

void GoogleAdManager::HandOver::Push(Item item) {
  std::lock_guard lock(mutex);
  items.push_back(std::move(item));
}

std::deque<GoogleAdManager::HandOver::Item> GoogleAdManager::HandOver::Take() {
  std::lock_guard lock(mutex);
  std::deque<Item> out;
  out.swap(items);
  return out;
}

GoogleAdManager::GoogleAdManager() {
  RegisterOperation("ShowRewardAd", [this] { ShowRewardAd(); });
  // The ad manager gave up on the request: no more retries.
  RegisterOperation("AbandonRewardAd", [this] { CancelCalls(); });
}

GoogleAdManager::~GoogleAdManager() {
  // The service outlives every scene: its events must not reach a manager that
  // is gone.
  if (rewardAd) SubscribeRewardAdEvents(false);
}

void GoogleAdManager::OnFirstFrame() {
  RequestReward();
}

void GoogleAdManager::OnFrame() {
  using Kind = HandOver::Item::Kind;
  for (auto& item : handOver_->Take()) {
    if (object().Destroyed()) return;
    switch (item.kind) {
      case Kind::Opened:
        opened_ = true;
        break;
      case Kind::Rewarded:
        HandleUserEarnedReward(item.sender, item.reward);
        break;
      case Kind::Closed:
        EndRequest(opened_);
        break;
    }
  }
}

bool GoogleAdManager::MissingAdUnitId() const {
  if (!rewardID.empty()) return false;
  engine::LogError("no ad-unit id is set on \"" + object().name() +
                   "\": rewarded videos cannot load");
  return true;
}

void GoogleAdManager::RequestReward() {
  RewardedVideo* shared = &RewardedVideo::Instance();
  // The service keeps one rewarded-video object for the process, so the handlers
  // are added once and stay. Taking them off and on again for every load would
  // leave a moment in which an event raised on the service's thread meets no
  // handler and a watched video goes unpaid.
  if (rewardAd != shared) {
    if (rewardAd) SubscribeRewardAdEvents(false);
    rewardAd = shared;
    SubscribeRewardAdEvents(true);
  }
  if (MissingAdUnitId()) return;
  rewardAd->LoadAd(AdRequest::Builder().Build(), rewardID);
}

void GoogleAdManager::SubscribeRewardAdEvents(bool subscribe) {
  if (!subscribe) {
    rewardAd->Loaded.Remove(this);
    rewardAd->Opening.Remove(this);
    rewardAd->Rewarded.Remove(this);
    rewardAd->Closed.Remove(this);
    return;
  }
  // The handlers reach only the hand-over, never this manager, since they may
  // run on the service's thread at any time.
  auto handOver = handOver_;
  using Kind = HandOver::Item::Kind;
  rewardAd->Loaded.Add(this, &GoogleAdManager::HandleRewardedAdLoaded);
  rewardAd->Opening.Add(this, [handOver](RewardedVideo* sender, const EventArgs& args) {
    HandleRewardedAdOpening(sender, args);
    handOver->Push({Kind::Opened, sender, {}});
  });
  rewardAd->Rewarded.Add(this, [handOver](RewardedVideo* sender, const Reward& reward) {
    handOver->Push({Kind::Rewarded, sender, reward});
  });
  rewardAd->Closed.Add(this, [handOver](RewardedVideo* sender, const EventArgs& args) {
    HandleRewardedAdClosed(sender, args);
    handOver->Push({Kind::Closed, sender, {}});
  });
}

void GoogleAdManager::ShowRewardAd() {
  if (MissingAdUnitId()) {
    // No id, no video ever: end the request instead of retrying without end.
    EndRequest(false);
    return;
  }
  // A retry whose player has gone: neither show nor try again.
  if (!RequestStillWanted()) return;
  if (rewardAd && rewardAd->IsLoaded()) {
    opened_ = false;
    if (rewardAd->Show()) {
      VideoStarted();
    } else {
      // Lost between the ready check and the show (a load that failed in
      // between): nothing plays, so nothing would ever end the request.
      engine::LogError("the rewarded video was gone when it was to be shown");
      EndRequest(false);
    }
    RequestReward();  // the next video loads while this one plays
    return;
  }
  engine::Log("ERROR: Reward not loaded");
  RequestReward();
  CallLater("ShowRewardAd", 0.5);
}

void GoogleAdManager::HandleRewardedAdLoaded(RewardedVideo*, const EventArgs&) {
  engine::Log("HandleRewardedAdLoaded event received");
}

void GoogleAdManager::HandleRewardedAdOpening(RewardedVideo*, const EventArgs&) {
  engine::Log("HandleRewardedAdOpening event received");
}

void GoogleAdManager::HandleRewardedAdClosed(RewardedVideo*, const EventArgs&) {
  engine::Log("HandleRewardedAdClosed event received");
}

void GoogleAdManager::HandleUserEarnedReward(RewardedVideo*, const Reward& args) {
  engine::Log("HandleRewardedAdRewarded event received for " + FormatAmount(args.Amount) + " " +
              args.Type);
  PayReward();
  RequestReward();
}

}  // namespace game
