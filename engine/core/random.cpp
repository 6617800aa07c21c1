#include "engine/core/random.h"

namespace engine {

int Random::Range(int lo, int hi) {
  ++draws_;
  if (hi <= lo) {
    gen_();  // keep the sequence of draws independent of the range
    return lo;
  }
  std::uniform_int_distribution<std::int64_t> d(lo, static_cast<std::int64_t>(hi) - 1);
  return static_cast<int>(d(gen_));
}

float Random::Range(float lo, float hi) {
  ++draws_;
  // 24 random bits over 2^24 - 1 steps: both ends are reachable.
  const std::uint32_t bits = gen_() >> 8;
  const float u = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
  return lo + (hi - lo) * u;
}

}  // namespace engine
