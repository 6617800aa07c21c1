#pragma once

// Where the screen controls are this frame, in window pixels (top-left origin),
// and which one the pointer is over. Pure layout: the drawing (ImGui) and the
// input routing (a click on a control must not also press the board) both work
// from it.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ui.h"

namespace engine::desktop {

struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

// How an animator shows the controls under it (its own object and children).
enum class AnimLook {
  None,      // no animator above the control, or its clip never played
  Slide,     // a card: slides in from the left, holds, slides out to the right
  SlideIn,   // a card slides in from the left and stays
  SlideOut,  // a card slides out to the right and stays away
  FadeOut,   // the screen fades to the cover colour (and stays covered)
  FadeIn,    // the screen comes out of the cover colour
};

struct PlacedControl {
  Ref<Control> control;
  PixelRect rect;
  bool interactive = false;  // Button, Toggle, TextInput
};

// A full-screen cover drawn over everything.
struct ScreenFade {
  Color color;  // alpha is the cover's opacity now
};

struct Layout {
  std::vector<PlacedControl> controls;  // in drawing order
  std::vector<ScreenFade> fades;
  float scale = 1;  // window pixels per reference pixel (sizes of fonts, rims, shadows)
};

// Window pixels per reference pixel: the reference screen's shorter side (its
// height) fitted into the window's shorter side, or less when the window is
// too narrow for what is shown, which is then fitted into its width.
// `neededWidth` is the reference width that must fit across the window: the
// band about the centre that holds the centred controls, and for controls
// anchored to different sides in one row, the width at which they would
// touch (the top row of the match display: a flag in each corner, the name
// card between them).
float UiScale(float windowWidth, float windowHeight, float neededWidth);

// The smallest text, in window pixels, that stays easy to read; and the size
// a control's text is set in at a scale: its own size scaled, but no smaller
// than that (a text designed smaller keeps its own size).
inline constexpr float kSmallestTextPx = 16.0f;
float TextPx(const Control& control, float scale);

// Where a control's rectangle lies in the window (pixels, top-left origin),
// following its anchor, at the given scale.
PixelRect Place(const UiRect& rect, UiAnchor anchor, float windowWidth, float windowHeight,
                float scale);

// The look of a clip by its name (case, blanks and punctuation aside): a name
// with "fade" fades, every other clip slides (the name card); a name ending in
// "in" comes in and stays, one ending in "out" goes out.
AnimLook LookOfClip(const std::string& clipName);

// Offset of a sliding card as a fraction of the screen width, or nothing when
// the card is off screen. Slide enters from the left during the first fifth of
// the clip, holds, and leaves to the right during the last fifth; SlideIn
// enters during the first half and stays; SlideOut leaves during the clip.
std::optional<float> SlideOffset(AnimLook look, bool playing, float progress);

// Opacity of a fade cover at clip progress p, after the clip ended too.
float FadeAlpha(AnimLook look, bool playing, float progress);

// Every drawable control of the active objects, in creation order (the order
// they are drawn in; later ones are on top), placed by their anchors at one
// scale for the whole screen. A control under a sliding
// animator that is not playing is off screen and left out. The controls under
// a fading animator are its cover: they are not drawn as controls; the first
// one's colour (black when it has none) becomes the screen fade.
Layout LayOut(const Engine& engine, float windowWidth, float windowHeight);

// The shapes of the drawn controls that the place of their text depends on:
// how round a button's ends are, how tall a toggle's switch is (its width is
// kToggleAspect times that).
inline constexpr float kToggleAspect = 1.8f;
float ButtonRounding(const PixelRect& r, float scale);
float ToggleHeight(const PixelRect& r, float scale);

// The box inside a placed control that its text is fitted into: a button's
// caption keeps clear of its rounded ends, a toggle's stands right of its
// switch, a text field's keeps a margin; a label fills its rectangle.
PixelRect TextBoxOf(const Control& control, const PixelRect& rect, float scale);

// Whether a control's text is drawn as a button caption (the bold weight): a
// button's own, and a label's that lies on a button, which the screens set at
// run time ("CHOOSE", "AUDIO: ON").
bool DrawnAsCaption(const Control& control);

// The topmost interactive control under the point, or null.
const PlacedControl* HitTest(const Layout& layout, float x, float y);

}  // namespace engine::desktop
