/*
 * Builds a headless runner around one preference store and registers the app's content with its
 * engine, so a scene can be opened by name and driven frame by frame. Opening a scene and pressing
 * a key each run a frame before returning. The manager accessors and log readers are static: they
 * go through global instances, not through the harness they are called on.
 */
#include "tests/support/app_harness.h"

#include "content/app_content.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/match/game_manager.h"
#include "game/screens/ui_manager.h"
#include "game/screens/unlock_manager.h"

namespace support {

namespace {
template <class T>
T& Live(T* instance, const char* what) {
  // A null instance becomes an exception naming what is absent, instead of a null dereference.
  if (!instance) throw std::runtime_error(std::string("no ") + what + " in the scene");
  return *instance;
}
}  // namespace

AppHarness::AppHarness(AppOptions options)
    : prefs_(options.prefs
                 ? std::move(options.prefs)
                 : std::shared_ptr<engine::PreferenceStore>(engine::MakeMemoryPreferenceStore())) {
  engine::headless::Runner::Options o;
  o.seed = options.seed;
  // The runner shares this store, so passing one store to two harnesses carries preferences across
  // runs.
  o.prefs = prefs_;
  o.wallFollowsFrames = options.wallFollowsFrames;
  runner_ = std::make_unique<engine::headless::Runner>(o);
  content::RegisterAll(runner_->engine());
}

void AppHarness::OpenScene(const std::string& name) {
  if (!runner_->Load(name)) throw std::runtime_error("no scene \"" + name + "\"");
  runner_->Step();
}

void AppHarness::Key(engine::Key k) {
  runner_->Key(k);
  runner_->Step();
}

engine::SceneObject* AppHarness::Object(const std::string& name) {
  for (auto* o : engine().Objects())
    if (o->name() == name) return o;
  return nullptr;
}

bool AppHarness::Shown(const std::string& name) {
  engine::SceneObject* o = Object(name);
  // A missing object also gives false.
  return o && o->ActiveSelf();
}

game::GameManager& AppHarness::match() {
  return Live(game::GameManager::Instance, "match");
}
game::UIManager& AppHarness::ui() {
  return Live(game::UIManager::Instance, "UI manager");
}
game::UnlockManager& AppHarness::unlock() {
  return Live(game::UnlockManager::Instance, "unlock manager");
}

std::size_t AppHarness::LogCount(const std::string& line) {
  return engine::DebugLog::Get().Count(line);
}
std::size_t AppHarness::LogSize() {
  return engine::DebugLog::Get().Lines().size();
}
std::vector<std::string> AppHarness::LogSince(std::size_t from) {
  auto lines = engine::DebugLog::Get().Lines();
  // Clamping keeps the start within the lines: of 5, from 3 gives the last two and from 9 gives
  // none.
  return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())), lines.end()};
}

}  // namespace support
