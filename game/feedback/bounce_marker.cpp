/*
 * Animates a marker with two routines that run side by side, one growing the scale and one fading
 * the material colour. AnimateAt prepares the shared scale, renderer and colour, then starts both;
 * each routine moves a fraction of the remaining distance per frame.
 */
#include "game/feedback/bounce_marker.h"

#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/render.h"

namespace game {

void BounceMarker::OnCreate() {
  // Written as a negated comparison so that NaN is refused too.
  if (!(expandAmount > 0))
    throw std::invalid_argument("BounceMarker: expandAmount must be above 0, not " +
                                std::to_string(expandAmount));
  if (!(speed > 0))
    throw std::invalid_argument("BounceMarker: speed must be above 0, not " +
                                std::to_string(speed));
}

void BounceMarker::AnimateAt(const engine::Vec3& pos) {
  engine::Transform& tr = transform();
  // Runs on the first call only: a later call may find the scale already grown, and capturing that
  // would make the marker larger with each restart.
  if (!myRenderer) {
    startScale = tr.localScale;
    expandedScale = startScale * expandAmount;
    engine::Renderer* r = object().GetComponent<engine::Renderer>();
    if (!r) throw std::logic_error("the pop marker \"" + object().name() + "\" has no renderer");
    myRenderer = r;
    r->enabled = false;
  }
  // Routines left from an earlier call would otherwise go on changing the same scale and colour.
  StopAllRoutines();
  tr.localScale = startScale;
  myRenderer->enabled = true;
  tr.SetPosition(engine::Vec3(pos.x, tr.Position().y, pos.z));
  myRenderer->OwnMaterial().SetColor(engine::Material::kMainColor, startColour);
  StartRoutine(Expand());
  StartRoutine(FadeOut());
}

engine::Routine BounceMarker::Expand() {
  for (;;) {
    engine::Transform& tr = transform();
    // The steps shrink as the target nears, hence the 0.1 margin: growing from 1 to 5 ends once x
    // reaches 4.9.
    if (tr.localScale.x < expandedScale.x - 0.1f) {
      const float f = engine::Clamp01(static_cast<float>(engine().DeltaTime()) * speed);
      tr.localScale = tr.localScale + (expandedScale - tr.localScale) * f;
      co_await engine::NextFrame{};
    } else {
      if (engine::Renderer* r = myRenderer.Get()) r->enabled = false;
      co_return;
    }
  }
}

engine::Routine BounceMarker::FadeOut() {
  for (;;) {
    engine::Renderer* r = myRenderer.Get();
    if (!r) co_return;
    engine::Material& m = r->OwnMaterial();
    const engine::Color c = m.GetColor(engine::Material::kMainColor);
    if (!(c == endColour)) {
      const float f = engine::Clamp01(static_cast<float>(engine().DeltaTime()) * speed);
      m.SetColor(engine::Material::kMainColor, c + (endColour - c) * f);
      co_await engine::NextFrame{};
    } else {
      co_return;
    }
  }
}

}  // namespace game
