// The real demonstration program in a real window (inside a virtual X server with the software
// renderer): a script presses one button on each screen, and the program's log tells the
// label that each press wrote.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/demo/demo_scenes.h"
#include "content/flags/flags.h"
#include "tests/support/named_pipe.h"
#include "tests/support/run_program.h"

namespace {

namespace fs = std::filesystem;

using support::Outcome;

Outcome Start(const std::vector<std::string>& args, const fs::path& logFile) {
  return support::RunProgram(BP_NAME_DEMO_EXE, args, logFile);
}

std::string Tail(const std::string& log) {
  return log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
}

// One press on one screen, and what the label then begins with (the whole label where the
// name is fixed).
struct Press {
  std::string scene;
  std::string button;
  std::string label;
};

std::vector<Press> OnePressAScreen() {
  std::vector<Press> presses;
  presses.push_back({"Animals", "Button Fish", "Fish: "});
  presses.push_back({"Colors and Minerals", "Button Complex Color", "Color: "});
  presses.push_back({"Planets", "Button Star Trek Planet", "Star Trek Planet: "});
  presses.push_back({"Cities", "Button German", "German: "});
  // Both lists of the full names hold one name: the label is fixed.
  presses.push_back({"Person Names", "Button Vietnamese.Female", "Female Vietnamese: Diệu Ái Ân"});
  presses.push_back({"Fantasy Names", "Button Dwarf (Norse)", "Dwarf (Norse): "});
  return presses;
}

std::set<std::uint32_t> Colours(const engine::Picture& p, int x0, int y0, int w, int h) {
  std::set<std::uint32_t> out;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const auto* px = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
      out.insert(static_cast<std::uint32_t>(px[0]) << 16 | static_cast<std::uint32_t>(px[1]) << 8 |
                 px[2]);
    }
  return out;
}

class DemoProgramTest : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("bp_demo_" + std::to_string(::getpid()));
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (ctest runs it in Xvfb)";
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir);  // kept for a look when something failed
  }
};

TEST_F(DemoProgramTest, OneButtonOnEachScreenWritesItsLabel) {
  const fs::path script = dir / "screens.script";
  const std::string shot = (dir / "person.png").string();
  const auto presses = OnePressAScreen();
  ASSERT_EQ(presses.size(), content::demo::DemoScenes().size());
  {
    std::ofstream out(script);
    out << "timeout 900\n"
           "waitscene "
        << content::demo::DemoScenes().front().name << "\n";
    for (const Press& p : presses) {
      out << "click Tab " << p.scene << "\n"
          << "waitscene " << p.scene << "\n"
          << "click " << p.button << "\n"
          << "waitlog NAME LABEL: " << p.label << "\n";
      if (p.scene == "Person Names") out << "wait 2\nscreenshot " << shot << "\n";
    }
    out << "quit\n";
  }
  const Outcome r = Start({"--size", "1280x720", "--fixed-dt", "--script", script.string(),
                           "--exit-after-frames", "20000"},
                          dir / "log.txt");
  ASSERT_EQ(r.status, 0) << Tail(r.log);
  for (const Press& p : presses)
    EXPECT_NE(r.log.find("NAME LABEL: " + p.label), std::string::npos) << p.scene << Tail(r.log);

  // The person screen as drawn: buttons and text on the dark backdrop, and the name in the
  // panel at the bottom.
  const engine::Picture s = content::DecodePng(shot, "person");
  ASSERT_EQ(s.width, 1280);
  ASSERT_EQ(s.height, 720);
  EXPECT_GT(Colours(s, 0, 0, 1280, 720).size(), 100u);
  EXPECT_GT(Colours(s, 340, 606, 600, 84).size(), 20u);
}

// The full names of a list of one name are the same at every press: the label shows the press
// all the same, with a flash of itself and its panel, and the log tells each press.
TEST_F(DemoProgramTest, ARepeatedPressThatGivesTheSameNameStillShows) {
  const fs::path script = dir / "again.script";
  const std::string settled = (dir / "settled.png").string();
  const std::string flash = (dir / "flash.png").string();
  const std::string later = (dir / "later.png").string();
  {
    std::ofstream out(script);
    out << "timeout 600\n"
           "waitscene Person Names\n"
           "click Button Vietnamese.Female\n"
           "waitlog NAME LABEL: Female Vietnamese: Diệu Ái Ân\n"
           "wait 60\n"
           "screenshot "
        << settled
        << "\n"
           "click Button Vietnamese.Female\n"
           "waitlog NAME LABEL: Female Vietnamese: Diệu Ái Ân\n"
           "screenshot "
        << flash
        << "\n"
           "wait 60\n"
           "screenshot "
        << later << "\nquit\n";
  }
  const Outcome r = Start({"--scene", "Person Names", "--size", "1280x720", "--fixed-dt",
                           "--script", script.string(), "--exit-after-frames", "2000"},
                          dir / "log.txt");
  ASSERT_EQ(r.status, 0) << Tail(r.log);
  const engine::Picture a = content::DecodePng(settled, "settled");
  const engine::Picture b = content::DecodePng(flash, "flash");
  const engine::Picture c = content::DecodePng(later, "later");
  // The name panel, 40..1240 x 596..700 on the 1280x720 screen.
  auto differing = [](const engine::Picture& p, const engine::Picture& q) {
    int n = 0;
    for (int y = 600; y < 696; ++y)
      for (int x = 44; x < 1236; ++x) {
        const std::size_t i = (static_cast<std::size_t>(y) * p.width + x) * 4;
        if (p.rgba[i] != q.rgba[i] || p.rgba[i + 1] != q.rgba[i + 1] ||
            p.rgba[i + 2] != q.rgba[i + 2])
          ++n;
      }
    return n;
  };
  EXPECT_GT(differing(a, b), 20000) << "the second press left the panel as it was";
  EXPECT_EQ(differing(a, c), 0) << "the panel did not settle back after the flash";
}

