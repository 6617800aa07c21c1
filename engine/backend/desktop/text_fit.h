#pragma once

// How a text fills the box of a control: which font size, which lines. Pure
// layout that works from a measuring function, so the drawing (ImGui's fonts)
// and the tests (a made-up font) share it.

#include <functional>
#include <string_view>
#include <vector>

namespace engine::desktop {

// Width in pixels of a piece of text (no line breaks) at a font size in pixels.
using TextWidth = std::function<float(std::string_view text, float size)>;

inline constexpr float kLineSpacing = 1.15f;  // line height per pixel of font size

struct FittedText {
  float size = 0;  // font size in pixels; 0: nothing to draw
  std::vector<std::string_view> lines;
  bool fits = false;  // false: even the smallest size overflows the box
  float LineHeight() const { return size * kLineSpacing; }
};

// Lays a text out in a box of `width` x `height` pixels at the largest size,
// from `size` down to `size * minScale` in steps of a tenth, at which every
// line fits the width and all lines the height. Lines break only at blanks
// and at the text's own line breaks, never inside a word: a box too narrow for
// a word at one size tries a smaller size. A paragraph that takes several
// lines is broken as evenly as that number of lines allows, so that its last
// line is not a word or two alone. When nothing fits even at the
// smallest size, that size is used and the lines overflow. An empty text, a
// size not above 0 or a box without area (zero, negative or not a number)
// gives nothing to draw.
FittedText FitText(std::string_view text, float size, float width, float height,
                   const TextWidth& measure, float minScale = 0.35f);

// Where the text and the caret of a single-line field go. The text starts at
// the start of the field; the caret stands after it. An empty field shows its
// placeholder after the caret, so the caret marks where typing begins.
struct FieldPlacement {
  float textX = 0;   // where the text (or the placeholder) starts
  float caretX = 0;  // where the caret is drawn
};
FieldPlacement PlaceFieldText(float boxX, float textWidth, bool empty, float caretGap);

}  // namespace engine::desktop
