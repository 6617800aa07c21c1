/*
 * Moves the game from scene to scene behind a fade. FadeToLevel notes the target and triggers the
 * animation; the end of the clip calls OnFadeComplete by its registered name, and only that step
 * loads the scene.
 */
#include "game/scenes/level_changer.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace game {

LevelChanger* LevelChanger::Instance = nullptr;

LevelChanger::~LevelChanger() {
  // A newer changer may already have put itself into Instance; destroying the older one must not
  // clear it.
  if (Instance == this) Instance = nullptr;
}

void LevelChanger::OnCreate() {
  Instance = this;
  RegisterOperation("FadeToLevel", [this](const engine::OpArg& arg) {
    if (const auto* name = std::get_if<std::string>(&arg)) {
      FadeToLevel(*name);
    } else {
      engine::LogError("FadeToLevel needs the name of a scene");
    }
  });
  RegisterOperation("OnFadeComplete", [this] { OnFadeComplete(); });
  RegisterOperation("ReloadLevel", [this] { ReloadLevel(); });
}

void LevelChanger::FadeToLevel(const std::string& levelName) {
  if (transitioning) return;
  // Refused before the fade starts, so the screen is not left faded out over a
  // scene that stays.
  if (!engine().HasScene(levelName)) {
    engine::LogError("cannot fade to \"" + levelName +
                     "\": no scene is registered under it; "
                     "staying in \"" +
                     engine().ActiveSceneName() + "\"");
    return;
  }
  // Stays set until the load, so a second request cannot swap the target in mid-fade.
  transitioning = true;
  levelToLoad = levelName;
  animator->SetTrigger("FadeOut");
}

void LevelChanger::OnFadeComplete() {
  engine().LoadScene(levelToLoad);
}

void LevelChanger::ReloadLevel() {
  FadeToLevel(engine().ActiveSceneName());
}

}  // namespace game
