#include "engine/backend/desktop/scene_drawer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/backend/desktop/confetti.h"
#include "engine/backend/desktop/gl_util.h"
#include "engine/backend/desktop/meshes.h"
#include "engine/core/render.h"

namespace engine::desktop {

namespace {

const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
out vec3 vWorld;
out vec3 vNormal;
void main() {
  vec4 w = uModel * vec4(aPos, 1.0);
  vWorld = w.xyz;
  vNormal = uNormalMat * aNormal;
  gl_Position = uViewProj * w;
}
)";

// Soft diffuse light from above the camera's left shoulder, a glossy highlight
// and a faint rim, so that round bubbles read as round.
const char* kLightSource = R"(
uniform vec3 uLightDir;
uniform vec3 uEye;
vec4 Lit(vec3 world, vec3 n, bool twoSided, vec4 color) {
  vec3 v = normalize(uEye - world);
  if (twoSided && dot(n, v) < 0.0) n = -n;
  float diff = max(dot(n, uLightDir), 0.0);
  vec3 h = normalize(uLightDir + v);
  // Whole powers by multiplying: a software renderer's pow() is a logarithm
  // and an exponential, several times the work.
  float s = max(dot(n, h), 0.0);
  float s3 = s * s * s;
  float s6 = s3 * s3;
  float s12 = s6 * s6;
  float s24 = s12 * s12;
  float spec = s24 * s24 * 0.45;
  float r = 1.0 - max(dot(n, v), 0.0);
  float rim = r * r * r * 0.2;
  vec3 c = color.rgb * (0.4 + 0.6 * diff) + vec3(spec) + color.rgb * rim;
  return vec4(min(c, vec3(1.0)), color.a);
}
)";

const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
uniform vec4 uColor;
uniform int uTwoSided;
out vec4 fragColor;
void main() {
  fragColor = Lit(vWorld, normalize(vNormal), uTwoSided != 0, uColor);
}
)";

// The hull is rasterised; each fragment follows the ray from the eye through
// its point on the hull, in the shape's own space, to the shape's surface.
// Shapes of one kind are drawn together, each instance bringing its affine
// model matrix and normal matrix (by rows), colour and the eye in its space.
const char* kTracedVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec4 iModelX;
layout(location = 3) in vec4 iModelY;
layout(location = 4) in vec4 iModelZ;
layout(location = 5) in vec3 iNormalX;
layout(location = 6) in vec3 iNormalY;
layout(location = 7) in vec3 iNormalZ;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec3 iEyeLocal;
uniform mat4 uViewProj;
out vec3 vLocal;
out vec3 vWorld;
flat out vec3 vNormalX;
flat out vec3 vNormalY;
flat out vec3 vNormalZ;
flat out vec4 vColor;
flat out vec3 vEyeLocal;
void main() {
  vec4 p = vec4(aPos, 1.0);
  vLocal = aPos;
  vWorld = vec3(dot(iModelX, p), dot(iModelY, p), dot(iModelZ, p));
  vNormalX = iNormalX;
  vNormalY = iNormalY;
  vNormalZ = iNormalZ;
  vColor = iColor;
  vEyeLocal = iEyeLocal;
  gl_Position = uViewProj * vec4(vWorld, 1.0);
}
)";

// Hit(o, d, out p, out n) finds where the ray o + t d (t >= 0, |d| = 1) first
// meets the shape, or returns false.
const char* kBallHit = R"(
bool Hit(vec3 o, vec3 d, out vec3 p, out vec3 n) {
  float b = dot(o, d);
  float h = b * b - (dot(o, o) - 0.25);
  if (h < 0.0) return false;
  p = o + (-b - sqrt(h)) * d;
  n = p;
  return true;
}
)";

// The ball cut by the half-space y >= 0: the ray is inside both from the later
// entry to the earlier exit.
const char* kDomeHit = R"(
bool Hit(vec3 o, vec3 d, out vec3 p, out vec3 n) {
  float b = dot(o, d);
  float h = b * b - (dot(o, o) - 0.25);
  if (h < 0.0) return false;
  h = sqrt(h);
  float enter = -b - h, leave = -b + h;
  n = vec3(0.0, -1.0, 0.0);
  bool base = false;
  if (d.y > 0.0) {
    float t = -o.y / d.y;
    if (t > enter) { enter = t; base = true; }
  } else if (d.y < 0.0) {
    leave = min(leave, -o.y / d.y);
  } else if (o.y < 0.0) {
    return false;
  }
  if (enter > leave) return false;
  p = o + enter * d;
  if (!base) n = p;
  return true;
}
)";

