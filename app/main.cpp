// The program. Until the desktop window lands it runs a short headless demo of
// the engine layer and prints its log.
#include <cstdio>
#include <cstring>

#include "engine/headless/runner.h"

namespace {
struct Demo : engine::Component {
  int frames = 0;
  void OnFirstFrame() override { engine::Log("demo scene started"); }
  void OnFrame() override {
    if (++frames % 60 == 0) engine::Log("second " + std::to_string(frames / 60));
  }
};
}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::puts("bubblepop: runs a headless demo scene for three seconds (no window yet).");
      return 0;
    }
  }
  engine::DebugLog::Get().SetEcho(true);
  engine::headless::Runner runner;
  runner.engine().RegisterScene("Demo", [](engine::Engine& e) {
    e.CreateObject("demo").AddComponent<Demo>();
  });
  runner.Load("Demo");
  runner.Step(180);
  std::puts("headless demo finished (the desktop window is not built yet)");
  return 0;
}
