#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "names/engine/random.h"

namespace Wordloom::Scripts::detail {

// The generators' weighted draw is defined as a subtraction: take a uniform real r, subtract
// the single-precision weights (as doubles) in table order until r falls to zero or below, and
// take the entry that got it there; a draw that runs past them all takes the last entry.
//
// Random::NextDouble answers on a grid of 2^-53 steps in [0, 1), and a float weight of at least
// 2^-30 lies on that grid too. For such values every subtraction is exact (each running value is
// a multiple of 2^-53 below 1 in magnitude), so the subtraction stops at the first entry whose
// running sum of weights reaches r. The draw then becomes a search over integer running sums
// counted in steps of 2^-53, with the same answer bit for bit; anything off the grid, such as a
// scripted real, takes the subtraction itself.

// The subtraction as defined.
std::size_t SubtractionDraw(std::span<const float> weights, double r);

// Fills `bounds` with the running sums of `weights` in steps of 2^-53, the last set to the
// largest value so that a search always ends there. False when a weight is off the grid.
bool GridBounds(std::span<const float> weights, std::span<std::uint64_t> bounds);

// `r` in steps of 2^-53, when it is on the grid of [0, 1).
inline bool OnGrid(double r, std::uint64_t& steps) {
  if (!(r >= 0.0 && r < 1.0)) return false;
  const double scaled = r * 0x1.0p53;  // exact: a power of two
  steps = static_cast<std::uint64_t>(scaled);
  return static_cast<double>(steps) == scaled;
}

inline constexpr std::uint64_t kLastBound = std::numeric_limits<std::uint64_t>::max();

// Random::NextDouble's next values in steps of 2^-53, drawn without the interface from a copy
// of the generator's state: a value that a walk keeps in registers and hands back, to be
// written back to the generator with Store. Until then the generator itself must not be drawn
// from.
class LocalSteps {
 public:
  explicit LocalSteps(const Random& random) : m_state(random.m_state) {}

  std::uint64_t operator()() { return Random::Step(m_state) >> 11; }
  void Store(Random& random) const { random.m_state = m_state; }

 private:
  Random::State m_state;
};

// The first entry whose bound reaches `steps`, for a long table: a guide of 2^b buckets over the
// range of `steps` tells where in the table each bucket's first value lands, and a short scan from
// there finds the entry.
class GuidedBounds {
 public:
  GuidedBounds() = default;
  explicit GuidedBounds(std::vector<std::uint64_t> bounds);

  std::size_t Find(std::uint64_t steps) const {
    std::size_t i = m_guide[steps >> m_shift];
    while (m_bounds[i] < steps) ++i;
    return i;
  }

 private:
  std::vector<std::uint64_t> m_bounds;
  std::vector<std::uint32_t> m_guide;
  int m_shift = 53;
};

}  // namespace Wordloom::Scripts::detail
