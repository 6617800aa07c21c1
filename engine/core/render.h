#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"

namespace engine {

// A material: named colour properties. Renderers share one material unless a
// renderer asks for a copy of its own.
class Material {
 public:
  explicit Material(std::string name = "material") : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  bool HasColor(const std::string& prop) const { return colors_.count(prop) > 0; }
  // A property the material does not have is faulty content: std::out_of_range
  // naming the material and the property.
  Color GetColor(const std::string& prop) const;
  void SetColor(const std::string& prop, const Color& c) { colors_[prop] = c; }
  // The main colour property that most content uses.
  static constexpr const char* kMainColor = "_Color";
  const std::map<std::string, Color>& colors() const { return colors_; }

 private:
  std::string name_;
  std::map<std::string, Color> colors_;
};

// Every mesh fills the unit box centred on its object (so scale is size): the
// dome bulges along +y, the cylinder and the torus lie about the y axis, the
// disc and the quad face -z (toward a camera looking along +z).
enum class MeshKind { Sphere, Dome, Cylinder, Cube, Disc, Quad, Torus };

class Renderer : public Component {
 public:
  Renderer(MeshKind kind, std::shared_ptr<Material> shared)
      : mesh(kind), shared_(std::move(shared)) {}
  MeshKind mesh;
  bool enabled = true;
  std::shared_ptr<Material> SharedMaterial() const { return shared_; }
  void SetSharedMaterial(std::shared_ptr<Material> m) {
    shared_ = std::move(m);
    own_.reset();
  }
  // The renderer's own copy, made from the shared material on first use.
  Material& OwnMaterial();
  bool HasOwnMaterial() const { return own_ != nullptr; }
  // What the renderer draws with: its own copy if it has one, else the shared one.
  const Material& DrawnMaterial() const { return own_ ? *own_ : *shared_; }

 private:
  std::shared_ptr<Material> shared_;
  std::unique_ptr<Material> own_;
};

// A camera; the first active one with `main` set is the main camera.
class Camera : public Component {
 public:
  // Degrees across the screen's narrower side: vertical in a landscape or
  // square screen, horizontal in a portrait one, so that what a square screen
  // shows whole stays whole in any shape.
  float fieldOfView = 60.0f;
  float nearClip = 0.1f;
  float farClip = 200.0f;
  bool main = true;
  Color clearColor{0.1f, 0.1f, 0.15f, 1};

  struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
  };
  // Ray from the camera through a screen point (pixels, origin bottom-left).
  Ray ScreenPointToRay(const Vec3& screen) const;
  // Screen point (pixels, origin bottom-left) of a world point; z is the depth
  // along the camera's forward axis.
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  // Tangent of half the vertical angle of view on a screen of `aspect`
  // (width / height).
  float TanHalfHeight(float aspect) const;
};

// A particle effect started on demand (confetti). The desktop backend draws the
// burst from `playCount` and the time since `lastPlayTime`.
class ParticleEffect : public Component {
 public:
  float duration = 3.0f;
  int particles = 150;
  void Play();
  int playCount() const { return playCount_; }
  double lastPlayTime() const { return lastPlayTime_; }
  bool Playing() const;

 private:
  int playCount_ = 0;
  double lastPlayTime_ = -1e9;
};

}  // namespace engine
