#pragma once

#include <string>

#include "engine/core/scene_object.h"

namespace engine {

// A call of a named operation on a component, as a control or an animation
// event makes it. The target is a held reference: a gone target is a logged
// error, not a crash.
struct Binding {
  Ref<Component> target;
  std::string op;
  OpArg arg;
  bool Bound() const { return !op.empty(); }
  void Fire() const;
};

}  // namespace engine
