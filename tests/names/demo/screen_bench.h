#pragma once

// A headless scene around one demonstration screen: the screen on its object, a label that it
// writes, and the test's own pseudo-random generator object in place of the clock-seeded one.

#include <memory>
#include <string>
#include <vector>

#include "engine/headless/runner.h"
#include "names/engine/random.h"
#include "names/engine/text.h"
#include "scripted_random.h"

namespace Wordloom::Sample::Scripts {

// Reaches the screens' private pseudo-random generator object.
struct DemoTestAccess {
  template <class Screen>
  static std::shared_ptr<Wordloom::Scripts::IRandom>& Random(Screen& screen) {
    return screen.m_random;
  }
};

namespace Testing {

inline constexpr const char* kUntouched = "the label as the scene set it";

template <class Screen>
class ScreenBench {
 public:
  // With `withLabel` false the screen's label is left unset, as a scene may leave it.
  explicit ScreenBench(bool withLabel = true) {
    runner_.engine().RegisterScene("Screen", [this, withLabel](engine::Engine& e) {
      screen_ = &e.CreateObject("Generator").AddComponent<Screen>();
      label_ = &e.CreateObject("Label").AddComponent<engine::TextLabel>();
      label_->text = kUntouched;
      if (withLabel) screen_->text = label_;
    });
    runner_.Load("Screen");
  }

  Screen& screen() { return *screen_; }
  engine::headless::Runner& runner() { return runner_; }
  // The label's text, as UTF-8.
  const std::string& label() const { return label_->text; }

  // The first frame: the screen makes its own pseudo-random generator object.
  void Start() { runner_.Step(); }

  // Replaces the screen's object with a scripted one that falls back to a seeded generator
  // once its script runs dry, so every draw is recorded. Call after Start.
  std::shared_ptr<Wordloom::Scripts::Testing::ScriptedRandom> Script(
      std::vector<std::int32_t> ints = {}, std::uint64_t seed = 1) {
    auto random = std::make_shared<Wordloom::Scripts::Testing::ScriptedRandom>(
        std::move(ints), std::vector<double>{}, std::make_shared<Wordloom::Scripts::Random>(seed));
    DemoTestAccess::Random(*screen_) = random;
    return random;
  }
  std::shared_ptr<Wordloom::Scripts::IRandom>& random() { return DemoTestAccess::Random(*screen_); }

 private:
  engine::headless::Runner runner_;
  Screen* screen_ = nullptr;
  engine::TextLabel* label_ = nullptr;
};

// UTF-8 of a UTF-16 literal, for comparing with a label.
inline std::string U8(std::u16string_view text) {
  return Wordloom::Scripts::ToUtf8(text);
}

// The name behind a caption: the label's text after `caption`, or a note when the label does
// not begin with it.
inline std::string After(const std::string& label, const std::string& caption) {
  if (label.compare(0, caption.size(), caption) != 0) return "<no caption \"" + caption + "\">";
  return label.substr(caption.size());
}

// True when each blank- or hyphen-separated word begins with a capital letter and goes on in
// small letters (ASCII letters only are checked; other characters pass).
inline bool TitleCased(const std::string& name) {
  bool start = true;
  for (char c : name) {
    if (c == ' ' || c == '-') {
      start = true;
      continue;
    }
    if (c >= 'a' && c <= 'z' && start) return false;
    if (c >= 'A' && c <= 'Z' && !start) return false;
    start = false;
  }
  return !name.empty();
}

}  // namespace Testing
}  // namespace Wordloom::Sample::Scripts
