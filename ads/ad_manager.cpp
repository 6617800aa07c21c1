#include "ads/ad_manager.h"

#include <algorithm>
#include <limits>

#include "ads/google_ad_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/match/game_manager.h"
#include "game/screens/gems.h"
#include "game/screens/reward_offer.h"
#include "game/screens/ui_manager.h"

namespace game {

AdManager::AdManager() {
  RegisterOperation("ShowRewardAd", [this] { ShowRewardAd(); });
  RegisterOperation("GiveReward", [this] { GiveReward(); });
  RegisterOperation("RequestTimedOut", [this] { RequestTimedOut(); });
}

void AdManager::OnCreate() {
  // The first "Ad Manager" keeps serving; a later copy (a reloaded scene brings
  // one) removes itself, and its network managers with it, before any of them
  // reaches a first-frame step.
  engine::SceneObject* first = engine().Find("Ad Manager");
  if (first && first != &object()) {
    engine().Destroy(object());
    return;
  }
  engine().KeepAcrossLoads(object());
}

void AdManager::OnFirstFrame() {
  SetActiveManager();
}

void AdManager::SetActiveManager() {
  const int n = static_cast<int>(Managers.size());
  // Drawn on every choice, also under an override or with nothing to choose
  // from: each choice advances the shared random source by exactly one draw.
  const int r = engine().random().Range(0, n);
  if (n == 0) {
    ActiveManager = -1;
    engine::LogError("the ad manager has no network managers to choose from");
    return;
  }
  ActiveManager = overrideManager == -1 ? r : overrideManager;
  if (ActiveManager < 0 || ActiveManager >= n) {
    engine::LogError("the ad manager's override " + std::to_string(overrideManager) +
                     " is no index into its " + std::to_string(n) + " network managers");
    ActiveManager = -1;
    return;
  }
  engine::Log("AD MANAGER IS: " + Managers[ActiveManager]);
}

void AdManager::ShowRewardAd() {
  if (serving_) {
    engine::Log("Reward request already in progress");
    return;
  }
  SetActiveManager();
  if (ActiveManager < 0) return;
  engine::SceneObject* network = engine().Find(Managers[ActiveManager]);
  if (!network) return;
  bool answers = false;
  for (const auto& c : network->Components()) answers = answers || c->HasOperation("ShowRewardAd");
  if (!answers) {
    engine::LogError("\"" + network->name() + "\" carries no network manager for \"ShowRewardAd\"");
    return;
  }
  // In flight before the message: a network that cannot show ends it at once.
  serving_ = network->ref();
  RewardOffer* offer = Offer();
  fromOffer_ = offer && offer->object().ActiveSelf();
  videoStarted_ = false;
  if (offer) offer->SetWaiting(true);
  CallLater("RequestTimedOut", requestTimeLimit);
  network->SendMessage("ShowRewardAd");
}

void AdManager::OnFrame() {
  if (serving_ && OfferLeft()) {
    AbandonRequest("Reward request ended: the player left the offer", true);
    return;
  }
  // The offer may have been shown anew meanwhile, which clears its state.
  if (RewardOffer* offer = Offer(); offer && offer->Waiting() != static_cast<bool>(serving_))
    offer->SetWaiting(static_cast<bool>(serving_));
}

RewardOffer* AdManager::Offer() const {
  const UIManager* ui = UIManager::Instance;
  if (!ui || !ui->panelReward) return nullptr;
  return ui->panelReward->GetComponent<RewardOffer>();
}

bool AdManager::OfferLeft() const {
  if (!fromOffer_ || videoStarted_) return false;
  const RewardOffer* offer = Offer();
  return !offer || !offer->object().ActiveSelf();
}

bool AdManager::RequestStillWanted(const engine::Component& network) {
  if (serving_.Get() != &network.object() || !OfferLeft()) return true;
  // The network asking is about to stop by itself.
  AbandonRequest("Reward request ended: the player left the offer", false);
  return false;
}

void AdManager::RewardRequestEnded(const engine::Component& network, RequestEnd how) {
  if (serving_.Get() != &network.object()) return;
  serving_ = engine::ObjRef();
  CancelCalls();
  if (RewardOffer* offer = Offer()) {
    if (how == RequestEnd::NoVideo)
      offer->ShowNoVideo();
    else
      offer->SetWaiting(false);
  }
}

void AdManager::RewardVideoStarted(const engine::Component& network) {
  if (serving_.Get() != &network.object()) return;
  videoStarted_ = true;
  CancelCalls();
}

void AdManager::RequestTimedOut() {
  engine::SceneObject* network = serving_.Get();
  if (!network) return;
  AbandonRequest("Reward request timed out: no video from \"" + network->name() + "\" within " +
                     FormatAmount(requestTimeLimit) + " s",
                 true);
}

void AdManager::AbandonRequest(const std::string& why, bool tellNetwork) {
  engine::SceneObject* network = serving_.Get();
  serving_ = engine::ObjRef();
  CancelCalls();
  engine::Log(why);
  // A player still on the offer learns that no video came; one who left it
  // finds the plain offer when coming back.
  if (RewardOffer* offer = Offer()) {
    if (offer->object().ActiveSelf())
      offer->ShowNoVideo();
    else
      offer->SetWaiting(false);
  }
  if (!network || !tellNetwork) return;
  // Its waiting ends too, so a video found later cannot start unasked.
  for (const auto& c : network->Components()) {
    if (c->HasOperation("AbandonRewardAd")) {
      network->SendMessage("AbandonRewardAd");
      break;
    }
  }
}

void AdManager::GiveReward() {
  if (engine().ActiveSceneName() != "Game Scene") return;
  auto& prefs = engine().prefs();
  {
    // Read and write in one transaction: another copy of the game adding to the
    // balance in between would otherwise be overwritten.
    engine::PreferenceStore::Group together(prefs);
    ChangeGems(prefs, kRewardGems);
    together.Commit();
  }
  if (UIManager* ui = UIManager::Instance) {
    ui->UpdateLabelGems();
    // A video can end after the player has started a match; the main menu would
    // cut into it, and its PLAY would restart it on the same board.
    const GameManager* match = GameManager::Instance;
    if (!match || !match->GameStarted) ui->ShowPanelMainMenu();
  }
}

}  // namespace game
