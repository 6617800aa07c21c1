// Gems, flags, background colours and the free mode: prices, ownership,
// purchases (refused when short, never charged twice) and the flag chooser.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include "ads/ad_manager.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/ui.h"
#include "tests/game/screens_flow_fixture.h"

using screens_test::App;

namespace {

// Shared start for the tests below: each test gets its own App, and OpenWith fills the store
// before the scene opens. Prices that the expected balances rest on are 10 gems for a flag and 5
// each for a colour and the free mode.
class EconomyTest : public ::testing::Test {
 protected:
  App app;
  // The preferences go in before OpenGame, so the scene starts from them. A flagChosen of 0 leaves
  // the free first flag choice open; the default of 1 makes flags cost gems.
  void OpenWith(int gems, int flagChosen = 1) {
    app.prefs().SetString("Playername", "Ada");
    app.prefs().SetInt("FlagChosen", flagChosen);
    app.prefs().SetInt("TotalGames", 3);
    app.prefs().SetInt("Gems", gems);
    app.OpenGame();
    // Forgets the writes made by the set-up, so that a later look at Writes() shows what the test
    // itself caused. The events list is not cleared here.
    app.recording()->writes.clear();
  }
  int Gems() { return app.prefs().GetInt("Gems"); }
  std::vector<std::string>& Writes() { return app.recording()->writes; }
  game::ColourButton& Swatch(int n) {
    return app.Get<game::ColourButton>("Colour " + std::to_string(n));
  }
};

}  // namespace

// ---- flags ----

TEST_F(EconomyTest, FirstFlagChoiceIsFreeAndStaysOwned) {
  OpenWith(3, /*flagChosen=*/0);
  app.ui().ShowPanelFlag();
  // The sample takes both ends of the flag range, 0 and 206. With the first choice still open,
  // none of them may show a price, although 3 gems would not pay for a flag.
  for (int n : {0, 1, 57, 206}) {
    app.unlock().SetFlag(n);
    EXPECT_EQ(app.Text("Label Flag Choose"), "CHOOSE") << n;
    EXPECT_FALSE(app.Shown("Label Flag Cost")) << n;
  }
  app.unlock().SetFlag(57);
  ASSERT_TRUE(app.Click("Button Flag Select"));
  EXPECT_EQ(app.prefs().GetInt("Flag"), 57);
  EXPECT_EQ(app.prefs().GetInt("FlagUnlocked57"), 1);
  EXPECT_EQ(app.prefs().GetInt("FlagChosen"), 1);
  EXPECT_EQ(Gems(), 3);
  EXPECT_EQ(app.match().PlayerFlag, 57);
  EXPECT_EQ(app.Panel(), "Panel Main Menu");
  // The exact list also proves that "Gems" was not written at all, which the unchanged balance
  // alone would not show.
  EXPECT_EQ(Writes(), (std::vector<std::string>{"Flag", "FlagUnlocked57", "FlagChosen"}));
  // After the first choice only flag 0 and the chosen flag are owned.
  EXPECT_TRUE(game::UnlockManager::IsFlagUnlocked(0));
  EXPECT_TRUE(game::UnlockManager::IsFlagUnlocked(57));
  EXPECT_FALSE(game::UnlockManager::IsFlagUnlocked(58));
}

