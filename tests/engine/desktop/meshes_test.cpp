#include "engine/backend/desktop/meshes.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <ostream>
#include <string>

#include "engine/core/render.h"

namespace {

using engine::MeshKind;
using engine::desktop::BuildMesh;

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
