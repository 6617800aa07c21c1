/*
 * Builds the vertex and index lists of the basic shapes in memory, without touching GL. The shape
 * functions feed positions and outward normals to a Builder, which joins them into triangles and
 * turns each one to face along its normals. BuildMesh picks the full mesh of a kind, while
 * BuildHull picks a coarse closed mesh for the kinds that IsTraced names. Both throw for a kind
 * they have no case for.
 */
#include "engine/backend/desktop/meshes.h"

#include <cmath>
#include <glm/glm.hpp>
#include <numbers>
#include <stdexcept>
#include <string>

namespace engine::desktop {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Collects one mesh. A vertex must be added before a triangle names its index, because Triangle
// reads back the stored positions and normals. Take moves the mesh out and so comes last.
class Builder {
 public:
  // The normal may have any length but zero, which cannot be normalised. Equal positions are not
  // merged, so a sharp edge can carry a separate normal for each face that meets there.
  std::uint32_t Vertex(glm::vec3 p, glm::vec3 n) {
    n = glm::normalize(n);
    mesh_.vertices.push_back({p.x, p.y, p.z, n.x, n.y, n.z});
    return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
  }
  // Adds the triangle wound about its vertices' normals, so no shape has to get
  // its index order right by hand. Zero-area triangles (at poles) are dropped.
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const glm::vec3 pa = Pos(a), pb = Pos(b), pc = Pos(c);
    const glm::vec3 cr = glm::cross(pb - pa, pc - pa);
    // The cross product is twice the triangle's area in length, so this compares a squared length:
    // anything below about 1e-7 counts as no area.
    if (glm::dot(cr, cr) < 1e-14f) return;
    const glm::vec3 n = Nrm(a) + Nrm(b) + Nrm(c);
    // Swapping two corners reverses the cross product. This relies on the three normals pointing
    // roughly the same way, so that their sum still tells the outer side.
    if (glm::dot(cr, n) < 0) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  }
  // The corners must follow the outline in either direction, as the quad is split along the
  // diagonal from a to c.
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  // The cells of a grid of (rows + 1) x (columns + 1) vertices added row by row
  // from `base`.
  void Grid(std::uint32_t base, int rows, int columns) {
    const auto row = static_cast<std::uint32_t>(columns + 1);
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(rows); ++i)
      for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(columns); ++j) {
        // With 32 columns a row holds 33 vertices, so the cell at i = 1, j = 0 has corners 33, 66,
        // 67 and 34 past `base`. Nothing wraps round: a closed shape has to repeat its first
        // column at the end.
        const std::uint32_t a = base + i * row + j;
        Quad(a, a + row, a + row + 1, a + 1);
      }
  }
  // A flat fan at height y facing `up` (+1 or -1), radius r.
  void Cap(float y, float r, float up, int segments) {
    // The cap brings its own rim vertices instead of sharing those of the wall, so that its flat
    // normal leaves a hard edge.
    const glm::vec3 n(0, up, 0);
    const std::uint32_t centre = Vertex({0, y, 0}, n);
    std::uint32_t prev = 0;
    for (int j = 0; j <= segments; ++j) {
      const float phi = 2 * kPi * static_cast<float>(j) / static_cast<float>(segments);
      const std::uint32_t v = Vertex({r * std::cos(phi), y, r * std::sin(phi)}, n);
      // The first rim vertex has no neighbour yet; the last one lies where the first does and
      // closes the circle.
      if (j > 0) Triangle(centre, prev, v);
      prev = v;
    }
  }
  MeshData Take() { return std::move(mesh_); }
  MeshData& mesh() { return mesh_; }

 private:
  glm::vec3 Pos(std::uint32_t i) const {
    const auto& v = mesh_.vertices[i];
    return {v.px, v.py, v.pz};
  }
  glm::vec3 Nrm(std::uint32_t i) const {
    const auto& v = mesh_.vertices[i];
    return {v.nx, v.ny, v.nz};
  }
  MeshData mesh_;
};

