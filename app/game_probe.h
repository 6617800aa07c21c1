#pragma once

// What scripted play needs to know of the running match, read through the
// managers' published instances.

#include <optional>

#include "engine/core/math.h"

namespace app {

struct TurnState {
  bool present = false;  // a match manager exists (the game scene is loaded)
  bool started = false;
  bool finished = false;
  bool playerTurn = false;
  bool displayShown = false;  // the game display is the panel shown
  int turnNo = 0;
};

TurnState ReadTurnState();

// World position of a bubble of the current board, or nothing when there is
// no such bubble.
std::optional<engine::Vec3> BubblePosition(int line, int number);

// World position of the first bubble of the board (line by line) that is
// still whole, or nothing.
std::optional<engine::Vec3> FirstWholeBubble();

}  // namespace app
