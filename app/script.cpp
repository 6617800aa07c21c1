/*
 * Turns script text into a list of Command values and holds the text helpers that its messages
 * need. LoadScript checks the kind of file, reads it whole and hands the text to ParseScript,
 * which goes line by line and stops at the first bad one with a ScriptError. Argument counts and
 * ranges are settled here, before any command runs, so the code that plays the commands can use
 * their fields directly.
 */
#include "app/script.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "names/engine/utf8.h"

namespace app {

namespace {

// Strips blanks from both ends and leaves inner ones alone. The carriage return is in the set so
// that lines ending in CR LF parse like those ending in LF. A line of nothing but blanks gives an
// empty string.
std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Splits at runs of whitespace, so several blanks in a row never produce an empty word.
std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Characters that take no room or steer the text around them: a message would show them as
// nothing, or rearrange itself.
bool Invisible(char32_t c) {
  // The ranges include the C1 controls, the soft hyphen at 0xAD, the zero-width characters from
  // 0x200B, the direction controls at 0x202A to 0x202E and the byte-order mark at 0xFEFF.
  return (c >= 0x80 && c <= 0x9F) || c == 0xAD || c == 0x61C || c == 0x180E ||
         (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFF) ||
         (c >= 0xE0000 && c <= 0xE007F);
}

}  // namespace

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  char buf[16];
  while (!text.empty()) {
    const Wordloom::Scripts::Utf8Char next = Wordloom::Scripts::DecodeUtf8(text, 0);
    const char32_t c = next.codePoint;
    const std::size_t n = next.length;
    // A length of 0 is handled as a byte that does not decode. Just one byte is escaped and
    // removed, so the loop always moves on and decoding is tried again at the next byte: a lone
    // 0xFF comes out as \xFF.
    if (n == 0 || c < 0x20 || c == 0x7F) {
      const auto byte = static_cast<unsigned char>(text[0]);
      if (byte == '\t')
        out += "\\t";
      else if (byte == '\n')
        out += "\\n";
      else if (byte == '\r')
        out += "\\r";
      else {
        std::snprintf(buf, sizeof buf, "\\x%02X", byte);
        out += buf;
      }
      text.remove_prefix(1);
      continue;
    }
    if (Invisible(c)) {
      // Even eight hex digits fit in buf: three characters before them, one after and the closing
      // NUL make 13 of 16.
      std::snprintf(buf, sizeof buf, "\\u{%04X}", static_cast<unsigned>(c));
      out += buf;
    } else if (c == '\\' || c == '"') {
      // Escaping the quote as well keeps the end of the quoted text plain to see: a"b is shown as
      // "a\"b".
      out += '\\';
      out += static_cast<char>(c);
    } else {
      out.append(text.substr(0, n));
    }
    text.remove_prefix(n);
  }
  return out + "\"";
}

