/*
 * Builds a generator with four formats of one pattern each, covering pure orc, pure human and the
 * two mixtures of forename and surname. The pattern follows the surname: orc ones join their two
 * parts with a hyphen, human ones with nothing.
 */
#include "names/corpora/folk/half_orc_name_generator.h"

#include <memory>
#include <vector>

#include "names/corpora/folk/human_names.h"
#include "names/corpora/folk/orc_names.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

namespace {

// Wraps a single pattern in a format of its own. The number and order of the parts have to match
// the placeholders: "{0} {1}-{2}" takes three, with parts[1] before the hyphen.
std::shared_ptr<const DefinitionFormat> OneAlternative(
    std::u16string name, std::u16string format,
    std::vector<std::shared_ptr<PartDefinition>> parts) {
  return std::make_shared<const DefinitionFormat>(
      std::move(name), std::vector<Alternative>{Alternative(std::move(format), std::move(parts))});
}

}  // namespace

HalfOrcNameGenerator::HalfOrcNameGenerator() {
  SetName(u"HalfOrc");
  SetSupportedTypes({u"Neutral", u"Male", u"Female"});
  // One statement per format, so that a first user builds the orc parts before the human ones.
  std::vector<std::shared_ptr<const DefinitionFormat>> formats;
  formats.push_back(
      OneAlternative(u"Orc Name", u"{0} {1}-{2}",
                     {OrcNames::Forename(), OrcNames::SurnamePrefix(), OrcNames::Surname()}));
  formats.push_back(OneAlternative(
      u"Human Name", u"{0} {1}{2}",
      {HumanNames::Forename(), HumanNames::SurnamePrefix(), HumanNames::SurnameSuffix()}));
  formats.push_back(OneAlternative(
      u"Orc Forename, Human Surname", u"{0} {1}{2}",
      {OrcNames::Forename(), HumanNames::SurnamePrefix(), HumanNames::SurnameSuffix()}));
  formats.push_back(
      OneAlternative(u"Human Forename, Orc Surname", u"{0} {1}-{2}",
                     {HumanNames::Forename(), OrcNames::SurnamePrefix(), OrcNames::Surname()}));
  SetDefinitionFormats(std::move(formats));
}

}  // namespace Wordloom::Scripts::FantasyNameGenerators
