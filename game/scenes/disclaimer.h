#pragma once

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/ui.h"

namespace game {

// The disclaimer scene: the agreement toggle shows the OK button; OK stores the
// acceptance and fades to the game scene.
class Disclaimer : public engine::Component {
 public:
  // --- content ---
  engine::Ref<engine::Toggle> toggle;
  engine::ObjRef buttonOk;
  std::string privacyPolicyUrl = "https://wordloom-games.example/privacypolicy.htm";
  // Shown, with the address, when no browser opens the page (optional).
  engine::Ref<engine::TextLabel> labelNoBrowser;

  void ToggleChanged();
  void OkClicked();
  void OpenPrivacyPolicy();

  void OnCreate() override;
};

}  // namespace game