// The recorder notes "[" where a group opens, "]" where it closes and the key of each write
// between. A flag press nests two groups: the inner one pays and records ownership, the outer one
// also covers the choice, so all four writes stand or fall together.
TEST_F(EconomyTest, EachPurchaseIsStoredAsOneGroupOfWrites) {
  // A kill between a purchase's writes must not leave gems spent on nothing:
  // every purchase and choice writes inside one group (see PreferenceStore::Group).
  OpenWith(30);
  auto& events = app.recording()->events;
  using V = std::vector<std::string>;
  // OpenWith empties the list of writes but not this one, so the events of the set-up have to be
  // dropped here.
  events.clear();
  app.ui().ShowPanelFlag();
  app.unlock().SetFlag(57);
  ASSERT_TRUE(app.Click("Button Flag Select"));
  EXPECT_EQ(events, (V{"[", "[", "Gems", "FlagUnlocked57", "]", "Flag", "FlagChosen", "]"}));
  events.clear();
  app.ui().ShowPanelColour();
  // The first press on a locked swatch buys and does not apply, hence no "BGColour" among the
  // expected events.
  Swatch(3).Clicked();
  EXPECT_EQ(events, (V{"[", "Gems", "ColourUnlocked3", "]"}));
  app.ui().ShowPanelMainMenu();
  // Cleared after the panel change rather than before it, so that whatever showing the menu
  // records stays out of the comparison.
  events.clear();
  ASSERT_TRUE(app.Click("Button Free Mode"));
  EXPECT_EQ(events, (V{"[", "Gems", "FreeModeUnlocked", "]"}));
}

// One row of the purchase table: the balance and flag to try, then the panel, balance and
// ownership expected after a single press of the select button.
struct FlagBuyCase {
  int gems;
  int flag;
  std::string panel;
  int gemsAfter;
  bool owned;
};
class FlagPurchaseTest : public ::testing::TestWithParam<FlagBuyCase> {};

// The player starts with flag 3 owned and in use. A refused purchase must therefore leave flag 3
// both in the store and in the match, while a successful one replaces it in both.
TEST_P(FlagPurchaseTest, BuysOnlyWhatTheBalanceCovers) {
  const auto& c = GetParam();
  App app;
  app.prefs().SetString("Playername", "Ada");
  app.prefs().SetInt("FlagChosen", 1);
  app.prefs().SetInt("Flag", 3);
  app.prefs().SetInt("FlagUnlocked3", 1);
  app.prefs().SetInt("Gems", c.gems);
  app.OpenGame();
  app.ui().ShowPanelFlag();
  app.unlock().SetFlag(c.flag);
  // Read before the click, because a successful purchase changes the answer and the labels checked
  // next belong to the state before it.
  const bool wasOwned = game::UnlockManager::IsFlagUnlocked(c.flag);
  EXPECT_EQ(app.Text("Label Flag Choose"), wasOwned ? "CHOOSE" : "UNLOCK");
  EXPECT_EQ(app.Shown("Label Flag Cost"), !wasOwned);
  if (!wasOwned) {
    EXPECT_EQ(app.Text("Label Flag Cost"), "10");
  }
  ASSERT_TRUE(app.Click("Button Flag Select"));
  EXPECT_EQ(app.Panel(), c.panel);
  EXPECT_EQ(app.prefs().GetInt("Gems"), c.gemsAfter);
  EXPECT_EQ(game::UnlockManager::IsFlagUnlocked(c.flag), c.owned);
  EXPECT_EQ(app.prefs().GetInt("Flag"), c.owned ? c.flag : 3);
  EXPECT_EQ(app.match().PlayerFlag, c.owned ? c.flag : 3);
}

// The rows stand on both sides of the price: 9 gems are refused, 10 leave 0, and 27 leave 17. Flag
// 206 is the last valid number, and a negative balance must come through a refusal unaltered.
INSTANTIATE_TEST_SUITE_P(
    Economy, FlagPurchaseTest,
    ::testing::Values(FlagBuyCase{9, 120, "Panel Reward", 9, false},     // short: the offer
                      FlagBuyCase{-4, 120, "Panel Reward", -4, false},   // short: untouched
                      FlagBuyCase{10, 120, "Panel Main Menu", 0, true},  // exactly the price
                      FlagBuyCase{27, 206, "Panel Main Menu", 17, true},
                      FlagBuyCase{0, 0, "Panel Main Menu", 0, true},    // flag 0 is free
                      FlagBuyCase{0, 3, "Panel Main Menu", 0, true}));  // owned: no charge

