/*
 * Turns the command-line words into an Options value in one pass from left to right, then checks
 * the combinations that only make sense once every word has been read. A later option overwrites
 * an earlier one of the same name, and options not given keep the caller's defaults. The first
 * problem found ends parsing with a UsageError, so a caller gets a complete result or none.
 */
#include "app/options.h"

#include <charconv>
#include <limits>
#include <string>
#include <utility>

#include "app/script.h"

namespace app {

namespace {

// Reads all of `text` as a number between lo and hi, both included. std::from_chars skips no
// blanks and takes no plus sign, and the check of p against end refuses leftovers, so " 12" and
// "12px" both fail. A number too large for T fails through ec.
template <class T>
T Number(const std::string& option, const std::string& text, T lo, T hi) {
  T v{};
  const auto* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || p != end || v < lo || v > hi)
    throw UsageError(option + " needs a whole number from " + std::to_string(lo) + " to " +
                     std::to_string(hi) + ", not " + Quoted(text));
  return v;
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& args, Options defaults) {
  Options o = std::move(defaults);
  bool screenshotFrameGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next word and moves i onto it, so the loop's own step then passes it by. The word
    // is taken whatever it looks like: "--script --stats" names a script called "--stats". `a`
    // stays bound to the option's own word, which keeps the messages right after i has moved.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
      return args[++i];
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--prefs") {
      o.prefs = value();
      if (o.prefs.empty()) throw UsageError("--prefs needs a file name");
    } else if (a == "--size") {
      const std::string& v = value();
      // The split is at the first x: "800x600" gives 800 and 600, while "800x600x2" leaves
      // "600x2", which Number refuses.
      const auto x = v.find('x');
      if (x == std::string::npos) throw UsageError("--size needs WIDTHxHEIGHT, not " + Quoted(v));
      o.width = Number<int>("--size width", v.substr(0, x), 320, 8192);
      o.height = Number<int>("--size height", v.substr(x + 1), 240, 8192);
    } else if (a == "--seed") {
      o.seed =
          Number<std::uint32_t>("--seed", value(), 0, std::numeric_limits<std::uint32_t>::max());
    } else if (a == "--script") {
      o.script = value();
    } else if (a == "--screenshot") {
      o.screenshot = value();
      if (o.screenshot.empty()) throw UsageError("--screenshot needs a file name");
    } else if (a == "--screenshot-frame") {
      o.screenshotFrame = Number<std::uint64_t>("--screenshot-frame", value(), 1, 100000000);
      screenshotFrameGiven = true;
    } else if (a == "--exit-after-frames") {
      o.exitAfterFrames = Number<std::uint64_t>("--exit-after-frames", value(), 1, 100000000);
    } else if (a == "--fixed-dt") {
      o.fixedDt = true;
    } else if (a == "--scene") {
      o.scene = value();
    } else if (a == "--stats") {
      o.stats = true;
    } else {
      throw UsageError("unknown option " + Quoted(a));
    }
  }
  // These checks wait until the loop is over because the options may come in any order.
  if (screenshotFrameGiven && o.screenshot.empty())
    throw UsageError("--screenshot-frame needs --screenshot FILE");
  if (!o.screenshot.empty() && !screenshotFrameGiven && o.exitAfterFrames == 0)
    throw UsageError("--screenshot needs --screenshot-frame N or --exit-after-frames N");
  // A screenshotFrame of 0 stands for the last frame and passes here. With --exit-after-frames
  // 100, frame 100 is accepted and 101 is refused, as it would never be drawn.
  if (!o.screenshot.empty() && o.exitAfterFrames != 0 && o.screenshotFrame > o.exitAfterFrames)
    throw UsageError("--screenshot-frame is after --exit-after-frames");
  return o;
}

const char* HelpText() {
  // Static, so that the returned pointer stays valid after the call; the text is put together
  // once, on the first call.
  static const std::string text = std::string(R"(Usage: bubblepop [OPTIONS]

Pop the bubbles of the board in turns against the computer, or freely.
Mouse or touch pops and turns the board; Space ends your turn, Escape pauses,
Return confirms your name.

Options:
  --help                  show this text
  --prefs FILE            keep the player's state in FILE (default: $BUBBLEPOP_PREFS,
                          else $XDG_DATA_HOME/bubblepop/preferences.sqlite)
  --size WxH              window size in pixels (default 1280x720)

For tests and measurements:
  --seed N                seed the game's random source
  --fixed-dt              every frame lasts 1/60 s and the game's clock follows the
                          frames, so a seeded run repeats exactly
  --script FILE           play scripted input from FILE (see below)
  --screenshot FILE       save a PNG of frame N (--screenshot-frame N), or of the
  --screenshot-frame N    last frame when --exit-after-frames is given
  --exit-after-frames N   quit after N frames
  --scene NAME            start in scene NAME instead of "Splash"
  --stats                 print the time to the first frame and the frame rate

)") + ScriptHelpText();
  return text.c_str();
}

}  // namespace app
