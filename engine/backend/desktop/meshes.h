#pragma once

// The shapes behind engine::MeshKind, built on the CPU once.
//
// Every mesh fits the unit box around its origin, so a renderer's local scale
// is the drawn size in world units:
//   Sphere    radius 0.5.
//   Dome      half sphere of radius 0.5 standing on the x-z plane, bulging to
//             +y (0 <= y <= 0.5), closed by a flat base.
//   Cylinder  radius 0.5, height 1 along y (-0.5 <= y <= 0.5), closed.
//   Cube      side 1.
//   Disc      radius 0.5 in the x-y plane, facing -z like the quad (a disc
//             turned to look along a direction faces along it), seen from
//             both sides.
//   Quad      side 1 in the x-y plane, facing -z (toward a camera with identity
//             rotation), seen from both sides.
//   Torus     about the y axis, outer radius 0.5, tube radius 0.15.
// Triangles wind counter-clockwise about their outward normal by the usual
// (right-handed) cross product.

#include <cstdint>
#include <vector>

#include "engine/core/render.h"

namespace engine::desktop {

struct MeshVertex {
  float px, py, pz;
  float nx, ny, nz;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  bool twoSided = false;  // flat shapes: drawn without back-face culling
};

MeshData BuildMesh(MeshKind kind);

// The round shapes (Sphere, Dome, Torus) are drawn by following each pixel's
// ray into their exact surface, not from their meshes: a software renderer
// spends most of a frame setting up the small triangles of round meshes, and
// the true surface needs a dozen. What is rasterised is the shape's hull, a
// closed mesh that holds the whole shape and stays close to it, so that the
// rays start near their hit:
//   Sphere    the unit cube.
//   Dome      the box of its extent (0 <= y <= 0.5).
//   Torus     a coarse ring of 16 by 8 faces drawn around the tube.
bool IsTraced(MeshKind kind);
MeshData BuildHull(MeshKind kind);  // throws std::invalid_argument unless IsTraced

// The torus's proportions, which its tracing shares.
inline constexpr float kTorusMajor = 0.35f;  // centre of the tube
inline constexpr float kTorusMinor = 0.15f;  // radius of the tube

}  // namespace engine::desktop
