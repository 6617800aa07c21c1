#pragma once

#include "engine/core/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/ui.h"
#include "game/scenes/level_changer.h"

namespace content {

// Length of the scene fade, seconds.
constexpr double kFadeSeconds = 1.0;

// Builds the scene object "Level Changer": the changer, its animator with the
// trigger "FadeOut" (a clip whose end calls OnFadeComplete) and a full-screen
// curtain that darkens as the clip plays. Build it last so it covers the rest.
game::LevelChanger& BuildLevelChanger(engine::Engine& e);

// Darkens the curtain image of its object with the progress of the fade clip.
class FadeCurtain : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Image> curtain;
  void OnFrame() override;
};

}  // namespace content
