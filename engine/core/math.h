#pragma once

// Conventions of the whole engine layer, stated once:
// - World space: +x right, +y up, +z forward (away from a camera with identity
//   rotation). A rotation with identity maps local axes onto these.
// - Rotations are unit quaternions (glm). AngleAxis takes degrees; a positive
//   angle turns by the right-hand rule about the axis in the math sense (with the
//   forward-is-+z view this looks clockwise when looking along the axis).
// - `a * b` applies b first, then a. Turning in world space multiplies on the
//   left, turning in an object's own space multiplies on the right.
// - Screen points are pixels with the origin at the bottom-left corner, y up.
// - Colours are four floats; two are equal when the squared distance of their
//   components is below 1e-10. Rotations are equal when their dot product
//   exceeds 0.999999.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <ostream>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

struct Color {
  float r = 0, g = 0, b = 0, a = 0;
  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f)
      : r(red), g(green), b(blue), a(alpha) {}
  Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  bool operator==(const Color& o) const;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
};
std::ostream& operator<<(std::ostream& os, const Color& c);

float Clamp01(float t);
float Lerp(float a, float b, float t);                // t clamped to [0, 1]
Color Lerp(const Color& a, const Color& b, float t);  // t clamped to [0, 1]
Vec3 Lerp(const Vec3& a, const Vec3& b, float t);     // t clamped to [0, 1]

Quat Identity();
Quat AngleAxis(float degrees, const Vec3& axis);
// Rotation whose forward (+z) points along `forward` and whose up is as close to
// `up` as possible.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));
// Spherical interpolation with t clamped to [0, 1], along the shorter arc.
Quat Slerp(const Quat& a, const Quat& b, float t);
bool RotationsEqual(const Quat& a, const Quat& b);

inline Vec3 Right(const Quat& q) {
  return q * Vec3(1, 0, 0);
}
inline Vec3 Up(const Quat& q) {
  return q * Vec3(0, 1, 0);
}
inline Vec3 Forward(const Quat& q) {
  return q * Vec3(0, 0, 1);
}

}  // namespace engine
