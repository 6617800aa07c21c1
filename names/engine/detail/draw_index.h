#pragma once

#include <cstddef>

#include "names/engine/random.h"

namespace Wordloom::Scripts::detail {

// One draw of a position in [0, count), checked on both sides: a count that the generator
// interface cannot express, or an answer outside the range (a faulty IRandom), throws instead
// of indexing out of bounds. `what` names the draw in the message.
std::size_t DrawIndex(IRandom& random, std::size_t count, const char* what);

}  // namespace Wordloom::Scripts::detail
