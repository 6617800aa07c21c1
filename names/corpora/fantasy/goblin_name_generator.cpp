/*
 * Defines a generator with a single format that writes two listed syllables with nothing between
 * them. Both syllable parts live in one static that is filled when the constructor first asks for
 * either, so the first instance builds the lists and later instances only share them.
 */
#include "names/corpora/fantasy/goblin_name_generator.h"

#include "names/corpora/word_lists.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

namespace {

using Corpora::MakePart;
using Corpora::NeutralSource;
using Corpora::ToWordList;

const char16_t* const kFirstSyllable[] = {
#include "data/goblin_first_syllable.inc"
};
const char16_t* const kSecondSyllable[] = {
#include "data/goblin_second_syllable.inc"
};

struct Parts {
  std::shared_ptr<PartDefinition> firstSyllable, secondSyllable;
};

const Parts& ClassParts() {
  static const Parts parts = [] {
    std::vector<PartDefinition::SourceMap> sources = MakeGoblinNameSources();
    return Parts{MakePart(std::move(sources[0]), Mode::Item, 10),
                 MakePart(std::move(sources[1]), Mode::Item, 10)};
  }();
  return parts;
}

}  // namespace

std::vector<PartDefinition::SourceMap> MakeGoblinNameSources() {
  std::vector<PartDefinition::SourceMap> sources;
  // The order of the two lists decides which place a syllable takes: were they pushed the other
  // way round, ad and git would come out as gitad.
  sources.push_back(NeutralSource(ToWordList(kFirstSyllable)));
  sources.push_back(NeutralSource(ToWordList(kSecondSyllable)));
  return sources;
}

const std::shared_ptr<PartDefinition>& GoblinNameGenerator::s_firstSyllable() {
  return ClassParts().firstSyllable;
}
const std::shared_ptr<PartDefinition>& GoblinNameGenerator::s_secondSyllable() {
  return ClassParts().secondSyllable;
}

GoblinNameGenerator::GoblinNameGenerator() {
  SetName(u"Goblin");
  SetSupportedTypes({u"Neutral"});
  SetDefinitionFormats({std::make_shared<const DefinitionFormat>(
      u"Forename Surname",
      std::vector<Alternative>{Alternative(u"{0}{1}", {s_firstSyllable(), s_secondSyllable()})})});
}

}  // namespace Wordloom::Scripts::FantasyNameGenerators
