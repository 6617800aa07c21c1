/*
 * Does the float, colour and rotation arithmetic of the engine layer. The interpolations clamp t
 * first, and the rotation builders fall back to identity when given a vector too short to
 * normalise.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool Color::operator==(const Color& o) const {
  const float dr = r - o.r, dg = g - o.g, db = b - o.b, da = a - o.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

std::ostream& operator<<(std::ostream& os, const Color& c) {
  return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

float Clamp01(float t) {
  return std::clamp(t, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}
Color Lerp(const Color& a, const Color& b, float t) {
  return a + (b - a) * Clamp01(t);
}
Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
  return a + (b - a) * Clamp01(t);
}

Quat Identity() {
  return Quat(1, 0, 0, 0);
}

Quat AngleAxis(float degrees, const Vec3& axis) {
  const float len = glm::length(axis);
  // A near-zero axis gives no direction to turn about, and dividing by its length would yield NaN
  // or huge values.
  if (len < 1e-12f) return Identity();
  return glm::angleAxis(glm::radians(degrees), axis / len);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  const float flen = glm::length(forward);
  if (flen < 1e-12f) return Identity();
  const Vec3 z = forward / flen;
  Vec3 x = glm::cross(up, z);
  if (glm::length(x) < 1e-6f) {
    // Forward is parallel to up: any perpendicular will do.
    x = glm::cross(std::abs(z.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 0, 1), z);
  }
  x = glm::normalize(x);
  // The second cross product makes y perpendicular to both, straightening an up that leans toward
  // forward. Forward (0, 0, 1) with up (0, 1, 0) gives x = (1, 0, 0) and y = (0, 1, 0), the
  // identity.
  const Vec3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
  t = Clamp01(t);
  Quat bb = glm::dot(a, b) < 0 ? -b : b;
  return glm::normalize(glm::slerp(a, bb, t));
}

bool RotationsEqual(const Quat& a, const Quat& b) {
  return glm::dot(a, b) > 0.999999f;
}

}  // namespace engine
