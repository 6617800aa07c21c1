/*
 * Builds the page that asks the player to agree before going on, with one Disclaimer component
 * behind all its controls. The controls reach the component through bindings that name an
 * operation, and the component holds references back to the toggle, the OK button and the browser
 * message. The level changer comes last so that its curtain lies over the page.
 */
#include "content/scenes/fade.h"
#include "content/scenes/scenes.h"
#include "content/scenes/ui_kit.h"
#include "engine/core/binding.h"
#include "engine/core/engine.h"
#include "engine/core/ui.h"
#include "game/scenes/disclaimer.h"

namespace content {

void BuildDisclaimerScene(engine::Engine& e) {
  auto& disclaimer = e.CreateObject("Disclaimer").AddComponent<game::Disclaimer>();
  disclaimer.privacyPolicyUrl =
      ui::FromEnvironment("BUBBLEPOP_PRIVACY_URL", disclaimer.privacyPolicyUrl);

  auto& canvas = ui::Backdrop(e);
  ui::Label(e, "Label Title", &canvas, ui::Centered(60, 1000, 70), "DISCLAIMER", 52,
            ui::Theme().accent);
  ui::Label(e, "Label Text", &canvas, ui::Centered(150, 1000, 220),
            "This game shows rewarded video ads, which you may choose to watch to earn gems.\n"
            "Your name, flag, colour, gems and statistics are kept on this device only.\n"
            "Please read our privacy policy before you continue.",
            26);

  auto& toggle = e.CreateObject("Toggle Agree", &canvas).AddComponent<engine::Toggle>();
  toggle.rect = ui::Centered(400, 560, 60);
  toggle.caption = "I have read and agree";
  toggle.fontSize = 28;
  // Starts off to match the OK button, which is hidden below; the two starting states must be
  // changed together.
  toggle.isOn = false;
  toggle.onChanged =
      engine::Binding{engine::Ref<engine::Component>(&disclaimer), "ToggleChanged", {}};
  disclaimer.toggle = &toggle;

  auto& ok = ui::Button(e, "Button OK", &canvas, ui::Centered(490, 300, 80), "OK", disclaimer,
                        "OkClicked");
  ok.object().SetActive(false);  // until the player agrees
  // Keeps the button's object and not the button, since it is the object that is switched on and
  // off.
  disclaimer.buttonOk = ok.object().ref();

  ui::Button(e, "Button Privacy Policy", &canvas, ui::Centered(600, 420, 60), "PRIVACY POLICY",
             disclaimer, "OpenPrivacyPolicy", {}, ui::Theme().buttonAlt, 24);
  auto& noBrowser = ui::Label(e, "Label No Browser", &canvas, ui::Centered(665, 1000, 44), "", 22,
                              ui::Theme().accent);
  noBrowser.object().SetActive(false);  // until a browser fails to open
  disclaimer.labelNoBrowser = &noBrowser;

  BuildLevelChanger(e);
}

}  // namespace content
