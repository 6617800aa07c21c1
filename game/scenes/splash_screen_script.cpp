#include "game/scenes/splash_screen_script.h"

#include "engine/core/engine.h"
#include "game/screens/preference_keys.h"

namespace game {

void SplashScreenScript::OnCreate() {
  RegisterOperation("NextScene", [this] { NextScene(); });
}

void SplashScreenScript::OnFirstFrame() {
  CallLater("NextScene", WaitTime);
}

void SplashScreenScript::NextScene() {
  // An unknown name is logged by the engine and the splash stays.
  if (engine().prefs().GetInt(prefkeys::kDisclaimerAgreed) == 0) {
    engine().LoadScene("Disclaimer");
  } else {
    engine().LoadScene(SkipScene);
  }
}

}  // namespace game
