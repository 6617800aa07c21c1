// The one rule for the gem balance, and the prices as the screens show them.
#include "game/screens/gems.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/prefs/preference_store.h"
#include "game/screens/preference_keys.h"
#include "game/screens/unlock_manager.h"

namespace {

// Checks the clamped gem arithmetic on its own, then through a preference store, then the prices
// and their wording. The first test calls GemsAfter with no store; the second lets ChangeGems
// update the balance kept under prefkeys::kGems, so there each step starts from what the last one
// left.
constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();

TEST(Gems, SpendingStopsAtZeroAndRisesAtTheTop) {
  struct Case {
    std::int32_t balance;
    std::int64_t change;
    std::int32_t after;
  };
  // 12 - 10 leaves 2, but 3 - 5 gives 0 rather than -2, and kTop - 2 + 5 gives kTop instead of
  // wrapping to a negative balance.
  const Case cases[] = {
      {10, -10, 0}, {12, -10, 2},        {3, -5, 0},      {0, -5, 0}, {0, 1, 1},
      {7, 5, 12},   {kTop - 2, 5, kTop}, {kTop, 1, kTop}, {-4, 1, 0},  // a balance below 0 cannot
                                                                       // be stored by the game; it
                                                                       // rises from 0
  };
  for (const auto& c : cases)
    EXPECT_EQ(game::GemsAfter(c.balance, c.change), c.after) << c.balance << " " << c.change;
}

TEST(Gems, ChangeGoesThroughTheStore) {
  auto prefs = engine::MakeMemoryPreferenceStore();
  // The reward is 5 gems, so ending on 0 needs a flag price of at least 5.
  game::ChangeGems(*prefs, game::kRewardGems);
  game::ChangeGems(*prefs, -game::kFlagPrice);
  EXPECT_EQ(prefs->GetInt(game::prefkeys::kGems), 0);
  prefs->SetInt(game::prefkeys::kGems, kTop);
  game::ChangeGems(*prefs, game::kWinGems);
  EXPECT_EQ(prefs->GetInt(game::prefkeys::kGems), kTop);
}

TEST(Gems, PricesAreTheUnlockManagersAndReadAsTheScreensShowThem) {
  EXPECT_EQ(game::UnlockManager::GetFlagCost(3), game::kFlagPrice);
  EXPECT_EQ(game::UnlockManager::GetColourCost(3), game::kColourPrice);
  EXPECT_EQ(game::GemsCaption(game::kFreeModePrice), "5 GEMS");
  EXPECT_EQ(game::GemsInText(game::kRewardGems), "5 gems");
  EXPECT_EQ(game::GemsInText(1), "1 gem");
  EXPECT_EQ(game::GemsCaption(1), "1 GEM");
  // The index is appended without padding; another spelling would miss unlocks already stored.
  EXPECT_EQ(game::prefkeys::FlagUnlocked(206), "FlagUnlocked206");
  EXPECT_EQ(game::prefkeys::ColourUnlocked(0), "ColourUnlocked0");
}

}  // namespace
