#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/desktop/ui_layout.h"
#include "engine/core/engine.h"
#include "engine/core/ui.h"

namespace engine::desktop {

class SceneDrawer;
class UiDrawer;
class SdlAudioOutput;
class ControllerHaptics;

struct PlayerOptions {
  std::string title;
  int width = 1280, height = 720;  // window size in window pixels
  // Repeatable runs: every frame lasts `step` seconds and the wall clock moves
  // with the frames, whatever the real time.
  bool fixedStep = false;
  double step = 1.0 / 60.0;
  std::shared_ptr<PreferenceStore> prefs;  // default: in memory
  std::optional<std::uint32_t> seed;
  const Picture* icon = nullptr;  // RGBA window icon
  bool vsync = true;
  // Edge smoothing (0 = none). Left off with LIBGL_ALWAYS_SOFTWARE set: a
  // software renderer pays for every sample (about half its frame rate).
  int multisamples = 4;
  // When the process started, for the time to the first drawn frame.
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

// The desktop player: an SDL2 window with an OpenGL 3.3 context, the engine
// with desktop services (SDL audio through our mixer, controller rumble,
// SDL's URL opener), and the frame loop that turns window events into the engine's
// input, runs a frame and draws it.
//
// Input routing: the pointer is the mouse or the first finger, in the engine's
// screen pixels (origin bottom-left). A press that starts on a screen control
// (button, toggle, text input) belongs to that control alone: the engine does
// not see it as a press, so it never also presses the board behind. A control
// acts when the press is released over it. While a modal overlay is shown,
// the game gets no input at all. Keys: Space, Return (and keypad Enter),
// Escape, 1, N, Backspace; typed text goes to the focused text input.
// One player at a time: the window owns SDL and Dear ImGui's context.
class Player {
 public:
  explicit Player(PlayerOptions options);  // throws std::runtime_error when no window can be had
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  Engine& engine() { return *engine_; }

  // One frame: window events, the engine's frame, drawing, `afterDraw`, swap.
  // False once the window was closed or Quit was called.
  bool Frame();
  void Quit() { quit_ = true; }
  // While on, frames only clear the window and show it: no engine frame, no drawing. The
  // cost of such a frame is the yardstick of the others.
  void SetEmptyFrames(bool on) { emptyFrames_ = on; }
  // Runs until quit, or `maxFrames` frames when that is not 0.
  void Run(std::uint64_t maxFrames = 0);

  // Called before the window events of each frame are read (scripted input
  // pushes its events here) and after each frame is drawn, before it is shown
  // (screenshots). The argument is the number of the frame (1 for the first).
  std::function<void(std::uint64_t)> beforeEvents;
  std::function<void(std::uint64_t)> afterDraw;

  // Writes the frame just drawn as a PNG. Only valid inside `afterDraw`.
  // Throws std::runtime_error naming the file when it cannot be written.
  void SaveScreenshot(const std::string& path);

  // --- geometry ---
  int windowWidth() const { return winW_; }
  int windowHeight() const { return winH_; }
  int framebufferWidth() const { return fbW_; }
  int framebufferHeight() const { return fbH_; }
  // A screen point of the engine (framebuffer pixels, origin bottom-left) in
  // window pixels (origin top-left), and back.
  Vec2 WindowPointOf(Vec2 screenPoint) const;
  Vec2 ScreenPointOf(Vec2 windowPoint) const;
  // Where a world position shows through the main camera (window pixels), or
  // nothing when it is behind the camera or there is no camera.
  std::optional<Vec2> WindowPointOfWorld(const Vec3& world) const;
  // Centre of a control as last drawn, or nothing when it is not on screen.
  std::optional<Vec2> WindowCentreOf(const Control& control) const;
  const Layout& layout() const { return layout_; }
  // The top modal overlay's box and Close button as last drawn (empty when
  // none was shown, or without a window).
  PixelRect OverlayBox() const;
  PixelRect OverlayClose() const;

  // --- synthetic input through SDL's own event queue (scripted runs) ---
  void PushPointerMove(Vec2 windowPoint);
  void PushPointerButton(Vec2 windowPoint, bool down);
  void PushKey(SDL_Keycode key);
  void PushText(const std::string& utf8);

  std::uint64_t frames() const { return frames_; }
  // Milliseconds from `started` to the first frame shown, or negative before.
  double firstFrameMs() const { return firstFrameMs_; }
  bool hasAudioDevice() const;

 private:
  void Open();
  void Close();
  void HandleEvent(const SDL_Event& e);
  // `afterDraw`, the swap and the frame-rate limit that end every frame.
  bool Present(std::chrono::steady_clock::time_point now);
  void PointerMoved(float x, float y);
  void PointerDown(float x, float y);
  void PointerUp(float x, float y);
  void UpdateSizes();
  void AutoFocus();

  PlayerOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_GLContext gl_ = nullptr;
  std::shared_ptr<SdlAudioOutput> audio_;
  std::shared_ptr<ControllerHaptics> haptics_;
  std::shared_ptr<ManualWallClock> manualClock_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<SceneDrawer> scene_;
  std::unique_ptr<UiDrawer> ui_;
  Layout layout_;

  int winW_ = 0, winH_ = 0, fbW_ = 0, fbH_ = 0;
  float ptrX_ = -1, ptrY_ = -1;  // window pixels
  bool ptrDown_ = false;
  bool uiDownLatch_ = false;  // a press seen by the controls this frame
  Ref<Control> pressedControl_;
  std::optional<SDL_FingerID> finger_;
  bool quit_ = false;
  std::uint64_t frames_ = 0;
  double firstFrameMs_ = -1;
  bool emptyFrames_ = false;
  std::chrono::steady_clock::time_point lastTick_;
  bool inAfterDraw_ = false;
};

}  // namespace engine::desktop
