#pragma once

// Shared set-up of the screens and scene-flow tests: a headless runner with the
// app's content, a preference store that remembers which keys were written, and
// readers of the panel that is shown.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/scene_object.h"
#include "engine/core/ui.h"
#include "engine/headless/runner.h"
#include "game/feedback/effects_manager.h"
#include "game/match/game_manager.h"
#include "game/scenes/level_changer.h"
#include "game/screens/colour_button.h"
#include "game/screens/ui_manager.h"
#include "game/screens/unlock_manager.h"
#include "tests/support/app_harness.h"

namespace screens_test {

// A store that passes everything to another one and records every write.
class RecordingStore : public engine::PreferenceStore {
 public:
  explicit RecordingStore(
      std::shared_ptr<engine::PreferenceStore> inner = engine::MakeMemoryPreferenceStore())
      : inner_(std::move(inner)) {}
  std::int32_t GetInt(const std::string& key) override { return inner_->GetInt(key); }
  std::string GetString(const std::string& key) override { return inner_->GetString(key); }
  void SetInt(const std::string& key, std::int32_t value) override {
    writes.push_back(key);
    events.push_back(key);
    inner_->SetInt(key, value);
  }
  void SetString(const std::string& key, const std::string& value) override {
    writes.push_back(key);
    events.push_back(key);
    inner_->SetString(key, value);
  }
  std::vector<std::string> writes;
  // The writes with the groups around them: "[" opens one, "]" commits it.
  std::vector<std::string> events;

 protected:
  void BeginGroup() override { events.push_back("["); }
  void EndGroup(bool commit) override { events.push_back(commit ? "]" : "abandoned"); }

 private:
  std::shared_ptr<engine::PreferenceStore> inner_;
};

inline const std::vector<std::string>& PanelNames() {
  static const std::vector<std::string> names = {"Panel Main Menu", "Panel Game HUD", "Panel Pause",
                                                 "Panel Game Over", "Panel Name",     "Panel Flag",
                                                 "Panel Options",   "Panel Colour",   "Panel Help",
                                                 "Panel Reward",    "Panel Rate"};
  return names;
}

// One run of the app on a store; a second App on the same store is a restart.
class App : public support::AppHarness {
 public:
  explicit App(std::shared_ptr<engine::PreferenceStore> prefs = std::make_shared<RecordingStore>(),
               std::uint32_t seed = 12345)
      : AppHarness({.seed = seed, .prefs = std::move(prefs)}) {}

  RecordingStore* recording() { return dynamic_cast<RecordingStore*>(sharedPrefs().get()); }

  // Loads the game scene and runs its first frame.
  App& OpenGame() {
    OpenScene("Game Scene");
    return *this;
  }
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }
  std::string Text(const std::string& labelName) { return Get<engine::TextLabel>(labelName).text; }

  std::vector<std::string> ShownPanels() {
    std::vector<std::string> shown;
    for (const auto& name : PanelNames())
      if (Shown(name)) shown.push_back(name);
    return shown;
  }
  // The panel shown; "" unless exactly one is.
  std::string Panel() {
    auto shown = ShownPanels();
    return shown.size() == 1 ? shown.front() : std::string();
  }

  // Types a name into name entry and confirms it with Return.
  void EnterName(const std::string& name) {
    runner().Type(name);
    Step();
    Key(engine::Key::Return);
  }

  // Through the fade: NewGame, then frames until the scene has been built anew.
  void NewGameAndWait() {
    // The old scene's objects are gone once the new one is built (their memory
    // may be reused, so a held reference tells, not the address).
    engine::Ref<game::UIManager> before(game::UIManager::Instance);
    ui().NewGame();
    ASSERT_TRUE(runner().StepUntil([&] { return !before; }, 600));
    Step();  // the new scene's first frame
  }

  // Pops every whole bubble but one directly, counting the pops as the match
  // does, and returns the one left.
  game::PopButton* PopAllButOne() {
    auto& m = match();
    game::Board& board = *m.Board;
    game::PopButton* last = nullptr;
    for (int l = 0; l < board.LineCount(); ++l)
      for (int i = 0; i < board.LineLength(l); ++i) {
        game::PopButton& b = board.Button(l, i);
        if (b.Popped) continue;
        if (!last) {
          last = &b;
          continue;
        }
        b.Pop();
        ++m.NumMoves;
      }
    return last;
  }

  // Leaves one bubble and taps it through the pointer: the player's pop that
  // empties the board. Waits for the player's turn; needs the game display shown.
  void WinByLastPop() {
    ASSERT_TRUE(runner().StepUntil([&] { return match().TurnPlayer; }, 60 * 30));
    game::PopButton* last = PopAllButOne();
    ASSERT_NE(last, nullptr);
    ASSERT_EQ(match().NumMoves, match().Board->TotalButtons - 1);
    runner().Tap(runner().ScreenPointOf(last->transform().Position()));
    ASSERT_TRUE(match().GameFinished) << "the last pop did not end the match";
  }
};

}  // namespace screens_test
