/*
 * Drives the match's visual effects: the sky colour fade, the board colour, pop markers and
 * confetti. The SetBackgroundColour overloads only store a target in desiredColour, and OnFrame
 * moves the sky material toward it. Pops are copies of the popEffect template, whose parts are
 * checked once in OnFirstFrame. The board and the numbered background colours come through the
 * GameManager and UnlockManager instances, which must exist when those methods are called.
 */
#include "game/feedback/effects_manager.h"

#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/render.h"
#include "game/feedback/bounce_marker.h"
#include "game/match/game_manager.h"
#include "game/screens/unlock_manager.h"

namespace game {

EffectsManager* EffectsManager::Instance = nullptr;

EffectsManager::~EffectsManager() {
  // Clears the pointer only if it still refers to this object, so a newer instance stays
  // registered.
  if (Instance == this) Instance = nullptr;
}

void EffectsManager::Validate() const {
  if (boardColours.empty())
    throw std::invalid_argument("EffectsManager: the board palette is empty");
  // OnFrame divides by Duration, so zero must not get through; the negated test also refuses NaN.
  if (!(Duration > 0))
    throw std::invalid_argument("EffectsManager: the fade's Duration must be above 0, not " +
                                std::to_string(Duration));
  if (!popEffect || !popEffect->build)
    throw std::invalid_argument("EffectsManager: no pop-marker template");
}

void EffectsManager::OnCreate() {
  Validate();
  Instance = this;
  // A control may aim the background at a palette colour by its number.
  RegisterOperation("SetBackgroundColour", [this](const engine::OpArg& arg) {
    // An argument of another type is logged and leaves the target colour as it was.
    if (const int* n = std::get_if<int>(&arg))
      SetBackgroundColour(*n);
    else
      engine::LogError("SetBackgroundColour needs a colour number");
  });
}

void EffectsManager::OnFirstFrame() {
  // The marker and the confetti are first used at the first pop and at the end
  // of the match: a fault in either is told now, when the scene starts. The
  // marker is checked on a copy built as a pop would build it.
  engine::SceneObject& probe = engine().Instantiate(*popEffect);
  // Both answers are taken before Destroy, so the probe is not touched afterwards and is already
  // gone when either check throws.
  const bool renders = probe.GetComponent<engine::Renderer>() != nullptr;
  const bool bounces = probe.GetComponent<BounceMarker>() != nullptr;
  engine().Destroy(probe);
  const std::string marker = "the pop-marker template \"" + popEffect->path + "\"";
  if (!bounces) throw std::invalid_argument(marker + " has no BounceMarker");
  if (!renders) throw std::invalid_argument(marker + " has no renderer");
  // Called only for its exception; the returned effect is not needed here.
  Confetti();
}

engine::Material& EffectsManager::Sky() const {
  if (!engine().skyMaterial) throw std::logic_error("the scene has no sky material");
  return *engine().skyMaterial;
}

// Blends from the current colour, not from the one the fade began with, so the growing t speeds up
// the approach. With Duration 2 and frames of 0.5 s, step is 0.25 and t runs 0.25, 0.5, 0.75, 1;
// the distance left is then 0.75, 0.375, 0.094 and 0 of the original.
void EffectsManager::OnFrame() {
  const engine::Color c = Sky().GetColor(SKYBOX_COLOR_PARAM);
  const float step = static_cast<float>(engine().DeltaTime()) / Duration;
  if (!(c == desiredColour)) {
    SetSkyboxColour(c + (desiredColour - c) * engine::Clamp01(t));
    if (t < 1) t += step;
  } else {
    // Resting at the target primes t with one step, so the next fade moves on its first frame.
    t = step;
  }
}

void EffectsManager::SetSkyboxColour(const engine::Color& c) {
  Sky().SetColor(SKYBOX_COLOR_PARAM, c);
}

void EffectsManager::SetBoardColourRandom() {
  const int i = engine().random().Range(0, static_cast<int>(boardColours.size()));
  GameManager* gm = GameManager::Instance;
  if (!gm || !gm->Board) throw std::logic_error("SetBoardColourRandom: the match has no board");
  // at() throws if the index ever falls outside the palette.
  gm->Board->SetColour(boardColours.at(static_cast<std::size_t>(i)));
}

void EffectsManager::PlayPop(const engine::Vec3& position, const engine::Vec3& normal) {
  engine::SceneObject& copy = engine().Instantiate(*popEffect, position, engine::Identity());
  copy.SetActive(true);
  BounceMarker* marker = copy.GetComponent<BounceMarker>();
  if (!marker) throw std::logic_error("the pop-marker template has no BounceMarker");
  // AnimateAt keeps the marker's own height and takes only x and z from the position, so the copy
  // must already stand at the right y, which Instantiate was given.
  marker->AnimateAt(position);
  copy.transform().SetRotation(engine::LookRotation(normal));
}

// Looks the object up by name on each call and keeps no pointer; a missing object and a missing
// particle effect give the same error.
engine::ParticleEffect& EffectsManager::Confetti() const {
  engine::SceneObject* o = engine().Find("Confetti");
  engine::ParticleEffect* p = o ? o->GetComponent<engine::ParticleEffect>() : nullptr;
  if (!p) throw std::logic_error("the scene needs an object \"Confetti\" with a particle effect");
  return *p;
}

void EffectsManager::PlayConfetti() {
  Confetti().Play();
}

// Takes effect gradually, through the following OnFrame calls.
void EffectsManager::SetBackgroundColour(const engine::Color& colour) {
  desiredColour = colour;
}

void EffectsManager::SetBackgroundColour(int colour) {
  UnlockManager* u = UnlockManager::Instance;
  if (!u) throw std::logic_error("SetBackgroundColour: no UnlockManager in the scene");
  // With 4 colours, 0 to 3 pass, while -1 and 4 are logged.
  if (colour < 0 || colour >= static_cast<int>(u->BGColours.size())) {
    // A control's number that the palette does not hold: refused, the target stays.
    engine::LogError("no background colour " + std::to_string(colour) + " in the palette of " +
                     std::to_string(u->BGColours.size()));
    return;
  }
  desiredColour = u->BGColours[static_cast<std::size_t>(colour)];
}

}  // namespace game
