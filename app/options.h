#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

// A command line that cannot be followed; the message says why.
class UsageError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

struct Options {
  bool help = false;
  std::string prefs;  // empty: the default place
  int width = 1280, height = 720;
  std::optional<std::uint32_t> seed;
  std::string script;
  std::string screenshot;
  std::uint64_t screenshotFrame = 0;  // 0: the last frame (needs exitAfterFrames)
  std::uint64_t exitAfterFrames = 0;  // 0: run until the window closes
  bool fixedDt = false;
  std::string scene = "Splash";
  bool stats = false;
};

// Reads the arguments (without the program name) over `defaults`. Throws UsageError.
Options ParseOptions(const std::vector<std::string>& args, Options defaults = {});

const char* HelpText();

}  // namespace app
