#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/ui.h"
#include "engine/prefs/preference_store.h"
#include "game/screens/gems.h"

namespace game {

// Prices, ownership tests and purchases of flags, background colours and the
// free mode, the palette of background colours, and the flag chooser.
//
// Ownership and the gem balance live in the preference store; every test reads
// the store when called. The class-wide operations use the store of the engine
// that the current Instance lives in (there is one game scene at a time).
class UnlockManager : public engine::Component {
 public:
  static UnlockManager* Instance;
  // The highest flag number: flags run from 0 to 206.
  static constexpr std::int32_t MAX_FLAG = 206;

  UnlockManager() = default;
  ~UnlockManager() override;

  // --- content ---
  // The palette of the player's background colours; entry 0 is owned from the
  // start.
  std::vector<engine::Color> BGColours;
  engine::Ref<engine::TextLabel> labelGemCostFlag;
  engine::Ref<engine::TextLabel> labelChooseFlag;
  engine::Ref<engine::Image> imageFlag;

  static std::int32_t GetFlagCost(std::int32_t number);
  static bool CanAffordFlag(std::int32_t number);
  static bool IsFlagUnlocked(std::int32_t number);
  // Buys the flag: returns false and changes nothing when the number is not a
  // flag, the flag is already owned or the balance is short.
  static bool UnlockFlag(std::int32_t number);

  static std::int32_t GetColourCost(std::int32_t number);
  static bool CanAffordColour(std::int32_t number);
  static bool IsColourUnlocked(std::int32_t number);
  // Buys the colour: returns false and changes nothing when the number is not an
  // index of the palette, the colour is already owned or the balance is short.
  bool UnlockColour(std::int32_t number);

  static bool CanAffordFreeMode();
  static bool IsFreeModeUnlocked();
  // Buys the free mode: returns false and changes nothing when it is already
  // owned or the balance is short.
  static bool UnlockFreeMode();

  // --- flag chooser ---
  void NextFlag();
  void PreviousFlag();
  // A number outside 0..MAX_FLAG is refused (logged) and the chooser stays.
  void SetFlag(std::int32_t flagNo);
  void SelectFlag();
  void ResetFlag();
  void UpdateFlag();
  std::int32_t CurrentSelectedFlag() const { return currentSelectedFlag; }

  static bool IsFlagNumber(std::int32_t number) { return number >= 0 && number <= MAX_FLAG; }
  static std::string FlagPicturePath(std::int32_t number);

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  static constexpr std::int32_t FREEMODECOST = kFreeModePrice;
  static engine::PreferenceStore& Store();
  // Unless owned() or not affordable(): stores the balance less the price, never
  // below 0, then the ownership key. Returns whether it bought.
  template <class Owned, class Affordable>
  static bool Buy(Owned owned, Affordable affordable, std::int32_t price,
                  const std::string& ownershipKey);

  std::int32_t currentSelectedFlag = 0;
};

}  // namespace game
