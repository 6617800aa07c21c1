#include "engine/backend/desktop/convex_fill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <numbers>
#include <ostream>
#include <set>
#include <string>

namespace {

using engine::desktop::CompactTriangles;
using Outline = std::vector<glm::vec2>;

float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

float TwiceArea(const Outline& p) {
  float s = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const glm::vec2 a = p[i], b = p[(i + 1) % p.size()];
    s += a.x * b.y - a.y * b.x;
  }
  return s;
}

// A box with quarter circles of `radius` at its corners, `steps` pieces each,
// as a drawing library lays out a rounded box: corners clockwise on screen.
Outline RoundedBox(float w, float h, float radius, int steps) {
  Outline p;
  const glm::vec2 centres[] = {
      {w - radius, radius}, {w - radius, h - radius}, {radius, h - radius}, {radius, radius}};
  for (int c = 0; c < 4; ++c)
    for (int s = 0; s <= steps; ++s) {
      const float a =
          std::numbers::pi_v<float> * 0.5f *
          (static_cast<float>(c) - 1 + static_cast<float>(s) / static_cast<float>(steps));
      p.push_back(centres[c] + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
  return p;
}

Outline Reversed(Outline p) {
  std::reverse(p.begin(), p.end());
  return p;
}

struct OutlineCase {
  std::string name;
  Outline corners;
};
void PrintTo(const OutlineCase& c, std::ostream* os) {
  *os << c.name;
}

class CompactFill : public ::testing::TestWithParam<OutlineCase> {};

// The triangles cut the outline without gap or overlap: n - 2 of them, each
// of its corners, wound as the outline runs, their areas adding up to its area.
TEST_P(CompactFill, CutsTheOutlineIntoTrianglesWoundLikeIt) {
  const Outline& p = GetParam().corners;
  const std::vector<std::uint32_t> t = CompactTriangles(p);
  ASSERT_EQ(t.size(), (p.size() - 2) * 3);
  const float whole = TwiceArea(p);
  float sum = 0;
  std::set<std::uint32_t> used;
  std::set<std::set<std::uint32_t>> seen;
  for (std::size_t i = 0; i < t.size(); i += 3) {
    for (std::size_t k = 0; k < 3; ++k) {
      ASSERT_LT(t[i + k], p.size());
      used.insert(t[i + k]);
    }
    EXPECT_TRUE(seen.insert({t[i], t[i + 1], t[i + 2]}).second) << "triangle " << i / 3;
    const float a = Cross(p[t[i]], p[t[i + 1]], p[t[i + 2]]);
    EXPECT_GE(a * whole, 0) << "triangle " << i / 3 << " is wound against the outline";
    sum += a;
  }
  EXPECT_EQ(used.size(), p.size());
  EXPECT_NEAR(sum, whole, std::abs(whole) * 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, CompactFill,
    ::testing::Values(OutlineCase{"Triangle", {{0, 0}, {4, 0}, {0, 3}}},
                      OutlineCase{"Square", {{0, 0}, {0, 2}, {2, 2}, {2, 0}}},
                      OutlineCase{"Button", RoundedBox(420, 75, 37.5f, 7)},
                      OutlineCase{"ButtonOtherWay", Reversed(RoundedBox(420, 75, 37.5f, 7))},
                      OutlineCase{"Panel", RoundedBox(600, 560, 28, 12)},
                      OutlineCase{"SquareCorners", RoundedBox(100, 60, 0, 1)}),
    [](const ::testing::TestParamInfo<OutlineCase>& c) { return c.param.name; });

TEST(CompactFillTest, FewerThanThreeCornersGiveNoTriangles) {
  EXPECT_TRUE(CompactTriangles({}).empty());
  EXPECT_TRUE(CompactTriangles({{0, 0}, {1, 1}}).empty());
}

// What the cut is for: a fan from one corner of a wide rounded button crosses
// it with slivers whose bounding boxes add up to several times the button;
// the compact cut stays close to the button's own area.
TEST(CompactFillTest, TrianglesOfARoundedButtonHugTheirPixels) {
  const Outline p = RoundedBox(420, 75, 37.5f, 7);
  auto boxes = [&](const std::vector<std::uint32_t>& t) {
    float sum = 0;
    for (std::size_t i = 0; i < t.size(); i += 3) {
      glm::vec2 lo = p[t[i]], hi = p[t[i]];
      for (std::size_t k = 1; k < 3; ++k) {
        lo = glm::min(lo, p[t[i + k]]);
        hi = glm::max(hi, p[t[i + k]]);
      }
      sum += (hi.x - lo.x) * (hi.y - lo.y);
    }
    return sum;
  };
  std::vector<std::uint32_t> fan;
  for (std::uint32_t i = 2; i < p.size(); ++i) fan.insert(fan.end(), {0, i - 1, i});
  const float area = std::abs(TwiceArea(p)) * 0.5f;
  EXPECT_GT(boxes(fan), 4 * area);
  EXPECT_LT(boxes(CompactTriangles(p)), 2.5f * area);
}

}  // namespace
