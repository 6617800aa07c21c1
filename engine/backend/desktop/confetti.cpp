#include "engine/backend/desktop/confetti.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::desktop {

namespace {

// A small integer hash (splitmix-like) so that every piece has its own
// repeatable numbers without a random source of the engine being drawn from.
std::uint32_t Hash(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

float Unit(std::uint32_t& state) {
  state = Hash(state + 0x9e3779b9U);
  return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
}

constexpr Color kPalette[] = {
    {0.96f, 0.26f, 0.21f, 1}, {1.00f, 0.76f, 0.03f, 1}, {0.30f, 0.69f, 0.31f, 1},
    {0.13f, 0.59f, 0.95f, 1}, {0.61f, 0.15f, 0.69f, 1}, {1.00f, 0.34f, 0.13f, 1},
    {0.00f, 0.74f, 0.83f, 1}, {0.91f, 0.12f, 0.39f, 1},
};

}  // namespace

std::vector<ConfettiPiece> ConfettiAt(double elapsed, double duration, int particles,
                                      std::uint32_t burst, const Vec3& origin, const Vec3& up,
                                      float scale) {
  std::vector<ConfettiPiece> out;
  if (!(elapsed >= 0) || !(elapsed < duration) || particles <= 0 || !(scale > 0)) return out;
  const Vec3 u = glm::length(up) > 1e-6f ? glm::normalize(up) : Vec3(0, 1, 0);
  // Two directions across the emitter's up.
  const Vec3 helper = std::abs(u.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
  const Vec3 side = glm::normalize(glm::cross(helper, u));
  const Vec3 side2 = glm::cross(u, side);
  const float t = static_cast<float>(elapsed);
  const float gravity = 9.0f * scale;
  const float drag = 1.6f;  // per second: pieces flutter down instead of falling hard
  const int n = std::min(particles, 2000);
  out.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    std::uint32_t st = Hash(burst * 7919u + static_cast<std::uint32_t>(i) * 104729u + 1u);
    const float launch = Unit(st) * 0.25f * static_cast<float>(duration);  // staggered start
    const float life = t - launch;
    if (life < 0) continue;
    const float ang = Unit(st) * 2 * std::numbers::pi_v<float>;
    const float spread = 0.25f + Unit(st) * 0.75f;
    const float speed = (6.0f + Unit(st) * 6.0f) * scale;
    const Vec3 dir =
        glm::normalize(u * 1.4f + (side * std::cos(ang) + side2 * std::sin(ang)) * spread);
    const Vec3 v0 = dir * speed;
    // Velocity decays as exp(-drag t); gravity pulls along -up (world down is
    // taken as the emitter's -up, which is how content places an emitter).
    const float decay = (1 - std::exp(-drag * life)) / drag;
    const Vec3 fallTerm = -u * gravity * (life - decay) / drag;
    ConfettiPiece p;
    p.position = origin + v0 * decay + fallTerm;
    const Vec3 spinAxis =
        glm::normalize(Vec3(Unit(st) - 0.5f, Unit(st) - 0.5f, Unit(st) - 0.5f) + Vec3(1e-3f, 0, 0));
    const float spin = (3 + Unit(st) * 9) * life;
    p.rotation = glm::angleAxis(spin, spinAxis);
    const float w = (0.10f + Unit(st) * 0.08f) * scale;
    p.size = Vec3(w, w * 0.6f, 1);
    p.color = kPalette[Hash(st) % (sizeof(kPalette) / sizeof(kPalette[0]))];
    // Fade over the last quarter of the effect.
    const float fadeStart = static_cast<float>(duration) * 0.75f;
    if (t > fadeStart)
      p.color.a = std::max(0.0f, 1 - (t - fadeStart) / (static_cast<float>(duration) - fadeStart));
    out.push_back(p);
  }
  return out;
}

}  // namespace engine::desktop
