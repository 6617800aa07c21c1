#pragma once

#include "engine/core/scene_object.h"

namespace game {

// One bubble: whole until its first Pop, then popped for the rest of the scene.
class PopButton : public engine::Component {
 public:
  // `cap` is the visible cap (with a renderer); `effectPoint` the point at which
  // the pop marker appears.
  PopButton(engine::ObjRef cap = {}, engine::ObjRef effectPoint = {})
      : popper(std::move(cap)), effectPos(std::move(effectPoint)) {}

  bool Popped = false;
  int Line = -1;    // the bubble's line number, set by SetUp
  int Number = -1;  // the bubble's index in its line, set by SetUp

  // Numbers the bubble and gives its cap a material of its own, 15% toward
  // opaque white.
  void SetUp(int line, int number);
  // Pops without testing anything: the callers decide whether it may pop.
  bool Pop();

  engine::SceneObject* PopperObject() const { return popper.Get(); }
  engine::SceneObject* EffectPoint() const { return effectPos.Get(); }

 private:
  engine::ObjRef popper;
  engine::ObjRef effectPos;
};

}  // namespace game
