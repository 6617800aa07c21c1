#pragma once

#include <array>
#include <cstdint>

namespace Wordloom::Scripts {

namespace detail {
class LocalSteps;
}  // namespace detail

// The caller's pseudo-random generator object. Builders and the generators they make hold a
// share of it (std::shared_ptr), because a generator cached by a part goes on drawing from the
// object of the call that built it for the rest of the process. How many draws each operation
// takes, and in which order, is behaviour; an interface lets tests script and record them.
class IRandom {
 public:
  virtual ~IRandom() = default;

  // A uniform integer in [0, maxExclusive). maxExclusive must be positive.
  virtual std::int32_t Next(std::int32_t maxExclusive) = 0;

  // A uniform real in [0, 1).
  virtual double NextDouble() = 0;
};

// The package's own generator: xoshiro256** with its state spread by splitmix64.
class Random final : public IRandom {
 public:
  // Seeded from the clock, mixed with a process-wide counter so that objects made within the
  // same clock tick still differ.
  Random();
  explicit Random(std::uint64_t seed);

  // Throws std::invalid_argument when maxExclusive is not positive.
  std::int32_t Next(std::int32_t maxExclusive) override {
    if (maxExclusive <= 0) ThrowNotPositive(maxExclusive);
    // Lemire's multiply-and-reject: unbiased for every bound.
    const auto range = static_cast<std::uint32_t>(maxExclusive);
    std::uint64_t product = (NextBits() >> 32) * range;
    auto low = static_cast<std::uint32_t>(product);
    if (low < range) {
      const std::uint32_t threshold = (0u - range) % range;
      while (low < threshold) {
        product = (NextBits() >> 32) * range;
        low = static_cast<std::uint32_t>(product);
      }
    }
    return static_cast<std::int32_t>(product >> 32);
  }
  double NextDouble() override { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }

 private:
  // The generators draw NextDouble's values as counts of 2^-53 steps, without the detour
  // through floating point, on a copy of the state that can stay in registers.
  friend class detail::LocalSteps;

  using State = std::array<std::uint64_t, 4>;

  [[noreturn]] static void ThrowNotPositive(std::int32_t maxExclusive);

  static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  // One step of the generator on `state`. Inline: a name takes several draws, and a call
  // would cost as much as the step.
  static std::uint64_t Step(State& state) {
    const std::uint64_t result = Rotl(state[1] * 5, 7) * 9;
    const std::uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 45);
    return result;
  }
  std::uint64_t NextBits() { return Step(m_state); }

  State m_state{};
};

}  // namespace Wordloom::Scripts
