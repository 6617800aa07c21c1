#include "engine/backend/desktop/ui_renderer.h"

#include <cstddef>
#include <cstdint>

#include "engine/backend/desktop/gl_util.h"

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

const char* kFlatFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = vColor;
}
)";

bool IsWhite(const ImDrawVert& v, ImVec2 white) {
  return v.uv.x == white.x && v.uv.y == white.y;
}

}  // namespace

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
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                        reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                        reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                        reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
  glBindVertexArray(0);
}

UiRenderer::~UiRenderer() {
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ebo_);
  glDeleteVertexArrays(1, &vao_);
  glDeleteProgram(textured_.id);
  glDeleteProgram(flat_.id);
}

void UiRenderer::Render(const ImDrawData& data) {
  const float fbw = data.DisplaySize.x * data.FramebufferScale.x;
  const float fbh = data.DisplaySize.y * data.FramebufferScale.y;
  if (fbw <= 0 || fbh <= 0 || data.CmdListsCount == 0) return;

  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_SCISSOR_TEST);
  glViewport(0, 0, static_cast<GLsizei>(fbw), static_cast<GLsizei>(fbh));

  const float l = data.DisplayPos.x, r = l + data.DisplaySize.x;
  const float t = data.DisplayPos.y, b = t + data.DisplaySize.y;
  const float projection[16] = {2 / (r - l), 0, 0, 0,  0, 2 / (t - b),       0,
                                0,           0, 0, -1, 0, (r + l) / (l - r), (t + b) / (b - t),
                                0,           1};
  for (const Program* p : {&textured_, &flat_}) {
    glUseProgram(p->id);
    glUniformMatrix4fv(p->projection, 1, GL_FALSE, projection);
  }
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
      if (x1 <= x0 || y1 <= y0) continue;
      glScissor(static_cast<GLint>(x0), static_cast<GLint>(fbh - y1), static_cast<GLsizei>(x1 - x0),
                static_cast<GLsizei>(y1 - y0));
      glBindTexture(GL_TEXTURE_2D,
                    static_cast<GLuint>(reinterpret_cast<std::intptr_t>(cmd.TextureId)));
      const bool font = cmd.TextureId == ImGui::GetIO().Fonts->TexID;
      // Runs of flat triangles and of textured ones, in their order.
      const ImDrawIdx* idx = list.IdxBuffer.Data + cmd.IdxOffset;
      const ImDrawVert* vtx = list.VtxBuffer.Data + cmd.VtxOffset;
      unsigned start = 0;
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
        glDrawElementsBaseVertex(
            GL_TRIANGLES, static_cast<GLsizei>(end - start), kIndexType,
            reinterpret_cast<void*>((cmd.IdxOffset + start) * sizeof(ImDrawIdx)),
            static_cast<GLint>(cmd.VtxOffset));
        start = end;
      }
    }
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  glUseProgram(0);
}

}  // namespace engine::desktop
