// The real program in a real window (inside a virtual X server with the
// software renderer): a person's first start, scripted through SDL events,
// from the splash and the disclaimer through name entry and the flag chooser
// to a whole turns match and its game-over panel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "content/flags/flags.h"
#include "engine/core/resources.h"
#include "engine/prefs/preference_store.h"
#include "tests/support/run_program.h"

namespace {

namespace fs = std::filesystem;

using support::Outcome;

Outcome Start(const std::vector<std::string>& args, const fs::path& logFile) {
  return support::RunProgram(BP_BUBBLEPOP_EXE, args, logFile);
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

struct Region {
  int x, y, w, h;  // pixels of the 1280x720 screenshot
};

std::set<std::uint32_t> Colours(const engine::Picture& p, Region r) {
  std::set<std::uint32_t> out;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) {
      const auto* px = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
      out.insert(static_cast<std::uint32_t>(px[0]) << 16 | static_cast<std::uint32_t>(px[1]) << 8 |
                 px[2]);
    }
  return out;
}

float Brightness(const engine::Picture& p, int x, int y) {
  const auto* px = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
  return (px[0] + px[1] + px[2]) / (3 * 255.0f);
}

class ProgramTest : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("bp_program_" + std::to_string(::getpid()));
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (ctest runs it in Xvfb)";
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir);  // kept for a look when something failed
  }
};

TEST_F(ProgramTest, APersonsFirstMatchFromTheSplashToTheGameOverPanel) {
  const fs::path script = dir / "match.script";
  const std::string menu = (dir / "menu.png").string(), board = (dir / "board.png").string(),
                    over = (dir / "over.png").string();
  std::ofstream(script) << "# The first start: disclaimer, name and flag, then a match.\n"
                           "timeout 1200\n"
                           "waitscene Disclaimer\n"
                           "click Toggle Agree\n"
                           "click Button OK\n"
                           "waitscene Game Scene\n"
                           "waitfor Input Name\n"
                           "type Zoë\n"
                           "key Return\n"
                           "click Button Flag Select\n"
                           "waitfor Button Play\n"
                           "wait 5\n"
                           "screenshot "
                        << menu
                        << "\n"
                           "click Button Play\n"
                           "click Button Help Play\n"
                           "waitlog NEW TURN:\n"
                           "wait 30\n"
                           "screenshot "
                        << board
                        << "\n"
                           "playturns\n"
                           "waitfor Panel Game Over\n"
                           "wait 20\n"
                           "screenshot "
                        << over
                        << "\n"
                           "quit\n";

  const Outcome r =
      Start({"--prefs", (dir / "prefs.sqlite").string(), "--size", "1280x720", "--seed", "11",
             "--fixed-dt", "--script", script.string(), "--exit-after-frames", "20000"},
            dir / "log.txt");
  ASSERT_EQ(r.status, 0) << r.log.substr(r.log.size() > 4000 ? r.log.size() - 4000 : 0);

  // The log (the engine's debug log on standard error) shows the pops and the end.
  EXPECT_GE(Count(r.log, "POPPED! Line: "), 2u);
  EXPECT_EQ(Count(r.log, "GAME OVER"), 1u);
  EXPECT_NE(r.log.find("NEW TURN: True"), std::string::npos);

  const engine::Picture m = content::DecodePng(menu, "menu");
  const engine::Picture b = content::DecodePng(board, "board");
  const engine::Picture o = content::DecodePng(over, "over");
  ASSERT_EQ(m.width, 1280);
  ASSERT_EQ(m.height, 720);
  // Not blank, not one colour: lit bubbles, the sky's gradient, text.
  EXPECT_GT(Colours(m, {0, 0, 1280, 720}).size(), 500u);
  EXPECT_GT(Colours(o, {0, 0, 1280, 720}).size(), 500u);
  // The sky: dark at the top, the player's colour below.
  EXPECT_LT(Brightness(m, 20, 5), Brightness(m, 20, 700));
  // The main menu's buttons: the play button is mostly its blue.
  const auto* play = &m.rgba[(static_cast<std::size_t>(278) * m.width + 520) * 4];
  EXPECT_GT(play[2], play[0] + 60);
  // The board in play, in the middle of the screen: lit bubbles of many shades,
  // unlike the plain sky beside it.
  EXPECT_GT(Colours(b, {490, 210, 300, 300}).size(), 300u);
  EXPECT_LT(Colours(b, {20, 300, 60, 60}).size(), 60u);
  // The game-over panel shows the winner's flag (a picture, many colours) on
  // the dark panel.
  EXPECT_GT(Colours(o, {560, 160, 160, 100}).size(), 20u);
  EXPECT_LT(Brightness(o, 360, 400), 0.3f);
}