// Marching by the distance to the surface never steps past it; the hull keeps
// the start close, so a few steps reach it except along grazing rays, which
// pass within a fraction of a pixel of the outline.
const char* kRingHit = R"(
float Distance(vec3 p) {
  return length(vec2(length(p.xz) - MAJOR, p.y)) - MINOR;
}
bool Hit(vec3 o, vec3 d, out vec3 p, out vec3 n) {
  float t = 0.0;
  float dist = Distance(o);
  for (int i = 0; i < 12 && dist > 2e-4; ++i) {
    float next = Distance(o + (t + dist) * d);
    if (next > dist) break;  // past its nearest approach: a miss, or a hit farther on
    t += dist;
    dist = next;
  }
  if (dist > 2e-3) return false;
  p = o + t * d;
  n = p - MAJOR * normalize(vec3(p.x, 0.0, p.z));
  return true;
}
)";

// The model map is affine, so the hit's world position lies as far along
// the world ray, in the ray's own measure, as it does in the shape's space.
const char* kTracedFragment = R"(
in vec3 vLocal;
in vec3 vWorld;
flat in vec3 vNormalX;
flat in vec3 vNormalY;
flat in vec3 vNormalZ;
flat in vec4 vColor;
flat in vec3 vEyeLocal;
uniform mat4 uViewProj;
out vec4 fragColor;
void main() {
  vec3 ray = vLocal - vEyeLocal;
  float len = length(ray);
  vec3 p, n;
  if (!Hit(vLocal, ray / len, p, n)) discard;
  vec3 world = vWorld + (vWorld - uEye) * (dot(p - vLocal, ray) / (len * len));
#ifdef EXACT_DEPTH
  vec4 clip = uViewProj * vec4(world, 1.0);
  gl_FragDepth = clamp(0.5 + 0.5 * clip.z / clip.w, 0.0, 1.0);
#endif
  vec3 normal = vec3(dot(vNormalX, n), dot(vNormalY, n), dot(vNormalZ, n));
  fragColor = Lit(world, normalize(normal), false, vColor);
}
)";

// One triangle over the whole screen; the gradient runs bottom to top.
const char* kSkyVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  vUv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

const char* kSkyFragment = R"(#version 330 core
in vec2 vUv;
uniform vec4 uTop;
uniform vec4 uBottom;
out vec4 fragColor;
void main() {
  float t = smoothstep(0.0, 1.0, vUv.y);
  vec3 c = mix(uBottom.rgb, uTop.rgb, t);
  vec2 d = vUv - vec2(0.5);
  c *= 1.0 - 0.25 * dot(d, d);  // a light vignette
  fragColor = vec4(c, 1.0);
}
)";

constexpr MeshKind kKinds[] = {MeshKind::Sphere, MeshKind::Dome, MeshKind::Cylinder, MeshKind::Cube,
                               MeshKind::Disc,   MeshKind::Quad, MeshKind::Torus};

glm::vec4 ToVec(const Color& c) {
  return {c.r, c.g, c.b, c.a};
}

}  // namespace

SceneDrawer::Program SceneDrawer::Link(const char* vertex, const std::string& fragment,
                                       const std::string& name) {
  const std::string source = std::string("#version 330 core\n") + kLightSource + fragment;
  Program p;
  p.id = BuildProgram(vertex, source.c_str(), name);
  p.model = glGetUniformLocation(p.id, "uModel");
  p.viewProj = glGetUniformLocation(p.id, "uViewProj");
  p.normal = glGetUniformLocation(p.id, "uNormalMat");
  p.color = glGetUniformLocation(p.id, "uColor");
  p.light = glGetUniformLocation(p.id, "uLightDir");
  p.eye = glGetUniformLocation(p.id, "uEye");
  p.twoSided = glGetUniformLocation(p.id, "uTwoSided");
  return p;
}

