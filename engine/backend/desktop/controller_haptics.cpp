/*
 * Keeps at most one game controller open and turns haptic patterns into its rumble. The
 * constructor and the hot-plug events both go through OpenFirst, which fills `controller_` only
 * while it is null. Pulse logs first and then needs nothing but that pointer.
 */
#include "engine/backend/desktop/controller_haptics.h"

#include <string>

#include "engine/core/log.h"

namespace engine::desktop {

ControllerHaptics::ControllerHaptics() {
  // Remembered so that the destructor quits the subsystem only if this start succeeded.
  ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (ready_) OpenFirst();
}

ControllerHaptics::~ControllerHaptics() {
  // The controller has to be closed while its subsystem is still running.
  if (controller_) SDL_GameControllerClose(controller_);
  if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void ControllerHaptics::OpenFirst() {
  for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
    if (!SDL_IsGameController(i)) continue;
    // A failed open leaves the pointer null, so the loop goes on to the next device.
    controller_ = SDL_GameControllerOpen(i);
    if (controller_) Log(std::string("HAPTICS: controller ") + SDL_GameControllerName(controller_));
  }
}

void ControllerHaptics::HandleEvent(const SDL_Event& e) {
  if (!ready_) return;
  if (e.type == SDL_CONTROLLERDEVICEADDED && !controller_) {
    OpenFirst();
  } else if (e.type == SDL_CONTROLLERDEVICEREMOVED && controller_) {
    SDL_Joystick* joy = SDL_GameControllerGetJoystick(controller_);
    // A removal event carries an instance id, not a device index; the test ignores the unplugging
    // of other controllers.
    if (joy && SDL_JoystickInstanceID(joy) == e.cdevice.which) {
      SDL_GameControllerClose(controller_);
      controller_ = nullptr;
      OpenFirst();
    }
  }
}

void ControllerHaptics::Pulse(HapticPattern p) {
  Log(std::string("HAPTIC: ") + HapticName(p));
  if (!controller_) return;
  // Low- and high-frequency motor strengths and a length that feel like the
  // phone's impact and notification patterns.
  Uint16 low = 0, high = 0;
  Uint32 ms = 0;
  switch (p) {
    case HapticPattern::LightImpact:
      low = 0x2000, high = 0x4000, ms = 40;
      break;
    case HapticPattern::MediumImpact:
      low = 0x5000, high = 0x7000, ms = 60;
      break;
    case HapticPattern::Success:
      low = 0x4000, high = 0xA000, ms = 180;
      break;
    case HapticPattern::Failure:
      low = 0xC000, high = 0x6000, ms = 320;
      break;
  }
  // A new rumble replaces one still running.
  SDL_GameControllerRumble(controller_, low, high, ms);
}

}  // namespace engine::desktop
