// What every screen's label goes through: a name that holds a blocked word is drawn again.
#include "names/demo/screen_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/runner.h"
#include "names/engine/name_filter.h"

namespace Wordloom::Sample::Scripts::Testing {
namespace {

// A label on an object of a headless scene, and a stand-in for a screen's generation that
// hands out the given names one by one.
class ShowNameBench {
 public:
  ShowNameBench() {
    runner_.engine().RegisterScene("Label", [this](engine::Engine& e) {
      label_ = &e.CreateObject("Label").AddComponent<engine::TextLabel>();
      label_->text = "as the scene set it";
    });
    runner_.Load("Label");
  }
  void Show(std::vector<std::u16string> names) {
    names_ = std::move(names);
    calls_ = 0;
    detail::ShowName(label_, "Test.GenerateName", u"Elf: ", [this] { return names_.at(calls_++); });
  }
  const std::string& label() const { return label_->text; }
  std::size_t calls() const { return calls_; }

 private:
  engine::headless::Runner runner_;
  engine::TextLabel* label_ = nullptr;
  std::vector<std::u16string> names_;
  std::size_t calls_ = 0;
};

TEST(ShowName, DrawsAgainWhileTheNameHoldsABlockedWord) {
  ShowNameBench bench;
  // Title casing comes before the check, so the lower-case words of a chain are caught too.
  bench.Show({u"anal laor", u"gimph gra-ulu", u"ada lovelace", u"cunt"});
  EXPECT_EQ(bench.label(), "Elf: Ada Lovelace");
  EXPECT_EQ(bench.calls(), 3u);
}

TEST(ShowName, ACleanNameIsDrawnOnce) {
  ShowNameBench bench;
  bench.Show({u"scunthorpe", u"cunt"});
  EXPECT_EQ(bench.label(), "Elf: Scunthorpe");
  EXPECT_EQ(bench.calls(), 1u);
}

TEST(ShowName, KeepsTheLastOfTenBlockedNames) {
  ShowNameBench bench;
  std::vector<std::u16string> names;
  for (char16_t c = u'a'; c < u'a' + Wordloom::Scripts::NameFilter::kAttempts + 2; ++c)
    names.push_back(std::u16string(u"shit") + c);
  bench.Show(names);
  EXPECT_EQ(bench.calls(), 10u);
  EXPECT_EQ(bench.label(), "Elf: Shitj");
}

TEST(ShowName, AFailureInARedrawLeavesTheLabel) {
  ShowNameBench bench;
  bench.Show({u"twat"});  // the second draw runs past the stand-in's names and throws
  EXPECT_EQ(bench.label(), "as the scene set it");
}

}  // namespace
}  // namespace Wordloom::Sample::Scripts::Testing
