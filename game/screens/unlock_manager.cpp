#include "game/screens/unlock_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/match/game_manager.h"
#include "game/screens/ui_manager.h"

namespace game {

UnlockManager* UnlockManager::Instance = nullptr;

UnlockManager::~UnlockManager() {
  if (Instance == this) Instance = nullptr;
}

void UnlockManager::OnCreate() {
  Instance = this;
  RegisterOperation("NextFlag", [this] { NextFlag(); });
  RegisterOperation("PreviousFlag", [this] { PreviousFlag(); });
  RegisterOperation("SetFlag", [this](const engine::OpArg& arg) {
    if (const int* n = std::get_if<int>(&arg)) {
      SetFlag(*n);
    } else {
      engine::LogError("SetFlag needs a flag number");
    }
  });
  RegisterOperation("SelectFlag", [this] { SelectFlag(); });
  RegisterOperation("ResetFlag", [this] { ResetFlag(); });
  RegisterOperation("UpdateFlag", [this] { UpdateFlag(); });
}

namespace {
// The stored flag, as the chooser may browse from it: a value that is no flag
// number (written by something else) starts the chooser on flag 0, so browsing
// never steps from a number at the edge of the integer range.
std::int32_t StoredFlagForBrowsing(engine::PreferenceStore& prefs) {
  const std::int32_t stored = prefs.GetInt("Flag");
  if (UnlockManager::IsFlagNumber(stored)) return stored;
  engine::LogError("stored \"Flag\" " + std::to_string(stored) +
                   " is not a flag number; the chooser starts on flag 0");
  return 0;
}
}  // namespace

void UnlockManager::OnFirstFrame() {
  currentSelectedFlag = StoredFlagForBrowsing(Store());
}

engine::PreferenceStore& UnlockManager::Store() {
  if (!Instance)
    throw std::logic_error(
        "UnlockManager: no unlock manager exists, so there is no preference store to read");
  return Instance->engine().prefs();
}

std::string UnlockManager::FlagPicturePath(std::int32_t number) {
  return "Flags/flag" + std::to_string(number);
}

// ---- flags ----

std::int32_t UnlockManager::GetFlagCost(std::int32_t) {
  return 10;
}

bool UnlockManager::CanAffordFlag(std::int32_t number) {
  return Store().GetInt("Gems") >= GetFlagCost(number);
}

bool UnlockManager::IsFlagUnlocked(std::int32_t number) {
  if (!IsFlagNumber(number)) return false;
  if (number == 0) return true;
  auto& prefs = Store();
  if (prefs.GetInt("FlagChosen") == 0) return true;
  return prefs.GetInt("FlagUnlocked" + std::to_string(number)) == 1;
}

void UnlockManager::Pay(std::int32_t price, const std::string& ownershipKey) {
  auto& prefs = Store();
  // The price and what it bought are stored together: a kill between the two
  // writes must not leave the gems spent and the item locked.
  engine::PreferenceStore::Group together(prefs);
  const std::int32_t gems = prefs.GetInt("Gems");
  prefs.SetInt("Gems", std::max(gems - price, 0));
  prefs.SetInt(ownershipKey, 1);
  together.Commit();
}

bool UnlockManager::UnlockFlag(std::int32_t number) {
  if (!IsFlagNumber(number)) {
    engine::LogError("cannot unlock flag " + std::to_string(number) + ": flags run from 0 to " +
                     std::to_string(MAX_FLAG));
    return false;
  }
  if (IsFlagUnlocked(number) || !CanAffordFlag(number)) return false;
  Pay(GetFlagCost(number), "FlagUnlocked" + std::to_string(number));
  UIManager::Instance->UpdateLabelGems();
  return true;
}

// ---- colours ----

std::int32_t UnlockManager::GetColourCost(std::int32_t) {
  return 5;
}

bool UnlockManager::CanAffordColour(std::int32_t number) {
  return Store().GetInt("Gems") >= GetColourCost(number);
}

bool UnlockManager::IsColourUnlocked(std::int32_t number) {
  if (number == 0) return true;
  return Store().GetInt("ColourUnlocked" + std::to_string(number)) == 1;
}

bool UnlockManager::UnlockColour(std::int32_t number) {
  if (number < 0 || static_cast<std::size_t>(number) >= BGColours.size()) {
    engine::LogError("cannot unlock colour " + std::to_string(number) + ": the palette has " +
                     std::to_string(BGColours.size()) + " colours");
    return false;
  }
  if (IsColourUnlocked(number) || !CanAffordColour(number)) return false;
  Pay(GetColourCost(number), "ColourUnlocked" + std::to_string(number));
  UIManager::Instance->UpdateLabelGems();
  return true;
}

// ---- free mode ----

bool UnlockManager::CanAffordFreeMode() {
  return Store().GetInt("Gems") >= FREEMODECOST;
}

bool UnlockManager::IsFreeModeUnlocked() {
  return Store().GetInt("FreeModeUnlocked") == 1;
}

bool UnlockManager::UnlockFreeMode() {
  if (IsFreeModeUnlocked() || !CanAffordFreeMode()) return false;
  Pay(FREEMODECOST, "FreeModeUnlocked");
  UIManager::Instance->UpdateFreeMode();
  UIManager::Instance->UpdateLabelGems();
  return true;
}

// ---- flag chooser ----

void UnlockManager::NextFlag() {
  currentSelectedFlag = currentSelectedFlag >= MAX_FLAG ? 0 : currentSelectedFlag + 1;
  UpdateFlag();
}

void UnlockManager::PreviousFlag() {
  currentSelectedFlag = currentSelectedFlag <= 0 ? MAX_FLAG : currentSelectedFlag - 1;
  UpdateFlag();
}

void UnlockManager::SetFlag(std::int32_t flagNo) {
  if (!IsFlagNumber(flagNo)) {
    engine::LogError("cannot show flag " + std::to_string(flagNo) + ": flags run from 0 to " +
                     std::to_string(MAX_FLAG));
    return;
  }
  currentSelectedFlag = flagNo;
  UpdateFlag();
}

void UnlockManager::ResetFlag() {
  currentSelectedFlag = StoredFlagForBrowsing(Store());
  UpdateFlag();
}

void UnlockManager::UpdateFlag() {
  imageFlag->SetPicture(FlagPicturePath(currentSelectedFlag));
  if (IsFlagUnlocked(currentSelectedFlag)) {
    labelGemCostFlag->object().SetActive(false);
    labelChooseFlag->text = "CHOOSE";
  } else {
    labelGemCostFlag->object().SetActive(true);
    labelGemCostFlag->text = std::to_string(GetFlagCost(currentSelectedFlag));
    labelChooseFlag->text = "UNLOCK";
  }
}

void UnlockManager::SelectFlag() {
  const std::int32_t n = currentSelectedFlag;
  if (!IsFlagNumber(n)) {
    engine::LogError("cannot choose flag " + std::to_string(n) + ": flags run from 0 to " +
                     std::to_string(MAX_FLAG));
    return;
  }
  auto& prefs = engine().prefs();
  // A choice's writes (and a purchase's) land together or not at all.
  engine::PreferenceStore::Group together(prefs);
  if (IsFlagUnlocked(n)) {
    prefs.SetInt("Flag", n);
    GameManager::Instance->PlayerFlag = n;
    // The free first choice stays owned once later choices cost gems.
    if (prefs.GetInt("FlagChosen") == 0) prefs.SetInt("FlagUnlocked" + std::to_string(n), 1);
    prefs.SetInt("FlagChosen", 1);
    UIManager::Instance->ShowPanelMainMenu();
  } else if (!CanAffordFlag(n)) {
    UIManager::Instance->ShowPanelReward();
  } else {
    UnlockFlag(n);
    prefs.SetInt("Flag", n);
    GameManager::Instance->PlayerFlag = n;
    UIManager::Instance->ShowPanelMainMenu();
    prefs.SetInt("FlagChosen", 1);
  }
  together.Commit();
}

}  // namespace game
