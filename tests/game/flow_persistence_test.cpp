// The player's state in the preference store: what a run writes is there in the
// next run of the program (a real second process on the SQLite file), and the
// table of keys with their absent values and writers.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <set>
#include <thread>

#include "engine/core/input.h"
#include "game/scenes/disclaimer.h"
#include "tests/game/screens_flow_fixture.h"

using screens_test::App;
using screens_test::RecordingStore;

namespace {

namespace fs = std::filesystem;

// The process id keeps test programs running side by side apart, and the name keeps the tests of
// one program apart. Leftovers are deleted first, so a store always starts without keys. The
// directory is not created here; opening the store has to do that.
fs::path FreshStorePath(const std::string& name) {
  fs::path dir =
      fs::temp_directory_path() / ("bubblepop-screens-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(dir);
  return dir / "preferences.sqlite";
}

// What a first run of the program does: a new player names themself, picks a
// flag, switches the audio and haptics off, buys and applies a colour with gems
// from a video, and starts a match. Returns a description of what failed, or "".
std::string FirstRun(const fs::path& store) {
  App app(std::shared_ptr<engine::PreferenceStore>(engine::OpenSqlitePreferenceStore(store)));
  app.prefs().SetInt("DisclaimerAgreed", 1);
  app.OpenGame();
  if (app.Panel() != "Panel Name") return "no name entry on the first run";
  app.EnterName("Grace");
  // Moves the chooser straight to flag 12; the Select button then stores whichever flag it stands
  // on.
  app.unlock().SetFlag(12);
  if (!app.Click("Button Flag Select")) return "no flag chooser";
  if (!app.Click("Button Options") || !app.Click("Button Audio") || !app.Click("Button Haptics") ||
      !app.Click("Button Options Back"))
    return "options panel";
  // Seven gems, of which the colour below costs five. The second run therefore expects to see 2.
  app.prefs().SetInt("Gems", 7);  // as a rewarded video pays
  // The first click on a locked colour buys it, the second applies it. With one click the colour
  // would be unlocked but not in use.
  if (!app.Click("Button Colour") || !app.Click("Colour 2") || !app.Click("Colour 2"))
    return "colour chooser";
  if (!app.Click("Button Play")) return "no play button";
  if (app.prefs().GetInt("TotalGames") != 1) return "the match was not counted";
  return "";
}

}  // namespace

TEST(PersistenceTest, SettingsAndPurchasesReachTheNextRunOfTheProgram) {
  const fs::path store = FreshStorePath("restart");
  // The first run is a process of its own that ends without tidying up, as a
  // player closing the app does.
  int pipeFd[2];
  ASSERT_EQ(::pipe(pipeFd), 0);
  // The fork comes before this process opens the store, because an SQLite connection must not be
  // carried over into a child.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipeFd[0]);
    std::string failure;
    // An exception must not travel up into the copy of the test runner that the child holds, so it
    // is turned into text for the pipe.
    try {
      failure = FirstRun(store);
    } catch (const std::exception& e) {
      failure = e.what();
    }
    // The child leaves through _exit, so it neither returns into the test runner nor runs the exit
    // handlers it inherited from the parent.
    if (!failure.empty()) {
      [[maybe_unused]] auto n = ::write(pipeFd[1], failure.data(), failure.size());
    }
    ::_exit(failure.empty() ? 0 : 1);
  }
  ::close(pipeFd[1]);
  // The parent has closed its own write end by now. While that stayed open, the loop below would
  // never see the end of the pipe.
  std::string childFailure;
  char buffer[256];
  // The pipe is read to its end before waiting for the child; the other way round, a long message
  // could fill the pipe and leave both processes waiting for each other.
  for (ssize_t n; (n = ::read(pipeFd[0], buffer, sizeof buffer)) > 0;)
    childFailure.append(buffer, static_cast<std::size_t>(n));
  ::close(pipeFd[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // WEXITSTATUS means something only after a normal exit, so WIFEXITED is asked first. A child
  // killed by a signal fails here too.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << childFailure;

  // The second run, in this process, on the same file.
  App app(std::shared_ptr<engine::PreferenceStore>(engine::OpenSqlitePreferenceStore(store)));
  // Going from the splash proves that the stored agreement is honoured: the disclaimer scene would
  // wait for a click and the limit would run out.
  ASSERT_TRUE(app.runner().Load("Splash"));
  ASSERT_TRUE(app.runner().StepUntil([&] { return app.engine().ActiveSceneName() == "Game Scene"; },
                                     60 * 7));
  app.Step();
  EXPECT_EQ(app.Panel(), "Panel Main Menu");
  EXPECT_TRUE(app.engine().audio().Paused());
  EXPECT_EQ(app.match().Playername, "Grace");
  EXPECT_EQ(app.match().PlayerFlag, 12);
  EXPECT_EQ(app.match().PlayerColour, app.unlock().BGColours[2]);
  // 7 gems less 5 for the colour.
  EXPECT_EQ(app.Text("Gem Counter"), "2");
  EXPECT_TRUE(game::UnlockManager::IsColourUnlocked(2));
  EXPECT_TRUE(game::UnlockManager::IsFlagUnlocked(12));
  // Flag 13 was never picked. It shows that the check above does not simply hold for every flag.
  EXPECT_FALSE(game::UnlockManager::IsFlagUnlocked(13));
  app.ui().ShowPanelOptions();
  EXPECT_EQ(app.Text("Label Audio"), "AUDIO: OFF");
  EXPECT_EQ(app.Text("Label Haptics"), "HAPTICS: OFF");
  EXPECT_EQ(app.prefs().GetInt("TotalGames"), 1);
  // The first run ended in the middle of its match, so the loss counted at the start stands.
  EXPECT_EQ(app.prefs().GetInt("TotalLosses"), 1);
  // Haptics stay off in the next match too.
  app.ui().ShowPanelMainMenu();
  ASSERT_TRUE(app.Click("Button Play"));
  ASSERT_TRUE(app.Click("Button Help Play"));
  app.WinByLastPop();
  // The winning pop would be the occasion for a pulse; with the stored setting none may be
  // recorded.
  EXPECT_TRUE(app.runner().haptics().pulses.empty());
  fs::remove_all(store.parent_path());
}

// ---- the keys ----

namespace {

// One row for each key: how to get it written and what must then be in the store. isString decides
// which of the two expected values is compared; the other is ignored.
struct KeyRow {
  std::string key;
  bool isString;
  // Brings the app, opened on a fresh store, to the writer's call.
  std::function<void(App&)> writer;
  std::int32_t written;          // integer keys
  std::string writtenText = "";  // the string key
};

// Returns the app, so a row can open the game and call the writer in one expression. What the
// writer needs in the store must be set before this call if the scene reads it on opening.
App& Opened(App& app) {
  app.OpenGame();
  return app;
}

// A player who has been here before, so that opening the game leads past the name entry.
void Returning(App& app) {
  app.prefs().SetString("Playername", "Ada");
  app.prefs().SetInt("FlagChosen", 1);
  app.prefs().SetInt("TotalGames", 3);
}

std::vector<KeyRow> KeyTable() {
  return {
      {"Playername", true, [](App& a) { Opened(a).Key(engine::Key::Return); }, 0, "Player"},
      {"Flag", false,
       [](App& a) {
         // SetFlag only moves the chooser. SelectFlag does the storing: the flag's number, the
         // mark that a choice was made and the unlock of that flag, which is why three rows share
         // this call.
         Opened(a).unlock().SetFlag(5);
         a.unlock().SelectFlag();
       },
       5},
      {"FlagChosen", false, [](App& a) { Opened(a).unlock().SelectFlag(); }, 1},
      {"FlagUnlocked5", false,
       [](App& a) {
         Opened(a).unlock().SetFlag(5);
         a.unlock().SelectFlag();
       },
       1},
      {"ColourUnlocked3", false,
       [](App& a) {
         // Five gems are the price of a colour, so the purchase goes through with nothing to
         // spare.
         a.prefs().SetInt("Gems", 5);
         Opened(a).unlock().UnlockColour(3);
       },
       1},
      {"BGColour", false,
       [](App& a) {
         // Already unlocked, so a single click applies the colour instead of buying it.
         a.prefs().SetInt("ColourUnlocked3", 1);
         Opened(a).ui().ShowPanelColour();
         a.Click("Colour 3");
       },
       3},
      {"FreeModeUnlocked", false,
       [](App& a) {
         // The gems have to be there before the mode is started, since starting it while it is
         // locked is what buys it.
         a.prefs().SetInt("Gems", 5);
         Opened(a).ui().StartGameFree();
       },
       1},
      {"Gems", false,
       [](App& a) {
         // StartGame on a fresh store brings up the help panel; showing the match display directly
         // stands in for the click that closes it. The win then raises the gems from 0 to 1.
         Opened(a).ui().StartGame();
         a.ui().ShowPanelGameHUD();
         a.WinByLastPop();
       },
       1},
      {"TotalGames", false, [](App& a) { Opened(a).ui().StartGame(); }, 1},
      {"TotalWins", false,
       [](App& a) {
         Opened(a).ui().StartGame();
         a.ui().ShowPanelGameHUD();
         a.WinByLastPop();
       },
       1},
      {"TotalLosses", false, [](App& a) { Opened(a).ui().StartGame(); }, 1},
      {"SeenRate", false,
       [](App& a) {
         Returning(a);
         // Replaces the 3 that Returning has set. With six games counted the prompt comes up as
         // the game opens, so opening is itself the writer here.
         a.prefs().SetInt("TotalGames", 6);
         Opened(a);
       },
       1},
      {"MuteAudio", false, [](App& a) { Opened(a).ui().ToggleAudio(); }, 1},
      {"HapticsOff", false, [](App& a) { Opened(a).ui().ToggleHaptics(); }, 1},
      {"DisclaimerAgreed", false,
       [](App& a) {
         a.runner().Load("Disclaimer");
         a.Get<game::Disclaimer>("Disclaimer").OkClicked();
       },
       1},
  };
}

}  // namespace

TEST(PreferenceKeysTest, EachKeyReadsAbsentUntilItsWriterWritesIt) {
  for (const KeyRow& row : KeyTable()) {
    SCOPED_TRACE(row.key);
    // A new App for each row, so what one writer stores cannot hide that another one stores
    // nothing.
    App app;
    if (row.isString) {
      EXPECT_EQ(app.prefs().GetString(row.key), "");
    } else {
      EXPECT_EQ(app.prefs().GetInt(row.key), 0);
    }
    row.writer(app);
    if (row.isString) {
      EXPECT_EQ(app.prefs().GetString(row.key), row.writtenText);
    } else {
      EXPECT_EQ(app.prefs().GetInt(row.key), row.written);
    }
  }
}

TEST(PreferenceKeysTest, AJourneyWritesNoKeyOutsideTheTable) {
  App app;
  app.prefs().SetInt("DisclaimerAgreed", 1);
  // From here on each key written is recorded, including those the test sets itself, so these must
  // be in the table too.
  app.recording()->writes.clear();
  app.OpenGame();
  app.EnterName("Ada");
  app.unlock().SetFlag(8);
  app.unlock().SelectFlag();
  app.prefs().SetInt("Gems", 30);
  // Bought with gems, unlike the flag picked before it, so both ways of unlocking a flag are
  // covered.
  game::UnlockManager::UnlockFlag(9);
  app.ui().ShowPanelColour();
  // Buys the colour; the same click again applies it, so both the unlock and the colour in use are
  // written.
  app.Click("Colour 1");
  app.Click("Colour 1");
  app.ui().StartGameFree();
  app.ui().ToggleAudio();
  app.ui().ToggleHaptics();
  app.ui().StartGame();
  app.ui().ShowPanelGameHUD();
  app.WinByLastPop();
  app.StepSeconds(1.5);
  // Six games counted make the next load show the rating prompt, which writes SeenRate.
  app.prefs().SetInt("TotalGames", 6);
  app.NewGameAndWait();

  const std::set<std::string> table = {"Playername",       "Flag",     "FlagChosen", "BGColour",
                                       "FreeModeUnlocked", "Gems",     "TotalGames", "TotalWins",
                                       "TotalLosses",      "SeenRate", "MuteAudio",  "HapticsOff",
                                       "DisclaimerAgreed"};
  for (const std::string& key : app.recording()->writes) {
    // Flags and colours have one key for each number, so these are matched by prefix.
    // "FlagUnlocked" has 12 letters and "ColourUnlocked" 14; the length test demands something
    // after them, so "FlagUnlocked9" passes and a bare "FlagUnlocked" does not.
    const bool family = (key.rfind("FlagUnlocked", 0) == 0 && key.size() > 12) ||
                        (key.rfind("ColourUnlocked", 0) == 0 && key.size() > 14);
    EXPECT_TRUE(table.count(key) || family) << key;
  }
}

namespace {

// Another program holding the store's write lock until told to let go.
class LockHolder {
 public:
  // Returns only after the other thread has been through BEGIN IMMEDIATE, so the caller's next
  // write meets the lock. A plain BEGIN would not do, as SQLite then takes the write lock only at
  // the first write.
  explicit LockHolder(const fs::path& file) {
    std::promise<void> locked;
    auto taken = locked.get_future();
    // The thread has a connection of its own, since a lock does not shut out the connection that
    // holds it. The promise is moved into the lambda, which must be mutable to fulfil it.
    thread_ = std::thread([this, file, locked = std::move(locked)]() mutable {
      sqlite3* db = nullptr;
      sqlite3_open(file.c_str(), &db);
      sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
      locked.set_value();
      release_.get_future().wait();
      sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
      sqlite3_close(db);
    });
    taken.wait();
  }
  // Waiting for the thread after the signal means that the lock is gone when the scope ends, so
  // the lines after it can write. It also keeps release_ alive for as long as the thread uses it.
  ~LockHolder() {
    release_.set_value();
    thread_.join();
  }

 private:
  std::promise<void> release_;
  std::thread thread_;
};

}  // namespace

TEST(PersistenceTest, WritesTheStoreCannotTakeAreRefusedAndThePlayGoesOn) {
  const fs::path file = FreshStorePath("locked");
  engine::StoreLockWait wait;
  // Short limits: each refused write costs about 50 ms here, so the test stays quick although it
  // runs into the lock several times.
  wait.reportAfter = std::chrono::milliseconds(10);
  wait.giveUpAfter = std::chrono::milliseconds(50);
  wait.report = [](const std::string& line) { engine::Log(line); };
  App app(std::shared_ptr<engine::PreferenceStore>(
      engine::OpenSqlitePreferenceStore(file, nullptr, wait)));
  // The player's state has to be stored before the lock is taken; afterwards these writes would be
  // refused as well.
  app.prefs().SetString("Playername", "Ada");
  app.prefs().SetInt("FlagChosen", 1);
  app.prefs().SetInt("TotalGames", 3);
  app.prefs().SetInt("Gems", 10);
  app.OpenGame();
  // Collects just the errors about refused writes. The reports about waiting go to the same log
  // and are not picked up. The log is shared by the whole program, so it is cleared before each
  // part.
  auto errors = [] {
    std::vector<std::string> found;
    for (const auto& line : engine::DebugLog::Get().Lines())
      if (line.starts_with("ERROR: Cannot")) found.push_back(line);
    return found;
  };
  const std::string locked = "the preference store \"" + file.string() + "\": database is locked";
  {
    LockHolder holder(file);
    engine::DebugLog::Get().Clear();
    // A purchase: refused, with a message, and nothing changes.
    ASSERT_TRUE(app.Click("Button Colour"));
    // The refusal ends the button's handler and is logged there under the event's name, so it
    // never reaches the caller. The group could not even begin, so neither the gems nor the unlock
    // were touched.
    EXPECT_NO_THROW(app.Click("Colour 3"));
    EXPECT_EQ(errors(), std::vector<std::string>{"ERROR: Cannot begin a group of writes in " +
                                                 locked + "; \"Clicked\" was refused"});
    EXPECT_EQ(app.Panel(), "Panel Colour");
    EXPECT_TRUE(app.Shown("Lock 3"));

    // A match: it starts and ends as usual, only its counts are lost.
    engine::DebugLog::Get().Clear();
    ASSERT_TRUE(app.Click("Button Colour Back"));
    // Unlike the purchase, the match does not depend on its write: the error is dealt with where
    // the counting is done, and the start goes on to the match display.
    EXPECT_NO_THROW(app.Click("Button Play"));
    EXPECT_EQ(app.Panel(), "Panel Game HUD");
    app.WinByLastPop();
    app.StepSeconds(1.5);
    EXPECT_EQ(app.Panel(), "Panel Game Over");
    // Comparing the whole list shows that there is one error for the start and one for the win,
    // and no others.
    EXPECT_EQ(
        errors(),
        (std::vector<std::string>{
            "ERROR: Cannot begin a group of writes in " + locked + "; this match is not counted",
            "ERROR: Cannot begin a group of writes in " + locked + "; this win is not counted"}));
  }
  // All four values are as they were before the lock, including the gem that the win would have
  // paid.
  EXPECT_EQ(app.prefs().GetInt("Gems"), 10);
  EXPECT_EQ(app.prefs().GetInt("ColourUnlocked3"), 0);
  EXPECT_EQ(app.prefs().GetInt("TotalGames"), 3);
  EXPECT_EQ(app.prefs().GetInt("TotalWins"), 0);
  // Once the lock is free, the same purchase goes through.
  app.ui().ShowPanelColour();
  // The same App and the same connection are used, so a refused group leaves nothing open that
  // would block later writes.
  ASSERT_TRUE(app.Click("Colour 3"));
  EXPECT_EQ(app.prefs().GetInt("Gems"), 5);
  EXPECT_EQ(app.prefs().GetInt("ColourUnlocked3"), 1);
}

TEST(PersistenceTest, ARatingPromptWhoseRecordIsRefusedIsShownAllTheSame) {
  const fs::path file = FreshStorePath("locked-rating");
  engine::StoreLockWait wait;
  wait.reportAfter = std::chrono::milliseconds(10);
  wait.giveUpAfter = std::chrono::milliseconds(50);
  // The waiting reports are dropped; this test looks only for the error.
  wait.report = [](const std::string&) {};
  App app(std::shared_ptr<engine::PreferenceStore>(
      engine::OpenSqlitePreferenceStore(file, nullptr, wait)));
  app.prefs().SetString("Playername", "Ada");
  app.prefs().SetInt("FlagChosen", 1);
  // Six games and no SeenRate, so the prompt is due on the next load.
  app.prefs().SetInt("TotalGames", 6);
  {
    LockHolder holder(file);
    engine::DebugLog::Get().Clear();
    // SQLite still lets others read while the write lock is held, so the scene can load the
    // player's state; just the write of SeenRate fails.
    ASSERT_NO_THROW(app.OpenGame());
    EXPECT_EQ(app.Panel(), "Panel Rate");
    // Exactly one such line: the write is tried once and not repeated on later steps.
    EXPECT_EQ(engine::DebugLog::Get().Count("ERROR: Cannot write \"SeenRate\" in the preference "
                                            "store \"" +
                                            file.string() +
                                            "\": database is locked; the rating prompt is shown "
                                            "all the same"),
              1u);
  }
  EXPECT_EQ(app.prefs().GetInt("SeenRate"), 0) << "unrecorded: offered again next time";
}
