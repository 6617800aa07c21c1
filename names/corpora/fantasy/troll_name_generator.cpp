/*
 * Defines a generator of single-word names from one part keyed by gender. That part is built from
 * a fresh source when the constructor first asks for it and is shared from then on.
 */
#include "names/corpora/fantasy/troll_name_generator.h"

#include "names/corpora/word_lists.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

namespace {

using Corpora::MakePart;
using Corpora::ToWordList;

const char16_t* const kMale[] = {
#include "data/troll_forename_male.inc"
};
const char16_t* const kFemale[] = {
#include "data/troll_forename_female.inc"
};

}  // namespace

PartDefinition::SourceMap MakeTrollForenameSource() {
  PartDefinition::SourceMap source(2);
  source.Add(u"Male", ToWordList(kMale));
  source.Add(u"Female", ToWordList(kFemale));
  return source;
}

const std::shared_ptr<PartDefinition>& TrollNameGenerator::s_foreName() {
  // With just one part there is no struct of parts: the static sits in the accessor itself, and
  // C++ runs its initialiser once even if several threads arrive together.
  static const std::shared_ptr<PartDefinition> part =
      MakePart(MakeTrollForenameSource(), Mode::MarkovOrItem, 10);
  return part;
}

TrollNameGenerator::TrollNameGenerator() {
  SetName(u"Troll");
  SetSupportedTypes({u"Male", u"Female"});
  SetDefinitionFormats({std::make_shared<const DefinitionFormat>(
      u"Forename", std::vector<Alternative>{Alternative(u"{0}", {s_foreName()})})});
}

}  // namespace Wordloom::Scripts::FantasyNameGenerators
