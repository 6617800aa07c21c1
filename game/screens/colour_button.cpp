#include "game/screens/colour_button.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/feedback/effects_manager.h"
#include "game/match/game_manager.h"
#include "game/screens/preference_keys.h"
#include "game/screens/ui_manager.h"
#include "game/screens/unlock_manager.h"

namespace game {

void ColourButton::OnCreate() {
  RegisterOperation("SetUp", [this] { SetUp(); });
  RegisterOperation("Clicked", [this] { Clicked(); });
}

void ColourButton::OnFirstFrame() {
  SetUp();
}

bool ColourButton::InPalette() const {
  const auto& palette = UnlockManager::Instance->BGColours;
  if (ColourNumber >= 0 && static_cast<std::size_t>(ColourNumber) < palette.size()) return true;
  engine::LogError("colour button \"" + object().name() + "\" has colour number " +
                   std::to_string(ColourNumber) + " outside the palette of " +
                   std::to_string(palette.size()) + " colours");
  return false;
}

void ColourButton::SetUp() {
  if (!InPalette()) return;
  const auto& palette = UnlockManager::Instance->BGColours;
  imageSwatch->tint = palette[static_cast<std::size_t>(ColourNumber)];
  Unlocked = UnlockManager::IsColourUnlocked(ColourNumber);
  if (Unlocked) imageLock->SetActive(false);
}

void ColourButton::Clicked() {
  if (!InPalette()) return;
  // Ownership is read from the store, not from the last SetUp: another swatch of
  // the same colour may have bought it since, and it must not be paid twice.
  if (UnlockManager::IsColourUnlocked(ColourNumber) != Unlocked) SetUp();
  if (Unlocked) {
    engine().prefs().SetInt(prefkeys::kBGColour, ColourNumber);
    const engine::Color colour = imageSwatch->tint;
    GameManager::Instance->PlayerColour = colour;
    EffectsManager::Instance->SetBackgroundColour(colour);
    UIManager::Instance->ShowPanelMainMenu();
  } else if (!UnlockManager::CanAffordColour(ColourNumber)) {
    UIManager::Instance->ShowPanelReward();
  } else if (UnlockManager::Instance->UnlockColour(ColourNumber)) {
    SetUp();
  } else {
    // Another copy of the game on the same store bought a colour or spent the
    // gems in the meantime: show the balance and the locks it left.
    UIManager::Instance->UpdateLabelGems();
    for (ColourButton* button : engine().FindComponents<ColourButton>()) button->SetUp();
  }
}

}  // namespace game
