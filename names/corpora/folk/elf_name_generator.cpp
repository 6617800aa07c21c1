/*
 * Assembles the elf generator from shared parts, offering the same three patterns under two format
 * names. The first part read while the first format is put together triggers the build of the
 * whole elf set, unless another generator has already done so.
 */
#include "names/corpora/folk/elf_name_generator.h"

#include <memory>
#include <vector>

#include "names/corpora/folk/elf_names.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

namespace {

// A fresh set of alternatives for each format: the two formats hold equal alternatives, but
// each owns its own.
std::vector<Alternative> ElfAlternatives() {
  // Each prefix list is paired with the suffix list of the opposite kind, consonant with vowel and
  // vowel with consonant. The third pattern turns the shape round and has the surname in two
  // pieces.
  return {
      Alternative(u"{0}{1} {2}", {ElfNames::ForenamePrefixConsonant(),
                                  ElfNames::ForenameSuffixVowel(), ElfNames::Surname()}),
      Alternative(u"{0}{1} {2}", {ElfNames::ForenamePrefixVowel(),
                                  ElfNames::ForenameSuffixConsonant(), ElfNames::Surname()}),
      Alternative(u"{0} {1}{2}",
                  {ElfNames::Forename(), ElfNames::SurnamePrefix(), ElfNames::SurnameSuffix()}),
  };
}

}  // namespace

ElfNameGenerator::ElfNameGenerator() {
  SetName(u"Elf");
  SetSupportedTypes({u"Neutral", u"Male", u"Female"});
  std::vector<std::shared_ptr<const DefinitionFormat>> formats;
  formats.push_back(
      std::make_shared<const DefinitionFormat>(u"Forename Surname", ElfAlternatives()));
  formats.push_back(
      std::make_shared<const DefinitionFormat>(u"Gender Forename Surname", ElfAlternatives()));
  SetDefinitionFormats(std::move(formats));
}

}  // namespace Wordloom::Scripts::FantasyNameGenerators
