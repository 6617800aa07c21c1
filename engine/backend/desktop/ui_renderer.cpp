/*
 * Draws Dear ImGui's draw data with OpenGL and avoids redrawing it while it stays the same. Render
 * compares each frame's data with the last: changed data is drawn straight to the framebuffer,
 * while repeated data is drawn once into a transparent texture, the layer, which is then blended
 * over the scene in the tiles that the controls touch. DrawLists serves both ways, and splits each
 * command into plain coloured runs, drawn without a texture read, and textured ones. The layer,
 * its tile vertices and the remembered bytes belong together and must be renewed together.
 */
#include "engine/backend/desktop/ui_renderer.h"

#include <algorithm>
#include <cfloat>
#include <cstddef>
#include <cstdint>

#include "engine/backend/desktop/gl_util.h"
#include "engine/backend/desktop/layer_tiles.h"

namespace engine::desktop {

namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uProjection * vec4(aPos, 0.0, 1.0);
}
)";

const char* kTexturedFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  fragColor = vColor * texture(uTexture, vUv);
}
)";

// For triangles whose corners all sit on the font atlas's white pixel: the texture would multiply
// by one, so the colour alone gives the same result. It shares the vertex shader with the textured
// program, hence the unread vUv.
const char* kFlatFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = vColor;
}
)";

// Lays the layer over the scene: its colours are already weighted by their
// coverage, so blending adds them to what shows through.
const char* kOverVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
uniform vec2 uSize;
void main() {
  gl_Position = vec4(aPos / uSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Reads the texel with the fragment's own pixel coordinates, without filtering. This holds only
// while the layer has the viewport's size and the viewport starts at 0, 0.
const char* kOverFragment = R"(#version 330 core
uniform sampler2D uLayer;
out vec4 fragColor;
void main() {
  fragColor = texelFetch(uLayer, ivec2(gl_FragCoord.xy), 0);
}
)";

// The layer is laid over in squares of this many framebuffer pixels; only
// those some triangle of the controls reaches.
constexpr int kTile = 32;

// Appends the raw bytes of a value, so T must be a plain type without padding or owned memory;
// otherwise equal values could compare as different.
template <class T>
void Put(std::vector<unsigned char>& out, const T& v) {
  const auto* b = reinterpret_cast<const unsigned char*>(&v);
  out.insert(out.end(), b, b + sizeof(T));
}

void PutBytes(std::vector<unsigned char>& out, const void* data, std::size_t n) {
  const auto* b = static_cast<const unsigned char*>(data);
  out.insert(out.end(), b, b + n);
}

// Exact float comparison is right here, because ImGui copies this very coordinate into the
// vertices of solid shapes.
bool IsWhite(const ImDrawVert& v, ImVec2 white) {
  return v.uv.x == white.x && v.uv.y == white.y;
}

}  // namespace

