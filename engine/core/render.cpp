/*
 * Gives materials, renderers, cameras and particle effects their lookups and calculations. The two
 * camera mappings share TanHalfHeight and the engine's screen size and undo each other for points
 * in front of the camera, so they must change together.
 */
#include "engine/core/render.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/engine.h"

namespace engine {

Color Material::GetColor(const std::string& prop) const {
  auto it = colors_.find(prop);
  if (it == colors_.end())
    throw std::out_of_range("material \"" + name_ + "\" has no colour property \"" + prop + "\"");
  return it->second;
}

Material& Renderer::OwnMaterial() {
  // Copied once; later changes to the shared material do not reach the copy.
  if (!own_) {
    if (!shared_)
      throw std::logic_error("renderer on \"" + object().name() + "\" has no material to copy");
    own_ = std::make_unique<Material>(*shared_);
  }
  return *own_;
}

Camera::Ray Camera::ScreenPointToRay(const Vec3& screen) const {
  const auto& s = engine().screen();
  const float w = static_cast<float>(std::max(1, s.width));
  const float h = static_cast<float>(std::max(1, s.height));
  // Maps pixels to -1..1: on a screen 800 wide, x = 600 gives 0.5.
  const float ndcX = screen.x / w * 2.0f - 1.0f;
  const float ndcY = screen.y / h * 2.0f - 1.0f;
  const float tanHalf = TanHalfHeight(w / h);
  const Vec3 local(ndcX * tanHalf * (w / h), ndcY * tanHalf, 1.0f);
  const Quat rot = transform().Rotation();
  Ray ray;
  ray.direction = glm::normalize(rot * local);
  // The ray starts nearClip along its own direction, so hit distances count from there.
  ray.origin = transform().Position() + ray.direction * nearClip;
  return ray;
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  const auto& s = engine().screen();
  const float w = static_cast<float>(std::max(1, s.width));
  const float h = static_cast<float>(std::max(1, s.height));
  const Vec3 local = glm::inverse(transform().Rotation()) * (world - transform().Position());
  const float tanHalf = TanHalfHeight(w / h);
  // A point in the camera's own plane has no projection, and dividing by its depth would blow up.
  if (std::abs(local.z) < 1e-9f) return Vec3(0, 0, 0);
  const float ndcX = local.x / (local.z * tanHalf * (w / h));
  const float ndcY = local.y / (local.z * tanHalf);
  return Vec3((ndcX + 1) * 0.5f * w, (ndcY + 1) * 0.5f * h, local.z);
}

float Camera::TanHalfHeight(float aspect) const {
  const float across = std::tan(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)) * 0.5f);
  // In portrait the angle spans the width, so the height gets more: 60 degrees at aspect 0.5 gives
  // 0.577 / 0.5 = 1.155.
  return aspect > 0 && aspect < 1 ? across / aspect : across;
}

void ParticleEffect::Play() {
  ++playCount_;
  lastPlayTime_ = engine().Time();
}

bool ParticleEffect::Playing() const {
  return playCount_ > 0 && engine().Time() - lastPlayTime_ < duration;
}

}  // namespace engine
