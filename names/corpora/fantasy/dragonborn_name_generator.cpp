/*
 * Makes names by writing two or three syllables together, all from a single list. The constructor
 * fetches the one shared part, which is built from that list on the first call.
 */
#include "names/corpora/fantasy/dragonborn_name_generator.h"

#include "names/corpora/word_lists.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

namespace {

using Corpora::MakePart;
using Corpora::NeutralSource;
using Corpora::ToWordList;

const char16_t* const kSyllable[] = {
#include "data/dragonborn_syllable.inc"
};

}  // namespace

PartDefinition::SourceMap MakeDragonbornSyllableSource() {
  return NeutralSource(ToWordList(kSyllable));
}

// Initialisation of a local static runs once even when threads race to the first call; if building
// throws, the next call tries again.
const std::shared_ptr<PartDefinition>& DragonbornNameGenerator::s_syllable() {
  static const std::shared_ptr<PartDefinition> part =
      MakePart(MakeDragonbornSyllableSource(), Mode::Item, 10);
  return part;
}

DragonbornNameGenerator::DragonbornNameGenerator() {
  SetName(u"Dragonborn");
  SetSupportedTypes({u"Neutral"});
  // One part fills every position; each position draws its own syllable.
  SetDefinitionFormats({std::make_shared<const DefinitionFormat>(
      u"Forename", std::vector<Alternative>{
                       Alternative(u"{0}{1}", {s_syllable(), s_syllable()}),
                       Alternative(u"{0}{1}{2}", {s_syllable(), s_syllable(), s_syllable()})})});
}

}  // namespace Wordloom::Scripts::FantasyNameGenerators
