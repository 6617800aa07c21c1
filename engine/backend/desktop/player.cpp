/*
 * Runs the game in an SDL window with an OpenGL context. The constructor checks the options and
 * opens the window, the services, the engine and the drawers; Close takes them down again. Each
 * Frame handles the queued events, advances the engine, lays out the controls, draws the scene and
 * then the interface, and hands over to Present. Events are hit-tested against the layout of the
 * frame before, as that is what the user saw. Window points count from the top left in window
 * units, while the engine's screen points count from the bottom left in framebuffer pixels.
 */
#include "engine/backend/desktop/player.h"

#include <epoxy/gl.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "engine/backend/desktop/controller_haptics.h"
#include "engine/backend/desktop/scene_drawer.h"
#include "engine/backend/desktop/sdl_audio.h"
#include "engine/backend/desktop/sdl_browser.h"
#include "engine/backend/desktop/sdl_keys.h"
#include "engine/backend/desktop/ui_drawer.h"
#include "engine/core/render.h"
#include "engine/core/ui.h"
#include "stb_image_write.h"

namespace engine::desktop {

namespace {

// About 16.1 ms, just under the 16.7 ms of a 60 Hz refresh, so a swap that already waited for such
// a display gets no further delay.
constexpr double kMinFrameSeconds = 1.0 / 62.0;

// SDL keeps only its latest message, so this has to be called before another SDL call can replace
// it.
std::runtime_error SdlFailure(const std::string& what) {
  return std::runtime_error(what + ": " + SDL_GetError());
}

// The software renderer takes its vertex and setup buffers from the heap
// afresh with every draw and frees them at the end of the frame. With the C
// library's default thresholds those blocks are handed back to the system and
// faulted in again the next frame, which cost more than drawing them did.
// Keeping freed memory in the process makes that reuse.
void KeepFreedMemory() {
#if defined(__GLIBC__)
  // Requests below 32 MiB then come from the heap instead of a mapping of their own, and the
  // heap's free top is given back only once it exceeds 128 MiB.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
#endif
}

SDL_Window* OpenWindow(const PlayerOptions& o, int samples, SDL_GLContext* ctx) {
  // SDL reads these when it creates the window and the context, so they must be set first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
  SDL_Window* w = SDL_CreateWindow(
      o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w) return nullptr;
  *ctx = SDL_GL_CreateContext(w);
  if (!*ctx) {
    // Leaves nothing behind on failure, so the caller can try again with other settings.
    SDL_DestroyWindow(w);
    return nullptr;
  }
  return w;
}

}  // namespace

Player::Player(PlayerOptions options) : options_(std::move(options)) {
  // The options are checked before SDL starts, so a refusal here has nothing to undo.
  if (options_.width < 64 || options_.height < 64 || options_.width > 16384 ||
      options_.height > 16384)
    throw std::invalid_argument("window size " + std::to_string(options_.width) + "x" +
                                std::to_string(options_.height) + " is out of range");
  // Written as a negated range so that NaN, which fails every comparison, is refused too.
  if (!(options_.step > 0 && options_.step <= 1))
    throw std::invalid_argument("the fixed frame time must be above 0 and at most 1 second");
  KeepFreedMemory();
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw SdlFailure("SDL could not start");
  // Without a desktop SDL falls back to drawing off screen: a window nobody
  // could see or close. Unless that was asked for, say so instead.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
      !(asked && *asked)) {
    SDL_Quit();
    throw std::runtime_error(
        "no desktop to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is usable)");
  }
  try {
    Open();
  } catch (...) {
    // A constructor that throws never gets its destructor run, so whatever Open had made is
    // released here.
    Close();
    throw;
  }
}

Player::~Player() {
  Close();
}

