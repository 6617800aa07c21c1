#pragma once

#include <set>
#include <string>

#include "engine/core/keys.h"
#include "engine/core/math.h"

namespace engine {

// Pointer and keys as the frame sees them. Backends (or tests) write the state
// before a frame; the engine clears the per-frame edges after it.
class Input {
 public:
  // --- read by behaviours ---
  Vec2 PointerPosition() const { return pointer_; }
  bool PointerPressed() const { return pressed_; }  // went down this frame
  bool PointerHeld() const { return held_; }
  bool PointerReleased() const { return released_; }  // went up this frame
  // A key that a focused text input takes (characters, Backspace) is not seen
  // as a key press while the input has the focus.
  bool KeyPressed(Key k) const;
  bool TextFocused() const { return textFocused_; }

  // --- written by backends and tests ---
  void SetPointer(Vec2 p) { pointer_ = p; }
  void PressPointer() {
    pressed_ = true;
    held_ = true;
  }
  void ReleasePointer() {
    if (held_) released_ = true;
    held_ = false;
  }
  void PressKey(Key k) { keys_.insert(k); }
  void TypeText(const std::string& utf8) { typed_ += utf8; }
  const std::string& TypedText() const { return typed_; }
  bool RawKeyPressed(Key k) const { return keys_.count(k) > 0; }
  void SetTextFocused(bool f) { textFocused_ = f; }
  void EndFrame();

 private:
  Vec2 pointer_{0, 0};
  bool pressed_ = false, held_ = false, released_ = false;
  std::set<Key> keys_;
  std::string typed_;
  bool textFocused_ = false;
};

}  // namespace engine
