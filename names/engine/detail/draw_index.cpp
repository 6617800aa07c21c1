/*
 * Draws one index with a single call to the generator, checking the count before the call and the
 * answer after it.
 */
#include "names/engine/detail/draw_index.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace Wordloom::Scripts::detail {

std::size_t DrawIndex(IRandom& random, std::size_t count, const char* what) {
  // Zero leaves nothing to draw, and a count above 2147483647 would not fit the signed argument of
  // Next. Both throw before the generator is asked.
  if (count == 0 || count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw std::out_of_range(std::string("cannot draw ") + what + " from " + std::to_string(count) +
                            " choices");
  }
  const std::int32_t drawn = random.Next(static_cast<std::int32_t>(count));
  if (drawn < 0 || static_cast<std::size_t>(drawn) >= count) {
    throw std::out_of_range(std::string("random source returned ") + std::to_string(drawn) +
                            " for " + what + ", outside [0, " + std::to_string(count) + ")");
  }
  return static_cast<std::size_t>(drawn);
}

}  // namespace Wordloom::Scripts::detail
