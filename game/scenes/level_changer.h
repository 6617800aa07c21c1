#pragma once

#include <string>

#include "engine/core/animator.h"
#include "engine/core/scene_object.h"

namespace game {

// Plays the scene fade and loads a named scene when the fade clip has ended. A
// changer fades at most once; the scene load replaces it with a fresh one.
class LevelChanger : public engine::Component {
 public:
  static LevelChanger* Instance;

  LevelChanger() = default;
  ~LevelChanger() override;

  // --- content: carries the trigger "FadeOut", whose clip ends by calling
  // OnFadeComplete ---
  engine::Ref<engine::Animator> animator;

  // Starts the fade toward `levelName`. Ignored once a fade has started. A name
  // that no scene is registered under is a logged error and starts no fade.
  void FadeToLevel(const std::string& levelName);
  void OnFadeComplete();
  // Fades out and loads the active scene again.
  void ReloadLevel();

  const std::string& LevelToLoad() const { return levelToLoad; }
  bool Transitioning() const { return transitioning; }

  void OnCreate() override;

 private:
  std::string levelToLoad;
  bool transitioning = false;
};

}  // namespace game
