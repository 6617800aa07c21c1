#include "engine/backend/desktop/scene_drawer.h"

#include <algorithm>
#include <cmath>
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
uniform vec4 uColor;
uniform vec3 uLightDir;
uniform vec3 uEye;
vec4 Lit(vec3 world, vec3 n, bool twoSided) {
  vec3 v = normalize(uEye - world);
  if (twoSided && dot(n, v) < 0.0) n = -n;
  float diff = max(dot(n, uLightDir), 0.0);
  vec3 h = normalize(uLightDir + v);
  float spec = pow(max(dot(n, h), 0.0), 48.0) * 0.45;
  float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0) * 0.2;
  vec3 c = uColor.rgb * (0.4 + 0.6 * diff) + vec3(spec) + uColor.rgb * rim;
  return vec4(min(c, vec3(1.0)), uColor.a);
}
)";

const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
uniform int uTwoSided;
out vec4 fragColor;
void main() {
  fragColor = Lit(vWorld, normalize(vNormal), uTwoSided != 0);
}
)";

// The hull is rasterised; each fragment follows the ray from the eye through
// its point on the hull, in the shape's own space, to the shape's surface.
const char* kTracedVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
uniform mat4 uModel;
uniform mat4 uViewProj;
out vec3 vLocal;
void main() {
  vLocal = aPos;
  gl_Position = uViewProj * (uModel * vec4(aPos, 1.0));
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

const char* kTracedFragment = R"(
in vec3 vLocal;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
uniform vec3 uEyeLocal;
out vec4 fragColor;
void main() {
  vec3 p, n;
  if (!Hit(vLocal, normalize(vLocal - uEyeLocal), p, n)) discard;
  vec4 world = uModel * vec4(p, 1.0);
#ifdef EXACT_DEPTH
  vec4 clip = uViewProj * world;
  gl_FragDepth = clamp(0.5 + 0.5 * clip.z / clip.w, 0.0, 1.0);
#endif
  fragColor = Lit(world.xyz, normalize(uNormalMat * n), false);
}
)";

// One triangle over the whole screen; the gradient runs bottom to top.
const char* kSkyVertex = R"(#version 330 core
out float vHeight;
out vec2 vUv;
void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  vHeight = p.y * 0.5 + 0.5;
  vUv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 1.0, 1.0);  // on the far plane
}
)";

const char* kSkyFragment = R"(#version 330 core
in float vHeight;
in vec2 vUv;
uniform vec4 uTop;
uniform vec4 uBottom;
out vec4 fragColor;
void main() {
  float t = smoothstep(0.0, 1.0, clamp(vHeight, 0.0, 1.0));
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
  p.eyeLocal = glGetUniformLocation(p.id, "uEyeLocal");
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
  // their surface. A ring keeps its hull's, which lies within a fiftieth of its
  // size outside the tube: written depth turns off the software renderer's
  // early depth test, and most of a ring in the game lies behind its cap.
  const std::string exact = "#define EXACT_DEPTH\n";
  programs_[1] = Link(kTracedVertex, exact + kBallHit + kTracedFragment, "traced sphere");
  programs_[2] = Link(kTracedVertex, exact + kDomeHit + kTracedFragment, "traced dome");
  programs_[3] = Link(kTracedVertex, ring + kTracedFragment, "traced torus");
  sky_ = BuildProgram(kSkyVertex, kSkyFragment, "sky");
  uSkyTop_ = glGetUniformLocation(sky_, "uTop");
  uSkyBottom_ = glGetUniformLocation(sky_, "uBottom");
  glGenVertexArrays(1, &skyVao_);

  for (MeshKind kind : kKinds) {
    GpuMesh& m = meshes_[static_cast<std::size_t>(kind)];
    if (IsTraced(kind)) {
      m = Upload(BuildHull(kind));
      m.program = kind == MeshKind::Sphere ? 1 : kind == MeshKind::Dome ? 2 : 3;
    } else {
      m = Upload(BuildMesh(kind));
    }
  }
}

SceneDrawer::~SceneDrawer() {
  for (auto& m : meshes_) {
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ebo);
    glDeleteVertexArrays(1, &m.vao);
  }
  glDeleteVertexArrays(1, &skyVao_);
  for (auto& p : programs_) glDeleteProgram(p.id);
  glDeleteProgram(sky_);
}

void SceneDrawer::DrawItem(const Item& it, const Vec3& eye, int* bound) {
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
  if (p.twoSided >= 0) glUniform1i(p.twoSided, it.mesh->twoSided ? 1 : 0);
  if (p.eyeLocal >= 0) {
    const Vec3 local(glm::inverse(it.model) * glm::vec4(eye, 1));
    glUniform3fv(p.eyeLocal, 1, glm::value_ptr(local));
  }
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

  // The sky covers every pixel that no opaque mesh does, so the colour needs
  // no clearing under it; it is drawn after the opaque meshes, at the far
  // plane, so that the pixels they cover fail the depth test before it is
  // shaded.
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
  auto drawSky = [&](bool behind) {
    if (!sky) return;
    if (behind) {
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(GL_LEQUAL);
      glDepthMask(GL_FALSE);
    } else {
      glDisable(GL_DEPTH_TEST);
    }
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glUseProgram(sky_);
    glUniform4fv(uSkyTop_, 1, glm::value_ptr(ToVec(top)));
    glUniform4fv(uSkyBottom_, 1, glm::value_ptr(ToVec(bottom)));
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
  };

  glClearColor(clear.r, clear.g, clear.b, 1);
  glDepthMask(GL_TRUE);
  glClear(sky ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!cam) {
    drawSky(false);
    return;
  }

  const float aspect = static_cast<float>(fbw) / static_cast<float>(fbh);
  const glm::mat4 proj = glm::perspective(glm::radians(std::clamp(cam->fieldOfView, 1.0f, 179.0f)),
                                          aspect, std::max(cam->nearClip, 1e-4f),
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
        const float viewHeight = 2 * dist * std::tan(glm::radians(cam->fieldOfView) * 0.5f);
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
  for (const auto& it : opaque) DrawItem(it, eye, &bound);
  if (sky) {
    drawSky(true);
    bound = -1;
  }
  if (!blended.empty()) {
    std::stable_sort(blended.begin(), blended.end(),
                     [](const Item& a, const Item& b) { return a.depth > b.depth; });
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const auto& it : blended) DrawItem(it, eye, &bound);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace engine::desktop
