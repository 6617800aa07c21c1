#pragma once

#include <epoxy/gl.h>

#include "imgui.h"

namespace engine::desktop {

// Renders ImGui's draw lists with OpenGL 3.3 core, as its own OpenGL backend
// does (blended, scissored, in window pixels scaled to the framebuffer), with
// one difference: the flat fills, whose every corner reads the atlas's white
// texel, are drawn by a program that does not sample the texture at all. A
// software renderer pays for every filtered texture read, and nearly all the
// controls' pixels are flat fills; multiplying by the white texel changes no
// colour, so what is drawn is the same.
class UiRenderer {
 public:
  UiRenderer();  // needs the GL context current
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Leaves blending and the scissor test off.
  void Render(const ImDrawData& data);

 private:
  struct Program {
    GLuint id = 0;
    GLint projection = -1;
  };
  Program textured_, flat_;
  GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
};

}  // namespace engine::desktop
