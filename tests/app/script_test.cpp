#include "app/script.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/options.h"
#include "engine/core/input.h"

namespace {

using app::Op;

TEST(Script, ReadsEveryCommandWithItsArguments) {
  const auto cmds = app::ParseScript(
      "# a comment\n"
      "\n"
      "wait 30\n"
      "  waitlog NEW TURN: True  \n"
      "waitscene Game Scene\n"
      "waitfor Panel Game Over\n"
      "move 10 20\n"
      "press 10.5 20\n"
      "release\n"
      "tap 640 360\n"
      "tapobject Key Cursor\n"
      "tapbubble 2 4\n"
      "key Escape\n"
      "key 1\n"
      "type Zoë Łukasz\n"
      "click Button Play\n"
      "playturns\n"
      "screenshot /tmp/a b.png\n"
      "measure 300\n"
      "measureempty 200\n"
      "timeout 100\n"
      "quit\n",
      "s");
  ASSERT_EQ(cmds.size(), 20u);
  EXPECT_EQ(cmds[0].op, Op::Wait);
  EXPECT_EQ(cmds[0].n, 30u);
  EXPECT_EQ(cmds[0].line, 3);
  EXPECT_EQ(cmds[1].text, "NEW TURN: True");
  EXPECT_EQ(cmds[2].text, "Game Scene");
  EXPECT_EQ(cmds[3].text, "Panel Game Over");
  EXPECT_EQ(cmds[5].op, Op::Press);
  EXPECT_FLOAT_EQ(cmds[5].x, 10.5f);
  EXPECT_EQ(cmds[6].op, Op::Release);
  EXPECT_EQ(cmds[8].text, "Key Cursor");
  EXPECT_EQ(cmds[9].a, 2);
  EXPECT_EQ(cmds[9].b, 4);
  EXPECT_EQ(cmds[10].key, engine::Key::Escape);
  EXPECT_EQ(cmds[11].key, engine::Key::Digit1);
  EXPECT_EQ(cmds[12].text, "Zoë Łukasz");
  EXPECT_EQ(cmds[13].op, Op::Click);
  EXPECT_EQ(cmds[14].op, Op::PlayTurns);
  EXPECT_EQ(cmds[15].text, "/tmp/a b.png");
  EXPECT_EQ(cmds[16].n, 300u);
  EXPECT_EQ(cmds[17].op, Op::MeasureEmpty);
  EXPECT_EQ(cmds[17].n, 200u);
  EXPECT_EQ(cmds[19].op, Op::Quit);
}

TEST(Script, MistakesNameTheLine) {
  const char* bad[] = {
      "jump 3",     "wait",        "wait -1",     "wait 3 4",     "wait x",      "tap 10",
      "tap 10 y",   "tap -5 5",    "tap nan 5",   "key Tab",      "key",         "type",
      "click",      "tapbubble 1", "measure 0",   "measureempty", "release now", "waitlog",
      "screenshot", "timeout 0",   "playturns 3",
  };
  for (const char* line : bad) {
    try {
      app::ParseScript(std::string("wait 1\n") + line + "\n", "my.script");
      ADD_FAILURE() << "accepted: " << line;
    } catch (const app::ScriptError& e) {
      EXPECT_EQ(std::string(e.what()).rfind("my.script:2: ", 0), 0u) << e.what();
    }
  }
  EXPECT_THROW(app::LoadScript("/nonexistent/script.txt"), app::ScriptError);
}

TEST(Script, ADirectoryIsNoScript) {
  // Opened as a stream, a directory reads as an empty script: it must not play
  // as one that does nothing.
  const auto dir = std::filesystem::temp_directory_path();
  try {
    app::LoadScript(dir);
    ADD_FAILURE() << "a directory was read as a script";
  } catch (const app::ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("is a directory"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(dir.string()), std::string::npos) << e.what();
  }
}

TEST(Options, ReadsTheCommandLine) {
  const auto o = app::ParseOptions({"--prefs", "p.sqlite", "--size", "800x600", "--seed", "7",
                                    "--script", "s.txt", "--screenshot", "a.png",
                                    "--screenshot-frame", "5", "--exit-after-frames", "9",
                                    "--fixed-dt", "--scene", "Game Scene", "--stats"});
  EXPECT_EQ(o.prefs, "p.sqlite");
  EXPECT_EQ(o.width, 800);
  EXPECT_EQ(o.height, 600);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.script, "s.txt");
  EXPECT_EQ(o.screenshot, "a.png");
  EXPECT_EQ(o.screenshotFrame, 5u);
  EXPECT_EQ(o.exitAfterFrames, 9u);
  EXPECT_TRUE(o.fixedDt);
  EXPECT_EQ(o.scene, "Game Scene");
  EXPECT_TRUE(o.stats);
  EXPECT_TRUE(app::ParseOptions({"--help"}).help);
  EXPECT_FALSE(app::ParseOptions({}).seed);
}

TEST(Options, RefusesWhatCannotBeFollowed) {
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},
      {"--prefs"},
      {"--size", "800"},
      {"--size", "800x"},
      {"--size", "10x10"},
      {"--size", "99999x600"},
      {"--seed", "-1"},
      {"--seed", "4294967296"},
      {"--screenshot", "a.png"},  // no frame to take it at
      {"--screenshot-frame", "3"},
      {"--screenshot", "a.png", "--screenshot-frame", "10", "--exit-after-frames", "5"},
      {"--exit-after-frames", "0"},
  };
  for (const auto& args : bad) EXPECT_THROW(app::ParseOptions(args), app::UsageError) << args[0];
}

}  // namespace
