#pragma once

#include <memory>

#include "engine/core/audio.h"
#include "engine/core/clock.h"
#include "engine/core/platform.h"
#include "engine/prefs/preference_store.h"

namespace engine {

// What the platform provides. Backends fill it; missing pieces get headless
// stand-ins.
struct Services {
  std::shared_ptr<WallClock> wallClock;
  std::shared_ptr<AudioOutput> audio;
  std::shared_ptr<Haptics> haptics;
  std::shared_ptr<Browser> browser;
  std::shared_ptr<PreferenceStore> prefs;
};

}  // namespace engine
