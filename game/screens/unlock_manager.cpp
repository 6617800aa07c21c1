#include "game/screens/unlock_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/match/game_manager.h"
#include "game/screens/gems.h"
#include "game/screens/preference_keys.h"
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
  const std::int32_t stored = prefs.GetInt(prefkeys::kFlag);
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
  return kFlagPrice;
}

bool UnlockManager::CanAffordFlag(std::int32_t number) {
  return Store().GetInt(prefkeys::kGems) >= GetFlagCost(number);
}

bool UnlockManager::IsFlagUnlocked(std::int32_t number) {
  if (!IsFlagNumber(number)) return false;
  if (number == 0) return true;
  auto& prefs = Store();
  if (prefs.GetInt(prefkeys::kFlagChosen) == 0) return true;
  return prefs.GetInt(prefkeys::FlagUnlocked(number)) == 1;
}

template <class Owned, class Affordable>
bool UnlockManager::Buy(Owned owned, Affordable affordable, std::int32_t price,
                        const std::string& ownershipKey) {
  auto& prefs = Store();
  // The tests and the payment are one transaction that holds the store's write
  // lock from the first test on, so another copy of the game on the same store
  // cannot buy in between and have the player pay twice. The price and what it
  // bought land together: a kill between the writes leaves neither.
  engine::PreferenceStore::Group together(prefs);
  const bool buys = !owned() && affordable();
  if (buys) {
    ChangeGems(prefs, -static_cast<std::int64_t>(price));
    prefs.SetInt(ownershipKey, 1);
  }
  // Also a refusal commits: abandoning would undo an enclosing group's writes.
  together.Commit();
  return buys;
}

bool UnlockManager::UnlockFlag(std::int32_t number) {
  if (!IsFlagNumber(number)) {
    engine::LogError("cannot unlock flag " + std::to_string(number) + ": flags run from 0 to " +
                     std::to_string(MAX_FLAG));
    return false;
  }
  if (!Buy([&] { return IsFlagUnlocked(number); }, [&] { return CanAffordFlag(number); },
           GetFlagCost(number), prefkeys::FlagUnlocked(number)))
    return false;
  UIManager::Instance->UpdateLabelGems();
  return true;
}

// ---- colours ----

std::int32_t UnlockManager::GetColourCost(std::int32_t) {
  return kColourPrice;
}

bool UnlockManager::CanAffordColour(std::int32_t number) {
  return Store().GetInt(prefkeys::kGems) >= GetColourCost(number);
}

bool UnlockManager::IsColourUnlocked(std::int32_t number) {
  if (number == 0) return true;
  return Store().GetInt(prefkeys::ColourUnlocked(number)) == 1;
}

bool UnlockManager::UnlockColour(std::int32_t number) {
  if (number < 0 || static_cast<std::size_t>(number) >= BGColours.size()) {
    engine::LogError("cannot unlock colour " + std::to_string(number) + ": the palette has " +
                     std::to_string(BGColours.size()) + " colours");
    return false;
  }
  if (!Buy([&] { return IsColourUnlocked(number); }, [&] { return CanAffordColour(number); },
           GetColourCost(number), prefkeys::ColourUnlocked(number)))
    return false;
  UIManager::Instance->UpdateLabelGems();
  return true;
}

// ---- free mode ----

bool UnlockManager::CanAffordFreeMode() {
  return Store().GetInt(prefkeys::kGems) >= FREEMODECOST;
}

bool UnlockManager::IsFreeModeUnlocked() {
  return Store().GetInt(prefkeys::kFreeModeUnlocked) == 1;
}

bool UnlockManager::UnlockFreeMode() {
  if (!Buy([] { return IsFreeModeUnlocked(); }, [] { return CanAffordFreeMode(); }, FREEMODECOST,
           prefkeys::kFreeModeUnlocked))
    return false;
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
    prefs.SetInt(prefkeys::kFlag, n);
    GameManager::Instance->PlayerFlag = n;
    // The free first choice stays owned once later choices cost gems.
    if (prefs.GetInt(prefkeys::kFlagChosen) == 0) prefs.SetInt(prefkeys::FlagUnlocked(n), 1);
    prefs.SetInt(prefkeys::kFlagChosen, 1);
    UIManager::Instance->ShowPanelMainMenu();
  } else if (!CanAffordFlag(n)) {
    UIManager::Instance->ShowPanelReward();
  } else {
    UnlockFlag(n);
    prefs.SetInt(prefkeys::kFlag, n);
    GameManager::Instance->PlayerFlag = n;
    UIManager::Instance->ShowPanelMainMenu();
    prefs.SetInt(prefkeys::kFlagChosen, 1);
  }
  together.Commit();
}

}  // namespace game
