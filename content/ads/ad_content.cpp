#include "content/ads/ad_content.h"

#include "ads/ad_manager.h"
#include "ads/google_ad_manager.h"
#include "ads/kelvane_ad_manager.h"
#include "engine/core/engine.h"
#include "platform/ads/rewarded_video.h"

namespace content {

void BuildAdManager(engine::Engine& engine) {
  // One build: the managers' settings are in place before their creation steps.
  engine.BeginBuild();
  engine::SceneObject& root = engine.CreateObject("Ad Manager");
  auto& ads = root.AddComponent<game::AdManager>();
  ads.Managers = {"Google Ad Manager", "Kelvane Ad Manager"};
  ads.overrideManager = -1;

  auto& google =
      engine.CreateObject("Google Ad Manager", &root).AddComponent<game::GoogleAdManager>();
  google.rewardID = platform::ads::kTestAdUnitId;

  // Game ids, store and test mode keep their defaults ("000", ANDROID, test mode).
  engine.CreateObject("Kelvane Ad Manager", &root).AddComponent<game::KelvaneAdManager>();
  engine.EndBuild();
}

}  // namespace content