void Player::Open() {
  // Software rendering goes without multisampling; the variable counts as set unless it is empty
  // or "0". Elsewhere a window that cannot be had with samples is tried once more without.
  int samples = std::max(options_.multisamples, 0);
  if (const char* sw = std::getenv("LIBGL_ALWAYS_SOFTWARE"); sw && *sw && std::strcmp(sw, "0") != 0)
    samples = 0;
  window_ = OpenWindow(options_, samples, &gl_);
  if (!window_ && samples > 0) window_ = OpenWindow(options_, 0, &gl_);
  if (!window_) throw SdlFailure("no window with an OpenGL 3.3 core context");
  SDL_GL_MakeCurrent(window_, gl_);
  // With a fixed step the game's time does not depend on real time, so frames need not wait for
  // the display.
  SDL_GL_SetSwapInterval(options_.vsync && !options_.fixedStep ? 1 : 0);
  // SDL reads the pixels straight from this buffer, so its size must match the stated dimensions:
  // a 64 x 64 icon needs 16384 bytes.
  if (options_.icon && options_.icon->width > 0 &&
      options_.icon->rgba.size() ==
          static_cast<std::size_t>(options_.icon->width) * options_.icon->height * 4) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(options_.icon->rgba.data()), options_.icon->width,
        options_.icon->height, 32, options_.icon->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (s) {
      SDL_SetWindowIcon(window_, s);
      // The surface only borrows the icon's pixels and the window keeps a copy of its own, so the
      // surface can go at once.
      SDL_FreeSurface(s);
    }
  }

  audio_ = std::make_shared<SdlAudioOutput>();
  haptics_ = std::make_shared<ControllerHaptics>();
  Services s;
  // Only a fixed step gets this clock, which Frame moves by hand so that the wall clock keeps pace
  // with the game.
  if (options_.fixedStep) {
    manualClock_ = std::make_shared<ManualWallClock>();
    s.wallClock = manualClock_;
  }
  s.audio = audio_;
  s.haptics = haptics_;
  s.browser = std::make_shared<SdlBrowser>();
  s.prefs = options_.prefs;
  engine_ = std::make_unique<Engine>(std::move(s));
  if (options_.seed) engine_->random().Seed(*options_.seed);

  // Has to follow the engine, whose screen size it sets, and precede the interface drawer, whose
  // scale is framebuffer pixels per window unit: 2560 / 1280 = 2.
  UpdateSizes();
  scene_ = std::make_unique<SceneDrawer>();
  ui_ = std::make_unique<UiDrawer>(winW_ > 0 ? static_cast<float>(fbW_) / winW_ : 1.0f);
  SDL_StartTextInput();
  lastTick_ = std::chrono::steady_clock::now();
}

// Also copes with an Open that failed halfway, since resetting an empty pointer does nothing and
// the raw handles are checked first.
void Player::Close() {
  // The drawers need the GL context; the engine's objects may hold clips.
  ui_.reset();
  scene_.reset();
  engine_.reset();
  haptics_.reset();
  audio_.reset();
  if (gl_) SDL_GL_DeleteContext(gl_);
  gl_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  SDL_Quit();
}

bool Player::hasAudioDevice() const {
  return audio_ && audio_->hasDevice();
}

void Player::UpdateSizes() {
  SDL_GetWindowSize(window_, &winW_, &winH_);
  SDL_GL_GetDrawableSize(window_, &fbW_, &fbH_);
  // Keeps the sizes at 1 or more, because the point conversions divide by the window size and by
  // the ratio of the two.
  winW_ = std::max(winW_, 1);
  winH_ = std::max(winH_, 1);
  fbW_ = std::max(fbW_, 1);
  fbH_ = std::max(fbH_, 1);
  engine_->screen() = {fbW_, fbH_};
}

// In an 800 x 600 window with a 1600 x 1200 framebuffer, the screen point (400, 900) becomes (200,
// (1200 - 900) / 2) = (200, 150).
Vec2 Player::WindowPointOf(Vec2 p) const {
  const float sx = static_cast<float>(fbW_) / static_cast<float>(winW_);
  const float sy = static_cast<float>(fbH_) / static_cast<float>(winH_);
  return {p.x / sx, (static_cast<float>(fbH_) - p.y) / sy};
}

