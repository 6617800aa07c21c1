#pragma once

#include <cstdint>

#include "engine/core/scene_object.h"
#include "engine/core/ui.h"

namespace game {

// One swatch of the colour chooser: shows a palette colour with a lock while the
// colour is not owned; a press applies an owned colour, buys an affordable one or
// offers the reward.
class ColourButton : public engine::Component {
 public:
  // --- content ---
  engine::ObjRef imageLock;
  engine::Ref<engine::Image> imageSwatch;
  std::int32_t ColourNumber = 0;  // index in UnlockManager::BGColours

  // Whether the colour is owned, as the last SetUp found it.
  bool Unlocked = false;

  void SetUp();
  void Clicked();

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  bool InPalette() const;  // logs when the number is no index of the palette
};

}  // namespace game