std::vector<Command> ParseScript(const std::string& text, const std::string& source) {
  std::vector<Command> out;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    // Counted before blank and comment lines are skipped, so the number in a message matches the
    // line in an editor.
    ++lineNo;
    const std::string line = Trim(raw);
    // Only a # at the start of the line makes a comment. "type #1" types #1, and "wait 5 # pause"
    // fails because it has three arguments.
    if (line.empty() || line[0] == '#') continue;
    // Only builds the error; the callers throw it.
    auto fail = [&](const std::string& why) {
      return ScriptError(source + ":" + std::to_string(lineNo) + ": " + why);
    };
    const auto sp = line.find_first_of(" \t");
    const std::string name = line.substr(0, sp);
    // `rest` keeps the spacing inside the text, while `args` is the same text cut into words. For
    // "type a  b" rest still has both blanks and args is "a" and "b". Commands that take free text
    // use rest, the others use args.
    const std::string rest = sp == std::string::npos ? std::string() : Trim(line.substr(sp));
    const std::vector<std::string> args = Words(rest);

    auto count = [&](std::size_t n) {
      if (args.size() != n)
        throw fail(Quoted(name) + " takes " + std::to_string(n) + " argument" +
                   (n == 1 ? "" : "s") + ", got " + std::to_string(args.size()));
    };
    // Parsing into an unsigned type refuses a minus sign outright, so "-1" fails instead of
    // wrapping round to a huge count.
    auto whole = [&](const std::string& s, std::uint64_t lo, std::uint64_t hi) {
      std::uint64_t v = 0;
      const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
      if (ec != std::errc() || p != s.data() + s.size() || v < lo || v > hi)
        throw fail(Quoted(s) + " is not a whole number from " + std::to_string(lo) + " to " +
                   std::to_string(hi));
      return v;
    };
    auto coord = [&](const std::string& s) {
      float v = 0;
      const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
      // std::from_chars also accepts "nan" and "inf". A NaN compares false with both bounds and
      // would get through them, so isfinite has to be asked. Fractions such as 12.5 are fine.
      if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v) || v < 0 || v > 65535)
        throw fail(Quoted(s) + " is not a pixel coordinate");
      return v;
    };
    // Uses the whole rest of the line, so a name may hold blanks: "waitscene Game Scene" waits for
    // "Game Scene".
    auto needText = [&](const char* what) {
      if (rest.empty()) throw fail(Quoted(name) + " needs " + what);
      return rest;
    };

    Command c;
    c.line = lineNo;
    if (name == "wait") {
      count(1);
      c.op = Op::Wait;
      c.n = whole(args[0], 0, 10000000);
    } else if (name == "waitlog") {
      c.op = Op::WaitLog;
      c.text = needText("the text to wait for");
    } else if (name == "waitscene") {
      c.op = Op::WaitScene;
      c.text = needText("a scene name");
    } else if (name == "waitfor") {
      c.op = Op::WaitFor;
      c.text = needText("an object name");
    } else if (name == "move" || name == "press" || name == "tap") {
      count(2);
      c.op = name == "move" ? Op::Move : name == "press" ? Op::Press : Op::Tap;
      c.x = coord(args[0]);
      c.y = coord(args[1]);
    } else if (name == "release") {
      count(0);
      c.op = Op::Release;
    } else if (name == "tapobject") {
      c.op = Op::TapObject;
      c.text = needText("an object name");
    } else if (name == "tapbubble") {
      count(2);
      c.op = Op::TapBubble;
      // The upper bound of 10000 makes sure that the value fits an int.
      c.a = static_cast<int>(whole(args[0], 0, 10000));
      c.b = static_cast<int>(whole(args[1], 0, 10000));
    } else if (name == "key") {
      count(1);
      c.op = Op::Key;
      const std::string& k = args[0];
      const auto key = engine::KeyNamed(k);
      if (!key)
        throw fail("unknown key " + Quoted(k) + " (Space, Return, Escape, Backspace, 0-9, A-Z)");
      c.key = *key;
    } else if (name == "type") {
      c.op = Op::Type;
      c.text = needText("the text to type");
    } else if (name == "click") {
      c.op = Op::Click;
      c.text = needText("a button's object name");
    } else if (name == "playturns") {
      count(0);
      c.op = Op::PlayTurns;
    } else if (name == "screenshot") {
      c.op = Op::Screenshot;
      c.text = needText("a file name");
    } else if (name == "measure" || name == "measureempty") {
      count(1);
      c.op = name == "measure" ? Op::Measure : Op::MeasureEmpty;
      // At least 1, unlike wait: a count of 0 would make the runner report at once, with no frame
      // timed.
      c.n = whole(args[0], 1, 10000000);
    } else if (name == "timeout") {
      count(1);
      c.op = Op::Timeout;
      c.n = whole(args[0], 1, 100000000);
    } else if (name == "quit") {
      count(0);
      c.op = Op::Quit;
    } else {
      throw fail("unknown command " + Quoted(name));
    }
    out.push_back(std::move(c));
  }
  return out;
}

std::vector<Command> LoadScript(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  // Only a regular file is read. A directory opens as a stream that reads as empty, which
  // would pass for a script that does nothing; a named pipe would wait for a writer, and a
  // device may never end.
  std::error_code ec;
  // status follows symbolic links, so a link to a regular file is accepted. With ec passed in, a
  // failed lookup gives a type instead of an exception.
  const fs::file_type type = fs::status(file, ec).type();
  const std::string name = Quoted(file.string());
  if (type == fs::file_type::directory)
    throw ScriptError("the script " + name + " is a directory, not a file");
  // A missing file or a failed lookup is let through on purpose: opening it below fails and gives
  // the "cannot read" message, which fits better than naming a kind of file.
  if (type != fs::file_type::regular && type != fs::file_type::not_found &&
      type != fs::file_type::none) {
    const char* kind = type == fs::file_type::fifo     ? "a named pipe"
                       : type == fs::file_type::socket ? "a socket"
                       : type == fs::file_type::block || type == fs::file_type::character
                           ? "a device"
                           : "something else";
    throw ScriptError("the script " + name + " is " + kind + ", not a regular file");
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ScriptError("cannot read the script " + name);
  std::ostringstream s;
  // An empty file sets the fail bit of `s`, because nothing was copied, but str() still gives an
  // empty string, which parses to no commands.
  s << in.rdbuf();
  return ParseScript(s.str(), file.string());
}

// This list is written by hand, so a command added or changed in ParseScript has to be changed
// here too.
const char* ScriptHelpText() {
  return R"(Script: one command a line, run in order; '#' starts a comment. Points are
window pixels, origin at the top-left corner (as in a screenshot).
  wait N                  let N frames pass
  waitlog TEXT            until a log line contains TEXT (each match moves past
                          the line it matched)
  waitscene NAME          until scene NAME is active
  waitfor NAME            until an active object named NAME exists
  move X Y | press X Y | release | tap X Y
  tapobject NAME          tap where the named object is seen through the camera
  tapbubble LINE NUMBER   tap that bubble of the board (the game only)
  key KEY                 Space, Return, Escape, Backspace, 0-9 or A-Z
  type TEXT               type the rest of the line
  click NAME              tap the centre of the button, toggle or text input on
                          object NAME once it is shown
  playturns               play the player's side of a turns match to its end:
                          one bubble a turn, then Space (the game only)
  screenshot FILE         save a PNG of this frame
  measure N               time the next N frames and print the frame rate
  measureempty N          the same for N empty frames (clear and present only),
                          the yardstick for the others
  timeout N               frames that a later wait may take (default 3600)
  quit
)";
}

}  // namespace app
