#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"

namespace engine {

// A collider in the object's own frame; it moves, turns and scales with it.
class Collider : public Component {
 public:
  enum class Shape { Sphere, Box };
  static Collider& AddSphere(SceneObject& o, Vec3 center, float radius, std::string layer);
  static Collider& AddBox(SceneObject& o, Vec3 center, Vec3 size, std::string layer);
  Shape shape = Shape::Sphere;
  Vec3 center{0, 0, 0};
  float radius = 0.5f;
  Vec3 size{1, 1, 1};
  std::string layer = "Default";
  bool enabled = true;
};

struct RayHit {
  Collider* collider = nullptr;
  SceneObject* object = nullptr;
  float distance = 0;
  Vec3 point{0, 0, 0};
};

// Nearest of `colliders` hit within maxDistance whose layer is one of `layers`
// (empty = every layer); disabled colliders are passed over.
std::optional<RayHit> Raycast(const std::vector<Collider*>& colliders, const Vec3& origin,
                              const Vec3& direction, float maxDistance,
                              const std::vector<std::string>& layers = {});

}  // namespace engine
