/*
 * Triangulates a convex outline by cutting off one corner at a time. The remaining corners form a
 * ring linked through `prev` and `next`, and each cut rescans that ring, so the work grows with
 * the square of the corner count.
 */
#include "engine/backend/desktop/convex_fill.h"

#include <glm/geometric.hpp>
#include <limits>

namespace engine::desktop {

std::vector<std::uint32_t> CompactTriangles(const std::vector<glm::vec2>& corners) {
  std::vector<std::uint32_t> out;
  const auto n = static_cast<std::uint32_t>(corners.size());
  if (n < 3) return out;
  out.reserve((n - 2) * 3);
  std::vector<std::uint32_t> prev(n), next(n);
  std::vector<float> gap(n);  // how far apart a corner's neighbours lie, squared
  auto measure = [&](std::uint32_t i) {
    const glm::vec2 d = corners[next[i]] - corners[prev[i]];
    gap[i] = glm::dot(d, d);
  };
  for (std::uint32_t i = 0; i < n; ++i) {
    prev[i] = (i + n - 1) % n;
    next[i] = (i + 1) % n;
  }
  for (std::uint32_t i = 0; i < n; ++i) measure(i);
  std::uint32_t first = 0;  // some corner still in the outline
  for (std::uint32_t left = n; left > 3; --left) {
    std::uint32_t best = first;
    float bestGap = std::numeric_limits<float>::infinity();
    std::uint32_t i = first;
    do {
      // Strictly less, so a tie goes to the corner met first: a square 0-1-2-3 yields {3, 0, 1},
      // then {3, 1, 2}.
      if (gap[i] < bestGap) {
        bestGap = gap[i];
        best = i;
      }
      i = next[i];
    } while (i != first);
    const std::uint32_t a = prev[best], b = next[best];
    out.insert(out.end(), {a, best, b});
    next[a] = b;
    prev[b] = a;
    // The scan must start from a corner still in the ring, or it would never return to its start.
    if (first == best) first = b;
    // Only these two corners gained a new neighbour; the other gaps still hold.
    measure(a);
    measure(b);
  }
  out.insert(out.end(), {prev[first], first, next[first]});
  return out;
}

}  // namespace engine::desktop