TEST_F(ProgramTest, ARewardedVideoIsAModalWindowAndPaysFiveGems) {
  const fs::path script = dir / "reward.script";
  const std::string shown = (dir / "video.png").string();
  std::ofstream(script) << "timeout 1200\n"
                           "waitscene Game Scene\n"
                           "waitfor Input Name\n"
                           "type Ada\n"
                           "key Return\n"
                           "click Button Flag Select\n"
                           "click Button Free Mode\n"  // no gems: the reward offer
                           "click Button Watch Video\n"
                           "wait 30\n"
                           "screenshot "
                        << shown
                        << "\n"
                           "waitfor Button Play\n"  // back on the main menu once it paid
                           "wait 5\n"
                           "quit\n";
  const fs::path prefsFile = dir / "prefs.sqlite";
  const Outcome r =
      Start({"--prefs", prefsFile.string(), "--scene", "Game Scene", "--seed", "5", "--fixed-dt",
             "--script", script.string(), "--exit-after-frames", "5000"},
            dir / "log.txt");
  ASSERT_EQ(r.status, 0) << r.log.substr(r.log.size() > 4000 ? r.log.size() - 4000 : 0);
  EXPECT_EQ(Count(r.log, "AD MANAGER IS: "), 2u);  // one at start, one for the request
  EXPECT_EQ(Count(r.log, "HandleRewardedAdRewarded event received for ") +
                Count(r.log, "Reward finished"),
            1u);
  // While it plays, the video's window covers the middle of the screen.
  const engine::Picture v = content::DecodePng(shown, "video");
  const auto blue = [&v](int x, int y) {
    const auto* px = &v.rgba[(static_cast<std::size_t>(y) * v.width + x) * 4];
    return px[2] > px[0] + 60;
  };
  EXPECT_TRUE(blue(640, 267)) << "no title bar of the video's window";
  // Its close button, beside its caption, lies between the offer's two buttons.
  EXPECT_TRUE(blue(545, 440)) << "no close button of the video's window";
  auto prefs = engine::OpenSqlitePreferenceStore(prefsFile);
  EXPECT_EQ(prefs->GetInt("Gems"), 5);
}

}  // namespace

namespace {

TEST_F(ProgramTest, PrivacyPolicyWithoutABrowserSaysSoOnScreen) {
  const fs::path script = dir / "privacy.script";
  const std::string shown = (dir / "privacy.png").string();
  std::ofstream(script) << "timeout 600\n"
                           "waitscene Disclaimer\n"
                           "wait 5\n"
                           "click Button Privacy Policy\n"
                           "waitfor Label No Browser\n"
                           "wait 5\n"
                           "screenshot "
                        << shown
                        << "\n"
                           "quit\n";
  // A desktop without the opener that SDL hands addresses to.
  const char* before = std::getenv("PATH");
  const std::string saved = before ? before : "";
  ::setenv("PATH", "/nowhere", 1);
  const Outcome r =
      Start({"--prefs", (dir / "prefs.sqlite").string(), "--scene", "Disclaimer", "--fixed-dt",
             "--script", script.string(), "--exit-after-frames", "2000"},
            dir / "log.txt");
  ::setenv("PATH", saved.c_str(), 1);
  ASSERT_EQ(r.status, 0) << r.log.substr(r.log.size() > 4000 ? r.log.size() - 4000 : 0);
  EXPECT_NE(r.log.find("no web browser"), std::string::npos) << r.log;
  // The notice's text, in the band under the button, where the screen is
  // otherwise one plain backdrop.
  const engine::Picture p = content::DecodePng(shown, "privacy");
  int lit = 0;
  for (int y = 665; y < 709; ++y)
    for (int x = 140; x < 1140; ++x) lit += Brightness(p, x, y) > 0.45f;
  EXPECT_GT(lit, 400) << "no notice under the privacy policy button";
}

}  // namespace