// Latitude bands from theta0 to theta1 (0 = top pole), radius r.
void SphereBand(Builder& b, float r, float theta0, float theta1, int stacks, int slices) {
  // Taken before any vertex is added, so a band can also be appended to a mesh that already holds
  // others.
  const auto base = static_cast<std::uint32_t>(b.mesh().vertices.size());
  for (int i = 0; i <= stacks; ++i) {
    const float th =
        theta0 + (theta1 - theta0) * static_cast<float>(i) / static_cast<float>(stacks);
    for (int j = 0; j <= slices; ++j) {
      const float ph = 2 * kPi * static_cast<float>(j) / static_cast<float>(slices);
      // At a pole the sine is about 0 and the whole row falls onto one point. Each cell there
      // keeps one triangle, and the other is dropped for its lack of area.
      const glm::vec3 n(std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph));
      b.Vertex(n * r, n);
    }
  }
  b.Grid(base, stacks, slices);
}

MeshData Sphere() {
  Builder b;
  SphereBand(b, 0.5f, 0, kPi, 20, 32);
  return b.Take();
}

MeshData Dome() {
  Builder b;
  // Stopping at a quarter turn leaves the rim at y = 0, which the cap then closes from below.
  SphereBand(b, 0.5f, 0, kPi / 2, 10, 32);
  b.Cap(0, 0.5f, -1, 32);
  return b.Take();
}

MeshData Cylinder() {
  Builder b;
  const int slices = 32;
  for (int j = 0; j < slices; ++j) {
    const float p0 = 2 * kPi * static_cast<float>(j) / slices;
    const float p1 = 2 * kPi * static_cast<float>(j + 1) / slices;
    const glm::vec3 n0(std::cos(p0), 0, std::sin(p0)), n1(std::cos(p1), 0, std::sin(p1));
    // Neighbouring faces repeat the vertices on their common edge with the same radial normal, so
    // the wall shades as round although it is made of 32 flat faces.
    const auto a = b.Vertex(n0 * 0.5f + glm::vec3(0, -0.5f, 0), n0);
    const auto c = b.Vertex(n1 * 0.5f + glm::vec3(0, -0.5f, 0), n1);
    const auto d = b.Vertex(n1 * 0.5f + glm::vec3(0, 0.5f, 0), n1);
    const auto e = b.Vertex(n0 * 0.5f + glm::vec3(0, 0.5f, 0), n0);
    b.Quad(a, c, d, e);
  }
  b.Cap(0.5f, 0.5f, 1, slices);
  b.Cap(-0.5f, 0.5f, -1, slices);
  return b.Take();
}

// An axis-aligned box from lo to hi.
MeshData Box(glm::vec3 lo, glm::vec3 hi) {
  Builder b;
  const glm::vec3 mid = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
  const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int k = 0; k < 3; ++k)
    for (float s : {-1.0f, 1.0f}) {
      const glm::vec3 n = axes[k] * s;
      // Taking the axes in a cycle gives the two directions that span the face: for k = 0 they are
      // y and z. Each is scaled by its own half extent, so the box need not be a cube.
      const glm::vec3 u = axes[(k + 1) % 3] * half, v = axes[(k + 2) % 3] * half;
      const glm::vec3 c = mid + n * half;
      // C++ leaves the order of these four calls open. Each returns the index of its own corner,
      // so only the order in the vertex list can differ, not the face.
      b.Quad(b.Vertex(c - u - v, n), b.Vertex(c + u - v, n), b.Vertex(c + u + v, n),
             b.Vertex(c - u + v, n));
    }
  return b.Take();
}

MeshData Cube() {
  return Box(glm::vec3(-0.5f), glm::vec3(0.5f));
}

MeshData Disc() {
  Builder b;
  const glm::vec3 n(0, 0, -1);
  const int segments = 40;
  const std::uint32_t centre = b.Vertex({0, 0, 0}, n);
  std::uint32_t prev = 0;
  for (int j = 0; j <= segments; ++j) {
    const float phi = 2 * kPi * static_cast<float>(j) / segments;
    const std::uint32_t v = b.Vertex({0.5f * std::cos(phi), 0.5f * std::sin(phi), 0}, n);
    // In this order the corners run counter-clockwise about +z, against the normal, so Triangle
    // swaps two of them to face -z.
    if (j > 0) b.Triangle(centre, prev, v);
    prev = v;
  }
  MeshData m = b.Take();
  m.twoSided = true;
  return m;
}

