#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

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

// A call of a named operation on a component, as a control or an animation
// event makes it. The target is a held reference: a gone target is a logged
// error, not a crash.
struct Binding {
  Ref<Component> target;
  std::string op;
  OpArg arg;
  bool Bound() const { return !op.empty(); }
  void Fire() const;
};

class Control : public Component {
 public:
  UiRect rect;
  UiAnchor anchor = UiAnchor::Center;
  float fontSize = 28;  // pixels on the reference screen
  Color color{1, 1, 1, 1};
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
  // Appends typed UTF-8 text up to maxLength characters; drops control
  // characters.
  void Type(const std::string& utf8);
  void Backspace();
};

class Toggle : public Control {
 public:
  std::string caption;
  bool isOn = false;
  Binding onChanged;
  // Fires onChanged only when the state changes.
  void SetIsOn(bool on);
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
};

// Plays clips started by named triggers. Each clip has a duration on the frame
// clock and end events that always fire when it ends, whether or not its object
// is shown.
class Animator : public Component {
 public:
  struct Clip {
    std::string name;
    double duration = 0.5;
    std::vector<Binding> endEvents;
  };
  // Content: trigger -> clip. A zero or negative duration is a content error.
  void AddClip(const std::string& trigger, Clip clip);
  void SetTrigger(const std::string& trigger);
  // The clip playing (or the last one played) and how far it has got, 0..1.
  const std::string& CurrentClip() const { return current_; }
  float Progress() const;
  bool Playing() const { return playing_; }
  void Advance(double dt);  // called by the engine once per frame

 private:
  std::map<std::string, Clip> clips_;
  const Clip* clip_ = nullptr;
  std::string current_;
  double elapsed_ = 0;
  bool playing_ = false;
  std::vector<Binding> pending_;
};

}  // namespace engine
