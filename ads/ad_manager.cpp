#include "ads/ad_manager.h"

#include <algorithm>
#include <limits>

#include "ads/google_ad_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/match/game_manager.h"
#include "game/screens/gems.h"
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
  CallLater("RequestTimedOut", requestTimeLimit);
  network->SendMessage("ShowRewardAd");
}

void AdManager::RewardRequestEnded(const engine::Component& network) {
  if (serving_.Get() != &network.object()) return;
  serving_ = engine::ObjRef();
  CancelCalls();
}

void AdManager::RewardVideoStarted(const engine::Component& network) {
  if (serving_.Get() == &network.object()) CancelCalls();
}

void AdManager::RequestTimedOut() {
  engine::SceneObject* network = serving_.Get();
  if (!network) return;
  serving_ = engine::ObjRef();
  engine::Log("Reward request timed out: no video from \"" + network->name() + "\" within " +
              FormatAmount(requestTimeLimit) + " s");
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