// The inverse of WindowPointOf: with the same sizes (200, 150) becomes (400, 1200 - 300) = (400,
// 900).
Vec2 Player::ScreenPointOf(Vec2 p) const {
  const float sx = static_cast<float>(fbW_) / static_cast<float>(winW_);
  const float sy = static_cast<float>(fbH_) / static_cast<float>(winH_);
  return {p.x * sx, static_cast<float>(fbH_) - p.y * sy};
}

std::optional<Vec2> Player::WindowPointOfWorld(const Vec3& world) const {
  Camera* cam = engine_->MainCamera();
  if (!cam) return std::nullopt;
  const Vec3 s = cam->WorldToScreenPoint(world);
  // A point whose depth is not above 0 is not in front of the camera, so it gets no place in the
  // window.
  if (s.z <= 0) return std::nullopt;
  return WindowPointOf({s.x, s.y});
}

PixelRect Player::OverlayBox() const {
  return ui_ ? ui_->overlayBox() : PixelRect{};
}

PixelRect Player::OverlayClose() const {
  return ui_ ? ui_->overlayClose() : PixelRect{};
}

// Looks in the layout of the latest drawn frame, so a control that was not placed there has no
// centre yet.
std::optional<Vec2> Player::WindowCentreOf(const Control& control) const {
  for (const auto& pc : layout_.controls)
    if (pc.control.Get() == &control)
      return Vec2(pc.rect.x + pc.rect.w * 0.5f, pc.rect.y + pc.rect.h * 0.5f);
  return std::nullopt;
}

// Goes through SDL's queue, so it takes the same path through HandleEvent as a real mouse. The
// zeroed event has device 0, which is not the touch device that HandleEvent skips.
void Player::PushPointerMove(Vec2 p) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = SDL_GetWindowID(window_);
  e.motion.x = static_cast<Sint32>(std::lround(p.x));
  e.motion.y = static_cast<Sint32>(std::lround(p.y));
  SDL_PushEvent(&e);
}

void Player::PushPointerButton(Vec2 p, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.windowID = SDL_GetWindowID(window_);
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = static_cast<Sint32>(std::lround(p.x));
  e.button.y = static_cast<Sint32>(std::lround(p.y));
  SDL_PushEvent(&e);
}

// The zeroed repeat field makes this a fresh press, which HandleEvent would otherwise drop for
// keys other than Backspace.
void Player::PushKey(SDL_Keycode key) {
  for (bool down : {true, false}) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = SDL_GetWindowID(window_);
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&e);
  }
}

void Player::PushText(const std::string& utf8) {
  // SDL carries text in pieces of at most 31 bytes; cut between characters.
  std::size_t i = 0;
  while (i < utf8.size()) {
    std::size_t n = std::min<std::size_t>(utf8.size() - i, SDL_TEXTINPUTEVENT_TEXT_SIZE - 1);
    // A byte of the form 10xxxxxx continues a character. If a two-byte character starts at byte 30
    // of a longer text, the cut at 31 falls inside it and moves back to 30.
    while (n > 0 && i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80)
      --n;
    // Only a long run of continuation bytes, which is not valid UTF-8, gets here; without this the
    // loop would never advance.
    if (n == 0) break;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = SDL_GetWindowID(window_);
    std::memcpy(e.text.text, utf8.data() + i, n);
    e.text.text[n] = '\0';
    SDL_PushEvent(&e);
    i += n;
  }
}

void Player::PointerMoved(float x, float y) {
  // Kept in window units for hit tests and drawing, while the engine gets the same point in its
  // own screen units.
  ptrX_ = x;
  ptrY_ = y;
  engine_->input().SetPointer(ScreenPointOf({x, y}));
}

void Player::PointerDown(float x, float y) {
  PointerMoved(x, y);
  ptrDown_ = true;
  // Stays set until the next frame begins, so a press and release that arrive in one batch of
  // events still show as down for one frame.
  uiDownLatch_ = true;
  if (!engine_->overlays().Empty()) return;  // the overlay's window takes it
  if (const PlacedControl* hit = HitTest(layout_, x, y)) {
    pressedControl_ = hit->control;
    return;
  }
  // Reached only when neither an overlay nor a control took the press, so the game does not react
  // to clicks meant for the interface.
  engine_->input().PressPointer();
}

