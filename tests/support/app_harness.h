#pragma once

// The app on a headless runner, as the game, screens and ads tests drive it:
// every scene and resource of the app registered, a preference store of the
// test's choosing, and readers of what the scene holds and the log says.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/scene_object.h"
#include "engine/headless/runner.h"
#include "engine/prefs/preference_store.h"

namespace game {
class GameManager;
class UIManager;
class UnlockManager;
}  // namespace game

namespace support {

struct AppOptions {
  std::uint32_t seed = 1;
  // The run's store; a fresh memory store when none is given.
  std::shared_ptr<engine::PreferenceStore> prefs;
  // The wall clock advances with the frames (1/60 s each).
  bool wallFollowsFrames = true;
};

class AppHarness {
 public:
  explicit AppHarness(AppOptions options = {});

  engine::headless::Runner& runner() { return *runner_; }
  engine::Engine& engine() { return runner_->engine(); }
  engine::PreferenceStore& prefs() { return *prefs_; }
  const std::shared_ptr<engine::PreferenceStore>& sharedPrefs() const { return prefs_; }

  // Loads the scene and runs its first frame; throws when there is no such scene.
  void OpenScene(const std::string& name);
  void Step(int frames = 1) { runner_->Step(frames); }
  bool Click(const std::string& buttonName) { return runner_->Click(buttonName); }
  // A key going down for one frame.
  void Key(engine::Key k);

  // The first live object with the name, shown or not.
  engine::SceneObject* Object(const std::string& name);
  template <class T>
  T& Get(const std::string& name);
  // The object's own state (not its parents').
  bool Shown(const std::string& name);

  static game::GameManager& match();
  static game::UIManager& ui();
  static game::UnlockManager& unlock();

  // The debug log: how often a line was written, and what came after a point.
  static std::size_t LogCount(const std::string& line);
  static std::size_t LogSize();
  static std::vector<std::string> LogSince(std::size_t from);

 private:
  std::shared_ptr<engine::PreferenceStore> prefs_;
  std::unique_ptr<engine::headless::Runner> runner_;
};

template <class T>
T& AppHarness::Get(const std::string& name) {
  engine::SceneObject* o = Object(name);
  if (!o) throw std::runtime_error("no object \"" + name + "\"");
  T* c = o->GetComponent<T>();
  if (!c) throw std::runtime_error("object \"" + name + "\" lacks the component");
  return *c;
}

}  // namespace support