TEST_F(DemoProgramTest, StartsOnTheScreenAskedForByItsNameOrItsTab) {
  const struct {
    const char* asked;
    const char* scene;
  } cases[] = {{"Person Names", "Person Names"},
               {"PEOPLE", "Person Names"},
               {"people", "Person Names"},
               {"fantasy names", "Fantasy Names"},
               {"Colors", "Colors and Minerals"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    const fs::path script = dir / "start.script";
    std::ofstream(script) << "timeout 30\nwaitscene " << c.scene << "\nwait 1\nquit\n";
    const Outcome shown =
        Start({"--scene", c.asked, "--script", script.string()}, dir / "shown.txt");
    EXPECT_EQ(shown.status, 0) << Tail(shown.log);
    EXPECT_NE(shown.log.find("NAME LABEL: Press a button"), std::string::npos) << Tail(shown.log);
  }
  const std::string shot = (dir / "start.png").string();
  const Outcome drawn =
      Start({"--scene", "PEOPLE", "--exit-after-frames", "3", "--screenshot", shot}, dir / "s.txt");
  EXPECT_EQ(drawn.status, 0) << Tail(drawn.log);
  EXPECT_EQ(content::DecodePng(shot, "start").width, 1280);
}

TEST_F(DemoProgramTest, RefusesAnUnknownScreenBeforeTheWindowOpens) {
  const Outcome unknown = Start({"--scene", "Elves", "--exit-after-frames", "3"}, dir / "no.txt");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.log.find("\"Elves\""), std::string::npos) << unknown.log;
  // Every screen that it could have been, by name and tab.
  for (const content::demo::DemoScene& s : content::demo::DemoScenes()) {
    EXPECT_NE(unknown.log.find("\"" + s.name + "\""), std::string::npos) << unknown.log;
    EXPECT_NE(unknown.log.find(s.tab), std::string::npos) << unknown.log;
  }
  // No window, no first frame: nothing the player or the engine would have said.
  EXPECT_EQ(unknown.log.find("staying in"), std::string::npos) << unknown.log;
  EXPECT_EQ(unknown.log.find("NAME LABEL"), std::string::npos) << unknown.log;

  const Outcome usage = Start({"--prefs", "p.sqlite"}, dir / "usage.txt");
  EXPECT_EQ(usage.status, 2);
}

TEST_F(DemoProgramTest, HelpListsTheScreensAndTheScriptCommands) {
  const Outcome help = Start({"--help"}, dir / "help.txt");
  ASSERT_EQ(help.status, 0) << help.log;
  for (const char* command : {"wait N", "waitlog TEXT", "waitscene NAME", "click NAME",
                              "screenshot FILE", "timeout N", "quit"})
    EXPECT_NE(help.log.find(command), std::string::npos) << command;
  for (const content::demo::DemoScene& s : content::demo::DemoScenes())
    EXPECT_NE(help.log.find(s.tab), std::string::npos) << s.tab;
  // It answers by itself: the game's program need not be built to ask.
  EXPECT_EQ(help.log.find("bubblepop"), std::string::npos) << help.log;
}

// A named pipe as the script would be read until something writes to it: the program would
// wait, silently, before its window opens. It is refused at once instead.
TEST_F(DemoProgramTest, RefusesANamedPipeAsItsScript) {
  Outcome r;
  {
    const support::NamedPipe pipe(dir / "script.fifo");
    r = Start({"--script", pipe.path().string(), "--exit-after-frames", "3"}, dir / "p.txt");
  }
  EXPECT_EQ(r.status, 1) << r.log;
  EXPECT_NE(r.log.find("named pipe"), std::string::npos) << r.log;
  EXPECT_EQ(r.log.find("NAME LABEL"), std::string::npos) << r.log;
}

}  // namespace