// Needs the GL context current, as the destructor does. The layer's texture is not made here but
// by SizeLayer, once a frame size is known.
UiRenderer::UiRenderer() {
  textured_.id = BuildProgram(kVertex, kTexturedFragment, "ui textured");
  textured_.projection = glGetUniformLocation(textured_.id, "uProjection");
  flat_.id = BuildProgram(kVertex, kFlatFragment, "ui flat");
  flat_.projection = glGetUniformLocation(flat_.id, "uProjection");
  glUseProgram(textured_.id);
  glUniform1i(glGetUniformLocation(textured_.id, "uTexture"), 0);
  glUseProgram(0);

  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ebo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Bound while the vertex array is bound, so the array remembers it as its index buffer. The
  // vertex buffer is remembered only through the attribute pointers set below.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                        reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                        reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
  glEnableVertexAttribArray(2);
  // Normalised, so the four colour bytes 0 to 255 arrive in the shader as 0 to 1.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                        reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
  glBindVertexArray(0);

  overProgram_ = BuildProgram(kOverVertex, kOverFragment, "ui layer");
  overSize_ = glGetUniformLocation(overProgram_, "uSize");
  glUseProgram(overProgram_);
  glUniform1i(glGetUniformLocation(overProgram_, "uLayer"), 0);
  glUseProgram(0);
  glGenVertexArrays(1, &overVao_);
  glGenBuffers(1, &overVbo_);
  glBindVertexArray(overVao_);
  glBindBuffer(GL_ARRAY_BUFFER, overVbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

UiRenderer::~UiRenderer() {
  glDeleteFramebuffers(1, &layerFbo_);
  glDeleteTextures(1, &layerTex_);
  glDeleteBuffers(1, &overVbo_);
  glDeleteVertexArrays(1, &overVao_);
  glDeleteProgram(overProgram_);
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ebo_);
  glDeleteVertexArrays(1, &vao_);
  glDeleteProgram(textured_.id);
  glDeleteProgram(flat_.id);
}

void UiRenderer::Render(const ImDrawData& data) {
  const float fbw = data.DisplaySize.x * data.FramebufferScale.x;
  const float fbh = data.DisplaySize.y * data.FramebufferScale.y;
  // Also keeps the projection in DrawLists from dividing by a zero width or height.
  if (fbw <= 0 || fbh <= 0 || data.CmdListsCount == 0) return;
  for (int n = 0; n < data.CmdListsCount; ++n)
    for (const ImDrawCmd& cmd : data.CmdLists[n]->CmdBuffer)
      if (cmd.UserCallback && cmd.UserCallback != ImDrawCallback_ResetRenderState) {
        // What a callback draws cannot be told from the data: straight on.
        Forget();
        DrawLists(data, fbh);
        return;
      }

  const int w = static_cast<int>(fbw), h = static_cast<int>(fbh);
  // New storage has no defined contents, so a resize must be followed by Forget() before the layer
  // is used again.
  if (w != layerW_ || h != layerH_) {
    SizeLayer(w, h);
    Forget();
  }
  // When the controls come to rest, the first still frame is the last one drawn directly: frame 1
  // brings new data and is drawn straight, frame 2 repeats it and fills the layer, and from frame
  // 3 on only LayOver draws.
  if (!SameAsLast(data)) {
    // Controls that change from frame to frame (a count running, a fade) would
    // pay for the layer on every frame and gain nothing from it.
    layerHolds_ = false;
    DrawLists(data, fbh);
    return;
  }
  if (!layerHolds_) {
    glBindFramebuffer(GL_FRAMEBUFFER, layerFbo_);
    glViewport(0, 0, w, h);
    // Clearing obeys the scissor box, so a box left on would leave old pixels outside it.
    glDisable(GL_SCISSOR_TEST);
    // Starts from zero colour and zero alpha, so the layer ends up holding just the controls and
    // their coverage.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawLists(data, fbh);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    FindTiles(data, w, h);
    layerHolds_ = true;
  }
  // LayOver sets no viewport itself, and on frames that reuse the layer DrawLists has not run to
  // set one.
  glViewport(0, 0, w, h);
  LayOver();
}

// Writes all that decides the picture into next_ and compares it with the bytes of the last frame.
// Textures enter by their id, not by their pixels. Counts go in ahead of the contents, so that
// different splits into lists cannot give the same bytes.
bool UiRenderer::SameAsLast(const ImDrawData& data) {
  next_.clear();
  Put(next_, data.DisplayPos);
  Put(next_, data.DisplaySize);
  Put(next_, data.FramebufferScale);
  Put(next_, data.CmdListsCount);
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    Put(next_, list.VtxBuffer.Size);
    Put(next_, list.IdxBuffer.Size);
    Put(next_, list.CmdBuffer.Size);
    PutBytes(next_, list.VtxBuffer.Data,
             static_cast<std::size_t>(list.VtxBuffer.Size) * sizeof(ImDrawVert));
    PutBytes(next_, list.IdxBuffer.Data,
             static_cast<std::size_t>(list.IdxBuffer.Size) * sizeof(ImDrawIdx));
    // Commands go in field by field, not as whole structs, so padding bytes cannot make equal
    // commands look different.
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      Put(next_, cmd.ClipRect);
      Put(next_, cmd.TextureId);
      Put(next_, cmd.VtxOffset);
      Put(next_, cmd.IdxOffset);
      Put(next_, cmd.ElemCount);
      Put(next_, cmd.UserCallback);
    }
  }
  if (next_ == last_) return true;
  // Swapping keeps the memory of both buffers in use from frame to frame instead of allocating it
  // again.
  last_.swap(next_);
  return false;
}

