#pragma once

#include "engine/core/keys.h"

namespace game {

// The developer's keys of the match. Both are keys a focused text input takes,
// so typing a name never starts a match or moves the opponent.
inline constexpr engine::Key kStartMatchKey = engine::Key::Digit1;
inline constexpr engine::Key kOpponentMoveKey = engine::Key::N;

}  // namespace game
