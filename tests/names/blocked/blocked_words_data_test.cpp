// Many title-cased names of a fixed seed from each generator, format and type whose word lists
// the library wrote itself (joins and chains over them), and no obscenity or slur among them.
// Lists of real names that we copied as they are stay out: their chains still make such a word
// now and then, and the screens and the match draw again when one does.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "generator_catalogue.h"

namespace Wordloom::Scripts::Testing {

void PrintTo(const NameRun& run, std::ostream* os) {
  *os << run.generator << " / " << run.format << " / "
      << (run.type ? ToUtf8(*run.type) : std::string("no type"));
}

namespace {

// Each run is a test of its own, which ctest spreads over its jobs; one run takes well under a
// second, also under the address sanitizer.
constexpr int kNames = 20000;
constexpr std::uint64_t kSeed = 22;

struct OwnRun {
  const char* generator;  // a label of GeneratorCatalogue
  const char* format;
  const char16_t* type;  // null: none
};

// Every type the generator offers, for each of its formats.
constexpr const char16_t* kAll = u"*";

constexpr OwnRun kOwnRuns[] = {
    {"simple person", "Forename", u"American"},
    {"simple person", "Forename", u"French"},
    {"simple person", "Forename", u"Irish"},
    {"simple person", "Forename", u"Italian"},
    {"simple person", "Forename", u"Japanese"},
    {"simple person", "Forename", u"Spanish"},
    {"simple person", "Forename", u"Swedish"},
    {"elf", "*", kAll},
    {"half-elf", "*", kAll},
    {"orc", "*", kAll},
    {"human", "*", kAll},
    {"half-orc", "*", kAll},
    {"city", "*", u"English"},
    {"city", "*", u"German"},
    {"city", "*", u"Japanese"},
    {"city", "*", u"Russian"},
    {"animal", "Animal", nullptr},
    {"animal", "Fish", nullptr},
    {"animal", "Bird", nullptr},
    {"animal", "Dinosaurus", nullptr},
    {"colour", "Color", u"Complex"},
    {"mineral", "*", kAll},
    {"planet", "*", nullptr},
    {"star trek planet", "*", nullptr},
    {"star wars planet", "*", nullptr},
};

bool Selected(const OwnRun& own, const NameRun& run) {
  if (run.generator != own.generator) return false;
  if (std::string(own.format) != "*" && run.format != own.format) return false;
  if (own.type == kAll) return true;
  if (!own.type) return !run.type;
  return run.type && *run.type == own.type;
}

std::vector<NameRun> SelectedRuns() {
  std::vector<NameRun> out;
  for (const auto& entry : GeneratorCatalogue()) {
    const auto definition = entry.make();
    for (const NameRun& run : RunsOf(entry.label, *definition))
      for (const OwnRun& own : kOwnRuns)
        if (Selected(own, run)) {
          out.push_back(run);
          break;
        }
  }
  return out;
}

class OwnListsHoldNoBlockedWord : public ::testing::TestWithParam<NameRun> {};

TEST_P(OwnListsHoldNoBlockedWord, AmongManyTitleCasedNames) {
  const NameRun& run = GetParam();
  for (const auto& entry : GeneratorCatalogue()) {
    if (entry.label != run.generator) continue;
    const auto definition = entry.make();
    const BlockedCount c = CountBlocked(*definition, run, kNames, kSeed);
    std::string words;
    for (const auto& [word, n] : c.words) words += " " + word + "×" + std::to_string(n);
    std::string samples;
    for (const auto& s : c.samples) samples += " \"" + s + "\"";
    EXPECT_EQ(c.blocked, 0) << "of " << c.names << " names; words:" << words << "; for example"
                            << samples;
    return;
  }
  FAIL() << "no generator " << run.generator;
}

std::string RunName(const ::testing::TestParamInfo<NameRun>& info) {
  std::string name = info.param.generator + "_" + info.param.format;
  if (info.param.type) name += "_" + ToUtf8(*info.param.type);
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Runs, OwnListsHoldNoBlockedWord, ::testing::ValuesIn(SelectedRuns()),
                         RunName);

// The table above names only runs that exist, so a renamed format or type cannot drop a run
// unseen.
TEST(OwnListsHoldNoBlockedWord, EveryRowOfTheTableSelectsARun) {
  std::vector<NameRun> all;
  for (const auto& entry : GeneratorCatalogue()) {
    const auto definition = entry.make();
    for (const NameRun& run : RunsOf(entry.label, *definition)) all.push_back(run);
  }
  for (const OwnRun& own : kOwnRuns) {
    bool found = false;
    for (const NameRun& run : all) found = found || Selected(own, run);
    EXPECT_TRUE(found) << own.generator << " / " << own.format;
  }
}

}  // namespace
}  // namespace Wordloom::Scripts::Testing