TEST_F(EconomyTest, FlagChooserWrapsAroundAndResets) {
  OpenWith(0);
  app.prefs().SetInt("Flag", 206);
  // The stored flag was changed after the scene opened, so the chooser has to take it up through
  // ResetFlag. From 206 the next flag is 0, and the one before 0 is 206 again.
  app.unlock().ResetFlag();
  app.unlock().NextFlag();
  EXPECT_EQ(app.unlock().CurrentSelectedFlag(), 0);
  app.unlock().PreviousFlag();
  EXPECT_EQ(app.unlock().CurrentSelectedFlag(), 206);
  app.unlock().SetFlag(10);
  app.unlock().ResetFlag();
  EXPECT_EQ(app.unlock().CurrentSelectedFlag(), 206);
}

TEST_F(EconomyTest, FlagPictureFollowsTheChooser) {
  OpenWith(0);
  app.ui().ShowPanelFlag();
  app.unlock().SetFlag(7);
  EXPECT_EQ(app.Get<engine::Image>("Image Flag").picture, "Flags/flag7");
  app.unlock().NextFlag();
  EXPECT_EQ(app.Get<engine::Image>("Image Flag").picture, "Flags/flag8");
  app.unlock().SetFlag(206);
  EXPECT_EQ(app.Get<engine::Image>("Image Flag").picture, "Flags/flag206");
}

// With 500 gems and the free first choice still open, neither the price nor the choice can be the
// ground for a refusal; the range 0 to 206 is what is left.
TEST_F(EconomyTest, FlagNumbersOutsideTheRangeAreRefused) {
  OpenWith(500, /*flagChosen=*/0);
  app.ui().ShowPanelFlag();
  app.unlock().SetFlag(12);
  for (int bad : {-1, 207, 100000, std::numeric_limits<int>::min()}) {
    SCOPED_TRACE(bad);
    // Cleared for each number, so the count below covers one SetFlag and one UnlockFlag. The
    // IsFlagUnlocked query must answer false without adding a line of its own.
    engine::DebugLog::Get().Clear();
    app.unlock().SetFlag(bad);
    EXPECT_EQ(app.unlock().CurrentSelectedFlag(), 12);
    EXPECT_FALSE(game::UnlockManager::UnlockFlag(bad));
    EXPECT_FALSE(game::UnlockManager::IsFlagUnlocked(bad));
    EXPECT_EQ(engine::DebugLog::Get().Lines().size(), 2u);  // both refusals are logged
  }
  // The same through a control bound with a number.
  auto& jump =
      app.engine().CreateObject("Jump", app.Object("Panel Flag")).AddComponent<engine::Button>();
  // The button holds the target, the method's name and the number to pass. A control can thus ask
  // for any number, so SetFlag has to check the range itself rather than rely on the arrows.
  jump.onClick = {&app.unlock(), "SetFlag", 207};
  jump.Click();
  EXPECT_EQ(app.unlock().CurrentSelectedFlag(), 12);
  EXPECT_TRUE(Writes().empty());
  EXPECT_EQ(Gems(), 500);
}

TEST_F(EconomyTest, StoredFlagOutsideTheRangeStartsTheChooserOnFlagZero) {
  // Stored before OpenWith, which does not touch this key, so the bad value is present while the
  // scene opens. The step back to 206 shows that the chooser counts from 0 and not from the stored
  // number.
  app.prefs().SetInt("Flag", std::numeric_limits<int>::max());
  OpenWith(50);
  EXPECT_EQ(app.unlock().CurrentSelectedFlag(), 0);
  app.unlock().PreviousFlag();
  EXPECT_EQ(app.unlock().CurrentSelectedFlag(), 206);
}

// ---- every purchase refuses a short balance ----

