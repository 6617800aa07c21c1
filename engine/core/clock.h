#pragma once

#include <chrono>

namespace engine {

// The "wall clock" of the match's pacing, in milliseconds. Monotonic underneath
// so that a change of the system time never makes a wait run backwards.
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual double NowMs() const = 0;
};

class SteadyWallClock : public WallClock {
 public:
  SteadyWallClock() : start_(std::chrono::steady_clock::now()) {}
  double NowMs() const override {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_)
        .count();
  }

 private:
  std::chrono::steady_clock::time_point start_;
};

// Test clock: moves only when told to.
class ManualWallClock : public WallClock {
 public:
  double NowMs() const override { return now_; }
  void Advance(double ms) { now_ += ms; }
  void Set(double ms) { now_ = ms; }

 private:
  double now_ = 100000.0;
};

}  // namespace engine
