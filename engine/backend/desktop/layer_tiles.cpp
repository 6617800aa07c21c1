/*
 * Records which square tiles of a frame some drawing touches and turns them into triangles for GL.
 * Add clips a pixel box, counted from the top left, and sets one byte for each tile it reaches;
 * Triangles scans those bytes row by row, joins neighbours and flips y. Marks only add up, so the
 * order of the boxes does not matter.
 */
#include "engine/backend/desktop/layer_tiles.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine::desktop {

// Rounds up, so a cut-off tile still counts: 100 pixels in tiles of 32 give (100 + 31) / 32 = 4
// columns, the last 4 pixels wide. The members must stay declared in this order, since each count
// is worked out from members set before it.
TileCover::TileCover(int width, int height, int tile)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      tile_(std::max(1, tile)),
      cols_((width_ + tile_ - 1) / tile_),
      rows_((height_ + tile_ - 1) / tile_),
      marked_(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_), 0) {}

void TileCover::Add(float x0, float y0, float x1, float y1) {
  x0 = std::max(x0, 0.0f);
  y0 = std::max(y0, 0.0f);
  x1 = std::min(x1, static_cast<float>(width_));
  y1 = std::min(y1, static_cast<float>(height_));
  // Also false for a NaN corner.
  if (!(x1 > x0 && y1 > y0)) return;
  // The pixels a box reaches run from the one holding its near edge to the one
  // just before its far edge.
  const int c0 = static_cast<int>(x0) / tile_;
  // With tiles of 32, a box ending at 64 gives 63 / 32 = 1 and leaves column 2 alone, while one
  // ending at 64.5 gives 64 / 32 = 2.
  const int c1 = std::min(cols_ - 1, (static_cast<int>(std::ceil(x1)) - 1) / tile_);
  const int r0 = static_cast<int>(y0) / tile_;
  const int r1 = std::min(rows_ - 1, (static_cast<int>(std::ceil(y1)) - 1) / tile_);
  for (int r = r0; r <= r1; ++r)
    std::fill_n(marked_.begin() + static_cast<std::ptrdiff_t>(r) * cols_ + c0, c1 - c0 + 1, 1);
}

std::vector<float> TileCover::Triangles() const {
  std::vector<float> out;
  for (int r = 0; r < rows_; ++r) {
    const auto* row = marked_.data() + static_cast<std::ptrdiff_t>(r) * cols_;
    const auto top = static_cast<float>(height_ - r * tile_);
    // In a frame 100 high with tiles of 32, row 0 spans 100 down to 68, and the cut-off row 3
    // spans 4 down to 0 instead of -28.
    const auto bottom = static_cast<float>(std::max(0, height_ - (r + 1) * tile_));
    for (int c = 0; c < cols_;) {
      if (!row[c]) {
        ++c;
        continue;
      }
      const int first = c;
      while (c < cols_ && row[c]) ++c;
      const auto left = static_cast<float>(first * tile_);
      const auto right = static_cast<float>(std::min(width_, c * tile_));
      out.insert(out.end(),
                 {left, bottom, right, bottom, right, top, left, bottom, right, top, left, top});
    }
  }
  return out;
}

}  // namespace engine::desktop
