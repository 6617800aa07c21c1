#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine::desktop {

// One piece of a confetti burst at some moment.
struct ConfettiPiece {
  Vec3 position;
  Quat rotation;
  Vec3 size;  // of a flat quad
  Color color;
};

// The burst of a particle effect, worked out from the time since it started
// alone (no state), so a paused or skipped frame draws the same picture.
// `origin` and `up` place the emitter; `scale` sizes the burst to the scene
// (world units per "metre" of flight). `burst` varies the pattern from one play
// to the next. Pieces whose flight is over are left out; the list is empty
// outside [0, duration).
std::vector<ConfettiPiece> ConfettiAt(double elapsed, double duration, int particles,
                                      std::uint32_t burst, const Vec3& origin, const Vec3& up,
                                      float scale);

}  // namespace engine::desktop
