#include "engine/backend/desktop/layer_tiles.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using engine::desktop::TileCover;

struct Rect {
  float left, bottom, right, top;
  bool operator==(const Rect&) const = default;
};

// The rectangles back from the two triangles each is laid out as, checking
// that the triangles are the rectangle's two halves.
std::vector<Rect> Rects(const std::vector<float>& t) {
  EXPECT_EQ(t.size() % 12, 0u);
  std::vector<Rect> out;
  for (std::size_t i = 0; i + 12 <= t.size(); i += 12) {
    const Rect r{t[i], t[i + 1], t[i + 4], t[i + 5]};
    const std::array<float, 12> want{r.left, r.bottom, r.right, r.bottom, r.right, r.top,
                                     r.left, r.bottom, r.right, r.top,    r.left,  r.top};
    for (std::size_t k = 0; k < 12; ++k) EXPECT_EQ(t[i + k], want[k]) << "corner value " << k;
    out.push_back(r);
  }
  return out;
}

TEST(DesktopLayerTiles, BoxesMarkTheSquaresTheyReachCountedFromTheBottom) {
  struct Case {
    const char* what;
    std::array<float, 4> box;  // x0, y0, x1, y1 from the top left
    std::vector<Rect> want;
  };
  // A 100x70 frame in squares of 32: columns end at 32, 64, 96, 100; rows (from
  // the top) at 32, 64, 70, so GL's rows run 70..38, 38..6, 6..0.
  const Case cases[] = {
      {"one pixel in the top-left corner", {0, 0, 1, 1}, {{0, 38, 32, 70}}},
      {"a box ending on a square's edge stays out of the next one",
       {0, 0, 32, 32},
       {{0, 38, 32, 70}}},
      {"one pixel over the edge reaches the next square",
       {0, 0, 32.5f, 32.5f},
       {{0, 38, 64, 70}, {0, 6, 64, 38}}},
      {"the short last column and row", {97, 65, 99, 69}, {{96, 0, 100, 6}}},
      {"what lies outside the frame is dropped", {-50, -50, 200, 10}, {{0, 38, 100, 70}}},
      {"a box wholly outside marks nothing", {120, 10, 130, 20}, {}},
      {"a box with no area marks nothing", {10, 10, 10, 40}, {}},
      {"a box turned inside out marks nothing", {40, 40, 10, 10}, {}},
      {"a NaN corner marks nothing", {std::numeric_limits<float>::quiet_NaN(), 0, 10, 10}, {}},
  };
  for (const Case& c : cases) {
    TileCover cover(100, 70, 32);
    cover.Add(c.box[0], c.box[1], c.box[2], c.box[3]);
    EXPECT_EQ(Rects(cover.Triangles()), c.want) << c.what;
  }
}

TEST(DesktopLayerTiles, RunsInARowJoinAndGapsSplitThem) {
  TileCover cover(160, 32, 32);
  cover.Add(5, 5, 6, 6);       // square 0
  cover.Add(40, 5, 41, 6);     // square 1, next to it
  cover.Add(130, 0, 135, 32);  // square 4, after a gap
  EXPECT_EQ(Rects(cover.Triangles()), (std::vector<Rect>{{0, 0, 64, 32}, {128, 0, 160, 32}}));
}

TEST(DesktopLayerTiles, EveryPixelOfABoxLiesInSomeRectangle) {
  // Boxes at awkward places, against pixel centres, so that no rounding leaves a
  // drawn pixel out of the layer that is laid over.
  const std::array<std::array<float, 4>, 4> boxes{{{31.2f, 63.9f, 31.8f, 64.1f},
                                                   {0.5f, 0.5f, 99.5f, 69.5f},
                                                   {63.99f, 0, 64.01f, 70},
                                                   {96, 31, 100, 33}}};
  for (const auto& b : boxes) {
    TileCover cover(100, 70, 32);
    cover.Add(b[0], b[1], b[2], b[3]);
    const std::vector<Rect> rects = Rects(cover.Triangles());
    for (int y = 0; y < 70; ++y)
      for (int x = 0; x < 100; ++x) {
        const float cx = x + 0.5f, cy = y + 0.5f;
        if (!(cx >= b[0] && cx < b[2] && cy >= b[1] && cy < b[3])) continue;
        const float gy = 70 - cy;  // the same centre counted from the bottom
        bool in = false;
        for (const Rect& r : rects)
          in = in || (cx >= r.left && cx < r.right && gy >= r.bottom && gy < r.top);
        EXPECT_TRUE(in) << "pixel " << x << "," << y << " of box " << b[0] << "," << b[1];
      }
  }
}

}  // namespace
