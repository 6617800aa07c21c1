/*
 * Holds back the way into the game until the player agrees. The scene's controls reach the
 * handlers by their registered names; OK records the acceptance under the key that the splash
 * screen reads, then hands over to the level changer, which loads the game scene once its fade has
 * ended.
 */
#include "game/scenes/disclaimer.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/scenes/level_changer.h"
#include "game/screens/preference_keys.h"

namespace game {

void Disclaimer::OnCreate() {
  RegisterOperation("ToggleChanged", [this] { ToggleChanged(); });
  RegisterOperation("OkClicked", [this] { OkClicked(); });
  RegisterOperation("OpenPrivacyPolicy", [this] { OpenPrivacyPolicy(); });
}

void Disclaimer::ToggleChanged() {
  buttonOk->SetActive(toggle->isOn);
}

void Disclaimer::OkClicked() {
  // Stored before the changer is looked up, so the acceptance stands even when no fade can start.
  engine().prefs().SetInt(prefkeys::kDisclaimerAgreed, 1);
  engine::SceneObject* changerObject = engine().Find("Level Changer");
  LevelChanger* changer = changerObject ? changerObject->GetComponent<LevelChanger>() : nullptr;
  if (!changer) {
    engine::LogError("the disclaimer scene has no \"Level Changer\" with a LevelChanger");
    return;
  }
  changer->FadeToLevel("Game Scene");
}

void Disclaimer::OpenPrivacyPolicy() {
  const bool opened = engine().browser().Open(privacyPolicyUrl);
  if (!labelNoBrowser) return;
  // Without a browser the press would otherwise seem to do nothing; the
  // address lets the player open the page elsewhere.
  labelNoBrowser->object().SetActive(!opened);
  if (!opened)
    labelNoBrowser->text =
        "No web browser could be opened. The privacy policy is at " + privacyPolicyUrl;
}

}  // namespace game