SceneDrawer::GpuMesh SceneDrawer::Upload(const MeshData& data) {
  GpuMesh m;
  glGenVertexArrays(1, &m.vao);
  glGenBuffers(1, &m.vbo);
  glGenBuffers(1, &m.ebo);
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(3 * sizeof(float)));
  glBindVertexArray(0);
  m.count = static_cast<GLsizei>(data.indices.size());
  m.twoSided = data.twoSided;
  return m;
}

SceneDrawer::SceneDrawer() {
  const std::string ring = "#define MAJOR " + std::to_string(kTorusMajor) + "\n#define MINOR " +
                           std::to_string(kTorusMinor) + "\n" + kRingHit;
  programs_[0] = Link(kLitVertex, kLitFragment, "lit");
  // A box hull lies far in front of a ball or dome: they write the depth of
  // their surface. A ring keeps its hull's, which lies less than three
  // hundredths of its size outside the tube (where a cap meets its ring the
  // edge moves by a pixel at most): written depth turns off the software
  // renderer's early depth test, and most of a ring in the game lies behind
  // its cap.
  const std::string exact = "#define EXACT_DEPTH\n";
  programs_[1] = Link(kTracedVertex, exact + kBallHit + kTracedFragment, "traced sphere");
  programs_[2] = Link(kTracedVertex, exact + kDomeHit + kTracedFragment, "traced dome");
  programs_[3] = Link(kTracedVertex, ring + kTracedFragment, "traced torus");
  sky_ = BuildProgram(kSkyVertex, kSkyFragment, "sky");
  uSkyTop_ = glGetUniformLocation(sky_, "uTop");
  uSkyBottom_ = glGetUniformLocation(sky_, "uBottom");
  glGenVertexArrays(1, &skyVao_);

  glGenBuffers(1, &instanceVbo_);
  for (MeshKind kind : kKinds) {
    GpuMesh& m = meshes_[static_cast<std::size_t>(kind)];
    if (!IsTraced(kind)) {
      m = Upload(BuildMesh(kind));
      continue;
    }
    m = Upload(BuildHull(kind));
    m.program = kind == MeshKind::Sphere ? 1 : kind == MeshKind::Dome ? 2 : 3;
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    auto attribute = [](GLuint location, GLint size, std::size_t offset) {
      glEnableVertexAttribArray(location);
      glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Instance),
                            reinterpret_cast<void*>(offset));
      glVertexAttribDivisor(location, 1);
    };
    for (GLuint row = 0; row < 3; ++row) {
      attribute(2 + row, 4, offsetof(Instance, model) + row * 4 * sizeof(float));
      attribute(5 + row, 3, offsetof(Instance, normal) + row * 3 * sizeof(float));
    }
    attribute(8, 4, offsetof(Instance, color));
    attribute(9, 3, offsetof(Instance, eye));
    glBindVertexArray(0);
  }
}

SceneDrawer::~SceneDrawer() {
  for (auto& m : meshes_) {
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ebo);
    glDeleteVertexArrays(1, &m.vao);
  }
  glDeleteVertexArrays(1, &skyVao_);
  glDeleteBuffers(1, &instanceVbo_);
  for (auto& p : programs_) glDeleteProgram(p.id);
  glDeleteProgram(sky_);
}

bool SceneDrawer::MakeInstance(const Item& it, const Vec3& eye, Instance* out, bool* mirrored) {
  const glm::mat3 m3(it.model);
  const float det = glm::determinant(m3);
  if (std::abs(det) < 1e-12f) return false;
  *mirrored = det < 0;
  const glm::mat3 normal = glm::transpose(glm::inverse(m3));
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 4; ++c) out->model[r * 4 + c] = it.model[c][r];
    for (int c = 0; c < 3; ++c) out->normal[r * 3 + c] = normal[c][r];
  }
  const glm::vec4 color = ToVec(it.color);
  for (int k = 0; k < 4; ++k) out->color[k] = color[k];
  const Vec3 local(glm::inverse(it.model) * glm::vec4(eye, 1));
  for (int k = 0; k < 3; ++k) out->eye[k] = local[k];
  return true;
}

