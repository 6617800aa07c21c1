#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The engine's one shared random source. The order of draws is behaviour, so
// every draw goes through here and a seed makes a run repeatable.
class Random {
 public:
  explicit Random(std::uint32_t seed = std::random_device{}()) : gen_(seed) {}
  void Seed(std::uint32_t seed) { gen_.seed(seed); }
  // Integer in [lo, hi); hi <= lo yields lo.
  int Range(int lo, int hi);
  // Real in [lo, hi], both ends included.
  float Range(float lo, float hi);
  std::uint64_t draws() const { return draws_; }

 private:
  std::mt19937 gen_;
  std::uint64_t draws_ = 0;
};

}  // namespace engine
