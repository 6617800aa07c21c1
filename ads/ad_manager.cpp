#include "ads/ad_manager.h"

#include <algorithm>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/screens/ui_manager.h"

namespace game {

AdManager::AdManager() {
  RegisterOperation("ShowRewardAd", [this] { ShowRewardAd(); });
  RegisterOperation("GiveReward", [this] { GiveReward(); });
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
  network->SendMessage("ShowRewardAd");
}

void AdManager::RewardRequestEnded(const engine::Component& network) {
  if (serving_.Get() == &network.object()) serving_ = engine::ObjRef();
}

void AdManager::GiveReward() {
  if (engine().ActiveSceneName() != "Game Scene") return;
  auto& prefs = engine().prefs();
  // Rises are not capped, but a stored 32-bit balance cannot pass its top.
  const std::int64_t gems = static_cast<std::int64_t>(prefs.GetInt("Gems")) + kRewardGems;
  prefs.SetInt("Gems", static_cast<std::int32_t>(
                           std::min<std::int64_t>(gems, std::numeric_limits<std::int32_t>::max())));
  if (UIManager* ui = UIManager::Instance) {
    ui->UpdateLabelGems();
    ui->ShowPanelMainMenu();
  }
}

}  // namespace game
