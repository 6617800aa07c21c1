/*
 * Defines a generator with one format that joins shared human parts into a forename and a surname.
 */
#include "names/corpora/folk/human_name_generator.h"

#include <memory>
#include <vector>

#include "names/corpora/folk/human_names.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

HumanNameGenerator::HumanNameGenerator() {
  SetName(u"Human");
  // The forename part has only male and female keys, so under Neutral either gender may be drawn.
  SetSupportedTypes({u"Neutral"});
  SetDefinitionFormats({std::make_shared<const DefinitionFormat>(
      u"Forename Surname", std::vector<Alternative>{Alternative(
                               u"{0} {1}{2}", {HumanNames::Forename(), HumanNames::SurnamePrefix(),
                                               HumanNames::SurnameSuffix()})})});
}

}  // namespace Wordloom::Scripts::FantasyNameGenerators
