// The program: the game in a desktop window.
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/play_loop.h"
#include "app/script.h"
#include "content/app_content.h"
#include "content/flags/flags.h"
#include "engine/backend/desktop/player.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/prefs/preference_store.h"
#include "platform/ads/service_host.h"

namespace {

constexpr const char* kGameName = "Bubble Pop";
// Where the player's state lives: the variable that names the file, else this
// folder of the user's data folder.
constexpr const char* kPrefsVariable = "BUBBLEPOP_PREFS";
constexpr const char* kPrefsFolder = "bubblepop";

int Play(const app::Options& opt, std::chrono::steady_clock::time_point started) {
  // The script is read before the window opens, so a mistake in it is told at once.
  std::vector<app::Command> script;
  if (!opt.script.empty()) script = app::LoadScript(opt.script);

  std::string damaged;
  // Another program holding the store's lock is waited for, and said so in the log.
  engine::StoreLockWait lockWait;
  lockWait.report = [](const std::string& line) { engine::Log(line); };
  std::shared_ptr<engine::PreferenceStore> prefs = engine::OpenSqlitePreferenceStore(
      opt.prefs.empty() ? engine::DefaultPreferencePath(kPrefsVariable, kPrefsFolder)
                        : std::filesystem::path(opt.prefs),
      &damaged, lockWait, [](const std::string& line) { engine::Log(line); });
  if (!damaged.empty()) engine::Log(damaged);

  const engine::Picture icon = content::MakeWindowIcon(64);
  engine::desktop::PlayerOptions po;
  po.title = kGameName;
  po.width = opt.width;
  po.height = opt.height;
  po.fixedStep = opt.fixedDt;
  po.prefs = prefs;
  po.seed = opt.seed;
  po.icon = &icon;
  po.started = started;
  engine::desktop::Player player(po);

  content::RegisterAll(player.engine());
  content::RegisterFlagPictures(player.engine().resources(), true);
  // A rewarded video is a modal window with a countdown that the player can close.
  platform::ads::PresentVideosAsOverlays(player.engine());
  if (!player.engine().LoadSceneNow(opt.scene)) return 1;

  return app::PlayScripted(player, opt, std::move(script), "bubblepop");
}

}  // namespace

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  app::Options opt;
  try {
    opt = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const app::UsageError& e) {
    std::fprintf(stderr, "bubblepop: %s (try --help)\n", e.what());
    return 2;
  }
  if (opt.help) {
    std::fputs(app::HelpText(), stdout);
    return 0;
  }
  engine::DebugLog::Get().SetEcho(true);
  try {
    return Play(opt, started);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bubblepop: %s\n", e.what());
    return 1;
  }
}
