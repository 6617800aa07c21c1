// The engine's frame without a window: every phase of a frame of the game scene, with its
// objects, behaviours, routines and delayed calls, as the tests and the desktop player run it.
#include <benchmark/benchmark.h>

#include "engine/core/input.h"
#include "game/screens/ui_manager.h"
#include "tests/support/app_harness.h"

namespace {

// A returning player on the main menu over the board.
support::AppHarness& Menu(support::AppHarness& app) {
  app.prefs().SetInt("DisclaimerAgreed", 1);
  app.prefs().SetString("Playername", "Ada");
  app.prefs().SetInt("FlagChosen", 1);
  app.OpenScene("Game Scene");
  app.Step(120);
  return app;
}

void BM_HeadlessFrameMainMenu(benchmark::State& state) {
  support::AppHarness app;
  Menu(app);
  for (auto _ : state) app.Step();
}
BENCHMARK(BM_HeadlessFrameMainMenu);

void BM_HeadlessFrameMatch(benchmark::State& state) {
  support::AppHarness app;
  Menu(app);
  support::AppHarness::ui().StartGame();
  app.Step(120);
  for (auto _ : state) app.Step();
}
BENCHMARK(BM_HeadlessFrameMatch);

}  // namespace

BENCHMARK_MAIN();
