#pragma once

#include "engine/core/math.h"
#include "engine/core/render.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"

namespace game {

// The pop marker: grows to `expandAmount` times its size and hides, while its
// own material's colour fades from `startColour` toward `endColour`.
class BounceMarker : public engine::Component {
 public:
  // --- template content ---
  float expandAmount = 5;
  float speed = 4;
  engine::Color startColour{1, 1, 1, 1};
  engine::Color endColour{1, 1, 1, 0};

  // (Re)starts the animation at the horizontal place of `pos`.
  void AnimateAt(const engine::Vec3& pos);

  // Throws std::invalid_argument for a growth factor or a speed not above 0.
  void OnCreate() override;

  engine::Renderer* MarkerRenderer() const { return myRenderer.Get(); }

 private:
  engine::Routine Expand();
  engine::Routine FadeOut();

  engine::Ref<engine::Renderer> myRenderer;
  engine::Vec3 startScale{0, 0, 0};
  engine::Vec3 expandedScale{0, 0, 0};
};

}  // namespace game