void SceneDrawer::DrawTraced(const GpuMesh& mesh, bool mirrored, const Instance* first,
                             std::size_t count, int* bound) {
  if (count == 0) return;
  if (*bound != mesh.program) {
    glUseProgram(programs_[static_cast<std::size_t>(mesh.program)].id);
    *bound = mesh.program;
  }
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(Instance)), first,
               GL_STREAM_DRAW);
  glEnable(GL_CULL_FACE);
  glFrontFace(mirrored ? GL_CCW : GL_CW);  // as in DrawItem
  glBindVertexArray(mesh.vao);
  glDrawElementsInstanced(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(count));
}

void SceneDrawer::DrawItem(const Item& it, int* bound) {
  const glm::mat3 m3(it.model);
  const float det = glm::determinant(m3);
  if (std::abs(det) < 1e-12f) return;  // squashed flat to nothing
  const Program& p = programs_[static_cast<std::size_t>(it.mesh->program)];
  if (*bound != it.mesh->program) {
    glUseProgram(p.id);
    *bound = it.mesh->program;
  }
  const glm::mat3 normal = glm::transpose(glm::inverse(m3));
  glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(it.model));
  glUniformMatrix3fv(p.normal, 1, GL_FALSE, glm::value_ptr(normal));
  glUniform4fv(p.color, 1, glm::value_ptr(ToVec(it.color)));
  glUniform1i(p.twoSided, it.mesh->twoSided ? 1 : 0);
  if (it.mesh->twoSided) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
    // Our meshes wind counter-clockwise about their outward normals in a
    // right-handed reading; in our left-handed world that shows clockwise on
    // screen. A mirroring scale turns it around again.
    glFrontFace(det > 0 ? GL_CW : GL_CCW);
  }
  glBindVertexArray(it.mesh->vao);
  glDrawElements(GL_TRIANGLES, it.mesh->count, GL_UNSIGNED_INT, nullptr);
}

