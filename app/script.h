#pragma once

// Scripted input for tests and measurements: the commands of a script file
// (the list is in the program's --help) and their parser.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/input.h"

namespace app {

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Op {
  Wait,
  WaitLog,
  WaitScene,
  WaitFor,
  Move,
  Press,
  Release,
  Tap,
  TapObject,
  TapBubble,
  Key,
  Type,
  Click,
  PlayTurns,
  Screenshot,
  Measure,
  MeasureEmpty,
  Timeout,
  Quit,
};

struct Command {
  Op op = Op::Wait;
  int line = 0;      // in the script, for messages
  std::string text;  // names, log text, typed text, file names
  float x = 0, y = 0;
  int a = 0, b = 0;  // bubble line and number
  std::uint64_t n = 0;
  engine::Key key = engine::Key::Space;
};

// The text between double quotes, as a message shows it: what prints stands as it is, and
// what would not show as itself is escaped. Bytes that are not UTF-8 and control bytes read
// as \xNN (a NUL as \x00; tab, line feed and carriage return as \t, \n, \r), invisible
// characters such as a byte-order mark or a zero-width space as \u{FEFF}, a backslash as \\.
std::string Quoted(std::string_view text);

// The script commands, for the programs' --help.
const char* ScriptHelpText();

// Parses a script; `source` names it in messages ("file:line: ..."). Throws
// ScriptError for an unknown command, a missing or malformed argument, or
// extra arguments.
std::vector<Command> ParseScript(const std::string& text, const std::string& source);
// Throws ScriptError as well when the file cannot be read, or is a directory, a named pipe,
// a socket or a device: anything but a regular file (reading a pipe would wait for a writer
// before the window opens, silently).
std::vector<Command> LoadScript(const std::filesystem::path& file);

}  // namespace app
