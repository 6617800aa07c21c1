/*
 * Fills the three slots of one format from the shared OrcNames parts, forename first, then prefix
 * and surname; constructing it builds those parts if nothing has read them yet.
 */
#include "names/corpora/folk/orc_name_generator.h"

#include <memory>
#include <vector>

#include "names/corpora/folk/orc_names.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

OrcNameGenerator::OrcNameGenerator() {
  SetName(u"Orc");
  SetSupportedTypes({u"Neutral"});
  SetDefinitionFormats({std::make_shared<const DefinitionFormat>(
      u"Forename Surname", std::vector<Alternative>{Alternative(
                               u"{0} {1}-{2}", {OrcNames::Forename(), OrcNames::SurnamePrefix(),
                                                OrcNames::Surname()})})});
}

}  // namespace Wordloom::Scripts::FantasyNameGenerators
