/*
 * Runs the opening zoom: the first frame stores the camera's field of view, sets the wide one and
 * starts a routine that closes part of the gap each frame.
 */
#include "game/feedback/fov_zoom.h"

#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/render.h"

namespace game {

namespace {

engine::Camera& MainCamera(engine::Engine& e) {
  engine::Camera* c = e.MainCamera();
  if (!c) throw std::logic_error("FOVZoom: the scene has no main camera");
  return *c;
}

}  // namespace

void FOVZoom::OnCreate() {
  if (!(rate > 0))
    throw std::invalid_argument("FOVZoom: the rate must be above 0, not " + std::to_string(rate));
}

void FOVZoom::OnFirstFrame() {
  engine::Camera& c = MainCamera(engine());
  startFOV = c.fieldOfView;
  c.fieldOfView = outFOV;
  StartRoutine(ZoomIn());
}

engine::Routine FOVZoom::ZoomIn() {
  for (;;) {
    engine::Camera& c = MainCamera(engine());
    const float f = c.fieldOfView;
    // Only a view wider than the start is eased; with outFOV at or below startFOV the routine
    // restores startFOV at once and ends.
    if (f > startFOV + 0.1f) {
      c.fieldOfView =
          f + (startFOV - f) * engine::Clamp01(static_cast<float>(engine().DeltaTime()) * rate);
      co_await engine::NextFrame{};
    } else {
      c.fieldOfView = startFOV;
      co_return;
    }
  }
}

}  // namespace game
