#include "content/app_content.h"

#include "content/match/match_content.h"
#include "content/scenes/scenes.h"

namespace content {

void RegisterAll(engine::Engine& engine) {
  RegisterMatchResources(engine);
  engine.RegisterScene("Splash", BuildSplashScene);
  engine.RegisterScene("Disclaimer", BuildDisclaimerScene);
  engine.RegisterScene("Game Scene", BuildGameScene);
}

}  // namespace content