void UiRenderer::SizeLayer(int w, int h) {
  if (!layerTex_) {
    glGenTextures(1, &layerTex_);
    glGenFramebuffers(1, &layerFbo_);
  }
  glBindTexture(GL_TEXTURE_2D, layerTex_);
  // The default minifying filter expects mipmaps; as only level 0 exists, the texture would be
  // incomplete and could not be read.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, layerFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, layerTex_, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  layerW_ = w;
  layerH_ = h;
}

// Marks tiles by each triangle's bounding box, cut to the command's clip rectangle. The box may
// take in more than the triangle does, which costs some blending of empty pixels but changes
// nothing on screen. It must be given the same data the layer was drawn from.
void UiRenderer::FindTiles(const ImDrawData& data, int fbw, int fbh) {
  TileCover cover(fbw, fbh, kTile);
  const ImVec2 off = data.DisplayPos, scale = data.FramebufferScale;
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      if (cmd.UserCallback) continue;
      // In a clip rectangle z and w are the right and bottom edges, not a width and height.
      const float cx0 = (cmd.ClipRect.x - off.x) * scale.x,
                  cy0 = (cmd.ClipRect.y - off.y) * scale.y;
      const float cx1 = (cmd.ClipRect.z - off.x) * scale.x,
                  cy1 = (cmd.ClipRect.w - off.y) * scale.y;
      const ImDrawIdx* idx = list.IdxBuffer.Data + cmd.IdxOffset;
      const ImDrawVert* vtx = list.VtxBuffer.Data + cmd.VtxOffset;
      for (unsigned i = 0; i + 2 < cmd.ElemCount; i += 3) {
        float x0 = FLT_MAX, y0 = FLT_MAX, x1 = -FLT_MAX, y1 = -FLT_MAX;
        for (unsigned k = 0; k < 3; ++k) {
          const ImVec2 p = vtx[idx[i + k]].pos;
          const float x = (p.x - off.x) * scale.x, y = (p.y - off.y) * scale.y;
          x0 = std::min(x0, x);
          y0 = std::min(y0, y);
          x1 = std::max(x1, x);
          y1 = std::max(y1, y);
        }
        cover.Add(std::max(x0, cx0), std::max(y0, cy0), std::min(x1, cx1), std::min(y1, cy1));
      }
    }
  }
  const std::vector<float> quads = cover.Triangles();
  overVertices_ = static_cast<GLsizei>(quads.size() / 2);
  glBindBuffer(GL_ARRAY_BUFFER, overVbo_);
  // Static, since the same vertices serve every frame until the layer is filled again.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(float)), quads.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void UiRenderer::LayOver() {
  if (overVertices_ == 0) return;
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  // The layer's colour was multiplied by its alpha when it was drawn, so it is added as it is;
  // GL_SRC_ALPHA here would weight it twice and darken soft edges.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_SCISSOR_TEST);
  glUseProgram(overProgram_);
  glUniform2f(overSize_, static_cast<float>(layerW_), static_cast<float>(layerH_));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, layerTex_);
  glBindVertexArray(overVao_);
  glDrawArrays(GL_TRIANGLES, 0, overVertices_);
  glBindVertexArray(0);
  glUseProgram(0);
  glDisable(GL_BLEND);
}

