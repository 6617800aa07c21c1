/*
 * Builds a generator with four formats from two sets of shared parts, elf and human. The
 * constructor makes only the formats; the parts belong to the two holders, each of which creates
 * its whole set at the first read.
 */
#include "names/corpora/folk/half_elf_name_generator.h"

#include <memory>
#include <vector>

#include "names/corpora/folk/elf_names.h"
#include "names/corpora/folk/human_names.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

HalfElfNameGenerator::HalfElfNameGenerator() {
  SetName(u"HalfElf");
  SetSupportedTypes({u"Neutral", u"Male", u"Female"});
  // One statement per format, so that a first user builds the elf parts before the human ones.
  std::vector<std::shared_ptr<const DefinitionFormat>> formats;
  // Just two of the three patterns of the elf generator appear here: the one with a whole forename
  // and a surname in two pieces is left out, so an elf forename in this class is two joined
  // syllables.
  formats.push_back(std::make_shared<const DefinitionFormat>(
      u"Elf Name",
      std::vector<Alternative>{
          Alternative(u"{0}{1} {2}", {ElfNames::ForenamePrefixConsonant(),
                                      ElfNames::ForenameSuffixVowel(), ElfNames::Surname()}),
          Alternative(u"{0}{1} {2}", {ElfNames::ForenamePrefixVowel(),
                                      ElfNames::ForenameSuffixConsonant(), ElfNames::Surname()}),
      }));
  formats.push_back(std::make_shared<const DefinitionFormat>(
      u"Human Name", std::vector<Alternative>{Alternative(
                         u"{0} {1}{2}", {HumanNames::Forename(), HumanNames::SurnamePrefix(),
                                         HumanNames::SurnameSuffix()})}));
  // Four parts make two words, since the only blank falls between {1} and {2}: two elf syllables,
  // then the two halves of a human surname.
  formats.push_back(std::make_shared<const DefinitionFormat>(
      u"Elf Forename, Human Surname",
      std::vector<Alternative>{
          Alternative(u"{0}{1} {2}{3}",
                      {ElfNames::ForenamePrefixConsonant(), ElfNames::ForenameSuffixVowel(),
                       HumanNames::SurnamePrefix(), HumanNames::SurnameSuffix()}),
          Alternative(u"{0}{1} {2}{3}",
                      {ElfNames::ForenamePrefixVowel(), ElfNames::ForenameSuffixConsonant(),
                       HumanNames::SurnamePrefix(), HumanNames::SurnameSuffix()}),
      }));
  // The elf surname comes whole from one part, so two placeholders are enough.
  formats.push_back(std::make_shared<const DefinitionFormat>(
      u"Human Forename, Elf Surname",
      std::vector<Alternative>{
          Alternative(u"{0} {1}", {HumanNames::Forename(), ElfNames::Surname()})}));
  SetDefinitionFormats(std::move(formats));
}

}  // namespace Wordloom::Scripts::FantasyNameGenerators
