#pragma once

#include <epoxy/gl.h>

#include <array>

#include "engine/core/engine.h"

namespace engine::desktop {

// Draws the scene model with OpenGL 3.3 core: the sky as a vertical gradient
// of the sky material's colours ("_Color" at the top, "_Color2" at the bottom),
// every renderer that is switched on with its drawn material's "_Color", lit,
// through the main camera; transparent colours are blended back to front; and
// the confetti bursts of particle effects.
//
// Our world is left-handed (+x right, +y up, +z forward); OpenGL's eye space
// looks down -z. The view matrix flips z after the camera transform, which
// keeps every screen position equal to Camera::WorldToScreenPoint (so what is
// drawn under the pointer is what the ray hits).
class SceneDrawer {
 public:
  SceneDrawer();  // needs the window's GL context current
  ~SceneDrawer();
  SceneDrawer(const SceneDrawer&) = delete;
  SceneDrawer& operator=(const SceneDrawer&) = delete;

  void Draw(const Engine& engine, int framebufferWidth, int framebufferHeight);

  // The combined projection and view matrix of the last Draw (tests).
  const glm::mat4& viewProjection() const { return view_proj_; }

 private:
  struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei count = 0;
    bool twoSided = false;
  };
  struct Item {
    const GpuMesh* mesh;
    glm::mat4 model;
    Color color;
    float depth;
  };
  void DrawItem(const Item& item);

  std::array<GpuMesh, 7> meshes_{};
  GLuint lit_ = 0, sky_ = 0, sky_vao_ = 0;
  GLint u_model_ = -1, u_view_proj_ = -1, u_normal_ = -1, u_color_ = -1, u_light_ = -1, u_eye_ = -1,
        u_two_sided_ = -1;
  GLint u_sky_top_ = -1, u_sky_bottom_ = -1;
  glm::mat4 view_proj_{1};
};

}  // namespace engine::desktop