void UiRenderer::DrawLists(const ImDrawData& data, float fbh) {
  const float fbw = data.DisplaySize.x * data.FramebufferScale.x;
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  // Alpha has its own factors so that the layer gathers true coverage. A red of 1 at alpha 0.5 on
  // the empty layer stores 0.5 and 0.5; laid over a scene value of 0.8 that gives 0.5 + 0.8 * 0.5
  // = 0.9, the same as drawing it directly. With GL_SRC_ALPHA for alpha too, the layer would hold
  // only 0.25.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_SCISSOR_TEST);
  glViewport(0, 0, static_cast<GLsizei>(fbw), static_cast<GLsizei>(fbh));

  const float l = data.DisplayPos.x, r = l + data.DisplaySize.x;
  const float t = data.DisplayPos.y, b = t + data.DisplaySize.y;
  // Column by column, as OpenGL reads it, with y turned over. For a display of 800 by 600 at 0, 0
  // the top left corner goes to (-1, 1) and the bottom right to (1, -1).
  const float projection[16] = {2 / (r - l), 0, 0, 0,  0, 2 / (t - b),       0,
                                0,           0, 0, -1, 0, (r + l) / (l - r), (t + b) / (b - t),
                                0,           1};
  for (const Program* p : {&textured_, &flat_}) {
    glUseProgram(p->id);
    glUniformMatrix4fv(p->projection, 1, GL_FALSE, projection);
  }
  // The loop above leaves the flat program in use, so this must name whichever program comes last
  // in it.
  GLuint bound = flat_.id;
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);  // not part of the vertex array's state

  const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
  const ImVec2 off = data.DisplayPos, scale = data.FramebufferScale;
  constexpr GLenum kIndexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.VtxBuffer.Size) * sizeof(ImDrawVert),
                 list.VtxBuffer.Data, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.IdxBuffer.Size) * sizeof(ImDrawIdx),
                 list.IdxBuffer.Data, GL_STREAM_DRAW);
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      if (cmd.UserCallback) {
        // The "reset the render state" marker needs nothing: every draw below
        // sets what it uses.
        if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(&list, &cmd);
        continue;
      }
      const float x0 = (cmd.ClipRect.x - off.x) * scale.x, y0 = (cmd.ClipRect.y - off.y) * scale.y;
      const float x1 = (cmd.ClipRect.z - off.x) * scale.x, y1 = (cmd.ClipRect.w - off.y) * scale.y;
      // An empty clip shows nothing, and glScissor refuses a negative width or height.
      if (x1 <= x0 || y1 <= y0) continue;
      // OpenGL counts from the bottom. With a framebuffer 600 high, a clip from 100 to 150 down
      // becomes a box starting at 600 - 150 = 450, 50 high.
      glScissor(static_cast<GLint>(x0), static_cast<GLint>(fbh - y1), static_cast<GLsizei>(x1 - x0),
                static_cast<GLsizei>(y1 - y0));
      glBindTexture(GL_TEXTURE_2D,
                    static_cast<GLuint>(reinterpret_cast<std::intptr_t>(cmd.TextureId)));
      // The white pixel exists only in the font atlas; in a picture the same coordinate may hold
      // any colour, so pictures are always drawn textured.
      const bool font = cmd.TextureId == ImGui::GetIO().Fonts->TexID;
      // Runs of flat triangles and of textured ones, in their order.
      const ImDrawIdx* idx = list.IdxBuffer.Data + cmd.IdxOffset;
      const ImDrawVert* vtx = list.VtxBuffer.Data + cmd.VtxOffset;
      unsigned start = 0;
      // Neighbouring triangles of one kind go out in a single call, and the order is kept because
      // blending depends on it. Two flat triangles, a glyph's one and another flat one cover
      // indices 0 to 6, 6 to 9 and 9 to 12: three draws. Indices come in threes, which flatAt
      // relies on when it reads i + 1 and i + 2.
      while (start < cmd.ElemCount) {
        auto flatAt = [&](unsigned i) {
          return font && IsWhite(vtx[idx[i]], white) && IsWhite(vtx[idx[i + 1]], white) &&
                 IsWhite(vtx[idx[i + 2]], white);
        };
        const bool flat = flatAt(start);
        unsigned end = start + 3;
        while (end < cmd.ElemCount && flatAt(end) == flat) end += 3;
        const GLuint want = flat ? flat_.id : textured_.id;
        if (want != bound) {
          glUseProgram(want);
          bound = want;
        }
        // The base vertex is added to each index, so 16-bit indices can reach into lists of more
        // than 65536 vertices. The start is given in bytes, hence the index size.
        glDrawElementsBaseVertex(
            GL_TRIANGLES, static_cast<GLsizei>(end - start), kIndexType,
            reinterpret_cast<void*>((cmd.IdxOffset + start) * sizeof(ImDrawIdx)),
            static_cast<GLint>(cmd.VtxOffset));
        start = end;
      }
    }
  }
  // Scissor and blending are turned off again so that later drawing is neither cut to the last
  // clip rectangle nor blended.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  glUseProgram(0);
}

}  // namespace engine::desktop
