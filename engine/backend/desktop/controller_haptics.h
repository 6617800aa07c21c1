#pragma once

#include <SDL.h>

#include "engine/core/platform.h"

namespace engine::desktop {

// Haptic pulses as the rumble of the first game controller that can rumble;
// every pulse is also written to the debug log ("HAPTIC: " and the pattern),
// which is all that happens when no controller is connected.
class ControllerHaptics : public Haptics {
 public:
  ControllerHaptics();
  ~ControllerHaptics() override;
  ControllerHaptics(const ControllerHaptics&) = delete;
  ControllerHaptics& operator=(const ControllerHaptics&) = delete;

  void Pulse(HapticPattern p) override;
  // Controller hot-plugging, fed from the window's event loop.
  void HandleEvent(const SDL_Event& e);
  bool connected() const { return controller_ != nullptr; }

 private:
  void OpenFirst();
  SDL_GameController* controller_ = nullptr;
  bool ready_ = false;
};

}  // namespace engine::desktop
