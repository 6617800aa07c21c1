#pragma once

#include <cstdint>
#include <string>

// The player's state in the preference store: every key the game reads or
// writes. A key that was never written reads as 0 or "".
namespace game::prefkeys {

inline constexpr const char* kPlayername = "Playername";  // string, never stored empty
inline constexpr const char* kFlag = "Flag";              // the player's flag, 0..206
inline constexpr const char* kFlagChosen = "FlagChosen";  // 1 once a flag was chosen
inline constexpr const char* kBGColour = "BGColour";      // index into the palette
inline constexpr const char* kFreeModeUnlocked = "FreeModeUnlocked";
inline constexpr const char* kGems = "Gems";  // the balance, see gems.h
inline constexpr const char* kTotalGames = "TotalGames";
inline constexpr const char* kTotalWins = "TotalWins";
inline constexpr const char* kTotalLosses = "TotalLosses";
inline constexpr const char* kSeenRate = "SeenRate";
inline constexpr const char* kMuteAudio = "MuteAudio";
inline constexpr const char* kHapticsOff = "HapticsOff";
inline constexpr const char* kDisclaimerAgreed = "DisclaimerAgreed";

// The two numbered families: "FlagUnlocked7", "ColourUnlocked12".
inline std::string FlagUnlocked(std::int32_t flag) {
  return "FlagUnlocked" + std::to_string(flag);
}
inline std::string ColourUnlocked(std::int32_t colour) {
  return "ColourUnlocked" + std::to_string(colour);
}

}  // namespace game::prefkeys
