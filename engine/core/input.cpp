/*
 * Answers key queries and clears the frame's edges; pointer position, held state and text focus
 * outlast EndFrame.
 */
#include "engine/core/input.h"

namespace engine {

bool Input::KeyPressed(Key k) const {
  if (textFocused_ && InfoOf(k).takenByTextInput) return false;
  return keys_.count(k) > 0;
}

void Input::EndFrame() {
  pressed_ = false;
  released_ = false;
  keys_.clear();
  typed_.clear();
}

}  // namespace engine
