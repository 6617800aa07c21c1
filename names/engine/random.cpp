/*
 * Seeds the generator, from a given number or from the clock, and reports a bad bound.
 */
#include "names/engine/random.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>

namespace Wordloom::Scripts {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::uint64_t ClockSeed() {
  static std::atomic<std::uint64_t> s_counter{0};
  const auto ticks = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  // Relaxed order is enough, as only the uniqueness of the serial matters.
  const std::uint64_t serial = s_counter.fetch_add(1, std::memory_order_relaxed);
  return ticks ^ (serial * 0xD1B54A32D192ED03ULL);
}

}  // namespace

Random::Random() : Random(ClockSeed()) {}

Random::Random(std::uint64_t seed) {
  // SplitMix64 moves `seed` on at each call, so the four words come from different inputs and
  // cannot all be zero, a state xoshiro never leaves.
  for (auto& word : m_state) word = SplitMix64(seed);
}

void Random::ThrowNotPositive(std::int32_t maxExclusive) {
  throw std::invalid_argument("Random::Next: maxExclusive must be positive, got " +
                              std::to_string(maxExclusive));
}

}  // namespace Wordloom::Scripts
