#pragma once

#include <cstdint>
#include <string>

#include "engine/core/scene_object.h"

namespace game {

// Waits on the splash scene, then loads the disclaimer until it was accepted,
// otherwise the skip scene.
class SplashScreenScript : public engine::Component {
 public:
  std::string SkipScene = "Main Menu";
  std::int32_t WaitTime = 6;  // seconds

  void NextScene();

  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace game
