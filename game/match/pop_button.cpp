/*
 * Prepares a bubble and carries out its pop. SetUp gives it its position on the board and a
 * lighter cap; Pop hides the cap, plays the sound and places a marker. Whether a pop is allowed is
 * not checked here: the match tests Popped and the rules first.
 */
#include "game/match/pop_button.h"

#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/render.h"
#include "engine/core/scene_object.h"
#include "game/feedback/audio_manager.h"
#include "game/feedback/effects_manager.h"

namespace game {

namespace {

// The template's references are checked when a board is built; a reference that
// went missing since then is a fault of the caller, reported rather than followed.
engine::SceneObject& Need(const engine::ObjRef& ref, const PopButton& b, const char* what) {
  engine::SceneObject* o = ref.Get();
  if (!o) throw std::logic_error("bubble \"" + b.object().name() + "\" has no " + what);
  return *o;
}

template <class T>
T& NeedInstance(T* instance, const char* what) {
  if (!instance) throw std::logic_error(std::string("no ") + what + " in the scene");
  return *instance;
}

}  // namespace

void PopButton::SetUp(int line, int number) {
  Line = line;
  Number = number;
  engine::Renderer* r = Need(popper, *this, "cap").GetComponent<engine::Renderer>();
  if (!r) throw std::logic_error("the cap of bubble \"" + object().name() + "\" has no renderer");
  // The change goes to the cap's own copy of the material, so other caps keep their colour. A
  // second SetUp would lighten the cap again.
  engine::Material& own = r->OwnMaterial();
  const engine::Color c = own.GetColor(engine::Material::kMainColor);
  // Closes 15 percent of the gap to 1 in each channel, alpha included: 0.2 becomes 0.32 and 1
  // stays 1.
  auto lighten = [](float v) { return v + (1.0f - v) * 0.15f; };
  own.SetColor(engine::Material::kMainColor,
               engine::Color(lighten(c.r), lighten(c.g), lighten(c.b), lighten(c.a)));
}

bool PopButton::Pop() {
  Popped = true;
  Need(popper, *this, "cap").SetActive(false);
  NeedInstance(AudioManager::Instance, "AudioManager").PlayPop();
  engine::Log("POPPED! Line: " + std::to_string(Line) + " Number " + std::to_string(Number));
  engine::SceneObject* parent = object().Parent();
  if (!parent) throw std::logic_error("bubble \"" + object().name() + "\" has no parent object");
  engine::Log(parent->name());
  // The marker faces against the parent's up axis.
  NeedInstance(EffectsManager::Instance, "EffectsManager")
      .PlayPop(Need(effectPos, *this, "effect point").transform().Position(),
               -parent->transform().Up());
  return true;
}

}  // namespace game
