#pragma once

// A headless scene around one demonstration screen: the screen on its object, a label that it
// writes, and the test's own pseudo-random generator object in place of the clock-seeded one.

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/headless/runner.h"
#include "names/engine/definition.h"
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
  template <class Screen>
  static const auto& Definitions(const Screen& screen) {
    return screen.m_definitions;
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

using Draws = std::vector<std::string>;

// The integer draws of a pseudo-random generator object; its real draws are the letters of
// learnt chains, which come from whichever object first taught a list.
inline Draws IntDraws(const Wordloom::Scripts::Testing::ScriptedRandom& random) {
  Draws out;
  std::copy_if(random.Log().begin(), random.Log().end(), std::back_inserter(out),
               [](const std::string& e) { return e != "double"; });
  return out;
}

inline std::size_t RealDraws(const Wordloom::Scripts::Testing::ScriptedRandom& random) {
  return static_cast<std::size_t>(std::count(random.Log().begin(), random.Log().end(), "double"));
}

// The first `n` integer draws (all of them when there are fewer).
inline Draws FirstIntDraws(const Wordloom::Scripts::Testing::ScriptedRandom& random,
                           std::size_t n) {
  Draws all = IntDraws(random);
  if (all.size() > n) all.resize(n);
  return all;
}

// The position of `entry` among the distinct entries of a part's only list, in first-occurrence
// order: the answer an item generator learnt from that list must draw to give `entry`. The
// part is the `part`-th of the `alternative`-th alternative of the `format`-th format.
inline std::int32_t ItemPosition(const Wordloom::Scripts::Definition& definition,
                                 std::size_t format, std::size_t alternative, std::size_t part,
                                 std::u16string_view entry, std::size_t list = 0) {
  const auto& words = definition.DefinitionFormats()
                          .at(format)
                          ->Formats()
                          .at(alternative)
                          .Item2()
                          .at(part)
                          ->Source()
                          .EntryAt(list)
                          .second;
  std::vector<std::u16string> distinct;
  for (const auto& w : words)
    if (std::find(distinct.begin(), distinct.end(), w) == distinct.end()) distinct.push_back(w);
  const auto at = std::find(distinct.begin(), distinct.end(), entry);
  if (at == distinct.end()) return -1;
  return static_cast<std::int32_t>(at - distinct.begin());
}

// Scripts the press's own draws and then the draw of the item generator that the press will
// learn, runs the press and tells whether that generator was learnt by it (and so drew the
// scripted entry). It was not when an earlier press in this process taught the list; ctest
// runs every test in a process of its own, where it always is.
template <class Bench, class Press>
bool LearnsWithScriptedEntry(Bench& bench, std::vector<std::int32_t> ints, Press press) {
  const std::size_t scripted = ints.size();
  const auto random = bench.Script(std::move(ints));
  press();
  return IntDraws(*random).size() == scripted;
}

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

// True when every word begins with a capital letter and goes on in small letters: the look
// of a title-cased name whose words are not all capitals. Only ASCII letters are checked; an
// accented letter counts as a word's first letter. Words end at any character other than a
// letter, a digit or a straight apostrophe.
inline bool TitleCased(const std::string& name) {
  bool inWord = false;  // a letter of the current word was seen
  for (const unsigned char c : name) {
    const bool upper = c >= 'A' && c <= 'Z', lower = c >= 'a' && c <= 'z';
    const bool wordChar = upper || lower || (c >= '0' && c <= '9') || c == '\'' || c >= 0x80;
    if (!wordChar) {
      inWord = false;
    } else if (upper || lower) {
      if (inWord == upper) return false;
      inWord = true;
    } else if (c >= 0x80) {
      inWord = true;
    }
  }
  return !name.empty();
}

}  // namespace Testing
}  // namespace Wordloom::Sample::Scripts
