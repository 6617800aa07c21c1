#pragma once

#include <SDL.h>

#include <optional>

#include "engine/core/keys.h"

namespace engine::desktop {

// The SDL side of the engine's key table: the key a keyboard event reports,
// and the key code a synthetic event carries.
std::optional<Key> KeyOfSdl(SDL_Keycode code);
SDL_Keycode SdlKeyOf(Key key);

}  // namespace engine::desktop
