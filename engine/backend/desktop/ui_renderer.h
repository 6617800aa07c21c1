#pragma once

#include <epoxy/gl.h>

#include <vector>

#include "imgui.h"

namespace engine::desktop {

// Renders ImGui's draw lists with OpenGL 3.3 core, as its own OpenGL backend
// does (blended, scissored, in window pixels scaled to the framebuffer), with
// one difference: the flat fills, whose every corner reads the atlas's white
// texel, are drawn by a program that does not sample the texture at all. A
// software renderer pays for every filtered texture read, and nearly all the
// controls' pixels are flat fills; multiplying by the white texel changes no
// colour, so what is drawn is the same.
//
// The controls mostly look the same from one frame to the next while the
// scene behind them moves. So once what ImGui hands over is byte for byte what
// it handed over the frame before, the controls are drawn into a layer of their
// own (colours premultiplied by their coverage), and while it stays the same
// that layer is laid over the scene in one draw, limited to the squares the
// controls reach.
class UiRenderer {
 public:
  UiRenderer();  // needs the GL context current
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Leaves blending and the scissor test off and the window's framebuffer
  // bound.
  void Render(const ImDrawData& data);

  // The layer is drawn anew before it is laid over again: a texture it reads
  // changed under the same name (the font atlas built again).
  void Forget() {
    last_.clear();
    layerHolds_ = false;
  }

 private:
  struct Program {
    GLuint id = 0;
    GLint projection = -1;
  };
  // True when the draw data is byte for byte the last frame's; it becomes the
  // last frame's either way.
  bool SameAsLast(const ImDrawData& data);
  void DrawLists(const ImDrawData& data, float fbh);
  void SizeLayer(int w, int h);
  void FindTiles(const ImDrawData& data, int fbw, int fbh);
  void LayOver();

  Program textured_, flat_;
  GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;

  GLuint layerFbo_ = 0, layerTex_ = 0;
  int layerW_ = 0, layerH_ = 0;
  std::vector<unsigned char> last_, next_;
  bool layerHolds_ = false;
  GLuint overProgram_ = 0;
  GLint overSize_ = -1;
  GLuint overVao_ = 0, overVbo_ = 0;
  GLsizei overVertices_ = 0;
};

}  // namespace engine::desktop
