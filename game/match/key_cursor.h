#pragma once

#include "engine/core/scene_object.h"

namespace game {

// The pointer proxy: follows the pointer in screen pixels at the physics rate,
// never further than `margin` outside the screen.
class KeyCursor : public engine::Component {
 public:
  void OnPhysicsStep() override;

 private:
  float margin = 20;
};

}  // namespace game
