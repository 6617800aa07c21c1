/*
 * Tests the fantasy name generators by scripting their random draws: the parts and formats they
 * are built from, the order and bounds of the draws behind a name, and the look of the names. All
 * draws pass through one shared RelayRandom, which a global environment hands to the parts before
 * the first test. A test that draws calls Script first to put its own numbers behind the relay,
 * then generates, then reads the script's log. The last tests take the parts that mix chain-made
 * and listed words and force one half at a time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "names/corpora/fantasy/centaur_name_generator.h"
#include "names/corpora/fantasy/dragonborn_name_generator.h"
#include "names/corpora/fantasy/dungeon_name_generator.h"
#include "names/corpora/fantasy/dwarf_names.h"
#include "names/corpora/fantasy/dwarf_norse_name_generator.h"
#include "names/corpora/fantasy/dwarf_vorlenth_name_generator.h"
#include "names/corpora/fantasy/gnome_name_generator.h"
#include "names/corpora/fantasy/gnome_names.h"
#include "names/corpora/fantasy/goblin_name_generator.h"
#include "names/corpora/fantasy/halfling_name_generator.h"
#include "names/corpora/fantasy/hobbit_name_generator.h"
#include "names/corpora/fantasy/tribe_name_generator.h"
#include "names/corpora/fantasy/troll_name_generator.h"
#include "names/engine/name_formatter.h"
#include "names/engine/text.h"
#include "tests/names/scripted_random.h"

namespace Wordloom::Scripts::FantasyTesting {
namespace {

using Testing::ScriptedRandom;
using Log = std::vector<std::string>;
using Part = std::shared_ptr<PartDefinition>;
using Type = std::optional<std::u16string_view>;

// A part keeps the pseudo-random object of the call that learnt its generator and draws from
// it for the rest of the process. Every part is therefore first used through this relay, which
// hands each draw to whatever object the running test has set: a test's script then sees every
// draw of a name, the learnt generators' included, in order.
class RelayRandom final : public IRandom {
 public:
  // Takes effect with the next draw, also for parts that learnt long ago, because they hold the
  // relay and not its target. The target is kept alive until the next Set.
  void Set(std::shared_ptr<IRandom> target) { m_target = std::move(target); }
  std::int32_t Next(std::int32_t maxExclusive) override { return m_target->Next(maxExclusive); }
  double NextDouble() override { return m_target->NextDouble(); }

 private:
  // A seeded generator stands ready from the start, so a draw before the first Set doesn't meet a
  // null pointer.
  std::shared_ptr<IRandom> m_target = std::make_shared<Random>(1);
};

// There must be one relay for the whole process. A part that had learnt through another one would
// go on drawing from it, and a script set here would miss those draws. The static is built at the
// first call.
const std::shared_ptr<RelayRandom>& Relay() {
  static const auto relay = std::make_shared<RelayRandom>();
  return relay;
}

// These names are the keys of Make's map, and tests that loop over the list cover all eleven
// generators. DrawSequenceAndResultPerShape also expects a title-cased example for each, so a new
// name needs a case in kDraws.
const std::vector<std::string> kGenerators = {"Dungeon", "Tribe",   "DwarfNorse", "DwarfVorlenth",
                                              "Gnome",   "Centaur", "Halfling",   "Hobbit",
                                              "Goblin",  "Troll",   "Dragonborn"};

// Builds a fresh instance at each call, for tests that need a second one beside the shared one.
std::unique_ptr<Definition> Make(const std::string& name) {
  using namespace FantasyGeneralGenerators;
  using namespace FantasyNameGenerators;
  const std::map<std::string, std::function<std::unique_ptr<Definition>()>> makers = {
      {"Dungeon", [] { return std::make_unique<DungeonNameGenerator>(); }},
      {"Tribe", [] { return std::make_unique<TribeNameGenerator>(); }},
      {"DwarfNorse", [] { return std::make_unique<DwarfNorseNameGenerator>(); }},
      {"DwarfVorlenth", [] { return std::make_unique<DwarfVorlenthNameGenerator>(); }},
      {"Gnome", [] { return std::make_unique<GnomeNameGenerator>(); }},
      {"Centaur", [] { return std::make_unique<CentaurNameGenerator>(); }},
      {"Halfling", [] { return std::make_unique<HalflingNameGenerator>(); }},
      {"Hobbit", [] { return std::make_unique<HobbitNameGenerator>(); }},
      {"Goblin", [] { return std::make_unique<GoblinNameGenerator>(); }},
      {"Troll", [] { return std::make_unique<TrollNameGenerator>(); }},
      {"Dragonborn", [] { return std::make_unique<DragonbornNameGenerator>(); }}};
  // at() throws for an unknown name, so a misspelt generator ends in an exception and not in a
  // null pointer.
  return makers.at(name)();
}

// One instance per generator, as the demonstration screen holds them.
const Definition& Generator(const std::string& name) {
  // Lives until the process ends, and a std::map doesn't move its elements when others are added,
  // so references returned earlier stay good.
  static std::map<std::string, std::unique_ptr<Definition>> instances;
  // For a new name operator[] inserts an empty pointer, which the next line fills.
  auto& instance = instances[name];
  if (!instance) instance = Make(name);
  return *instance;
}

// Looks in the first format only, which is enough because DefinitionShapes requires exactly one.
// Both indexes are range-checked by at(). The result refers into the generator, which has to
// outlive it.
const Part& PartAt(const Definition& generator, std::size_t alternative, std::size_t position) {
  return generator.DefinitionFormats().at(0)->Formats().at(alternative).Item2().at(position);
}

// Compares pointers, not contents: a part that serves several positions is listed once, where it
// first appears. Dungeon has 3 + 2 positions but four parts, since one part stands in both
// alternatives.
std::vector<Part> DistinctParts(const Definition& generator) {
  std::vector<Part> parts;
  for (const auto& format : generator.DefinitionFormats()) {
    for (const auto& alternative : format->Formats()) {
      for (const auto& part : alternative.Item2()) {
        if (std::find(parts.begin(), parts.end(), part) == parts.end()) parts.push_back(part);
      }
    }
  }
  return parts;
}

// Learns every generator of every part, each mode and key, through the relay.
class LearnThroughRelay : public testing::Environment {
 public:
  // GoogleTest calls this before the first test, so no test can be the first to use a part and
  // bind it to something other than the relay.
  void SetUp() override {
    // Answers the draws that a one-number script leaves open, and serves as the target when the
    // set-up is done.
    auto fallback = std::make_shared<Random>(3);
    for (const auto& name : kGenerators) {
      // Using the shared instances is enough, for other instances of a class hold the same part
      // objects.
      for (const Part& part : DistinctParts(Generator(name))) {
        for (const auto& [key, list] : part->Source()) {
          // A part that isn't mixed has no half to choose, so one use for each key will do.
          if (part->Mode() != Mode::MarkovOrItem) {
            Relay()->Set(fallback);
            part->GeneratePart(Relay(), key);
            continue;
          }
          // 0 selects the Markov half and 1 the Item half. Each is visited for each key, or a
          // generator left out would learn during some later test instead.
          for (std::int32_t mode : {0, 1}) {
            // Only the mode is scripted. It is the first draw, because a key passed exactly as the
            // part spells it isn't drawn; the draws after it come from the fallback.
            Relay()->Set(std::make_shared<ScriptedRandom>(std::vector<std::int32_t>{mode},
                                                          std::vector<double>{}, fallback));
            part->GeneratePart(Relay(), key);
          }
        }
      }
    }
    // Puts a generator that never runs out behind the relay in place of the last script.
    Relay()->Set(fallback);
  }
};
// The constant exists for its initialiser, which registers the environment before main runs the
// tests. GoogleTest takes ownership of the object, so nothing here deletes it.
testing::Environment* const kLearnThroughRelay =
    testing::AddGlobalTestEnvironment(new LearnThroughRelay);

// A script for the next draws; without a fallback, a draw beyond it fails the test.
std::shared_ptr<ScriptedRandom> Script(std::vector<std::int32_t> ints, bool fallback = false) {
  // The fallback has a fixed seed and is new at each call, so a sampled test doesn't depend on how
  // many draws earlier tests made.
  auto script = std::make_shared<ScriptedRandom>(std::move(ints), std::vector<double>{},
                                                 fallback ? std::make_shared<Random>(11) : nullptr);
  // Replaces whatever script was there, with any numbers it had left. Unused numbers are not
  // reported here; a test notices them by comparing the log.
  Relay()->Set(script);
  return script;
}

// Spells bounds the way ScriptedRandom logs its draws: {1, 2} becomes "int<1>", "int<2>".
Log Ints(const std::vector<std::int32_t>& bounds) {
  Log log;
  for (std::int32_t bound : bounds) log.push_back("int<" + std::to_string(bound) + ">");
  return log;
}

// Keeps the order of the source, which fixes what a drawn key index means: with Female stored
// first, 0 is Female.
std::vector<std::u16string> Keys(const PartDefinition& part) {
  std::vector<std::u16string> keys;
  for (const auto& entry : part.Source()) keys.push_back(entry.first);
  return keys;
}

// --- Definitions ----------------------------------------------------------------------------

struct PartShape {
  // Mixed parts draw a mode before the entry; Item parts go straight to the entry.
  Mode mode;
  // An exclusive limit for chain-made words: the Markov test expects nearly all of them to have 3
  // to maxLength - 1 characters. Item parts carry a value as well, and it is compared too.
  std::int32_t maxLength;
  std::vector<std::u16string> keys;
};

// What one generator must report about itself. `generator` is the name used in these tests and
// `name` the one the object returns, for example "DwarfNorse" and "Dwarf (Norse)".
struct Shape {
  std::string generator;
  std::u16string name;
  std::vector<std::u16string> supportedTypes;
  std::u16string formatName;
  std::vector<std::u16string> formatStrings;
  // Must have one element for each of `formatStrings`, since DefinitionShapes walks both with the
  // same index.
  std::vector<std::vector<PartShape>> parts;  // per alternative, in order
};

const PartShape kItemNeutral{Mode::Item, 10, {u"Neutral"}};
const PartShape kMixedNeutral12{Mode::MarkovOrItem, 12, {u"Neutral"}};
const PartShape kMixedFemaleMale12{Mode::MarkovOrItem, 12, {u"Female", u"Male"}};
// Differs from kItemMaleFemale only in the order of the keys, which is compared and matters: key
// index 0 is Female here and Male there.
const PartShape kItemFemaleMale{Mode::Item, 10, {u"Female", u"Male"}};
const PartShape kItemMaleFemale{Mode::Item, 10, {u"Male", u"Female"}};
const PartShape kMixedMaleFemale{Mode::MarkovOrItem, 10, {u"Male", u"Female"}};
const PartShape kMixedNeutral{Mode::MarkovOrItem, 10, {u"Neutral"}};

// In `parts` the outer braces hold the alternatives and the inner ones their positions. There is a
// part for each placeholder: "{0} of the {1} {2}" has three and "The {0} {1}" two.
const Shape kShapes[] = {
    {"Dungeon",
     u"Tribe",
     {u"Neutral"},
     u"Dungeon",
     {u"{0} of the {1} {2}", u"The {0} {1}"},
     {{kItemNeutral, kItemNeutral, kItemNeutral}, {kItemNeutral, kItemNeutral}}},
    {"Tribe",
     u"Tribe",
     {u"Neutral"},
     u"Forename",
     {u"{0} {1} {2}"},
     {{kItemNeutral, kItemNeutral, kItemNeutral}}},
    {"DwarfNorse",
     u"Dwarf (Norse)",
     {u"Neutral", u"Male", u"Female"},
     u"Forename Surname",
     {u"{0} {1}{2}", u"{0} {1}{2}"},
     {{kMixedFemaleMale12, kItemNeutral, kItemNeutral},
      {kMixedFemaleMale12, kItemNeutral, kMixedNeutral12}}},
    {"DwarfVorlenth",
     u"Dwarf (Vorlenth)",
     {u"Neutral"},
     u"Forename Surname",
     {u"{0} {1}{2}", u"{0} {1}{2}"},
     {{kMixedNeutral12, kItemNeutral, kItemNeutral},
      {kMixedNeutral12, kItemNeutral, kMixedNeutral12}}},
    {"Gnome",
     u"Gnome",
     {u"Neutral", u"Male", u"Female"},
     u"Forename Surname",
     {u"{0}{1} {2}{3}", u"{0}{1} {2}{3}"},
     {{kItemFemaleMale, kItemFemaleMale, kItemNeutral, kItemNeutral},
      {kItemFemaleMale, kItemFemaleMale, kItemNeutral, kMixedNeutral12}}},
    {"Centaur",
     u"Centaur",
     {u"Male", u"Female"},
     u"Forename",
     {u"{0}{1}"},
     {{kItemMaleFemale, kItemMaleFemale}}},
    {"Halfling",
     u"Halfling",
     {u"Neutral", u"Male", u"Female"},
     u"Forename Surname",
     {u"{0} {1}{2}"},
     {{kMixedMaleFemale, kItemNeutral, kItemNeutral}}},
    {"Hobbit",
     u"Hobbit",
     {u"Male", u"Female"},
     u"Forename Lastname",
     {u"{0} {1}"},
     {{kItemMaleFemale, kMixedNeutral}}},
    {"Goblin",
     u"Goblin",
     {u"Neutral"},
     u"Forename Surname",
     {u"{0}{1}"},
     {{kItemNeutral, kItemNeutral}}},
    {"Troll", u"Troll", {u"Male", u"Female"}, u"Forename", {u"{0}"}, {{kMixedMaleFemale}}},
    {"Dragonborn",
     u"Dragonborn",
     {u"Neutral"},
     u"Forename",
     {u"{0}{1}", u"{0}{1}{2}"},
     {{kItemNeutral, kItemNeutral}, {kItemNeutral, kItemNeutral, kItemNeutral}}},
};

TEST(FantasyGenerators, DefinitionShapes) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.generator);
    const Definition& generator = Generator(shape.generator);
    EXPECT_EQ(generator.Name(), shape.name);
    EXPECT_EQ(generator.SupportedTypes(), shape.supportedTypes);
    // Asserted because the next line takes element 0, and PartAt counts on there being no second
    // format.
    ASSERT_EQ(generator.DefinitionFormats().size(), 1u);
    const DefinitionFormat& format = *generator.DefinitionFormats()[0];
    EXPECT_EQ(format.Name(), shape.formatName);
    // The sizes are asserted before the loops, so neither side is indexed past its end when an
    // alternative or a part is missing.
    ASSERT_EQ(format.Formats().size(), shape.formatStrings.size());
    for (std::size_t a = 0; a < shape.formatStrings.size(); ++a) {
      EXPECT_EQ(format.Formats()[a].Item1(), shape.formatStrings[a]);
      const auto& parts = format.Formats()[a].Item2();
      ASSERT_EQ(parts.size(), shape.parts[a].size()) << "alternative " << a;
      for (std::size_t p = 0; p < parts.size(); ++p) {
        SCOPED_TRACE("alternative " + std::to_string(a) + ", part " + std::to_string(p));
        EXPECT_EQ(parts[p]->Mode(), shape.parts[a][p].mode);
        EXPECT_EQ(parts[p]->MaxLength(), shape.parts[a][p].maxLength);
        // Word mode and order 2 hold for all parts, Item parts included, and so are no fields of
        // PartShape. ListRuns is built on the order of 2.
        EXPECT_EQ(parts[p]->MarkovMode(), MarkovMode::Word);
        EXPECT_EQ(parts[p]->MarkovOrder(), 2);
        EXPECT_EQ(Keys(*parts[p]), shape.parts[a][p].keys);
      }
    }
  }
}

// Shared parts are what lets LearnThroughRelay prepare them once: a generator made later gets
// parts that already draw through the relay.
TEST(FantasyGenerators, InstancesShareTheirClassPartsButOwnTheirFormats) {
  for (const auto& name : kGenerators) {
    SCOPED_TRACE(name);
    const Definition& first = Generator(name);
    const auto second = Make(name);
    // Compares addresses, so equal contents don't count as the same format.
    // AnyFormatPassedYieldsTheOnlyFormat relies on this when it passes another instance's format.
    EXPECT_NE(first.DefinitionFormats()[0].get(), second->DefinitionFormats()[0].get());
    const auto& a = first.DefinitionFormats()[0]->Formats();
    const auto& b = second->DefinitionFormats()[0]->Formats();
    ASSERT_EQ(a.size(), b.size());
    // The vectors hold shared pointers, so this equality means the same part objects in the same
    // order.
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].Item2(), b[i].Item2());
  }
}

// Compares part pointers, so two lists with equal words could not be taken for each other. The
// shapes alone can't tell such parts apart, because many have the same mode, length and keys.
TEST(FantasyGenerators, WhichPartFillsWhichPosition) {
  using namespace FantasyNameGenerators;
  const Definition& norse = Generator("DwarfNorse");
  const Definition& vorlenth = Generator("DwarfVorlenth");
  // Both dwarf generators take their surnames from the same four parts: adjective with noun in
  // alternative 0, noun with adjective in alternative 1. The forename part is the same in both
  // alternatives.
  for (const Definition* dwarf : {&norse, &vorlenth}) {
    EXPECT_EQ(PartAt(*dwarf, 0, 0), PartAt(*dwarf, 1, 0));
    EXPECT_EQ(PartAt(*dwarf, 0, 1), DwarfNames::PrefixAdjective());
    EXPECT_EQ(PartAt(*dwarf, 0, 2), DwarfNames::SuffixNoun());
    EXPECT_EQ(PartAt(*dwarf, 1, 1), DwarfNames::PrefixNoun());
    EXPECT_EQ(PartAt(*dwarf, 1, 2), DwarfNames::SuffixAdjective());
  }
  // The forenames are where the two dwarf generators differ.
  EXPECT_NE(PartAt(norse, 0, 0), PartAt(vorlenth, 0, 0));

  const Definition& gnome = Generator("Gnome");
  // The two syllable parts of the forename stand in both alternatives; only the surname parts
  // change.
  EXPECT_EQ(PartAt(gnome, 0, 0), PartAt(gnome, 1, 0));
  EXPECT_EQ(PartAt(gnome, 0, 1), PartAt(gnome, 1, 1));
  EXPECT_EQ(PartAt(gnome, 0, 2), GnomeNames::PrefixAdjective());
  EXPECT_EQ(PartAt(gnome, 0, 3), GnomeNames::SuffixNoun());
  EXPECT_EQ(PartAt(gnome, 1, 2), GnomeNames::PrefixNoun());
  EXPECT_EQ(PartAt(gnome, 1, 3), GnomeNames::SuffixAdjective());
  // Same field names, other objects.
  EXPECT_NE(GnomeNames::PrefixAdjective(), DwarfNames::PrefixAdjective());
  EXPECT_NE(GnomeNames::SuffixAdjective(), DwarfNames::SuffixAdjective());

  // The place word opens the first alternative and closes the second; the two adjectives are
  // different parts.
  const Definition& dungeon = Generator("Dungeon");
  EXPECT_EQ(PartAt(dungeon, 0, 0), PartAt(dungeon, 1, 1));
  EXPECT_NE(PartAt(dungeon, 0, 1), PartAt(dungeon, 1, 0));
  // Five positions, of which the two place words share a part.
  EXPECT_EQ(DistinctParts(dungeon).size(), 4u);

  const Definition& dragonborn = Generator("Dragonborn");
  // One part fills all five positions, 2 + 3, so a name can repeat a syllable, as "kahkah" does in
  // kDraws.
  EXPECT_EQ(DistinctParts(dragonborn).size(), 1u);
  EXPECT_EQ(DistinctParts(Generator("Tribe")).size(), 3u);
}

// --- Draws ----------------------------------------------------------------------------------

// One name with scripted draws: the format (always drawn when none is passed), the alternative,
// then per part a key when the type is not exactly one of its keys, a mode when it is a
// MarkovOrItem part (1 is Item), and the entry among the list's distinct entries.
struct DrawCase {
  std::string generator;
  // Matched exactly, capitals included: u"male" is no key and leads to a key draw just as no type
  // does.
  Type type;
  // Handed out one for each draw, in step with `bounds`.
  std::vector<std::int32_t> ints;
  // The exclusive limit each draw must ask for. A choice among one thing is still drawn and
  // appears as 1, so these entries can't be left out.
  std::vector<std::int32_t> bounds;
  std::u16string name;
  std::u16string titled = {};  // as the demonstration screen shows it; empty: not checked
};

// The first case reads: format 0 of 1, alternative 0 of 2, then for each part key 0 of 1 and an
// entry, 18 of 19 "Vault", 53 of 73 "Death's" and 47 of 51 "Witch". The second passes "Neutral", a
// key of both its parts, and saves the key draws. A mixed part adds a mode: in the first
// DwarfNorse case 1, 1, 40 mean key Male, Item half and entry 40 of 112. Entry numbers follow the
// stored order, so inserting a word shifts those after it.
const DrawCase kDraws[] = {
    {"Dungeon",
     std::nullopt,
     {0, 0, 0, 18, 0, 53, 0, 47},
     {1, 2, 1, 19, 1, 73, 1, 51},
     u"Vault of the Death's Witch",
     u"Vault Of The Death's Witch"},
    {"Dungeon", u"Neutral", {0, 1, 229, 5}, {1, 2, 242, 19}, u"The Whispering Shadows Crypt"},
    {"Dungeon",
     u"Male",
     {0, 0, 0, 0, 0, 0, 0, 0},
     {1, 2, 1, 19, 1, 73, 1, 51},
     u"Burrows of the Black Arachnid"},
    {"Tribe",
     std::nullopt,
     {0, 0, 0, 84, 0, 98, 0, 2},
     {1, 1, 1, 100, 1, 100, 1, 7},
     u"Silent Wolf Clan",
     u"Silent Wolf Clan"},
    {"Tribe", u"Neutral", {0, 0, 99, 99, 6}, {1, 1, 100, 100, 7}, u"Yellow Woods Horde"},
    {"Tribe",
     u"Female",
     {0, 0, 0, 0, 0, 0, 0, 0},
     {1, 1, 1, 100, 1, 100, 1, 7},
     u"Ancient Ancestor Tribe"},
    {"DwarfNorse",
     std::nullopt,
     {0, 0, 1, 1, 40, 0, 27, 0, 27},
     {1, 2, 2, 2, 112, 1, 44, 1, 43},
     u"h\u00E5kon ironhammer",
     u"H\u00E5kon Ironhammer"},
    {"DwarfNorse",
     u"Male",
     {0, 1, 1, 0, 0, 29, 0, 1, 9},
     {1, 2, 2, 112, 1, 33, 1, 2, 34},
     u"ake stonebreaker"},
    {"DwarfNorse",
     u"male",
     {0, 0, 0, 1, 0, 0, 0, 0, 0},
     {1, 2, 2, 2, 76, 1, 44, 1, 43},
     u"alfhild barbedarm"},
    {"DwarfVorlenth",
     std::nullopt,
     {0, 1, 0, 1, 30, 0, 29, 0, 1, 9},
     {1, 2, 1, 2, 51, 1, 33, 1, 2, 34},
     u"gimli stonebreaker",
     u"Gimli Stonebreaker"},
    {"DwarfVorlenth", u"Neutral", {0, 0, 1, 0, 0, 0}, {1, 2, 2, 51, 44, 43}, u"dagrik barbedarm"},
    {"Gnome",
     std::nullopt,
     {0, 0, 0, 2, 0, 17, 0, 38, 0, 26},
     {1, 2, 2, 56, 2, 45, 1, 47, 1, 71},
     u"banlys silverfinch",
     u"Banlys Silverfinch"},
    {"Gnome",
     u"Male",
     {0, 1, 0, 0, 0, 28, 0, 1, 23},
     {1, 2, 56, 46, 1, 36, 1, 2, 27},
     u"albar storyweaver"},
    // Each syllable draws its own key: a female first and a male second syllable.
    {"Gnome",
     u"Elf",
     {0, 0, 0, 0, 1, 0, 0, 0, 0, 0},
     {1, 2, 2, 56, 2, 46, 1, 47, 1, 71},
     u"alubar beecharm"},
    {"Centaur", u"Male", {0, 0, 0, 0}, {1, 1, 192, 132}, u"Abdachus"},
    {"Centaur", u"Female", {0, 0, 0, 0}, {1, 1, 143, 113}, u"Achadia"},
    {"Centaur",
     std::nullopt,
     {0, 0, 0, 191, 1, 112},
     {1, 1, 2, 192, 2, 113},
     u"Zotythia",
     u"Zotythia"},
    {"Halfling",
     std::nullopt,
     {0, 0, 0, 1, 161, 0, 6, 0, 5},
     {1, 1, 2, 2, 187, 1, 74, 1, 53},
     u"samwise brandybuck",
     u"Samwise Brandybuck"},
    {"Halfling",
     u"Female",
     {0, 0, 1, 0, 0, 0, 0, 0},
     {1, 1, 2, 92, 1, 74, 1, 53},
     u"adaldrida bagbairn"},
    {"Hobbit",
     std::nullopt,
     {0, 0, 0, 381, 0, 1, 82},
     {1, 1, 2, 571, 1, 2, 123},
     u"Bilbo North-took",
     u"Bilbo North-Took"},
    {"Hobbit", u"Female", {0, 0, 0, 0, 1, 110}, {1, 1, 372, 1, 2, 123}, u"Adallinda Took-Took"},
    // "Neutral" is the family names' one key but no key of the forenames.
    {"Hobbit", u"Neutral", {0, 0, 1, 0, 1, 0}, {1, 1, 2, 372, 2, 123}, u"Adallinda Baggins"},
    {"Goblin", std::nullopt, {0, 0, 0, 7, 0, 3}, {1, 1, 1, 45, 1, 45}, u"braggott", u"Braggott"},
    {"Goblin", u"Neutral", {0, 0, 0, 0}, {1, 1, 45, 45}, u"adgit"},
    {"Goblin", u"Male", {0, 0, 0, 19, 0, 2}, {1, 1, 1, 45, 1, 45}, u"gorgor"},
    {"Troll", std::nullopt, {0, 0, 0, 1, 104}, {1, 1, 2, 2, 108}, u"Zulkis", u"Zulkis"},
    // "Zulja" stands twice but is one entry to draw: the next one is "Zuljah".
    {"Troll", u"Female", {0, 0, 1, 137}, {1, 1, 2, 145}, u"Zulja"},
    {"Troll", u"Female", {0, 0, 1, 138}, {1, 1, 2, 145}, u"Zuljah"},
    {"Troll", u"Neutral", {0, 0, 1, 1, 144}, {1, 1, 2, 2, 145}, u"Zulwatha"},
    {"Dragonborn",
     std::nullopt,
     {0, 0, 0, 245, 0, 36},
     {1, 2, 1, 300, 1, 300},
     u"thu'umdov",
     u"Thu'umdov"},
    {"Dragonborn", u"Neutral", {0, 1, 44, 80, 271}, {1, 2, 300, 300, 300}, u"du'ulgronvod"},
    {"Dragonborn", u"Male", {0, 0, 0, 104, 0, 104}, {1, 2, 1, 300, 1, 300}, u"kahkah"},
};

TEST(FantasyGenerators, DrawSequenceAndResultPerShape) {
  std::set<std::string> titled;
  for (const DrawCase& c : kDraws) {
    SCOPED_TRACE(c.generator + " " + (c.type ? ToUtf8(*c.type) : "(no type)"));
    // Has no fallback, so a generator that draws more often than the case foresees fails the test.
    auto script = Script(c.ints);
    // The null pointer stands for no format, which is why the cases begin with a format draw.
    const std::u16string name = Generator(c.generator).Generate(Relay(), nullptr, c.type);
    EXPECT_EQ(ToUtf8(name), ToUtf8(c.name));
    // Compares the complete log. A draw that is missing, added, moved or made with another bound
    // fails even if the name comes out right.
    EXPECT_EQ(script->Log(), Ints(c.bounds));
    if (!c.titled.empty()) {
      // Title casing can change more than first letters: "North-took" turns into "North-Took",
      // while in "Thu'umdov" the letter after the apostrophe stays small.
      EXPECT_EQ(ToUtf8(NameFormatter::ToTitleCase(name)), ToUtf8(c.titled));
      titled.insert(c.generator);
    }
  }
  // The set holds a generator once however many titled cases it has, so this demands at least one
  // for each of the eleven.
  EXPECT_EQ(titled.size(), kGenerators.size());
}

TEST(FantasyGenerators, AnyFormatPassedYieldsTheOnlyFormat) {
  for (const auto& name : kGenerators) {
    SCOPED_TRACE(name);
    const Definition& generator = Generator(name);
    const auto other = Make(name);
    const auto& alternatives = generator.DefinitionFormats()[0]->Formats();
    // Varies with the generator: "int<2>" for Gnome, "int<1>" for Troll. The log is compared with
    // it to see whether a format draw came first.
    const auto alternativeDraw = "int<" + std::to_string(alternatives.size()) + ">";

    // Its own format object: no format draw, straight to the alternative.
    auto own = Script({0}, true);
    generator.Generate(Relay(), generator.DefinitionFormats()[0].get(), u"Neutral");
    // Only the opening draw is of interest; what follows comes from the fallback and differs
    // between generators.
    EXPECT_EQ(own->Log().front(), alternativeDraw);

    // Another instance's format is not its own: the format is drawn, and can only be its own.
    auto foreign = Script({0, 0}, true);
    generator.Generate(Relay(), other->DefinitionFormats()[0].get(), u"Neutral");
    // Asserted because the next line takes two entries from the log.
    ASSERT_GE(foreign->Log().size(), 2u);
    EXPECT_EQ(Log(foreign->Log().begin(), foreign->Log().begin() + 2),
              (Log{"int<1>", alternativeDraw}));
  }
}

std::size_t Count(const std::u16string& text, char16_t c) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

// Rules out nothing but ASCII capitals. Blanks, apostrophes and accented letters pass, so "håkon
// ironhammer" counts as lower case, and so does an empty text.
bool AllLower(const std::u16string& text) {
  return std::none_of(text.begin(), text.end(), [](char16_t c) { return c >= u'A' && c <= u'Z'; });
}

// What every name of a generator looks like, asked as the demonstration screen asks: no format,
// no type.
TEST(FantasyGenerators, NamesHaveTheirGeneratorsShape) {
  // A generator and the test its names have to pass; the bounds in these tests follow from the
  // shortest and longest entries of the lists.
  struct Case {
    std::string generator;
    std::function<bool(const std::u16string&)> fits;
  };
  const Case cases[] = {
      {"Dungeon",
       [](const std::u16string& n) {
         // The first pattern is place, "of", "the", adjective and noun, five words with four
         // blanks. None of its lists holds an entry with a blank, so the number is fixed.
         const bool first = n.find(u" of the ") != std::u16string::npos &&
                            n.rfind(u"The ", 0) != 0 && Count(n, u' ') == 4;
         // rfind with position 0 tests how the text starts. "The", adjective and place make two
         // blanks, or three when the adjective has two words, as in "The Whispering Shadows
         // Crypt".
         const bool second =
             n.rfind(u"The ", 0) == 0 && (Count(n, u' ') == 2 || Count(n, u' ') == 3);
         // Exactly one pattern must fit. They can't both hold, as they disagree about a leading
         // "The ", so this rejects names that fit neither.
         return first != second;
       }},
      {"Tribe", [](const std::u16string& n) { return Count(n, u' ') == 2; }},
      {"DwarfNorse", [](const std::u16string& n) { return Count(n, u' ') == 1 && AllLower(n); }},
      {"DwarfVorlenth", [](const std::u16string& n) { return Count(n, u' ') == 1 && AllLower(n); }},
      {"Gnome",
       [](const std::u16string& n) {
         const auto blank = n.find(u' ');
         // The blank's position is the forename's length: two syllables of 2 to 5 letters each
         // give 4 to 10.
         return Count(n, u' ') == 1 && AllLower(n) && blank >= 4 && blank <= 10;
       }},
      {"Centaur",
       [](const std::u16string& n) {
         // A prefix of 2 to 6 letters and a suffix of 2 to 7 give 4 to 13. The capital comes with
         // the stored prefix; suffixes are stored in lower case.
         return n.size() >= 4 && n.size() <= 13 && n[0] >= u'A' && n[0] <= u'Z' &&
                AllLower(n.substr(1)) && Count(n, u' ') == 0;
       }},
      {"Halfling", [](const std::u16string& n) { return Count(n, u' ') == 1 && AllLower(n); }},
      {"Hobbit", [](const std::u16string& n) { return Count(n, u' ') == 1; }},
      {"Goblin",
       [](const std::u16string& n) { return n.size() >= 5 && n.size() <= 8 && AllLower(n); }},
      {"Troll", [](const std::u16string& n) { return Count(n, u' ') == 0; }},
      {"Dragonborn",
       [](const std::u16string& n) {
         // Two syllables of 2 letters are the shortest name, three of 6 the longest, hence 4 to
         // 18.
         return n.size() >= 4 && n.size() <= 18 && AllLower(n) && Count(n, u' ') == 0;
       }},
  };
  for (const Case& c : cases) {
    // With no scripted numbers all draws come from the fallback. It starts anew for each
    // generator, so adding or removing a case doesn't change the names tested for the others.
    Script({}, true);
    for (int i = 0; i < 300; ++i) {
      const std::u16string name = Generator(c.generator).Generate(Relay());
      EXPECT_TRUE(c.fits(name)) << c.generator << ": " << ToUtf8(name);
    }
  }
}

// --- Markov halves --------------------------------------------------------------------------

// Every word of an order-2 chain starts as an entry starts, ends as an entry ends and is made
// of three-character runs of its list, in lower case.
class ListRuns {
 public:
  // Collects the first two characters, the last two and all runs of three from each entry, as sets
  // to look words up in.
  explicit ListRuns(const PartDefinition::WordList& list) {
    // Takes each entry by value, so lower-casing it leaves the stored list alone.
    for (auto entry : list) {
      // Capitals are lowered because chain-made words are in lower case while some lists are not:
      // 'B' is 66 and becomes 98, 'b'. Accented letters are left as they are.
      for (char16_t& c : entry) c = c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
      m_starts.insert(entry.substr(0, 2));
      // An entry of up to two characters is its own ending; for a shorter one size() - 2 would
      // wrap round.
      m_ends.insert(entry.size() <= 2 ? entry : entry.substr(entry.size() - 2));
      // Entries of fewer than three characters add no run. "took" adds "too" and "ook".
      for (std::size_t i = 0; i + 3 <= entry.size(); ++i) m_runs.insert(entry.substr(i, 3));
    }
  }

  // In a chain of order 2 each character is chosen by the two before it, so any three neighbours
  // must stand together somewhere in the list. The word as a whole needn't be listed.
  void ExpectMadeOf(const std::u16string& word) const {
    // Keeps size() - 2 below from wrapping. A failed assertion leaves only this helper, and the
    // calling test goes on with the word.
    ASSERT_GE(word.size(), 2u) << ToUtf8(word);
    EXPECT_TRUE(m_starts.count(word.substr(0, 2))) << ToUtf8(word);
    EXPECT_TRUE(m_ends.count(word.substr(word.size() - 2))) << ToUtf8(word);
    // A word of two characters has no run, so its start and its end are all that is tested.
    for (std::size_t i = 0; i + 3 <= word.size(); ++i) {
      EXPECT_TRUE(m_runs.count(word.substr(i, 3))) << ToUtf8(word) << " at " << i;
    }
  }

 private:
  std::set<std::u16string> m_starts, m_runs, m_ends;
};

struct MarkovCase {
  std::string generator;
  // Together with `position` this is the address PartAt takes. A part that serves both
  // alternatives is listed under one of them.
  std::size_t alternative;
  std::size_t position;
  std::u16string key;
  // Accented letters or marks the list contains; a character outside a to z and these fails the
  // test.
  std::u16string extraLetters;  // beyond a to z
};

// Has each mixed part once with each of its keys, ten cases in all. A part shared between
// generators appears under one: the dwarfs' adjective suffixes stand under DwarfVorlenth alone.
const MarkovCase kMarkov[] = {
    {"DwarfNorse", 0, 0, u"Female", u"\u00F8"},
    {"DwarfNorse", 0, 0, u"Male", u"\u00E5\u00EB\u00F6\u00F8"},
    {"DwarfVorlenth", 0, 0, u"Neutral", u""},
    {"DwarfVorlenth", 1, 2, u"Neutral", u""},  // DwarfNames.SuffixAdjective
    {"Gnome", 1, 3, u"Neutral", u""},          // GnomeNames.SuffixAdjective
    {"Halfling", 0, 0, u"Male", u"\u00E4\u00E9\u00F3"},
    {"Halfling", 0, 0, u"Female", u""},
    {"Hobbit", 0, 1, u"Neutral", u"-"},
    {"Troll", 0, 0, u"Male", u""},
    {"Troll", 0, 0, u"Female", u""},
};

TEST(FantasyGenerators, MarkovHalvesMakeLowerCaseWordsOfTheirListsRuns) {
  for (const MarkovCase& c : kMarkov) {
    SCOPED_TRACE(c.generator + " " + ToUtf8(c.key));
    const Part& part = PartAt(Generator(c.generator), c.alternative, c.position);
    // The key must be one of the part's own, since the result of Find is dereferenced at once.
    const ListRuns runs(*part->Source().Find(c.key));
    const std::u16string allowed = u"abcdefghijklmnopqrstuvwxyz" + c.extraLetters;
    const std::size_t limit = static_cast<std::size_t>(*part->MaxLength());
    auto script = Script({}, true);
    std::size_t inWindow = 0;
    for (int i = 0; i < 200; ++i) {
      // Pushed anew for each word, because one draw uses it up. The exact key means no key draw,
      // so this is the first number taken, and the chain's own draws fall to the fallback.
      script->PushInts({0});  // the Markov half
      const std::u16string word = part->GeneratePart(Relay(), c.key);
      EXPECT_EQ(word.find_first_not_of(allowed), std::u16string::npos) << ToUtf8(word);
      runs.ExpectMadeOf(word);
      // An empty word gets this far, as the failed assertion in ExpectMadeOf doesn't end this
      // test, and front() and back() may not be called on it.
      if (!word.empty()) {
        EXPECT_NE(word.front(), u'-') << ToUtf8(word);
        EXPECT_NE(word.back(), u'-') << ToUtf8(word);
      }
      // With a limit of 12 the window is 3 to 11 characters. Words outside it are possible, so
      // they are counted and up to five in 200 are accepted.
      inWindow += word.size() >= 3 && word.size() < limit ? 1 : 0;
    }
    // Only ten misses in a row give a word outside 3 to MaxLength - 1 characters.
    EXPECT_GE(inWindow, 195u);
  }
}

// The counterpart of the Markov test: same parts and keys, other half, and no lower-casing of what
// is stored.
TEST(FantasyGenerators, ItemHalvesReturnEntriesAsStored) {
  // With the Item half forced, every mixed part returns listed entries unchanged.
  for (const MarkovCase& c : kMarkov) {
    SCOPED_TRACE(c.generator + " " + ToUtf8(c.key));
    const Part& part = PartAt(Generator(c.generator), c.alternative, c.position);
    const auto& list = *part->Source().Find(c.key);
    auto script = Script({}, true);
    for (int i = 0; i < 50; ++i) {
      // Selects the Item half for the next word; the entry itself is drawn from the fallback.
      script->PushInts({1});
      const std::u16string word = part->GeneratePart(Relay(), c.key);
      // The comparison includes capitals, so a family name like "Took-Took" must come back as
      // written, where the Markov half would give small letters.
      EXPECT_NE(std::find(list.begin(), list.end(), word), list.end()) << ToUtf8(word);
    }
  }
}

}  // namespace
}  // namespace Wordloom::Scripts::FantasyTesting