void Player::PointerUp(float x, float y) {
  PointerMoved(x, y);
  ptrDown_ = false;
  engine_->input().ReleasePointer();
  Control* pressed = pressedControl_.Get();
  // Forgotten before the checks below, so that none of the early returns leaves a control looking
  // pressed.
  pressedControl_ = Ref<Control>();
  if (!pressed || !engine_->overlays().Empty()) return;
  const PlacedControl* hit = HitTest(layout_, x, y);
  if (!hit || hit->control.Get() != pressed) return;  // slid off: no click
  pressed->Press();
}

void Player::HandleEvent(const SDL_Event& e) {
  // Holds back keys and text only. Pointer events still go through, as PointerDown and PointerUp
  // check for overlays themselves and the position must stay current.
  const bool blocked = !engine_->overlays().Empty();
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSizes();
      // A press must not stay held while another window has the pointer.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && ptrDown_) {
        PointerUp(ptrX_, ptrY_);
        finger_.reset();
      }
      break;
    case SDL_MOUSEMOTION:
      // SDL also turns touches into mouse events. The finger cases below handle those touches, so
      // without this test each would count twice.
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        PointerMoved(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        PointerDown(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        PointerUp(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // The first finger down is the pointer until it lifts.
      if (e.type == SDL_FINGERDOWN && !finger_) finger_ = e.tfinger.fingerId;
      if (!finger_ || *finger_ != e.tfinger.fingerId) break;
      // SDL gives finger positions as fractions of the window: 0.25 across a window 800 wide is
      // 200.
      const float x = e.tfinger.x * static_cast<float>(winW_);
      const float y = e.tfinger.y * static_cast<float>(winH_);
      if (e.type == SDL_FINGERDOWN) {
        PointerDown(x, y);
      } else if (e.type == SDL_FINGERUP) {
        PointerUp(x, y);
        finger_.reset();
      } else {
        PointerMoved(x, y);
      }
      break;
    }
    case SDL_KEYDOWN: {
      if (blocked) break;
      const auto k = KeyOfSdl(e.key.keysym.sym);
      // Holding a key repeats its event. Only Backspace acts on the repeats, so that holding it
      // goes on deleting.
      if (k && (!e.key.repeat || *k == Key::Backspace)) engine_->input().PressKey(*k);
      break;
    }
    case SDL_TEXTINPUT:
      if (!blocked && engine_->Focused()) engine_->input().TypeText(e.text.text);
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
      haptics_->HandleEvent(e);
      break;
    default:
      break;
  }
}

void Player::AutoFocus() {
  // With one text input on screen and nothing focused, typing goes to it: on
  // a desktop nobody expects to click into the only field first.
  if (engine_->Focused()) return;
  TextInput* only = nullptr;
  int count = 0;
  for (const auto& pc : layout_.controls)
    if (auto* in = dynamic_cast<TextInput*>(pc.control.Get())) {
      only = in;
      ++count;
    }
  // With two or more inputs the choice is left to the user. The layout must be this frame's, or a
  // field that has just appeared would be missed.
  if (count == 1) engine_->SetFocus(only);
}

