#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/binding.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"

namespace engine {

// Controls are laid out on a reference screen of this size in pixels.
inline constexpr float kUiReferenceWidth = 1280.0f;
inline constexpr float kUiReferenceHeight = 720.0f;

// Where a control sits: a rectangle in fractions of the reference screen,
// origin at the top-left corner (screen layout reads top-down, unlike screen
// points).
struct UiRect {
  float x = 0, y = 0, w = 1, h = 1;
};

// What a control keeps to when the window's shape is not the reference
// screen's. Every anchored control keeps its shape and scales with the window
// by one factor (the reference screen fitted into the window): a centred one
// keeps its distance to the window's centre, one at an edge or corner its
// distance to that edge or corner, so nothing is squeezed and a corner's
// controls stay in their corner. A stretched control covers the same fraction
// of the window whatever its shape (curtains, backdrops).
enum class UiAnchor {
  Center,
  Top,
  Bottom,
  Left,
  Right,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
  Stretch,
};

class Control : public Component {
 public:
  UiRect rect;
  UiAnchor anchor = UiAnchor::Center;
  float fontSize = 28;  // pixels on the reference screen
  Color color{1, 1, 1, 1};
  // Whether a press of the pointer lands on this control (and not on what lies
  // behind it), and what a whole press (down and up on it) does.
  virtual bool TakesPress() const { return false; }
  virtual void Press() {}
};

// A filled, rounded rectangle behind other controls.
class PanelBackground : public Control {};

class TextLabel : public Control {
 public:
  enum class Align { Left, Center, Right };
  std::string text;
  Align align = Align::Center;
};

class TextInput : public Control {
 public:
  std::string text;
  std::string placeholder;
  std::size_t maxLength = 24;  // in characters (code points)
  bool focused = false;
  // Appends typed UTF-8 text up to maxLength characters. Only whole, valid
  // characters are kept: broken or malformed sequences and control characters
  // (C0, DEL and C1) are dropped, so the text is always valid UTF-8.
  void Type(const std::string& utf8);
  void Backspace();
  bool TakesPress() const override { return true; }
  void Press() override;  // takes the text focus
};

class Toggle : public Control {
 public:
  std::string caption;
  bool isOn = false;
  Binding onChanged;
  // Fires onChanged only when the state changes.
  void SetIsOn(bool on);
  bool TakesPress() const override { return true; }
  void Press() override { SetIsOn(!isOn); }
};

class Image : public Control {
 public:
  std::string picture;  // resource path, empty = no picture
  Color tint{1, 1, 1, 1};
  // Shows the picture at `path`, or no picture when none exists there.
  void SetPicture(const std::string& path);
};

class Button : public Control {
 public:
  std::string caption;
  Color background{0.2f, 0.5f, 0.9f, 1};
  Binding onClick;
  void Click();
  bool TakesPress() const override { return true; }
  void Press() override { Click(); }
};

}  // namespace engine