MeshData QuadMesh() {
  Builder b;
  const glm::vec3 n(0, 0, -1);
  b.Quad(b.Vertex({-0.5f, -0.5f, 0}, n), b.Vertex({0.5f, -0.5f, 0}, n),
         b.Vertex({0.5f, 0.5f, 0}, n), b.Vertex({-0.5f, 0.5f, 0}, n));
  MeshData m = b.Take();
  m.twoSided = true;
  return m;
}

MeshData Torus() {
  Builder b;
  const float major = kTorusMajor, minor = kTorusMinor;
  const int rings = 32, sides = 16;
  for (int i = 0; i <= rings; ++i) {
    const float u = 2 * kPi * static_cast<float>(i) / rings;
    const glm::vec3 centre(major * std::cos(u), 0, major * std::sin(u));
    const glm::vec3 out(std::cos(u), 0, std::sin(u));
    for (int j = 0; j <= sides; ++j) {
      const float v = 2 * kPi * static_cast<float>(j) / sides;
      // Points from the centre of the tube to its surface: v = 0 is the side farthest from the
      // axis, a quarter turn is the top and a half turn faces the hole.
      const glm::vec3 n = out * std::cos(v) + glm::vec3(0, std::sin(v), 0);
      b.Vertex(centre + n * minor, n);
    }
  }
  b.Grid(0, rings, sides);
  return b.Take();
}

// Between two of its rings the hull's cross-section is the ring's section
// pulled toward the axis by up to cos(pi / rings). The rings' section is
// therefore drawn around a circle that holds both the tube's section and that
// section pushed out by 1 / cos(pi / rings), and circumscribes it.
MeshData TorusHull() {
  Builder b;
  const int rings = 16, sides = 8;
  const float shrink = std::cos(kPi / rings);
  // Halfway between the tube's centre at 0.35 and that centre pushed out to 0.35 / 0.9808 =
  // 0.3569, which is about 0.3534.
  const float centre = kTorusMajor * (1 + 1 / shrink) * 0.5f;
  // The pushed-out section has radius 0.1529, and half the distance between the two centres adds
  // 0.0034, so a circle of 0.1564 holds both. Dividing by cos(pi / 8) moves the eight corners out
  // to about 0.1692, so that the flat sides touch that circle instead of cutting it.
  const float radius =
      (kTorusMinor / shrink + kTorusMajor * (1 / shrink - 1) * 0.5f) / std::cos(kPi / sides);
  for (int i = 0; i <= rings; ++i) {
    const float u = 2 * kPi * static_cast<float>(i) / rings;
    const glm::vec3 out(std::cos(u), 0, std::sin(u));
    for (int j = 0; j <= sides; ++j) {
      const float v = 2 * kPi * static_cast<float>(j) / sides;
      const glm::vec3 n = out * std::cos(v) + glm::vec3(0, std::sin(v), 0);
      b.Vertex(out * centre + n * radius, n);
    }
  }
  b.Grid(0, rings, sides);
  return b.Take();
}

}  // namespace

// Must name the same kinds as the cases of BuildHull, which throws for the others.
bool IsTraced(MeshKind kind) {
  return kind == MeshKind::Sphere || kind == MeshKind::Dome || kind == MeshKind::Torus;
}

MeshData BuildHull(MeshKind kind) {
  switch (kind) {
    case MeshKind::Sphere:
      return Box(glm::vec3(-0.5f), glm::vec3(0.5f));
    case MeshKind::Dome:
      // Starts at y = 0 because the dome has nothing below its base.
      return Box({-0.5f, 0, -0.5f}, glm::vec3(0.5f));
    case MeshKind::Torus:
      return TorusHull();
    default:
      break;
  }
  throw std::invalid_argument("mesh kind " + std::to_string(static_cast<int>(kind)) +
                              " is not traced");
}

MeshData BuildMesh(MeshKind kind) {
  switch (kind) {
    case MeshKind::Sphere:
      return Sphere();
    case MeshKind::Dome:
      return Dome();
    case MeshKind::Cylinder:
      return Cylinder();
    case MeshKind::Cube:
      return Cube();
    case MeshKind::Disc:
      return Disc();
    case MeshKind::Quad:
      return QuadMesh();
    case MeshKind::Torus:
      return Torus();
  }
  // Reached only by a value that matches none of the cases above, such as a number cast to the
  // enum.
  throw std::invalid_argument("unknown mesh kind " + std::to_string(static_cast<int>(kind)));
}

}  // namespace engine::desktop