TEST_F(EconomyTest, UnaffordablePurchasesAreRefusedAndChangeNothing) {
  struct Case {
    const char* what;
    int gems;
    std::function<bool()> buy;
  };
  const std::vector<Case> cases = {
      {"flag, 9 gems", 9, [] { return game::UnlockManager::UnlockFlag(40); }},
      {"flag, no gems", 0, [] { return game::UnlockManager::UnlockFlag(40); }},
      {"colour, 4 gems", 4, [this] { return app.unlock().UnlockColour(4); }},
      {"colour, negative balance", -20, [this] { return app.unlock().UnlockColour(4); }},
      {"free mode, 4 gems", 4, [] { return game::UnlockManager::UnlockFreeMode(); }},
  };
  OpenWith(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    app.prefs().SetInt("Gems", c.gems);
    // Cleared after the balance is set, so that a write found below can only come from the
    // purchase.
    Writes().clear();
    EXPECT_FALSE(c.buy());
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(Gems(), c.gems);
  }
  EXPECT_FALSE(game::UnlockManager::IsFlagUnlocked(40));
  EXPECT_FALSE(game::UnlockManager::IsColourUnlocked(4));
  EXPECT_FALSE(game::UnlockManager::IsFreeModeUnlocked());
}

TEST_F(EconomyTest, PurchasesWriteBalanceThenOwnershipAndRefreshTheCounter) {
  // The sum covers all three purchases with a little over: 22 - 10 - 5 - 5 = 2.
  OpenWith(22);
  EXPECT_TRUE(game::UnlockManager::UnlockFlag(40));
  EXPECT_TRUE(app.unlock().UnlockColour(4));
  EXPECT_TRUE(game::UnlockManager::UnlockFreeMode());
  EXPECT_EQ(Writes(), (std::vector<std::string>{"Gems", "FlagUnlocked40", "Gems", "ColourUnlocked4",
                                                "Gems", "FreeModeUnlocked"}));
  EXPECT_EQ(Gems(), 2);
  EXPECT_EQ(app.Text("Gem Counter"), "2");
  EXPECT_FALSE(app.Shown("Free Mode Lock"));
  // Owned things are never sold again.
  app.prefs().SetInt("Gems", 30);
  // The 30 gems just stored would pay for any one of these, so ownership is the only ground left
  // for refusing. Flag 0 and colour 0 count as owned although they were never bought.
  Writes().clear();
  EXPECT_FALSE(game::UnlockManager::UnlockFlag(40));
  EXPECT_FALSE(app.unlock().UnlockColour(4));
  EXPECT_FALSE(game::UnlockManager::UnlockFreeMode());
  EXPECT_FALSE(game::UnlockManager::UnlockFlag(0));
  EXPECT_FALSE(app.unlock().UnlockColour(0));
  EXPECT_TRUE(Writes().empty());
}

TEST_F(EconomyTest, ColourNumbersOutsideThePaletteAreRefused) {
  OpenWith(100);
  // The size is the first number past the palette, and -1 the last one before it. With 100 gems
  // the price cannot be what stops either.
  const int size = static_cast<int>(app.unlock().BGColours.size());
  EXPECT_FALSE(app.unlock().UnlockColour(size));
  EXPECT_FALSE(app.unlock().UnlockColour(-1));
  EXPECT_TRUE(Writes().empty());
}

// ---- colours ----

TEST_F(EconomyTest, ColourZeroIsOwnedAndAppliedAtOnce) {
  OpenWith(0);
  // Another colour is stored first, so that the 0 read back after the click proves a write and not
  // a leftover default.
  app.prefs().SetInt("BGColour", 2);
  ASSERT_TRUE(app.Click("Button Colour"));
  EXPECT_TRUE(Swatch(0).Unlocked);
  EXPECT_FALSE(app.Shown("Lock 0"));
  EXPECT_TRUE(app.Shown("Lock 1"));
  ASSERT_TRUE(app.Click("Colour 0"));
  EXPECT_EQ(app.prefs().GetInt("BGColour"), 0);
  EXPECT_EQ(app.match().PlayerColour, app.unlock().BGColours[0]);
  EXPECT_EQ(app.Panel(), "Panel Main Menu");
}

TEST_F(EconomyTest, ColourShortOfGemsOffersTheReward) {
  OpenWith(4);
  ASSERT_TRUE(app.Click("Button Colour"));
  ASSERT_TRUE(app.Click("Colour 3"));
  EXPECT_EQ(app.Panel(), "Panel Reward");
  EXPECT_EQ(Gems(), 4);
  EXPECT_TRUE(Writes().empty());
}

