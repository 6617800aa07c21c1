/*
 * Invokes the named operation on the target; an empty name does nothing, a gone target is logged.
 */
#include "engine/core/binding.h"

#include "engine/core/log.h"

namespace engine {

void Binding::Fire() const {
  if (!Bound()) return;
  Component* t = target.Get();
  if (!t) {
    LogError("control bound to \"" + op + "\" has no target (gone or never set)");
    return;
  }
  t->Invoke(op, arg);
}

}  // namespace engine
