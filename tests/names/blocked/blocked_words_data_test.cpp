// Many title-cased names of a fixed seed from each generator, format and type whose word lists
// the library wrote itself (joins and chains over them), and no obscenity or slur among them.
// Lists of real places and of a setting's worlds are ours to choose too, but their chains echo
// the syllables of real names ("Hitachi", "Scunthorpe", "Janus VI") and still make such a word
// now and then; the screens and the match draw again when one does, and those lists are held to
// a small share only, so that a list change that teaches the chains many more is caught.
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
  const char* generator;  // a class name, as GeneratorCatalogue labels it
  const char* format;
  const char16_t* type;  // null: none
};

// Every type the generator offers, for each of its formats.
constexpr const char16_t* kAll = u"*";

constexpr OwnRun kOwnRuns[] = {
    {"SimplePersonNameGenerator", "Forename", u"American"},
    {"SimplePersonNameGenerator", "Forename", u"French"},
    {"SimplePersonNameGenerator", "Forename", u"Irish"},
    {"SimplePersonNameGenerator", "Forename", u"Italian"},
    {"SimplePersonNameGenerator", "Forename", u"Japanese"},
    {"SimplePersonNameGenerator", "Forename", u"Spanish"},
    {"SimplePersonNameGenerator", "Forename", u"Swedish"},
    {"ElfNameGenerator", "*", kAll},
    {"HalfElfNameGenerator", "*", kAll},
    {"OrcNameGenerator", "*", kAll},
    {"HumanNameGenerator", "*", kAll},
    {"HalfOrcNameGenerator", "*", kAll},
    {"AnimalGenerator", "Animal", nullptr},
    {"AnimalGenerator", "Fish", nullptr},
    {"AnimalGenerator", "Bird", nullptr},
    {"AnimalGenerator", "Dinosaurus", nullptr},
    {"ColorGenerator", "Color", u"Complex"},
    {"MineralGenerator", "*", kAll},
    {"StarWarsPlanetNameGenerator", "*", nullptr},
};

// Real towns, and the worlds of a setting, whose chains may make a blocked word now and then.
// The constellations of the planet names are fixed by their real names.
constexpr OwnRun kRealNameRuns[] = {
    {"CityNameGenerator", "*", u"English"},         // "Whitby", "Portland", "Fareham"
    {"CityNameGenerator", "*", u"German"},          // "Ellwangen", "Furtwangen"
    {"CityNameGenerator", "*", u"Japanese"},        // "Hitachi", "Hita"
    {"CityNameGenerator", "*", u"Russian"},         // "Nalchik"
    {"StarTrekPlanetNameGenerator", "*", nullptr},  // "Janus VI", "Tarsus IV", "Khitomer"
    {"PlanetNameGenerator", "*", nullptr},          // "Eridanus", "Andromeda"
};
// At most one name in 250: the worst runs today, the planet names over the constellations and
// the Japanese towns, hold about one in 400 and one in 700.
constexpr int kRealNameShare = 250;

bool Selected(const OwnRun& own, const NameRun& run) {
  if (run.generator != own.generator) return false;
  if (std::string(own.format) != "*" && run.format != own.format) return false;
  if (own.type == kAll) return true;
  if (!own.type) return !run.type;
  return run.type && *run.type == own.type;
}

template <std::size_t N>
std::vector<NameRun> SelectedRuns(const OwnRun (&table)[N]) {
  std::vector<NameRun> out;
  for (const auto& entry : GeneratorCatalogue()) {
    const auto& definition = entry.generator;
    for (const NameRun& run : RunsOf(entry.label, *definition))
      for (const OwnRun& own : table)
        if (Selected(own, run)) {
          out.push_back(run);
          break;
        }
  }
  return out;
}

// The blocked names of a run, and a message that lists their words and a few of them.
BlockedCount Count(const NameRun& run, std::string& message) {
  for (const auto& entry : GeneratorCatalogue()) {
    if (entry.label != run.generator) continue;
    const auto& definition = entry.generator;
    const BlockedCount c = CountBlocked(*definition, run, kNames, kSeed);
    std::string words;
    for (const auto& [word, n] : c.words) words += " " + word + "×" + std::to_string(n);
    std::string samples;
    for (const auto& s : c.samples) samples += " \"" + s + "\"";
    message =
        "of " + std::to_string(c.names) + " names; words:" + words + "; for example" + samples;
    return c;
  }
  ADD_FAILURE() << "no generator " << run.generator;
  return {};
}

class OwnListsHoldNoBlockedWord : public ::testing::TestWithParam<NameRun> {};

TEST_P(OwnListsHoldNoBlockedWord, AmongManyTitleCasedNames) {
  std::string message;
  const BlockedCount c = Count(GetParam(), message);
  EXPECT_EQ(c.blocked, 0) << message;
}

class RealNameListsHoldFewBlockedWords : public ::testing::TestWithParam<NameRun> {};

TEST_P(RealNameListsHoldFewBlockedWords, AmongManyTitleCasedNames) {
  std::string message;
  const BlockedCount c = Count(GetParam(), message);
  EXPECT_LE(c.blocked, kNames / kRealNameShare) << message;
}

std::string RunName(const ::testing::TestParamInfo<NameRun>& info) {
  std::string name = info.param.generator + "_" + info.param.format;
  if (info.param.type) name += "_" + ToUtf8(*info.param.type);
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Runs, OwnListsHoldNoBlockedWord,
                         ::testing::ValuesIn(SelectedRuns(kOwnRuns)), RunName);
INSTANTIATE_TEST_SUITE_P(Runs, RealNameListsHoldFewBlockedWords,
                         ::testing::ValuesIn(SelectedRuns(kRealNameRuns)), RunName);

// The table above names only runs that exist, so a renamed format or type cannot drop a run
// unseen.
TEST(OwnListsHoldNoBlockedWord, EveryRowOfTheTableSelectsARun) {
  std::vector<NameRun> all;
  for (const auto& entry : GeneratorCatalogue()) {
    const auto& definition = entry.generator;
    for (const NameRun& run : RunsOf(entry.label, *definition)) all.push_back(run);
  }
  const auto check = [&](const OwnRun& own) {
    bool found = false;
    for (const NameRun& run : all) found = found || Selected(own, run);
    EXPECT_TRUE(found) << own.generator << " / " << own.format;
  };
  for (const OwnRun& own : kOwnRuns) check(own);
  for (const OwnRun& own : kRealNameRuns) check(own);
}

}  // namespace
}  // namespace Wordloom::Scripts::Testing