// Buying and applying are two presses. The first takes the 5 gems, opens the lock and stays on the
// colour panel with the old background; the second stores and applies the colour, returns to the
// menu and costs nothing more.
TEST_F(EconomyTest, ColourBoughtFirstAndAppliedOnTheSecondPress) {
  OpenWith(5);
  const engine::Color before = app.match().PlayerColour;
  ASSERT_TRUE(app.Click("Button Colour"));
  ASSERT_TRUE(app.Click("Colour 3"));
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(app.prefs().GetInt("ColourUnlocked3"), 1);
  EXPECT_TRUE(Swatch(3).Unlocked);
  EXPECT_FALSE(app.Shown("Lock 3"));
  EXPECT_EQ(app.Panel(), "Panel Colour");
  EXPECT_EQ(app.prefs().GetInt("BGColour"), 0);
  EXPECT_EQ(app.match().PlayerColour, before);

  ASSERT_TRUE(app.Click("Colour 3"));
  const engine::Color chosen = app.unlock().BGColours[3];
  EXPECT_EQ(app.prefs().GetInt("BGColour"), 3);
  EXPECT_EQ(app.match().PlayerColour, chosen);
  EXPECT_EQ(game::EffectsManager::Instance->DesiredColour(), chosen);
  EXPECT_EQ(app.Panel(), "Panel Main Menu");
  EXPECT_EQ(Gems(), 0);
}

TEST_F(EconomyTest, TheCounterReadsOneGemAndOtherwiseGems) {
  OpenWith(0);
  for (const auto& [gems, unit] :
       {std::pair{0, "GEMS"}, std::pair{1, "GEM"}, std::pair{2, "GEMS"}, std::pair{15, "GEMS"}}) {
    app.prefs().SetInt("Gems", gems);
    // The gems went straight into the store, so the menu is shown again for its labels to take up
    // the new sum.
    app.ui().ShowPanelMainMenu();
    EXPECT_EQ(app.Text("Gem Counter"), std::to_string(gems));
    EXPECT_EQ(app.Text("Label Gems Caption"), unit) << gems;
  }
}

// A swatch keeps its own Unlocked flag, which can lag behind the store. The press must go by the
// store: 12 gems could pay the price, and a wrong charge would leave 7. As the colour is already
// owned, this single press applies it.
TEST_F(EconomyTest, ColourOwnedInTheStoreIsNeverChargedAgain) {
  OpenWith(12);
  ASSERT_TRUE(app.Click("Button Colour"));
  ASSERT_FALSE(Swatch(6).Unlocked);
  // Bought since the swatch last looked (another swatch, another screen).
  app.prefs().SetInt("ColourUnlocked6", 1);
  ASSERT_TRUE(app.Click("Colour 6"));
  EXPECT_EQ(Gems(), 12);
  EXPECT_EQ(app.prefs().GetInt("BGColour"), 6);
  EXPECT_EQ(app.Panel(), "Panel Main Menu");
}

// ---- free mode ----

TEST_F(EconomyTest, FreeModeOfferedBoughtThenStarted) {
  OpenWith(4);
  ASSERT_TRUE(app.Shown("Free Mode Lock"));
  ASSERT_TRUE(app.Click("Button Free Mode"));
  EXPECT_EQ(app.Panel(), "Panel Reward");
  EXPECT_EQ(Gems(), 4);

  app.prefs().SetInt("Gems", 7);
  app.ui().ShowPanelMainMenu();
  ASSERT_TRUE(app.Click("Button Free Mode"));
  EXPECT_EQ(Gems(), 2);
  EXPECT_EQ(app.prefs().GetInt("FreeModeUnlocked"), 1);
  EXPECT_FALSE(app.Shown("Free Mode Lock"));
  EXPECT_EQ(app.Text("Gem Counter"), "2");
  EXPECT_FALSE(app.match().GameStarted);
  EXPECT_EQ(app.Panel(), "Panel Main Menu");

  ASSERT_TRUE(app.Click("Button Free Mode"));
  EXPECT_TRUE(app.match().GameStarted);
  EXPECT_EQ(app.match().GameMode, game::GameType::FREE);
  EXPECT_EQ(app.Panel(), "Panel Game HUD");  // no help panel in the free mode
  EXPECT_EQ(Gems(), 2);
}

