#pragma once

#include "engine/core/routine.h"
#include "engine/core/scene_object.h"

namespace game {

// Opens a scene with a zoom: the main camera's field of view jumps to `outFOV`
// and eases back to the camera's own value.
class FOVZoom : public engine::Component {
 public:
  // --- content ---
  float outFOV = 90;  // degrees
  float rate = 1;     // above 0

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  engine::Routine ZoomIn();
  float startFOV = 0;
};

}  // namespace game
