#pragma once

// Triangles over a convex outline with no long thin slivers. A software
// renderer shades in blocks of 4x4 pixels and pays for every block a triangle
// touches, however few of its pixels the triangle covers; the fan from one
// corner that a drawing library lays over a rounded box crosses the whole box
// with slivers, so that most blocks are shaded several times over. Any cut of
// the same outline into triangles covers the same pixels once each.

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace engine::desktop {

// Cuts the convex polygon with the given corners (in order around it, either
// way) into corners.size() - 2 triangles, as triples of corner numbers wound
// the way the corners run. Each triangle cuts off the corner whose neighbours
// lie closest together, so an outline's rounded corners are cut off first in
// small pieces and what is left of the middle in a few wide ones. Fewer than
// three corners give no triangles.
std::vector<std::uint32_t> CompactTriangles(const std::vector<glm::vec2>& corners);

}  // namespace engine::desktop
