#pragma once

#include <cstdint>
#include <string>

namespace engine {
class PreferenceStore;
}

namespace game {

// What gems buy and earn. The flag and colour prices are also the unlock
// manager's GetFlagCost and GetColourCost, the free mode's its FREEMODECOST.
inline constexpr std::int32_t kFlagPrice = 10;
inline constexpr std::int32_t kColourPrice = 5;
inline constexpr std::int32_t kFreeModePrice = 5;
inline constexpr std::int32_t kWinGems = 1;     // a turns-mode win of the player
inline constexpr std::int32_t kRewardGems = 5;  // a rewarded video watched to the end

// The one rule for the balance: spending never takes it below 0, and a rise
// stops at the top of what a stored 32-bit balance holds.
std::int32_t GemsAfter(std::int32_t balance, std::int64_t change);

// Reads and writes "Gems" by `change`; the caller groups it with whatever else
// the change belongs to.
void ChangeGems(engine::PreferenceStore& prefs, std::int64_t change);

// A price or an amount as the screens show it: "5 GEMS", "1 GEM", or "5 gems"
// in running text; and the unit alone that stands beside a number.
std::string GemsCaption(std::int32_t amount);
std::string GemsUnit(std::int32_t amount);
std::string GemsInText(std::int32_t amount);

}  // namespace game
