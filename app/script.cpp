#include "app/script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace app {

namespace {

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

}  // namespace

std::vector<Command> ParseScript(const std::string& text, const std::string& source) {
  std::vector<Command> out;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    auto fail = [&](const std::string& why) {
      return ScriptError(source + ":" + std::to_string(lineNo) + ": " + why);
    };
    const auto sp = line.find_first_of(" \t");
    const std::string name = line.substr(0, sp);
    const std::string rest = sp == std::string::npos ? std::string() : Trim(line.substr(sp));
    const std::vector<std::string> args = Words(rest);

    auto count = [&](std::size_t n) {
      if (args.size() != n)
        throw fail("\"" + name + "\" takes " + std::to_string(n) + " argument" +
                   (n == 1 ? "" : "s") + ", got " + std::to_string(args.size()));
    };
    auto whole = [&](const std::string& s, std::uint64_t lo, std::uint64_t hi) {
      std::uint64_t v = 0;
      const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
      if (ec != std::errc() || p != s.data() + s.size() || v < lo || v > hi)
        throw fail("\"" + s + "\" is not a whole number from " + std::to_string(lo) + " to " +
                   std::to_string(hi));
      return v;
    };
    auto coord = [&](const std::string& s) {
      float v = 0;
      const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
      if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v) || v < 0 || v > 65535)
        throw fail("\"" + s + "\" is not a pixel coordinate");
      return v;
    };
    auto needText = [&](const char* what) {
      if (rest.empty()) throw fail("\"" + name + "\" needs " + what);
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
      c.a = static_cast<int>(whole(args[0], 0, 10000));
      c.b = static_cast<int>(whole(args[1], 0, 10000));
    } else if (name == "key") {
      count(1);
      c.op = Op::Key;
      const std::string& k = args[0];
      const auto key = engine::KeyNamed(k);
      if (!key)
        throw fail("unknown key \"" + k + "\" (Space, Return, Escape, Backspace, 0-9, A-Z)");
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
      c.n = whole(args[0], 1, 10000000);
    } else if (name == "timeout") {
      count(1);
      c.op = Op::Timeout;
      c.n = whole(args[0], 1, 100000000);
    } else if (name == "quit") {
      count(0);
      c.op = Op::Quit;
    } else {
      throw fail("unknown command \"" + name + "\"");
    }
    out.push_back(std::move(c));
  }
  return out;
}

std::vector<Command> LoadScript(const std::filesystem::path& file) {
  // A directory opens as a stream that reads as empty, which would pass for a
  // script that does nothing.
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec))
    throw ScriptError("the script " + file.string() + " is a directory, not a file");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ScriptError("cannot read the script " + file.string());
  std::ostringstream s;
  s << in.rdbuf();
  return ParseScript(s.str(), file.string());
}

}  // namespace app
