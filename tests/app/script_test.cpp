/*
 * Feeds script text, script paths and argument lists to the app's parsers and checks what they
 * give back or how they refuse. Good input is checked field by field. Where the message matters, a
 * call that has to throw is followed at once by a recorded failure, and the catch block looks at
 * the text of the error. One test pins down the quoted form that app::Quoted makes, and the next
 * expects script errors to carry bytes in that same form. No state passes from one test to the
 * next.
 */
#include "app/script.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/options.h"
#include "engine/core/input.h"
#include "tests/support/named_pipe.h"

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
  // The text has 22 lines; the comment and the blank line give no command, which leaves 20.
  ASSERT_EQ(cmds.size(), 20u);
  EXPECT_EQ(cmds[0].op, Op::Wait);
  EXPECT_EQ(cmds[0].n, 30u);
  EXPECT_EQ(cmds[0].line, 3);
  // Blanks around the line are dropped, those inside the argument stay.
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
  // The argument is the whole rest of the line, so a path may hold a space.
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
      // Reached when nothing was thrown; it records the failure and the loop goes on to the next
      // line.
      ADD_FAILURE() << "accepted: " << line;
    } catch (const app::ScriptError& e) {
      // rfind from position 0 can match at the very start alone, so this asks whether the message
      // begins with file and line.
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

TEST(Script, OnlyARegularFileIsRead) {
  // Read as a stream, a named pipe waits for a writer: the program would hang, silently,
  // before its window opens.
  const support::NamedPipe pipe(std::filesystem::temp_directory_path() /
                                ("bp_script_" + std::to_string(::getpid()) + ".fifo"));
  const struct {
    std::filesystem::path file;
    const char* kind;
  } cases[] = {{pipe.path(), "is a named pipe"}, {"/dev/null", "is a device"}};
  for (const auto& c : cases) {
    try {
      // If the pipe were opened for reading here, the test itself would hang, not fail.
      app::LoadScript(c.file);
      ADD_FAILURE() << c.file << " was read as a script";
    } catch (const app::ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(c.kind), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.file.string()), std::string::npos) << e.what();
    }
  }
}

TEST(Script, QuotesWhatDoesNotPrintEscaped) {
  const struct {
    std::string text, quoted;
  } cases[] = {
      {"Zoë Łukasz 日本", "\"Zoë Łukasz 日本\""},  // printable text stands as it is
      {std::string("a\0b", 3), "\"a\\x00b\""},
      {"\xEF\xBB\xBFwait", "\"\\u{FEFF}wait\""},  // a byte-order mark
      {"x\xE2\x80\x8By", "\"x\\u{200B}y\""},      // a zero-width space
      {"\xFF\xFE\x80", "\"\\xFF\\xFE\\x80\""},    // not UTF-8
      {"\xC3", "\"\\xC3\""},                      // a cut sequence
      {"\xC0\xAF", "\"\\xC0\\xAF\""},             // an overlong one
      {"\xED\xA0\x80", "\"\\xED\\xA0\\x80\""},    // a surrogate
      {"\x1B[31m\x7F", "\"\\x1B[31m\\x7F\""},     // a terminal's escape, DEL
      {"\xC2\x85", "\"\\u{0085}\""},              // a C1 control
      {"tab\there\r\n", "\"tab\\there\\r\\n\""},
      {"a\\b \"c\"", "\"a\\\\b \\\"c\\\"\""},
  };
  for (const auto& c : cases) EXPECT_EQ(app::Quoted(c.text), c.quoted);
}

TEST(Script, MistakesQuoteUnprintableBytesEscaped) {
  const struct {
    std::string script, shown;
  } cases[] = {
      {std::string("wa\0it 1\n", 9), "unknown command \"wa\\x00it\""},
      {"\xEF\xBB\xBFwait 1\n", "unknown command \"\\u{FEFF}wait\""},
      {"wait \xFF\xD8\xFF\xE0\n", "\"\\xFF\\xD8\\xFF\\xE0\" is not a whole number"},
      {"tap 1 \x01\n", "\"\\x01\" is not a pixel coordinate"},
      {"key \xE2\x80\xAESpace\n", "unknown key \"\\u{202E}Space\""},
  };
  for (const auto& c : cases) {
    try {
      app::ParseScript(c.script, "s");
      ADD_FAILURE() << "accepted: " << app::Quoted(c.script);
    } catch (const app::ScriptError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(c.shown), std::string::npos) << app::Quoted(what);
      // The whole message must be printable ASCII, 0x20 to 0x7E. The type matters: as a signed
      // char, a byte from 0x80 up would be negative.
      for (unsigned char ch : what) EXPECT_TRUE(ch >= 0x20 && ch < 0x7F) << app::Quoted(what);
    }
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
  // 4294967296 is 2^32, one more than 32 bits can hold. A screenshot at frame 10 is never reached
  // when the run ends after 5.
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
