/*
 * Attaches sphere and box colliders to scene objects and finds the nearest one a ray meets.
 * Raycast carries the ray into a collider's local frame, solves a quadratic for a sphere or
 * intersects three slabs for a box, and keeps the smallest distance within the limit.
 */
#include "engine/core/physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Collider& Collider::AddSphere(SceneObject& o, Vec3 center, float radius, std::string layer) {
  auto& c = o.AddComponent<Collider>();
  c.shape = Shape::Sphere;
  c.center = center;
  c.radius = radius;
  c.layer = std::move(layer);
  return c;
}

Collider& Collider::AddBox(SceneObject& o, Vec3 center, Vec3 size, std::string layer) {
  auto& c = o.AddComponent<Collider>();
  c.shape = Shape::Box;
  c.center = center;
  c.size = size;
  c.layer = std::move(layer);
  return c;
}

std::optional<RayHit> Raycast(const std::vector<Collider*>& colliders, const Vec3& origin,
                              const Vec3& direction, float maxDistance,
                              const std::vector<std::string>& layers) {
  const float len = glm::length(direction);
  if (len < 1e-12f) return std::nullopt;
  const Vec3 dir = direction / len;
  std::optional<RayHit> best;
  for (auto* col : colliders) {
    if (!col->enabled) continue;
    if (!layers.empty() && std::find(layers.begin(), layers.end(), col->layer) == layers.end())
      continue;
    // Work in the collider's own frame; the ray parameter stays the world distance
    // because the direction is mapped without renormalising.
    const glm::mat4 inv = glm::inverse(col->transform().LocalToWorld());
    const Vec3 o = Vec3(inv * glm::vec4(origin, 1));
    const Vec3 d = Vec3(inv * glm::vec4(dir, 0));
    float t = -1;
    if (col->shape == Collider::Shape::Sphere) {
      const Vec3 oc = o - col->center;
      const float a = glm::dot(d, d);
      const float b = 2 * glm::dot(oc, d);
      const float c = glm::dot(oc, oc) - col->radius * col->radius;
      // A ray from z = -5 along +z at a sphere of radius 1 around the origin has a = 1, b = -10, c
      // = 24, so disc = 4 and the roots are 4 and 6.
      const float disc = b * b - 4 * a * c;
      if (disc < 0 || a <= 0) continue;
      const float sq = std::sqrt(disc);
      float t0 = (-b - sq) / (2 * a), t1 = (-b + sq) / (2 * a);
      // From inside the sphere the near root is negative, so the hit is where the ray leaves. If
      // both are negative the range check below drops it.
      t = t0 >= 0 ? t0 : t1;
    } else {
      const Vec3 lo = col->center - col->size * 0.5f, hi = col->center + col->size * 0.5f;
      float tmin = -std::numeric_limits<float>::infinity();
      float tmax = std::numeric_limits<float>::infinity();
      bool miss = false;
      for (int k = 0; k < 3 && !miss; ++k) {
        // A ray parallel to this pair of faces misses if it starts outside them; otherwise the
        // axis sets no bound.
        if (std::abs(d[k]) < 1e-12f) {
          if (o[k] < lo[k] || o[k] > hi[k]) miss = true;
          continue;
        }
        float ta = (lo[k] - o[k]) / d[k], tb = (hi[k] - o[k]) / d[k];
        if (ta > tb) std::swap(ta, tb);
        // The ray is inside the box where all three intervals overlap: [2, 5] and [6, 8] give tmin
        // 6 above tmax 5, a miss.
        tmin = std::max(tmin, ta);
        tmax = std::min(tmax, tb);
        if (tmin > tmax) miss = true;
      }
      if (miss || tmax < 0) continue;
      t = tmin >= 0 ? tmin : tmax;
    }
    if (t < 0 || t > maxDistance) continue;
    if (!best || t < best->distance) best = RayHit{col, &col->object(), t, origin + dir * t};
  }
  return best;
}

}  // namespace engine
