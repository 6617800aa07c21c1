/*
 * Exercises the elf, half-elf, orc, human and half-orc name generators and the word-list parts
 * they combine, checking both the names and the random draws behind them. Randomness comes from
 * two objects: the one passed to a call answers the choice of format, alternative, list and mode,
 * while the one from Primer() answers the draws made inside a part's learnt generator. A draw test
 * therefore primes, pushes item indexes to the primer, makes the call and compares the two logs.
 * The shape tables serve the structural tests and also build the instances for the draw tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "names/corpora/folk/elf_name_generator.h"
#include "names/corpora/folk/elf_names.h"
#include "names/corpora/folk/half_elf_name_generator.h"
#include "names/corpora/folk/half_orc_name_generator.h"
#include "names/corpora/folk/human_name_generator.h"
#include "names/corpora/folk/human_names.h"
#include "names/corpora/folk/orc_name_generator.h"
#include "names/corpora/folk/orc_names.h"
#include "names/engine/name_formatter.h"
#include "names/engine/text.h"
#include "scripted_random.h"

namespace Wordloom::Scripts::FantasyNameGenerators {
namespace {

using Testing::ScriptedRandom;
using Ints = std::vector<std::int32_t>;
using Log = std::vector<std::string>;
using Words = std::vector<std::u16string>;
using PartGetter = const std::shared_ptr<PartDefinition>& (*)();

// A part that a generator uses has to be listed here. Otherwise its generator would first be
// learnt inside a test, with that test's object, and the item draws would turn up in the wrong
// log. The entries are function addresses, so filling the array touches no part.
const PartGetter kAllParts[] = {
    &ElfNames::ForenamePrefixConsonant,
    &ElfNames::ForenamePrefixVowel,
    &ElfNames::ForenameSuffixVowel,
    &ElfNames::ForenameSuffixConsonant,
    &ElfNames::Surname,
    &ElfNames::SurnamePrefix,
    &ElfNames::SurnameSuffix,
    &ElfNames::Forename,
    &OrcNames::Forename,
    &OrcNames::SurnamePrefix,
    &OrcNames::Surname,
    &HumanNames::Forename,
    &HumanNames::SurnamePrefix,
    &HumanNames::SurnameSuffix,
};

// The parts' generators are process-wide and keep the object that built them. Every generator
// they can learn is learnt here, once, with this object: a test's own object then sees only the
// format, alternative, list and mode draws, and a test pushes the item draws here. Every test
// that generates calls this first.
ScriptedRandom& Primer() {
  // The function-local static runs the learning pass on the first call only. Later calls just hand
  // back the same object, so calling Primer() in the middle of a test adds no draws.
  static const std::shared_ptr<ScriptedRandom> primer = [] {
    // Nothing is scripted up front. The generator seeded with 7 answers whatever has not been
    // pushed, which makes the Markov words repeatable for the same order of calls.
    auto random = std::make_shared<ScriptedRandom>(Ints{}, std::vector<double>{},
                                                   std::make_shared<Random>(7));
    for (PartGetter getter : kAllParts) {
      PartDefinition& part = *getter();
      // Passing a key the part really has means no list draw is made. ElfNames::Forename has three
      // keys and two modes, so it takes six calls.
      for (const auto& entry : part.Source()) {
        if (part.Mode() == Mode::MarkovOrItem) {
          for (std::int32_t mode : {0, 1}) {
            // In these parts mode 0 makes a Markov word and 1 picks a stored item. Both are forced
            // because each mode has a generator of its own to learn. The pushed value is taken by
            // the mode draw, and the fallback answers what follows.
            random->PushInts({mode});
            part.GeneratePart(random, entry.first);
          }
        } else {
          // An Item part makes no mode draw, so a value pushed here would be taken as an item
          // index instead.
          part.GeneratePart(random, entry.first);
        }
      }
    }
    return random;
  }();
  return *primer;
}

// No fallback is given, so the script has to hold one value for each integer the call asks of this
// object.
std::shared_ptr<ScriptedRandom> Scripted(Ints ints) {
  return std::make_shared<ScriptedRandom>(std::move(ints));
}

// The primer's integer draws since its log was last cleared.
Log PrimerInts() {
  Log ints;
  for (const auto& entry : Primer().Log()) {
    // Markov words log doubles here. Dropping them leaves the integer draws, which the tables can
    // state exactly.
    if (entry != "double") ints.push_back(entry);
  }
  return ints;
}

// Returns the stored list itself, duplicates included. The result of Find is dereferenced at once,
// so the key must be one the part has, spelt exactly.
const Words& List(PartGetter part, std::u16string_view key) {
  return *part()->Source().Find(key);
}

// Accepts only a to z plus the characters in extra, so capitals, accents, blanks and hyphens fail
// unless listed. A word with no characters passes.
bool IsLowerWord(const std::u16string& word, const std::u16string& extra = u"") {
  return std::all_of(word.begin(), word.end(), [&](char16_t c) {
    return (c >= u'a' && c <= u'z') || extra.find(c) != std::u16string::npos;
  });
}

// --- Parts and definitions ----------------------------------------------------------------

TEST(NamesFolkParts, EveryPartAsTabled) {
  struct Shape {
    const char* name;
    PartGetter part;
    Words keys;
    Mode mode;
    // Limits Markov words only. Stored items may be longer: "christopher" has 11 letters in a part
    // whose value is 10.
    std::int32_t maxLength;
  };
  const Shape shapes[] = {
      {"ElfNames.ForenamePrefixConsonant",
       &ElfNames::ForenamePrefixConsonant,
       {u"Neutral"},
       Mode::Item,
       10},
      {"ElfNames.ForenamePrefixVowel",
       &ElfNames::ForenamePrefixVowel,
       {u"Neutral"},
       Mode::Item,
       10},
      {"ElfNames.ForenameSuffixVowel",
       &ElfNames::ForenameSuffixVowel,
       {u"Neutral"},
       Mode::Item,
       10},
      {"ElfNames.ForenameSuffixConsonant",
       &ElfNames::ForenameSuffixConsonant,
       {u"Neutral"},
       Mode::Item,
       10},
      {"ElfNames.Surname", &ElfNames::Surname, {u"Neutral"}, Mode::MarkovOrItem, 12},
      {"ElfNames.SurnamePrefix", &ElfNames::SurnamePrefix, {u"Neutral"}, Mode::Item, 10},
      {"ElfNames.SurnameSuffix", &ElfNames::SurnameSuffix, {u"Neutral"}, Mode::Item, 10},
      {"ElfNames.Forename",
       &ElfNames::Forename,
       {u"Male", u"Female", u"Neutral"},
       Mode::MarkovOrItem,
       12},
      {"OrcNames.Forename", &OrcNames::Forename, {u"Male", u"Female"}, Mode::MarkovOrItem, 10},
      {"OrcNames.SurnamePrefix", &OrcNames::SurnamePrefix, {u"Male", u"Female"}, Mode::Item, 10},
      {"OrcNames.Surname", &OrcNames::Surname, {u"Neutral"}, Mode::Item, 10},
      {"HumanNames.Forename", &HumanNames::Forename, {u"Male", u"Female"}, Mode::MarkovOrItem, 10},
      {"HumanNames.SurnamePrefix", &HumanNames::SurnamePrefix, {u"Neutral"}, Mode::Item, 10},
      {"HumanNames.SurnameSuffix", &HumanNames::SurnameSuffix, {u"Neutral"}, Mode::Item, 10},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    const PartDefinition& part = *shape.part();
    // Keys are collected in stored order and compared in that order, because a list draw is an
    // index into it. With Male, Female, Neutral, a draw of 2 means Neutral.
    Words keys;
    for (const auto& entry : part.Source()) keys.push_back(entry.first);
    EXPECT_EQ(keys, shape.keys);
    EXPECT_EQ(part.Mode(), shape.mode);
    EXPECT_EQ(part.MaxLength(), shape.maxLength);
    EXPECT_EQ(part.MarkovMode(), MarkovMode::Word);
    EXPECT_EQ(part.MarkovOrder(), 2);
    // Read again, the same object.
    EXPECT_EQ(&part, shape.part().get());
  }
}

// One way to build a name: placeholder {n} is filled by the word from parts[n], so the order of
// the getters matters as much as the format text.
struct AlternativeShape {
  std::u16string format;
  std::vector<PartGetter> parts;
};
struct FormatShape {
  std::u16string name;
  std::vector<AlternativeShape> alternatives;
};
struct GeneratorShape {
  const char* name;
  // Builds a fresh instance on each call. Tests use this to get two instances of one generator and
  // tell their formats apart.
  std::function<std::unique_ptr<Definition>()> make;
  std::u16string title;
  Words types;
  std::vector<FormatShape> formats;
};

// The first two alternatives join a prefix and a suffix into the forename, pairing consonant
// prefixes with vowel suffixes and the reverse. The third takes a whole forename and builds the
// surname from two pieces.
const std::vector<AlternativeShape> kElfAlternatives = {
    {u"{0}{1} {2}",
     {&ElfNames::ForenamePrefixConsonant, &ElfNames::ForenameSuffixVowel, &ElfNames::Surname}},
    {u"{0}{1} {2}",
     {&ElfNames::ForenamePrefixVowel, &ElfNames::ForenameSuffixConsonant, &ElfNames::Surname}},
    {u"{0} {1}{2}", {&ElfNames::Forename, &ElfNames::SurnamePrefix, &ElfNames::SurnameSuffix}},
};
// The hyphen belongs to the format, not to the words: "gro" and "agadbu" become "gro-agadbu".
const AlternativeShape kOrcName = {
    u"{0} {1}-{2}", {&OrcNames::Forename, &OrcNames::SurnamePrefix, &OrcNames::Surname}};
// Prefix and suffix meet with nothing between them, as in "alpen" and "arm" giving "alpenarm".
const AlternativeShape kHumanName = {
    u"{0} {1}{2}", {&HumanNames::Forename, &HumanNames::SurnamePrefix, &HumanNames::SurnameSuffix}};
// This is the order of SupportedTypes, which differs from the key order inside the parts. Do not
// use it to work out the index for a list draw.
const Words kGenders = {u"Neutral", u"Male", u"Female"};

template <class T>
std::function<std::unique_ptr<Definition>()> Maker() {
  // Each lambda returns a unique_ptr<T>, which std::function converts to the base pointer, so
  // differing generator types fit in one table.
  return [] { return std::make_unique<T>(); };
}

// The positions matter: DrawCase::generator indexes this vector, so a new entry goes at the end or
// the case table must be renumbered. The half-elf entry reuses only the first two elf
// alternatives, so its "Elf Name" never takes a whole elf forename.
const std::vector<GeneratorShape>& Shapes() {
  static const std::vector<GeneratorShape> shapes = {
      {"ElfNameGenerator",
       Maker<ElfNameGenerator>(),
       u"Elf",
       kGenders,
       {{u"Forename Surname", kElfAlternatives}, {u"Gender Forename Surname", kElfAlternatives}}},
      {"HalfElfNameGenerator",
       Maker<HalfElfNameGenerator>(),
       u"HalfElf",
       kGenders,
       {{u"Elf Name", {kElfAlternatives[0], kElfAlternatives[1]}},
        {u"Human Name", {kHumanName}},
        {u"Elf Forename, Human Surname",
         {{u"{0}{1} {2}{3}",
           {&ElfNames::ForenamePrefixConsonant, &ElfNames::ForenameSuffixVowel,
            &HumanNames::SurnamePrefix, &HumanNames::SurnameSuffix}},
          {u"{0}{1} {2}{3}",
           {&ElfNames::ForenamePrefixVowel, &ElfNames::ForenameSuffixConsonant,
            &HumanNames::SurnamePrefix, &HumanNames::SurnameSuffix}}}},
        {u"Human Forename, Elf Surname",
         {{u"{0} {1}", {&HumanNames::Forename, &ElfNames::Surname}}}}}},
      {"OrcNameGenerator",
       Maker<OrcNameGenerator>(),
       u"Orc",
       {u"Neutral"},
       {{u"Forename Surname", {kOrcName}}}},
      {"HumanNameGenerator",
       Maker<HumanNameGenerator>(),
       u"Human",
       {u"Neutral"},
       {{u"Forename Surname", {kHumanName}}}},
      {"HalfOrcNameGenerator",
       Maker<HalfOrcNameGenerator>(),
       u"HalfOrc",
       kGenders,
       {{u"Orc Name", {kOrcName}},
        {u"Human Name", {kHumanName}},
        {u"Orc Forename, Human Surname",
         {{u"{0} {1}{2}",
           {&OrcNames::Forename, &HumanNames::SurnamePrefix, &HumanNames::SurnameSuffix}}}},
        {u"Human Forename, Orc Surname",
         {{u"{0} {1}-{2}",
           {&HumanNames::Forename, &OrcNames::SurnamePrefix, &OrcNames::Surname}}}}}},
  };
  return shapes;
}

// Compares each generator with its table entry down to the single part. Parts are compared by
// address, which proves that mixed generators such as the half-elf use the same objects as the elf
// and human ones, and so the generators already learnt by the primer.
TEST(NamesFolkGenerators, DefinitionsAsTabledReferToTheSharedParts) {
  for (const GeneratorShape& shape : Shapes()) {
    SCOPED_TRACE(shape.name);
    const std::unique_ptr<Definition> generator = shape.make();
    const std::unique_ptr<Definition> other = shape.make();
    EXPECT_EQ(generator->Name(), shape.title);
    EXPECT_EQ(generator->SupportedTypes(), shape.types);
    const auto& formats = generator->DefinitionFormats();
    // Fatal on a mismatch, since the loop below indexes both sides with the same counter. The two
    // size checks further in do the same job.
    ASSERT_EQ(formats.size(), shape.formats.size());
    for (std::size_t f = 0; f < formats.size(); ++f) {
      SCOPED_TRACE(ToUtf8(shape.formats[f].name));
      EXPECT_EQ(formats[f]->Name(), shape.formats[f].name);
      // Each instance owns its formats.
      EXPECT_NE(formats[f].get(), other->DefinitionFormats()[f].get());
      const auto& alternatives = formats[f]->Formats();
      ASSERT_EQ(alternatives.size(), shape.formats[f].alternatives.size());
      for (std::size_t a = 0; a < alternatives.size(); ++a) {
        const AlternativeShape& expected = shape.formats[f].alternatives[a];
        EXPECT_EQ(alternatives[a].Item1(), expected.format);
        ASSERT_EQ(alternatives[a].Item2().size(), expected.parts.size());
        for (std::size_t p = 0; p < expected.parts.size(); ++p) {
          // Equal word lists in a separate object would not pass here, because the pointers
          // themselves must match.
          EXPECT_EQ(alternatives[a].Item2()[p].get(), expected.parts[p]().get())
              << "alternative " << a + 1 << ", part " << p + 1;
        }
      }
    }
  }
}

// The two elf formats have the same contents, but each must hold its own copy. Different addresses
// show the copies, and equal values show that they agree.
TEST(NamesFolkGenerators, ElfFormatsHoldEqualAlternativesOfTheirOwn) {
  const ElfNameGenerator generator;
  const DefinitionFormat& plain = *generator.DefinitionFormats().at(0);
  const DefinitionFormat& gender = *generator.DefinitionFormats().at(1);
  ASSERT_NE(&plain, &gender);
  ASSERT_EQ(plain.Formats().size(), gender.Formats().size());
  for (std::size_t a = 0; a < plain.Formats().size(); ++a) {
    EXPECT_NE(&plain.Formats()[a], &gender.Formats()[a]);
    EXPECT_NE(&plain.Formats()[a].Item2(), &gender.Formats()[a].Item2());
    EXPECT_EQ(plain.Formats()[a].Item1(), gender.Formats()[a].Item1());
    // This compares vectors of pointers, so it holds only if both formats refer to the same part
    // objects in the same order.
    EXPECT_EQ(plain.Formats()[a].Item2(), gender.Formats()[a].Item2());
  }
  // Looked up by name, the second.
  const auto found =
      std::find_if(generator.DefinitionFormats().begin(), generator.DefinitionFormats().end(),
                   [](const auto& format) { return format->Name() == u"Gender Forename Surname"; });
  EXPECT_EQ(found->get(), &gender);
}

// --- Draws --------------------------------------------------------------------------------

enum class Format { None, Own, Foreign };

// One call to Generate with its expected draws. The caller's object is asked for the format, then
// the alternative, then part by part for a list, if the type is no key of that part, and a mode,
// if the part has two. The first case reads 0 and 0 for format and alternative, 0, 0, 0 for three
// single-key lists, and 1 for the surname to be a stored item.
struct DrawCase {
  const char* name;
  std::size_t generator;  // into Shapes()
  // None passes a null format and Own passes one from the generator itself, which saves the format
  // draw. Foreign passes the matching format of a second instance, and the draw is made as if none
  // had been given.
  Format format;
  std::size_t formatIndex;  // for Own and Foreign
  std::optional<std::u16string_view> type;
  Ints script;            // the caller's object
  // An entry "int<N>" is a draw below N, so the log pins the number of choices at each step as
  // well as the order. A list draw over a single key still appears, as "int<1>".
  Log log;                // what the caller's object is asked
  // One index for each part that yields a stored item, in the order of the parts. The value 521 in
  // the orc case selects "rogthun," out of 721 entries. A Markov part takes none, so the Female
  // elf case has two values for three parts.
  Ints items;             // pushed to the primer
  // The bounds tell which lists were used: "int<497>" is the male elf forenames, while "int<1>" is
  // an orc surname prefix list with a single entry.
  Log itemDraws;          // the primer's integer draws
  std::u16string result;  // empty: not checked (a Markov word)
};

// Generators: 0 elf, 1 half-elf, 2 orc, 3 human, 4 half-orc.
const DrawCase kDraws[] = {
    {.name = "elf, no format, no type: lists drawn for single-key parts",
     .generator = 0,
     .format = Format::None,
     .formatIndex = 0,
     .type = std::nullopt,
     .script = {0, 0, 0, 0, 0, 1},
     .log = {"int<2>", "int<3>", "int<1>", "int<1>", "int<1>", "int<2>"},
     .items = {0, 0, 0},
     .itemDraws = {"int<64>", "int<130>", "int<47>"},
     .result = u"aela aldanae"},
    {.name = "elf, own format skips the format draw",
     .generator = 0,
     .format = Format::Own,
     .formatIndex = 1,
     .type = u"Male",
     .script = {2, 1, 0, 0},
     .log = {"int<3>", "int<2>", "int<1>", "int<1>"},
     .items = {0, 0, 0},
     .itemDraws = {"int<497>", "int<94>", "int<100>"},
     .result = u"Abarat Adbalar"},
    {.name = "elf, another instance's format costs a format draw",
     .generator = 0,
     .format = Format::Foreign,
     .formatIndex = 1,
     .type = u"Neutral",
     .script = {1, 0, 1},
     .log = {"int<2>", "int<3>", "int<2>"},
     .items = {0, 0, 0},
     .itemDraws = {"int<64>", "int<130>", "int<47>"},
     .result = u"aela aldanae"},
    {.name = "elf, a type that is no key: each single-key part draws its one list",
     .generator = 0,
     .format = Format::None,
     .formatIndex = 0,
     .type = u"Elf",
     .script = {0, 1, 0, 0, 0, 1},
     .log = {"int<2>", "int<3>", "int<1>", "int<1>", "int<1>", "int<2>"},
     .items = {0, 0, 0},
     .itemDraws = {"int<36>", "int<89>", "int<47>"},
     .result = u"amala aldanae"},
    {.name = "elf, Markov forename in lower case",
     .generator = 0,
     .format = Format::None,
     .formatIndex = 0,
     .type = u"Female",
     .script = {0, 2, 0, 0, 0},
     .log = {"int<2>", "int<3>", "int<2>", "int<1>", "int<1>"},
     .items = {0, 0},
     .itemDraws = {"int<94>", "int<100>"},
     .result = u""},
    {.name = "half-elf, human forename and elf surname",
     .generator = 1,
     .format = Format::Own,
     .formatIndex = 3,
     .type = u"Male",
     .script = {0, 1, 0, 1},
     .log = {"int<1>", "int<2>", "int<1>", "int<2>"},
     .items = {0, 0},
     .itemDraws = {"int<128>", "int<47>"},
     .result = u"aaron aldanae"},
    {.name = "half-elf, human name with Neutral: forename list drawn",
     .generator = 1,
     .format = Format::Own,
     .formatIndex = 1,
     .type = u"Neutral",
     .script = {0, 1, 1},
     .log = {"int<1>", "int<2>", "int<2>"},
     .items = {0, 0, 0},
     .itemDraws = {"int<137>", "int<215>", "int<216>"},
     .result = u"abbie alpenarm"},
    {.name = "orc, Male: gro and the comma kept",
     .generator = 2,
     .format = Format::None,
     .formatIndex = 0,
     .type = u"Male",
     .script = {0, 0, 1, 0},
     .log = {"int<1>", "int<1>", "int<2>", "int<1>"},
     .items = {521, 0, 0},
     .itemDraws = {"int<721>", "int<1>", "int<300>"},
     .result = u"rogthun, gro-agadbu"},
    {.name = "orc, no type: forename list and prefix drawn apart",
     .generator = 2,
     .format = Format::None,
     .formatIndex = 0,
     .type = std::nullopt,
     .script = {0, 0, 1, 1, 0, 0},
     .log = {"int<1>", "int<1>", "int<2>", "int<2>", "int<2>", "int<1>"},
     .items = {0, 0, 0},
     .itemDraws = {"int<539>", "int<1>", "int<300>"},
     .result = u"abimfash gro-agadbu"},
    {.name = "human, Neutral: the forename list is drawn",
     .generator = 3,
     .format = Format::None,
     .formatIndex = 0,
     .type = u"Neutral",
     .script = {0, 0, 0, 1},
     .log = {"int<1>", "int<1>", "int<2>", "int<2>"},
     .items = {0, 0, 0},
     .itemDraws = {"int<128>", "int<215>", "int<216>"},
     .result = u"aaron alpenarm"},
    {.name = "half-orc, no format: one of four",
     .generator = 4,
     .format = Format::None,
     .formatIndex = 0,
     .type = std::nullopt,
     .script = {2, 0, 0, 1, 0, 0},
     .log = {"int<4>", "int<1>", "int<2>", "int<2>", "int<1>", "int<1>"},
     .items = {0, 0, 0},
     .itemDraws = {"int<721>", "int<215>", "int<216>"},
     .result = u"abzag alpenarm"},
    {.name = "half-orc, human forename and orc surname",
     .generator = 4,
     .format = Format::Own,
     .formatIndex = 3,
     .type = u"Female",
     .script = {0, 1, 0},
     .log = {"int<1>", "int<2>", "int<1>"},
     .items = {0, 0, 0},
     .itemDraws = {"int<137>", "int<1>", "int<300>"},
     .result = u"abbie gra-agadbu"},
};

// Runs the table above, checking both logs and then the name. Without a type, parts with several
// keys choose their lists independently, so one orc case joins the female forename "abimfash" to
// the male prefix "gro".
TEST(NamesFolkGenerators, DrawSequences) {
  Primer();
  for (const DrawCase& c : kDraws) {
    SCOPED_TRACE(c.name);
    const GeneratorShape& shape = Shapes().at(c.generator);
    const std::unique_ptr<Definition> generator = shape.make();
    // Supplies the Foreign format. It has to outlive the Generate call, because format is a plain
    // pointer into one of the two instances.
    const std::unique_ptr<Definition> other = shape.make();
    const DefinitionFormat* format =
        c.format == Format::Own       ? generator->DefinitionFormats().at(c.formatIndex).get()
        : c.format == Format::Foreign ? other->DefinitionFormats().at(c.formatIndex).get()
                                      : nullptr;
    auto random = Scripted(c.script);
    // The log still holds draws from the priming pass and from earlier cases, so it is cleared to
    // leave only those of the call below.
    Primer().ClearLog();
    // Must come before Generate, which takes these values in the middle of the call. Their number
    // has to equal the number of item draws, because the primer is shared with the following
    // cases.
    Primer().PushInts(c.items);
    const std::u16string name = generator->Generate(random, format, c.type);
    EXPECT_EQ(random->Log(), c.log);
    EXPECT_EQ(PrimerInts(), c.itemDraws);
    if (!c.result.empty()) {
      EXPECT_EQ(name, c.result);
    } else {
      // A Markov forename cannot be tabled, so the name is split at its first blank. The forename
      // is checked only for its letters and the surname exactly, since its two items were pushed
      // as index 0.
      const auto blank = name.find(u' ');
      ASSERT_NE(blank, std::u16string::npos) << ToUtf8(name);
      EXPECT_TRUE(IsLowerWord(name.substr(0, blank))) << ToUtf8(name);
      EXPECT_EQ(name.substr(blank), u" Adbalar");
    }
  }
}

// Generators return words in their stored case, and the formatter capitalises them for display. A
// letter after a hyphen is raised as well, the comma stays in place, and words already capitalised
// are unchanged.
TEST(NamesFolkGenerators, TitleCasedAsShown) {
  struct Case {
    std::u16string generated;
    std::u16string shown;
  };
  const Case cases[] = {{u"rogthun, gro-agadbu", u"Rogthun, Gro-Agadbu"},
                        {u"abzag gro-agadbu", u"Abzag Gro-Agadbu"},
                        {u"aela aldanae", u"Aela Aldanae"},
                        {u"Abarat Adbalar", u"Abarat Adbalar"},
                        {u"aaron alpenarm", u"Aaron Alpenarm"}};
  for (const Case& c : cases) EXPECT_EQ(NameFormatter::ToTitleCase(c.generated), c.shown);
}

// Forces each of the four half-orc formats in turn and leaves all other choices to chance, so the
// properties checked must hold for whatever words come up.
TEST(NamesFolkGenerators, HalfOrcFormatsAndTheirHyphens) {
  Primer();
  const HalfOrcNameGenerator generator;
  // Shared by all 80 names, so it moves on from one to the next. A new generator with the same
  // seed inside the loop would repeat the same choices.
  auto fallback = std::make_shared<Random>(31);
  for (std::int32_t format = 0; format < 4; ++format) {
    for (int i = 0; i < 20; ++i) {
      // Only the format index is scripted. The alternative, list and mode draws after it come from
      // the fallback.
      auto random = std::make_shared<ScriptedRandom>(Ints{format}, std::vector<double>{}, fallback);
      const std::u16string name = generator.Generate(random, nullptr, std::nullopt);
      EXPECT_EQ(random->Log().front(), "int<4>");
      const bool hyphen = name.find(u'-') != std::u16string::npos;
      // Formats 0 and 3 end in an orc surname and carry the hyphen, while 1 and 2 end in a human
      // one. The check also requires that no word brings in a hyphen of its own.
      EXPECT_EQ(hyphen, format == 0 || format == 3) << format << ": " << ToUtf8(name);
      EXPECT_EQ(std::count(name.begin(), name.end(), u' '), 1) << ToUtf8(name);
    }
  }
}

// --- Parts: type resolution, item chances, Markov words ------------------------------------

TEST(NamesFolkParts, TypeResolution) {
  struct Case {
    PartGetter part;
    std::optional<std::u16string_view> type;
    Ints script;
    Log log;
    std::u16string word;  // the first entry of the list the type resolves to
  };
  // A type that equals a key selects that list without a draw. Any other value, including none,
  // draws one of the keys. Matching respects case: "female" is not "Female", so it costs "int<3>",
  // and the scripted 0 then gives the Male list and "Abarat".
  const Case cases[] = {
      {&ElfNames::Forename, u"Male", {1}, {"int<2>"}, u"Abarat"},
      {&ElfNames::Forename, u"Female", {1}, {"int<2>"}, u"Aelrie"},
      {&ElfNames::Forename, u"Neutral", {1}, {"int<2>"}, u"Adorellan"},
      {&ElfNames::Forename, u"female", {0, 1}, {"int<3>", "int<2>"}, u"Abarat"},
      {&ElfNames::Forename, u"Elf", {2, 1}, {"int<3>", "int<2>"}, u"Adorellan"},
      {&ElfNames::Forename, std::nullopt, {1, 1}, {"int<3>", "int<2>"}, u"Aelrie"},
      {&ElfNames::Surname, u"Female", {0, 1}, {"int<1>", "int<2>"}, u"aldanae"},
      {&ElfNames::SurnamePrefix, std::nullopt, {0}, {"int<1>"}, u"Ad"},
      {&ElfNames::ForenamePrefixVowel, u"Neutral", {}, {}, u"ama"},
      {&OrcNames::SurnamePrefix, u"Male", {}, {}, u"gro"},
      {&OrcNames::SurnamePrefix, u"Female", {}, {}, u"gra"},
      {&OrcNames::SurnamePrefix, u"male", {1}, {"int<2>"}, u"gra"},
      {&OrcNames::SurnamePrefix, u"Neutral", {0}, {"int<2>"}, u"gro"},
      {&OrcNames::Forename, u"Vietnamese", {1, 1}, {"int<2>", "int<2>"}, u"abimfash"},
      {&OrcNames::Surname, u"Male", {0}, {"int<1>"}, u"agadbu"},
      {&HumanNames::Forename, u"Male", {1}, {"int<2>"}, u"aaron"},
      {&HumanNames::Forename, u"Neutral", {1, 1}, {"int<2>", "int<2>"}, u"abbie"},
      {&HumanNames::SurnameSuffix, u"Female", {0}, {"int<1>"}, u"arm"},
  };
  Primer();
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.type.value_or(u"(none)")) + " -> " + ToUtf8(c.word));
    auto random = Scripted(c.script);
    // Index 0 picks the first entry of the resolved list, so the returned word shows which list
    // was chosen. Where the part has two modes, the script ends in 1 so that an item is drawn.
    Primer().PushInts({0});
    EXPECT_EQ(c.part()->GeneratePart(random, c.type), c.word);
    EXPECT_EQ(random->Log(), c.log);
  }
}

// Steps through every index of the item generator and compares the words with the stored list. A
// word stored more than once takes up a single index, so repetition does not make it more likely.
TEST(NamesFolkParts, ItemDrawsGoThroughTheDistinctEntries) {
  struct Case {
    PartGetter part;
    std::u16string key;
    std::int32_t distinct;
    std::u16string named;  // drawn once, also when stored twice
  };
  const Case cases[] = {
      {&ElfNames::ForenameSuffixConsonant, u"Neutral", 89, u"ri"},
      {&OrcNames::Forename, u"Male", 721, u"dul"},
      {&OrcNames::Surname, u"Neutral", 300, u"yarzol"},
      {&HumanNames::SurnamePrefix, u"Neutral", 215, u"wolf"},
      {&HumanNames::SurnameSuffix, u"Neutral", 216, u"wolf"},
  };
  Primer();
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.key) + " " + ToUtf8(c.named));
    PartDefinition& part = *c.part();
    // Decides whether the caller's script needs a 1 for the mode. The key is valid, so no list
    // draw comes before it, and an Item part asks the caller's object for nothing.
    const bool drawsMode = part.Mode() == Mode::MarkovOrItem;
    Words drawn;
    Primer().ClearLog();
    for (std::int32_t i = 0; i < c.distinct; ++i) {
      Primer().PushInts({i});
      drawn.push_back(part.GeneratePart(Scripted(drawsMode ? Ints{1} : Ints{}), c.key));
    }
    // Each call must make one integer draw, with the number of distinct entries as its bound
    // rather than the length of the stored list.
    EXPECT_EQ(PrimerInts(), Testing::Repeat("int<" + std::to_string(c.distinct) + ">",
                                            static_cast<std::size_t>(c.distinct)));
    const Words& list = List(c.part, c.key);
    // Sets are compared because the stored list may hold duplicates. Equality means no entry is
    // out of reach and no foreign word appears.
    EXPECT_EQ(std::set<std::u16string>(drawn.begin(), drawn.end()),
              std::set<std::u16string>(list.begin(), list.end()));
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), c.named), 1);
  }
}

TEST(NamesFolkParts, MarkovWordsAreLowerCaseWithinTheLengthWindow) {
  struct Case {
    PartGetter part;
    std::u16string key;
    std::size_t below;  // MaxLength
    // The male orc list contains "rogthun,", so Markov words learnt from it may carry the comma
    // too.
    std::u16string extra;
  };
  const Case cases[] = {
      {&ElfNames::Forename, u"Male", 12, u""},     {&ElfNames::Forename, u"Female", 12, u""},
      {&ElfNames::Surname, u"Neutral", 12, u""},   {&OrcNames::Forename, u"Male", 10, u","},
      {&OrcNames::Forename, u"Female", 10, u""},   {&HumanNames::Forename, u"Male", 10, u""},
      {&HumanNames::Forename, u"Female", 10, u""},
  };
  Primer();
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.key));
    // Counts words of at least 3 characters and fewer than below, which is 3 to 11 for the elf
    // lists and 3 to 9 for the others. Of 200 words, five may miss.
    std::size_t inWindow = 0;
    for (int i = 0; i < 200; ++i) {
      // The single 0 selects Markov mode. The letters are drawn from the primer, so a fresh script
      // on each round does not restart the sequence.
      const std::u16string word = c.part()->GeneratePart(Scripted({0}), c.key);
      EXPECT_TRUE(IsLowerWord(word, c.extra)) << ToUtf8(word);
      inWindow += word.size() >= 3 && word.size() < c.below ? 1 : 0;
    }
    // Only ten misses in a row give a word outside the window.
    EXPECT_GE(inWindow, 195u);
  }
}

// Stored items bypass the lower-casing and the length window that apply to Markov words. Each word
// is located by its index in the item generator and then drawn.
TEST(NamesFolkParts, ItemWordsComeOutAsStored) {
  struct Case {
    PartGetter part;
    std::u16string key;
    std::u16string word;
  };
  // Capitals, the accent, the comma and lengths beyond MaxLength all stay.
  const Case cases[] = {
      {&ElfNames::Forename, u"Female", u"Aelrie"},
      {&ElfNames::ForenamePrefixVowel, u"Neutral", u"ar\u00EC"},
      {&ElfNames::Surname, u"Neutral", u"mithtanellyn"},
      {&OrcNames::Forename, u"Male", u"uzgakhbashnag"},
      {&OrcNames::Forename, u"Male", u"rogthun,"},
      {&HumanNames::Forename, u"Male", u"christopher"},
  };
  Primer();
  for (const Case& c : cases) {
    const Words& list = List(c.part, c.key);
    // The position in the item generator: first occurrences, in stored order.
    std::vector<std::u16string> distinct;
    // Rebuilds the generator's numbering, in which later duplicates take no index. For a stored
    // list a, b, a, c the word c has index 2, not 3.
    for (const auto& entry : list) {
      if (std::find(distinct.begin(), distinct.end(), entry) == distinct.end()) {
        distinct.push_back(entry);
      }
    }
    const auto at = std::find(distinct.begin(), distinct.end(), c.word);
    // Fatal, because the distance computed below would otherwise be one past the last valid index.
    ASSERT_NE(at, distinct.end()) << ToUtf8(c.word);
    Primer().PushInts({static_cast<std::int32_t>(at - distinct.begin())});
    const bool drawsMode = c.part()->Mode() == Mode::MarkovOrItem;
    // The comparison is exact, so a changed capital, a lost accent or a dropped comma would fail.
    EXPECT_EQ(c.part()->GeneratePart(Scripted(drawsMode ? Ints{1} : Ints{}), c.key), c.word);
  }
}

}  // namespace
}  // namespace Wordloom::Scripts::FantasyNameGenerators
