#include "engine/backend/desktop/meshes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/core/render.h"

namespace {

using engine::MeshKind;
using engine::desktop::BuildHull;
using engine::desktop::BuildMesh;
using engine::desktop::IsTraced;
using engine::desktop::MeshData;

struct MeshCase {
  MeshKind kind;
  glm::vec3 lo, hi;  // the box the shape fills
  bool twoSided;
};

std::string KindName(MeshKind k) {
  const char* names[] = {"Sphere", "Dome", "Cylinder", "Cube", "Disc", "Quad", "Torus"};
  return names[static_cast<int>(k)];
}
// Test names (and ctest's, which show the value) read the shape's name.
void PrintTo(const MeshCase& c, std::ostream* os) {
  *os << KindName(c.kind);
}

class Meshes : public ::testing::TestWithParam<MeshCase> {};

glm::vec3 At(const MeshData& m, std::uint32_t i) {
  const auto& v = m.vertices[i];
  return {v.px, v.py, v.pz};
}

void ExpectOutwardWinding(const MeshData& m) {
  for (std::size_t i = 0; i < m.indices.size(); i += 3) {
    const auto& a = m.vertices[m.indices[i]];
    const auto& b = m.vertices[m.indices[i + 1]];
    const auto& d = m.vertices[m.indices[i + 2]];
    const glm::vec3 pa(a.px, a.py, a.pz), pb(b.px, b.py, b.pz), pd(d.px, d.py, d.pz);
    const glm::vec3 n =
        glm::vec3(a.nx, a.ny, a.nz) + glm::vec3(b.nx, b.ny, b.nz) + glm::vec3(d.nx, d.ny, d.nz);
    ASSERT_GT(glm::dot(glm::cross(pb - pa, pd - pa), n), 0.0f) << "triangle " << i / 3;
  }
}

// Signed distance to the exact round shapes (negative inside).
float ExactDistance(MeshKind kind, glm::vec3 p) {
  switch (kind) {
    case MeshKind::Sphere:
      return glm::length(p) - 0.5f;
    case MeshKind::Dome:
      return std::max(glm::length(p) - 0.5f, -p.y);
    case MeshKind::Torus:
      return glm::length(glm::vec2(glm::length(glm::vec2(p.x, p.z)) - 0.35f, p.y)) - 0.15f;
    default:
      return 0;
  }
}

// The size rule (a mesh fills its unit box, so scale is size) is what content
// relies on; faces wound the wrong way vanish under back-face culling.
TEST_P(Meshes, FillTheirUnitBoxAndFaceOutward) {
  const auto& c = GetParam();
  const auto m = BuildMesh(c.kind);
  ASSERT_FALSE(m.indices.empty());
  ASSERT_EQ(m.indices.size() % 3, 0u);
  EXPECT_EQ(m.twoSided, c.twoSided);
  glm::vec3 lo(1e9f), hi(-1e9f);
  for (const auto& v : m.vertices) {
    lo = glm::min(lo, glm::vec3(v.px, v.py, v.pz));
    hi = glm::max(hi, glm::vec3(v.px, v.py, v.pz));
    EXPECT_NEAR(glm::length(glm::vec3(v.nx, v.ny, v.nz)), 1.0f, 1e-4f);
  }
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(lo[k], c.lo[k], 1e-3f) << "axis " << k;
    EXPECT_NEAR(hi[k], c.hi[k], 1e-3f) << "axis " << k;
  }
  ExpectOutwardWinding(m);
}

// A traced shape is only drawn where its hull is: the hull must hold all of it
// (no hull triangle cuts into the shape, and the hull spans the shape's box).
TEST_P(Meshes, HullsOfTracedShapesHoldTheWholeShape) {
  const auto& c = GetParam();
  if (!IsTraced(c.kind)) {
    EXPECT_THROW(BuildHull(c.kind), std::invalid_argument);
    return;
  }
  const auto m = BuildHull(c.kind);
  ASSERT_FALSE(m.indices.empty());
  ASSERT_EQ(m.indices.size() % 3, 0u);
  EXPECT_FALSE(m.twoSided);
  ExpectOutwardWinding(m);
  glm::vec3 lo(1e9f), hi(-1e9f);
  float loosest = 0;
  for (std::uint32_t i = 0; i < m.vertices.size(); ++i) {
    lo = glm::min(lo, At(m, i));
    hi = glm::max(hi, At(m, i));
    loosest = std::max(loosest, ExactDistance(c.kind, At(m, i)));
  }
  for (int k = 0; k < 3; ++k) {
    EXPECT_LE(lo[k], c.lo[k] + 1e-6f) << "axis " << k;
    EXPECT_GE(hi[k], c.hi[k] - 1e-6f) << "axis " << k;
  }
  const int steps = 12;
  for (std::size_t t = 0; t < m.indices.size(); t += 3) {
    const glm::vec3 a = At(m, m.indices[t]), b = At(m, m.indices[t + 1]),
                    d = At(m, m.indices[t + 2]);
    for (int i = 0; i <= steps; ++i)
      for (int j = 0; i + j <= steps; ++j) {
        const float u = static_cast<float>(i) / steps, v = static_cast<float>(j) / steps;
        const glm::vec3 p = a + (b - a) * u + (d - a) * v;
        ASSERT_GE(ExactDistance(c.kind, p), -1e-5f)
            << "triangle " << t / 3 << " cuts in at u " << u << " v " << v;
      }
  }
  // The rays start on the hull: a ring's hull hugs its tube.
  if (c.kind == MeshKind::Torus) {
    EXPECT_LT(loosest, 0.03f);
    EXPECT_LT(m.indices.size() / 3, 300u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Meshes,
    ::testing::Values(
        MeshCase{MeshKind::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, false},
        MeshCase{MeshKind::Dome, {-0.5f, 0, -0.5f}, {0.5f, 0.5f, 0.5f}, false},
        MeshCase{MeshKind::Cylinder, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, false},
        MeshCase{MeshKind::Cube, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, false},
        MeshCase{MeshKind::Disc, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, true},
        MeshCase{MeshKind::Quad, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, true},
        MeshCase{MeshKind::Torus, {-0.5f, -0.15f, -0.5f}, {0.5f, 0.15f, 0.5f}, false}),
    [](const auto& testCase) { return KindName(testCase.param.kind); });

}  // namespace
