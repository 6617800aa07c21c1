#include "game/feedback/effects_manager.h"

#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/render.h"
#include "game/feedback/bounce_marker.h"
#include "game/match/game_manager.h"
#include "game/screens/unlock_manager.h"

namespace game {

EffectsManager* EffectsManager::Instance = nullptr;

EffectsManager::~EffectsManager() {
  if (Instance == this) Instance = nullptr;
}

void EffectsManager::Validate() const {
  if (boardColours.empty())
    throw std::invalid_argument("EffectsManager: the board palette is empty");
  if (!(Duration > 0))
    throw std::invalid_argument("EffectsManager: the fade's Duration must be above 0, not " +
                                std::to_string(Duration));
  if (!popEffect || !popEffect->build)
    throw std::invalid_argument("EffectsManager: no pop-marker template");
}

void EffectsManager::OnCreate() {
  Validate();
  Instance = this;
}

engine::Material& EffectsManager::Sky() const {
  if (!engine().skyMaterial) throw std::logic_error("the scene has no sky material");
  return *engine().skyMaterial;
}

void EffectsManager::OnFrame() {
  const engine::Color c = Sky().GetColor(SKYBOX_COLOR_PARAM);
  const float step = static_cast<float>(engine().DeltaTime()) / Duration;
  if (!(c == desiredColour)) {
    SetSkyboxColour(c + (desiredColour - c) * engine::Clamp01(t));
    if (t < 1) t += step;
  } else {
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
  gm->Board->SetColour(boardColours.at(static_cast<std::size_t>(i)));
}

void EffectsManager::PlayPop(const engine::Vec3& position, const engine::Vec3& normal) {
  engine::SceneObject& copy = engine().Instantiate(*popEffect, position, engine::Identity());
  copy.SetActive(true);
  BounceMarker* marker = copy.GetComponent<BounceMarker>();
  if (!marker) throw std::logic_error("the pop-marker template has no BounceMarker");
  marker->AnimateAt(position);
  copy.transform().SetRotation(engine::LookRotation(normal));
}

void EffectsManager::PlayConfetti() {
  engine::SceneObject* o = engine().Find("Confetti");
  engine::ParticleEffect* p = o ? o->GetComponent<engine::ParticleEffect>() : nullptr;
  if (!p) throw std::logic_error("the scene needs an object \"Confetti\" with a particle effect");
  p->Play();
}

void EffectsManager::SetBackgroundColour(const engine::Color& colour) {
  desiredColour = colour;
}

void EffectsManager::SetBackgroundColour(int colour) {
  UnlockManager* u = UnlockManager::Instance;
  if (!u) throw std::logic_error("SetBackgroundColour: no UnlockManager in the scene");
  if (colour < 0 || colour >= static_cast<int>(u->BGColours.size()))
    throw std::out_of_range("SetBackgroundColour: no background colour " + std::to_string(colour));
  desiredColour = u->BGColours[static_cast<std::size_t>(colour)];
}

}  // namespace game