// Returns false once the player should stop, which ends the loop in Run.
bool Player::Frame() {
  ++frames_;
  if (beforeEvents) beforeEvents(frames_);
  // Starts from whether the pointer is still held; a press among the events below can only raise
  // it.
  uiDownLatch_ = ptrDown_;
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
  if (quit_) return false;
  UpdateSizes();

  const auto now = std::chrono::steady_clock::now();
  if (emptyFrames_) {
    // The game's clocks stand still meanwhile, as if the frames had not been.
    lastTick_ = now;
    glViewport(0, 0, std::max(fbW_, 1), std::max(fbH_, 1));
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return Present(now);
  }
  double dt = options_.step;
  // The first frame has no earlier tick and takes the set step. Later ones are capped, so a stall
  // of 3 seconds moves the game on by only 0.1.
  if (!options_.fixedStep && frames_ > 1)
    dt = std::clamp(std::chrono::duration<double>(now - lastTick_).count(), 0.0, 0.1);
  lastTick_ = now;
  // The clock counts in milliseconds: a step of 0.02 advances it by 20.
  if (manualClock_) manualClock_->Advance(dt * 1000.0);

  engine_->Frame(dt);

  // Follows the engine's frame so that it shows the new state, and is kept for the hit tests of
  // the next frame's events.
  layout_ = LayOut(*engine_, static_cast<float>(winW_), static_cast<float>(winH_));
  AutoFocus();
  UiPointer ptr;
  ptr.x = ptrX_;
  ptr.y = ptrY_;
  ptr.down = uiDownLatch_;
  // Under an overlay no control is hovered or pressed, matching the clicks that PointerDown
  // withholds from them.
  if (engine_->overlays().Empty()) {
    if (const PlacedControl* hit = HitTest(layout_, ptrX_, ptrY_)) ptr.hovered = hit->control.Get();
    ptr.pressed = pressedControl_.Get();
  }
  // The scene goes first, as the interface is drawn over it.
  scene_->Draw(*engine_, fbW_, fbH_);
  ui_->Draw(*engine_, layout_, ptr, winW_, winH_, fbW_, fbH_, dt);
  return Present(now);
}

bool Player::Present(std::chrono::steady_clock::time_point now) {
  // Runs before the swap, because the back buffer's contents are undefined afterwards. The flag
  // tells SaveScreenshot that it may read them.
  if (afterDraw) {
    inAfterDraw_ = true;
    try {
      afterDraw(frames_);
    } catch (...) {
      // Without this, a callback that throws would leave the flag set and let a screenshot be
      // taken outside the callback.
      inAfterDraw_ = false;
      throw;
    }
    inAfterDraw_ = false;
  }
  SDL_GL_SwapWindow(window_);
  if (!options_.fixedStep) {
    // Without a display that waits for its refresh (software rendering, a
    // virtual server) the loop would spin: keep to about 60 frames a second.
    const double spent =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - now).count();
    // After 6 ms of work about 10.1 ms remain, and the cast cuts that to a delay of 10.
    if (spent < kMinFrameSeconds)
      SDL_Delay(static_cast<Uint32>((kMinFrameSeconds - spent) * 1000.0));
  }
  // A negative value means not measured yet, so only the first frame to get here sets it.
  if (firstFrameMs_ < 0)
    firstFrameMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                              options_.started)
                        .count();
  return !quit_;
}

void Player::Run(std::uint64_t maxFrames) {
  // A limit of 0 means none. Otherwise it is held against the running total of frames, so a second
  // call with the same limit returns at once.
  while (maxFrames == 0 || frames_ < maxFrames)
    if (!Frame()) break;
}

void Player::SaveScreenshot(const std::string& path) {
  if (!inAfterDraw_) throw std::logic_error("a screenshot can only be taken after drawing");
  std::vector<std::uint8_t> px(static_cast<std::size_t>(fbW_) * fbH_ * 4);
  // Asks for rows without padding, as the copy below takes each row to be exactly width * 4 bytes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, fbW_, fbH_, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  // GL rows run bottom-up; PNG rows top-down. The window is opaque.
  std::vector<std::uint8_t> flipped(px.size());
  const std::size_t row = static_cast<std::size_t>(fbW_) * 4;
  // In an image 3 rows high, row 0 is filled from row 2, row 1 from itself and row 2 from row 0.
  for (int y = 0; y < fbH_; ++y)
    std::memcpy(&flipped[static_cast<std::size_t>(y) * row],
                &px[static_cast<std::size_t>(fbH_ - 1 - y) * row], row);
  // Alpha is each pixel's fourth byte, at 3, 7, 11 and so on. Blending may have left other values
  // there, which would make the PNG see-through.
  for (std::size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
  if (!stbi_write_png(path.c_str(), fbW_, fbH_, 4, flipped.data(), static_cast<int>(row)))
    throw std::runtime_error("could not write the screenshot \"" + path + "\"");
}

}  // namespace engine::desktop
