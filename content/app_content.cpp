#include "content/app_content.h"

#include "content/flags/flags.h"
#include "content/match/match_content.h"
#include "content/scenes/scenes.h"
#include "engine/core/engine.h"

namespace content {

void RegisterAll(engine::Engine& engine) {
  RegisterMatchResources(engine);
  // Paths only: the desktop player decodes the pictures for its textures.
  RegisterFlagPictures(engine.resources(), false);
  engine.RegisterScene("Splash", BuildSplashScene);
  engine.RegisterScene("Disclaimer", BuildDisclaimerScene);
  engine.RegisterScene("Game Scene", BuildGameScene);
}

}  // namespace content
