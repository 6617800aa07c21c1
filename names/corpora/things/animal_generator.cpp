/*
 * Serves five kinds of animal name from five parts held in one static object, with a format of its
 * own for each part. The public source functions each wrap one raw array, the members of Parts
 * consume them, and the constructor passes the finished parts to the formats. Reading one accessor
 * builds all five parts, not just the one asked for.
 */
#include "names/corpora/things/animal_generator.h"

#include <iterator>

namespace Wordloom::Scripts::ComonGenerators {

namespace {

const char16_t* const kAnimals[] = {
#include "data/animals.inc"
};
const char16_t* const kFishes[] = {
#include "data/fishes.inc"
};
const char16_t* const kSnakes[] = {
#include "data/snakes.inc"
};
const char16_t* const kBirds[] = {
#include "data/birds.inc"
};
const char16_t* const kDinosaurs[] = {
#include "data/dinosaurs.inc"
};

// The key is "Neural", not "Neutral": a caller passing "Neutral" falls back to a drawn list,
// which is the same one.
constexpr std::u16string_view kKey = u"Neural";

// N is deduced from the array, so the range follows the data when entries are added; a plain
// pointer would not compile here.
template <std::size_t N>
PartDefinition::SourceMap MakeSource(const char16_t* const (&entries)[N]) {
  PartDefinition::SourceMap source(1);
  source.Add(std::u16string(kKey),
             PartDefinition::WordList(std::begin(entries), std::end(entries)));
  return source;
}

// Common settings of the four kinds that are returned as stored; dinosaurs are built apart because
// they need Markov mode and order 3.
std::shared_ptr<PartDefinition> MakeItemPart(PartDefinition::SourceMap source) {
  return std::make_shared<PartDefinition>(std::move(source), Mode::Item, 10, MarkovMode::Word, 2);
}

// The source functions called here are defined further down, outside the unnamed namespace; the
// header's declarations make them usable at this point.
struct Parts {
  // Members are built in declaration order, one part finished before the next begins.
  std::shared_ptr<PartDefinition> animals = MakeItemPart(MakeAnimalSource());
  std::shared_ptr<PartDefinition> fishes = MakeItemPart(MakeFishSource());
  std::shared_ptr<PartDefinition> snakes = MakeItemPart(MakeSnakeSource());
  std::shared_ptr<PartDefinition> birds = MakeItemPart(MakeBirdSource());
  // Order 3 with the default length bound: genus names are long, so many walks are redrawn.
  std::shared_ptr<PartDefinition> dinosaurus =
      std::make_shared<PartDefinition>(MakeDinosaurSource(), Mode::Markov, 10, MarkovMode::Word, 3);
};

const Parts& SharedParts() {
  static const Parts parts;
  return parts;
}

// The pattern is the bare slot "{0}" filled by the one part, so the format adds no text around the
// part's result.
std::shared_ptr<const DefinitionFormat> OnePartFormat(std::u16string name,
                                                      const std::shared_ptr<PartDefinition>& part) {
  return std::make_shared<const DefinitionFormat>(
      std::move(name), std::vector<Alternative>{Alternative(u"{0}", {part})});
}

}  // namespace

PartDefinition::SourceMap MakeAnimalSource() {
  return MakeSource(kAnimals);
}
PartDefinition::SourceMap MakeFishSource() {
  return MakeSource(kFishes);
}
PartDefinition::SourceMap MakeSnakeSource() {
  return MakeSource(kSnakes);
}
PartDefinition::SourceMap MakeBirdSource() {
  return MakeSource(kBirds);
}
PartDefinition::SourceMap MakeDinosaurSource() {
  return MakeSource(kDinosaurs);
}

// The reference points into the static Parts object, so it stays valid after the call returns.
const std::shared_ptr<PartDefinition>& AnimalGenerator::s_animals() {
  return SharedParts().animals;
}
const std::shared_ptr<PartDefinition>& AnimalGenerator::s_fishes() {
  return SharedParts().fishes;
}
const std::shared_ptr<PartDefinition>& AnimalGenerator::s_snakes() {
  return SharedParts().snakes;
}
const std::shared_ptr<PartDefinition>& AnimalGenerator::s_birds() {
  return SharedParts().birds;
}
const std::shared_ptr<PartDefinition>& AnimalGenerator::s_dinosaurus() {
  return SharedParts().dinosaurus;
}

AnimalGenerator::AnimalGenerator() {
  SetName(u"Animal");
  SetSupportedTypes({});
  // A kind is chosen by its format name, not by a type. The demo screen looks formats up by this
  // text, so a renamed format is no longer found by a button that passes the old name.
  SetDefinitionFormats({
      OnePartFormat(u"Animal", s_animals()),
      OnePartFormat(u"Fish", s_fishes()),
      OnePartFormat(u"Snake", s_snakes()),
      OnePartFormat(u"Bird", s_birds()),
      OnePartFormat(u"Dinosaurus", s_dinosaurus()),
  });
}

}  // namespace Wordloom::Scripts::ComonGenerators