TEST_F(EconomyTest, FreeModeOwnedStartsWithoutPayingEvenEarly) {
  app.prefs().SetInt("FreeModeUnlocked", 1);
  OpenWith(9);
  // Set after OpenWith, which stores 3 total games. Ownership alone must be enough to start, even
  // with no game played.
  app.prefs().SetInt("TotalGames", 0);
  EXPECT_FALSE(app.Shown("Free Mode Lock"));
  ASSERT_TRUE(app.Click("Button Free Mode"));
  EXPECT_EQ(app.Panel(), "Panel Game HUD");
  EXPECT_EQ(Gems(), 9);
}

// ---- two copies of the game on one store ----

namespace {

// A folder of its own for a store file.
class TempFolder {
 public:
  TempFolder() {
    // mkdtemp replaces the six X's inside this string, so the string holds the real folder name
    // afterwards and is what gets kept as the path.
    std::string pattern = (std::filesystem::temp_directory_path() / "economy-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempFolder() {
    // The overload with an error code does not throw on a failed removal, which matters inside a
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// This copy's store. Right after its next read of a key it lets the other copy
// act, on a thread of its own, and waits until that is done or has had a fair
// chance. After the read of "Gems", the last test before a payment or the read
// of a reward's sum, the other copy's writes fall between this copy's read and
// its write.
class InterleavingStore : public engine::PreferenceStore {
 public:
  explicit InterleavingStore(std::shared_ptr<engine::PreferenceStore> inner)
      : inner_(std::move(inner)) {}
  // A std::thread that is destroyed while still joinable ends the program, so the other copy is
  // waited for first.
  ~InterleavingStore() override { Join(); }

  // Arms a single interruption. Once it has fired, Join must come before a second one can fire,
  // because assigning to a std::thread that is still joinable ends the program.
  void AtNextReadOf(std::string key, std::function<void()> other) {
    key_ = std::move(key);
    other_ = std::move(other);
  }
  void Join() {
    if (thread_.joinable()) thread_.join();
  }

  std::int32_t GetInt(const std::string& key) override {
    // The value is taken before the other copy acts and returned after it, so the caller goes on
    // with a number that may be out of date by then. That is the race the tests need.
    const std::int32_t value = inner_->GetInt(key);
    LetTheOtherAct(key);
    return value;
  }
  std::string GetString(const std::string& key) override {
    std::string value = inner_->GetString(key);
    LetTheOtherAct(key);
    return value;
  }
  void SetInt(const std::string& key, std::int32_t value) override { inner_->SetInt(key, value); }
  void SetString(const std::string& key, const std::string& value) override {
    inner_->SetString(key, value);
  }

 protected:
  // Groups are passed on to the wrapped store as real Group objects. The vector serves as a stack,
  // so nested groups close from the innermost outwards, and one popped without Commit ends
  // uncommitted.
  void BeginGroup() override { groups_.push_back(std::make_unique<Group>(*inner_)); }
  void EndGroup(bool commit) override {
    if (groups_.empty()) return;
    if (commit) groups_.back()->Commit();
    groups_.pop_back();
  }

 private:
  void LetTheOtherAct(const std::string& key) {
    if (!other_ || key != key_) return;
    // The action is moved out and the member emptied before the thread starts, so later reads of
    // the same key pass straight through.
    auto other = std::move(other_);
    other_ = nullptr;
    // Shared with the thread, since the wait below can time out while the other copy is still
    // blocked; the promise must then outlive this call.
    auto done = std::make_shared<std::promise<void>>();
    auto finished = done->get_future();
    thread_ = std::thread([other, done] {
      other();
      done->set_value();
    });
    // Blocked by this copy's write lock, the other copy waits until this one
    // commits; unblocked, it is done long before this.
    finished.wait_for(std::chrono::milliseconds(500));
  }

  std::shared_ptr<engine::PreferenceStore> inner_;
  std::vector<std::unique_ptr<Group>> groups_;
  std::string key_;
  std::function<void()> other_;
  std::thread thread_;
};

// The other copy buys as the game does: the tests and the payment in one group.
void OtherCopyBuys(engine::PreferenceStore& store, const std::string& ownershipKey, int price) {
  engine::PreferenceStore::Group together(store);
  const int gems = store.GetInt("Gems");
  // If this copy has already bought flag 7 out of 20 gems, the key reads 1 here, nothing is
  // written and 10 gems remain. With a different item and 0 gems left, the balance test refuses
  // instead.
  if (store.GetInt(ownershipKey) != 1 && gems >= price) {
    store.SetInt("Gems", gems - price);
    store.SetInt(ownershipKey, 1);
  }
  together.Commit();
}

// Two copies of the game's store on one file: this copy's, read through an
// interleaving store so the other copy can act at a chosen read, and the
// other copy's. This copy has a player who has chosen a flag and `gems`.
struct TwoCopies {
  explicit TwoCopies(int gems)
      : mine(engine::OpenSqlitePreferenceStore(folder.path() / "prefs.sqlite")),
        theirs(engine::OpenSqlitePreferenceStore(folder.path() / "prefs.sqlite")) {
    mine->SetString("Playername", "Ada");
    mine->SetInt("FlagChosen", 1);
    mine->SetInt("TotalGames", 3);
    mine->SetInt("Gems", gems);
    interleaving = std::make_shared<InterleavingStore>(mine);
  }
  // Declared before the stores on purpose: members are built in this order, and the stores' paths
  // need the folder. They are destroyed in reverse, so the folder is removed after the members
  // that use its file.
  TempFolder folder;
  std::shared_ptr<engine::PreferenceStore> mine;
  std::shared_ptr<engine::PreferenceStore> theirs;
  std::shared_ptr<InterleavingStore> interleaving;
};

}  // namespace

// In each case the other copy acts right after this copy's first read of "Gems" within the
// purchase or reward. The final sums show whether a write was lost: two rewards of 5 on 10 gems
// must give 20, where a lost one would give 15.
TEST(TwoCopiesOnOneStore, NeitherChargesTwiceNorSellsTwoForOnePriceAndNoRewardIsLost) {
  struct Case {
    const char* what;
    int gems;
    std::function<void()> mine;
    std::function<void(engine::PreferenceStore&)> other;
    int gemsAfter;
    std::vector<std::pair<std::string, int>> stored;
  };
  // The third case has gems for one colour only and expects colour 1 to win, so this copy must
  // already hold the write lock when it reads the balance. The other copy then finds 0 gems and
  // buys nothing.
  const Case cases[] = {
      {"both buy flag 7",
       20,
       [] { game::UnlockManager::UnlockFlag(7); },
       [](engine::PreferenceStore& s) { OtherCopyBuys(s, "FlagUnlocked7", 10); },
       10,
       {{"FlagUnlocked7", 1}}},
      {"both buy colour 1",
       10,
       [] { game::UnlockManager::Instance->UnlockColour(1); },
       [](engine::PreferenceStore& s) { OtherCopyBuys(s, "ColourUnlocked1", 5); },
       5,
       {{"ColourUnlocked1", 1}}},
      {"colours 1 and 2 for the price of one",
       5,
       [] { game::UnlockManager::Instance->UnlockColour(1); },
       [](engine::PreferenceStore& s) { OtherCopyBuys(s, "ColourUnlocked2", 5); },
       0,
       {{"ColourUnlocked1", 1}, {"ColourUnlocked2", 0}}},
      {"both buy the free mode",
       10,
       [] { game::UnlockManager::UnlockFreeMode(); },
       [](engine::PreferenceStore& s) { OtherCopyBuys(s, "FreeModeUnlocked", 5); },
       5,
       {{"FreeModeUnlocked", 1}}},
      {"both are paid a reward",
       10,
       [] {
         engine::SceneObject* ads = game::UIManager::Instance->engine().Find("Ad Manager");
         ASSERT_NE(ads, nullptr);
         ads->GetComponent<game::AdManager>()->GiveReward();
       },
       [](engine::PreferenceStore& s) {
         engine::PreferenceStore::Group together(s);
         s.SetInt("Gems", s.GetInt("Gems") + 5);
         together.Commit();
       },
       20,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TwoCopies copies(c.gems);
    {
      App app(copies.interleaving);
      app.OpenGame();
      // Armed after OpenGame, so that reads made while the scene opens do not use up the one
      // interruption.
      copies.interleaving->AtNextReadOf("Gems", [&] { c.other(*copies.theirs); });
      c.mine();
      copies.interleaving->Join();
    }
    // Checked through the other copy's store, after the App is gone and its thread joined, so the
    // result is what reached the shared file.
    EXPECT_EQ(copies.theirs->GetInt("Gems"), c.gemsAfter);
    for (const auto& [key, value] : c.stored) EXPECT_EQ(copies.theirs->GetInt(key), value) << key;
  }
}

// The copy whose purchase the other copy forestalls, between this copy's test
// of the balance and its payment, shows the store's balance and locks after
// the refusal, and its press does what it does now.
TEST(TwoCopiesOnOneStore, TheCopyThatLosesARaceShowsTheStoreAndActsOnIt) {
  struct Case {
    const char* what;
    int gems;
    std::function<void(App&)> press;
    std::function<void(engine::PreferenceStore&)> other;
    std::function<void(App&)> expect;
  };
  // Here the interruption falls on a read made by the press before any lock is held, so the other
  // copy gets in first. In the first case 10 gems become 5 and the press must start the mode
  // instead of paying again, which would leave 0.
  const Case cases[] = {
      {"the other copy buys the free mode first: the press starts it", 10,
       [](App& app) { ASSERT_TRUE(app.Click("Button Free Mode")); },
       [](engine::PreferenceStore& s) { OtherCopyBuys(s, "FreeModeUnlocked", 5); },
       [](App& app) {
         EXPECT_EQ(app.Panel(), "Panel Game HUD");
         EXPECT_EQ(app.match().GameMode, game::GameType::FREE);
         EXPECT_EQ(app.prefs().GetInt("Gems"), 5);
       }},
      {"the other copy spends the gems first: the press offers a video", 5,
       [](App& app) { ASSERT_TRUE(app.Click("Button Free Mode")); },
       [](engine::PreferenceStore& s) { OtherCopyBuys(s, "ColourUnlocked2", 5); },
       [](App& app) {
         EXPECT_EQ(app.Panel(), "Panel Reward");
         EXPECT_EQ(app.Text("Gem Counter"), "0");
         EXPECT_TRUE(app.Shown("Free Mode Lock"));
       }},
      {"the other copy buys the same colour first: its lock goes", 10,
       [](App& app) {
         app.ui().ShowPanelColour();
         app.Get<game::ColourButton>("Colour 1").Clicked();
       },
       [](engine::PreferenceStore& s) { OtherCopyBuys(s, "ColourUnlocked1", 5); },
       [](App& app) {
         EXPECT_EQ(app.Text("Gem Counter"), "5");
         EXPECT_FALSE(app.Shown("Lock 1"));
         EXPECT_EQ(app.prefs().GetInt("Gems"), 5);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TwoCopies copies(c.gems);
    App app(copies.interleaving);
    app.OpenGame();
    copies.interleaving->AtNextReadOf("Gems", [&] { c.other(*copies.theirs); });
    c.press(app);
    // The other copy's writes must be finished before the screen and the store are compared; the
    // frame that follows runs with them in place.
    copies.interleaving->Join();
    app.Step();
    c.expect(app);
  }
}
