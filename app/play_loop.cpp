/*
 * Connects a ScriptRunner and the screenshot option to the player's per-frame hooks, runs the
 * loop, then prints the statistics and turns the script's outcome into an exit code. Both hooks
 * must be set before Run, since all scripted input and pictures go through them.
 */
#include "app/play_loop.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include "app/script_runner.h"

namespace app {

int PlayScripted(engine::desktop::Player& player, const Options& opt, std::vector<Command> script,
                 const std::string& program,
                 const std::function<void(engine::Engine&)>& eachFrame) {
  ScriptRunner runner(player, std::move(script));
  player.beforeEvents = [&](std::uint64_t f) { runner.BeforeEvents(f); };
  player.afterDraw = [&](std::uint64_t f) {
    if (eachFrame) eachFrame(player.engine());
    runner.AfterDraw(f);
    const bool last = opt.exitAfterFrames != 0 && f == opt.exitAfterFrames;
    // With --exit-after-frames 300 and no --screenshot-frame, screenshotFrame is 0 and the picture
    // is taken when f is 300. With --screenshot-frame 50 it is taken at frame 50 alone.
    if (!opt.screenshot.empty() &&
        (f == opt.screenshotFrame || (opt.screenshotFrame == 0 && last))) {
      player.SaveScreenshot(opt.screenshot);
      std::fprintf(stderr, "SCREENSHOT: %s\n", opt.screenshot.c_str());
    }
  };

  const auto loopStart = std::chrono::steady_clock::now();
  player.Run(opt.exitAfterFrames);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - loopStart).count();

  if (opt.stats) {
    std::fprintf(stderr, "FIRST FRAME: %.1f ms after start\n", player.firstFrameMs());
    std::fprintf(stderr, "FRAMES: %llu in %.3f s = %.1f frames per second\n",
                 static_cast<unsigned long long>(player.frames()), seconds,
                 seconds > 0 ? static_cast<double>(player.frames()) / seconds : 0.0);
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0)
      std::fprintf(stderr, "PEAK MEMORY: %ld KiB resident\n", usage.ru_maxrss);
  }
  // A failing runner asks the player to quit, so its error can only be read here, once Run has
  // returned.
  if (runner.failed()) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), runner.error().c_str());
    return 1;
  }
  return 0;
}

}  // namespace app
