#include "ads/kelvane_ad_manager.h"

#include "ads/ad_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace game {

namespace svc = platform::ads;

KelvaneAdManager::KelvaneAdManager() {
  RegisterOperation("ShowRewardAd", [this] { ShowRewardAd(); });
  // The ad manager gave up on the request: its routine stops waiting.
  RegisterOperation("AbandonRewardAd", [this] { StopAllRoutines(); });
}

void KelvaneAdManager::OnCreate() {
  engine::SceneObject* first = engine().Find("Kelvane Ad Manager");
  const bool copy = first && first != &object();
  if (copy) engine().Destroy(object());
  gameId = appStore == AppStore::ANDROID ? gameId_Android : gameId_IOS;
  // A removed copy keeps nothing alive: marking it would keep its root instead.
  if (!copy) engine().KeepAcrossLoads(object());
}

void KelvaneAdManager::OnFirstFrame() {
  svc::PlacementAds::Instance().Initialize(engine(), gameId, testMode);
}

void KelvaneAdManager::ShowRewardAd() {
  if (gameId.empty()) {
    // The service never initialises without a game id, so the placement would
    // never be ready: a request would wait for good and, being the one in
    // flight, shut out the other network too.
    engine::LogError("no game id is set on \"" + object().name() +
                     "\": rewarded videos cannot show");
    EndRequest(false);
    return;
  }
  StartRoutine(ShowWhenReady());
}

engine::Routine KelvaneAdManager::ShowWhenReady() {
  const std::string placementId = "rewardedVideo";
  auto& service = svc::PlacementAds::Instance();
  while (!service.IsReady(placementId)) co_await engine::NextFrame{};
  // The player may have left the offer while this waited.
  if (!RequestStillWanted()) co_return;
  auto content = service.GetPlacementContent(placementId);
  auto* showable = dynamic_cast<svc::ShowablePlacementContent*>(content.get());
  if (!showable) {
    // No content, or content of another kind: nothing to show.
    EndRequest(false);
    co_return;
  }
  engine::Ref<KelvaneAdManager> self(this);
  VideoStarted();
  showable->Show([self](ShowResult result) {
    if (KelvaneAdManager* m = self.Get()) m->AdCallbackHandler(result);
  });
}

void KelvaneAdManager::AdCallbackHandler(ShowResult result) {
  switch (result) {
    case ShowResult::Finished:
      engine::Log("Reward finished");
      // A refused payment is logged there; the request ends below all the same.
      GiveReward();
      break;
    case ShowResult::Failed:
      engine::Log("Reward failed");
      break;
    case ShowResult::Skipped:
      break;
  }
  EndRequest(result != ShowResult::Failed);
}

void KelvaneAdManager::GiveReward() {
  PayReward();
}

}  // namespace game