void SceneDrawer::Draw(const Engine& engine, int fbw, int fbh) {
  fbw = std::max(fbw, 1);
  fbh = std::max(fbh, 1);
  glViewport(0, 0, fbw, fbh);
  Camera* cam = engine.MainCamera();
  const Color clear = cam ? cam->clearColor : Color{0.1f, 0.1f, 0.15f, 1};

  // The sky covers every pixel, so the colour needs no clearing under it.
  bool sky = false;
  Color top, bottom;
  if (engine.skyMaterial) {
    const Material& m = *engine.skyMaterial;
    const bool hasTop = m.HasColor("_Color"), hasBottom = m.HasColor("_Color2");
    sky = hasTop || hasBottom;
    if (sky) {
      top = hasTop ? m.GetColor("_Color") : m.GetColor("_Color2");
      bottom = hasBottom ? m.GetColor("_Color2") : top;
    }
  }
  auto drawSky = [&] {
    if (!sky) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glUseProgram(sky_);
    glUniform4fv(uSkyTop_, 1, glm::value_ptr(ToVec(top)));
    glUniform4fv(uSkyBottom_, 1, glm::value_ptr(ToVec(bottom)));
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  };

  glClearColor(clear.r, clear.g, clear.b, 1);
  glDepthMask(GL_TRUE);
  glClear(sky ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  drawSky();
  // A software renderer fills what it was given only when told to go: handed
  // over now, the sky is filled by its threads while the shapes are set up
  // here, and the shapes while the screen's controls are laid out after.
  glFlush();
  if (!cam) return;

  const float aspect = static_cast<float>(fbw) / static_cast<float>(fbh);
  const glm::mat4 proj = glm::perspective(2 * std::atan(cam->TanHalfHeight(aspect)), aspect,
                                          std::max(cam->nearClip, 1e-4f),
                                          std::max(cam->farClip, cam->nearClip + 1e-3f));
  const Quat camRot = cam->transform().Rotation();
  const Vec3 eye = cam->transform().Position();
  const glm::mat4 view = glm::scale(glm::mat4(1), Vec3(1, 1, -1)) *
                         glm::mat4_cast(glm::conjugate(camRot)) *
                         glm::translate(glm::mat4(1), -eye);
  viewProj_ = proj * view;
  const Vec3 camForward = Forward(camRot);
  const Vec3 light = glm::normalize(camRot * Vec3(-0.35f, 0.65f, -0.7f));

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  for (const Program& p : programs_) {
    glUseProgram(p.id);
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj_));
    glUniform3fv(p.light, 1, glm::value_ptr(light));
    glUniform3fv(p.eye, 1, glm::value_ptr(eye));
  }
  int bound = static_cast<int>(programs_.size()) - 1;

  std::vector<Item> opaque, blended;
  auto add = [&](const GpuMesh& mesh, const glm::mat4& model, const Color& c) {
    if (c.a <= 0.002f) return;
    const Vec3 pos(model[3]);
    // Every mesh lies within the unit cube about its origin.
    const float reach =
        0.8661f * std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])),
                            glm::length(Vec3(model[2]))});
    const float depth = glm::dot(pos - eye, camForward);
    Item it{&mesh, model, c, depth, depth + reach};
    (c.a < 0.998f ? blended : opaque).push_back(it);
  };

  for (SceneObject* obj : engine.Objects()) {
    if (!obj->ActiveInHierarchy()) continue;
    for (const auto& comp : obj->Components()) {
      if (auto* r = dynamic_cast<Renderer*>(comp.get())) {
        if (!r->enabled || (!r->HasOwnMaterial() && !r->SharedMaterial())) continue;
        const Material& mat = r->DrawnMaterial();
        const Color c = mat.HasColor(Material::kMainColor) ? mat.GetColor(Material::kMainColor)
                                                           : Color::White();
        add(meshes_[static_cast<std::size_t>(r->mesh)], obj->transform().LocalToWorld(), c);
      } else if (auto* fx = dynamic_cast<ParticleEffect*>(comp.get())) {
        if (fx->playCount() <= 0) continue;
        const double elapsed = engine.Time() - fx->lastPlayTime();
        const Vec3 origin = obj->transform().Position();
        // Size the burst to what the camera sees around the emitter.
        const float dist = std::max(glm::length(origin - eye), 0.5f);
        const float viewHeight = 2 * dist * cam->TanHalfHeight(aspect);
        const auto pieces = ConfettiAt(elapsed, fx->duration, fx->particles,
                                       static_cast<std::uint32_t>(fx->playCount()), origin,
                                       obj->transform().Up(), viewHeight * 0.09f);
        const GpuMesh& quad = meshes_[static_cast<std::size_t>(MeshKind::Quad)];
        for (const auto& p : pieces) {
          const glm::mat4 model = glm::translate(glm::mat4(1), p.position) *
                                  glm::mat4_cast(p.rotation) * glm::scale(glm::mat4(1), p.size);
          add(quad, model, p.color);
        }
      }
    }
  }

  // Near to far by each mesh's farthest reach: what lies behind a drawn surface
  // then fails the depth test before it is shaded, and a wide backdrop (the
  // board) comes after what stands on it.
  std::stable_sort(opaque.begin(), opaque.end(),
                   [](const Item& a, const Item& b) { return a.farthest < b.farthest; });
  glDisable(GL_BLEND);
  // The traced shapes come first, each kind in one draw (a software renderer
  // spends more on starting a draw than on a traced shape's dozen triangles),
  // kinds in the order of their nearest, near to far within a kind.
  for (auto& g : groups_) g.clear();
  std::vector<std::size_t> order;
  for (const Item& it : opaque) {
    if (it.mesh->program == 0) continue;
    Instance inst;
    bool mirrored = false;
    if (!MakeInstance(it, eye, &inst, &mirrored)) continue;
    const auto kind = static_cast<std::size_t>(it.mesh - meshes_.data());
    const std::size_t g = kind * 2 + (mirrored ? 1 : 0);
    if (groups_[g].empty()) order.push_back(g);
    groups_[g].push_back(inst);
  }
  for (const std::size_t g : order)
    DrawTraced(meshes_[g / 2], g % 2 == 1, groups_[g].data(), groups_[g].size(), &bound);
  for (const auto& it : opaque)
    if (it.mesh->program == 0) DrawItem(it, &bound);
  if (!blended.empty()) {
    std::stable_sort(blended.begin(), blended.end(),
                     [](const Item& a, const Item& b) { return a.depth > b.depth; });
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const auto& it : blended) {
      if (it.mesh->program == 0) {
        DrawItem(it, &bound);
        continue;
      }
      Instance inst;
      bool mirrored = false;
      if (MakeInstance(it, eye, &inst, &mirrored)) DrawTraced(*it.mesh, mirrored, &inst, 1, &bound);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glFlush();
}

}  // namespace engine::desktop
