/*
 * Keeps the gem balance between 0 and the 32-bit maximum and words amounts for the screens.
 */
#include "game/screens/gems.h"

#include <algorithm>
#include <limits>

#include "engine/prefs/preference_store.h"
#include "game/screens/preference_keys.h"

namespace game {

std::int32_t GemsAfter(std::int32_t balance, std::int64_t change) {
  const std::int64_t top = std::numeric_limits<std::int32_t>::max();
  // Added in 64 bits before the clamp: 2147483647 plus 5 stays 2147483647 instead of overflowing,
  // and 3 minus 5 gives 0.
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(static_cast<std::int64_t>(balance) + change, 0, top));
}

void ChangeGems(engine::PreferenceStore& prefs, std::int64_t change) {
  prefs.SetInt(prefkeys::kGems, GemsAfter(prefs.GetInt(prefkeys::kGems), change));
}

std::string GemsCaption(std::int32_t amount) {
  return std::to_string(amount) + " " + GemsUnit(amount);
}

std::string GemsUnit(std::int32_t amount) {
  return amount == 1 ? "GEM" : "GEMS";
}

std::string GemsInText(std::int32_t amount) {
  return std::to_string(amount) + (amount == 1 ? " gem" : " gems");
}

}  // namespace game
