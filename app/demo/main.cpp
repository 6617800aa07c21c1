// The demonstration program: the name library's screens, one scene each, in the game's
// desktop window. It takes the game's options for scripted runs, so it is tested the same way.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/play_loop.h"
#include "app/script.h"
#include "content/demo/demo_scenes.h"
#include "content/flags/flags.h"
#include "engine/backend/desktop/player.h"
#include "engine/core/log.h"
#include "names/demo/label_flash.h"

namespace {

constexpr const char* kTitle = "Wordloom name demo";

// The screens as --scene takes them, one a line.
std::string SceneList(const char* indent) {
  std::string out;
  // The brackets build a std::string first; without them indent + "\"" would add two pointers and
  // not compile.
  for (const content::demo::DemoScene& s : content::demo::DemoScenes())
    out += indent + ("\"" + s.name + "\" (" + s.tab + ")\n");
  return out;
}

// The screen list is spliced in from DemoScenes(), so a scene added there shows up here without an
// edit.
std::string HelpText() {
  return std::string(R"(Usage: name-demo [OPTIONS]

Tries the name library: each screen's buttons generate one name and show it.
The row of tabs at the top switches between the screens.

Options:
  --help                  show this text
  --size WxH              window size in pixels (default 1280x720)
  --scene NAME            start on screen NAME, or on the screen whose tab reads
                          NAME, in any letter case (default: the first tab):
)") + SceneList("                            ") +
         R"(
For tests and measurements (as the game takes them):
  --seed N                seed the engine's random source
  --fixed-dt              every frame lasts 1/60 s
  --script FILE           play scripted input from FILE (see below; "click Button
                          Fish" presses that button)
  --screenshot FILE       save a PNG of frame N (--screenshot-frame N), or of the
  --screenshot-frame N    last frame when --exit-after-frames is given
  --exit-after-frames N   quit after N frames
  --stats                 print the time to the first frame and the frame rate

Each text that a press writes into a screen's name label (and the label of each
screen opened) is also written to the log on standard error, as "NAME LABEL: "
followed by the text.

)" + app::ScriptHelpText();
}

// Echoes the name label of the screen shown whenever it is written, also with the text it
// had, so that a scripted run can be checked from its log.
class LabelEcho {
 public:
  void Check(engine::Engine& e) {
    const engine::SceneObject* obj = e.Find(content::demo::kNameLabel);
    const auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
    // Nothing is remembered here, so the next label found is compared with the last one logged.
    if (!label) return;
    const auto* flash = obj->GetComponent<Wordloom::Sample::Scripts::LabelFlash>();
    // The text alone cannot show that a press produced the same name again, so this count is
    // compared too. Without a LabelFlash it is 0, and only a new text or scene is noticed.
    const std::uint64_t writes = flash ? flash->renewals() : 0;
    // With "Ada" logged at renewals() 1, a press that yields "Ada" again at 2 is logged once more.
    // Several writes between two checks give one line, with the last text.
    if (label->text == text_ && e.ActiveSceneName() == scene_ && writes == writes_) return;
    text_ = label->text;
    scene_ = e.ActiveSceneName();
    writes_ = writes;
    engine::Log("NAME LABEL: " + text_);
  }

 private:
  std::string text_, scene_;
  std::uint64_t writes_ = 0;
};

int Run(const app::Options& opt) {
  std::vector<app::Command> script;
  // Loaded before the Player is made, so an exception from here reaches main without a window
  // having opened.
  if (!opt.script.empty()) script = app::LoadScript(opt.script);

  const engine::Picture icon = content::MakeWindowIcon(64);
  engine::desktop::PlayerOptions po;
  po.title = kTitle;
  po.width = opt.width;
  po.height = opt.height;
  po.fixedStep = opt.fixedDt;
  po.seed = opt.seed;
  // Only the address is handed over; icon is declared before player and so is destroyed after it.
  po.icon = &icon;
  engine::desktop::Player player(po);

  content::demo::RegisterDemoScenes(player.engine());
  if (!player.engine().LoadSceneNow(opt.scene)) return 1;

  // The callback below holds a reference to this local, so it must not be called once Run has
  // returned.
  LabelEcho echo;
  return app::PlayScripted(player, opt, std::move(script), "name-demo",
                           [&echo](engine::Engine& e) { echo.Check(e); });
}

}  // namespace

// Exit codes: 0 after --help, 2 for a usage error or an unknown screen, 1 when the scene does not
// load or an exception ends the run; otherwise PlayScripted's result.
int main(int argc, char** argv) {
  app::Options defaults;
  // Stands when no --scene is given. front() needs DemoScenes() to hold at least one scene.
  defaults.scene = content::demo::DemoScenes().front().name;
  app::Options opt;
  try {
    opt = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), defaults);
    // The screens keep no state between runs.
    if (!opt.prefs.empty()) throw app::UsageError("--prefs is an option of the game only");
  } catch (const app::UsageError& e) {
    std::fprintf(stderr, "name-demo: %s (try --help)\n", e.what());
    return 2;
  }
  // Tested before the screen is looked up, so --help works even beside an unknown --scene.
  if (opt.help) {
    std::fputs(HelpText().c_str(), stdout);
    return 0;
  }
  // An unknown screen is told before the window opens.
  const content::demo::DemoScene* scene = content::demo::FindDemoScene(opt.scene);
  if (!scene) {
    std::fprintf(stderr, "name-demo: no screen is called %s; --scene takes one of these:\n%s",
                 app::Quoted(opt.scene).c_str(), SceneList("  ").c_str());
    return 2;
  }
  // The option may hold a tab's text or another letter case, so the scene's own name replaces it
  // before Run passes it to LoadSceneNow.
  opt.scene = scene->name;
  // Switched on before Run, so that the lines of LabelEcho show up outside the program from the
  // first scene on.
  engine::DebugLog::Get().SetEcho(true);
  try {
    return Run(opt);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "name-demo: %s\n", e.what());
    return 1;
  }
}
