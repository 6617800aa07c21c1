#pragma once

#include <vector>

namespace engine::desktop {

// The squares of a frame that some drawing reaches, so that a layer drawn
// once can be laid over the frame again without blending the squares it
// leaves clear.
class TileCover {
 public:
  // A frame of width x height pixels in squares of `tile` pixels a side; the
  // last column and row may be cut short.
  TileCover(int width, int height, int tile);

  // Marks every square that the box from (x0, y0) to (x1, y1) reaches, in
  // pixels counted from the top left. What lies outside the frame is dropped;
  // a box with no area marks nothing.
  void Add(float x0, float y0, float x1, float y1);

  // One rectangle for each run of marked squares in a row, as two triangles of
  // (x, y) corners in pixels counted from the bottom left, as GL counts them.
  std::vector<float> Triangles() const;

 private:
  int width_, height_, tile_, cols_, rows_;
  std::vector<unsigned char> marked_;
};

}  // namespace engine::desktop
