#pragma once

#include <epoxy/gl.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine::desktop {

struct MeshData;

// Draws the scene model with OpenGL 3.3 core: the sky as a vertical gradient
// of the sky material's colours ("_Color" at the top, "_Color2" at the bottom),
// every renderer that is switched on with its drawn material's "_Color", lit,
// through the main camera (the round shapes traced per pixel, see meshes.h);
// transparent colours are blended back to front; and the confetti bursts of
// particle effects.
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
  const glm::mat4& viewProjection() const { return viewProj_; }

 private:
  struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei count = 0;
    bool twoSided = false;
    int program = 0;  // index into programs_: 0 lit mesh, else the traced shape's
  };
  struct Program {
    GLuint id = 0;
    GLint model = -1, viewProj = -1, normal = -1, color = -1, light = -1, eye = -1, twoSided = -1;
  };
  struct Item {
    const GpuMesh* mesh;
    glm::mat4 model;
    Color color;
    float depth;     // of its origin along the view
    float farthest;  // of its farthest possible point along the view
  };
  // One traced shape as its draw reads it (see the traced vertex shader).
  struct Instance {
    float model[12];  // rows of the affine model matrix
    float normal[9];  // rows of the normal matrix
    float color[4];
    float eye[3];  // the eye in the shape's space
  };
  static Program Link(const char* vertex, const std::string& fragment, const std::string& name);
  static GpuMesh Upload(const MeshData& data);
  // False for a transform squashed flat to nothing. Sets *mirrored when it
  // turns the winding around.
  static bool MakeInstance(const Item& item, const Vec3& eye, Instance* out, bool* mirrored);
  void DrawItem(const Item& item, int* bound);
  void DrawTraced(const GpuMesh& mesh, bool mirrored, const Instance* first, std::size_t count,
                  int* bound);

  std::array<GpuMesh, 7> meshes_{};
  std::array<Program, 4> programs_{};
  GLuint sky_ = 0, skyVao_ = 0, instanceVbo_ = 0;
  std::array<std::vector<Instance>, 14> groups_;  // by mesh kind and handedness
  GLint uSkyTop_ = -1, uSkyBottom_ = -1;
  glm::mat4 viewProj_{1};
};

}  // namespace engine::desktop
