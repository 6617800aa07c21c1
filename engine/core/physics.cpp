#include "engine/core/physics.h"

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

}  // namespace engine
