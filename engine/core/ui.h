#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"

namespace engine {

// Where a control sits: a rectangle in fractions of the screen, origin at the
// top-left corner (screen layout reads top-down, unlike screen points).
struct UiRect {
  float x = 0, y = 0, w = 1, h = 1;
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
  float fontSize = 28;  // pixels at a 720-pixel-high screen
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
  // Appends typed UTF-8 text up to maxLength characters. Only whole, valid
  // characters are kept: broken or malformed sequences and control characters
  // (C0, DEL and C1) are dropped, so the text is always valid UTF-8.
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
