#pragma once

#include <cstdint>

namespace game {

// The mode of a match.
enum class GameType : std::int32_t { FREE = 0, TURNS = 1 };

}  // namespace game
