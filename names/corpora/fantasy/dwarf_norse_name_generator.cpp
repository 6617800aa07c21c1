/*
 * Combines a forename from two gendered lists with a compound surname whose halves come from
 * DwarfNames. Only the forename part belongs to this generator; it is built on first use and runs
 * in MarkovOrItem mode, unlike the surname lists, which are set up elsewhere.
 */
#include "names/corpora/fantasy/dwarf_norse_name_generator.h"

#include "names/corpora/fantasy/dwarf_names.h"
#include "names/corpora/word_lists.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

namespace {

using Corpora::MakePart;
using Corpora::ToWordList;

const char16_t* const kFemale[] = {
#include "data/dwarf_norse_forename_female.inc"
};
const char16_t* const kMale[] = {
#include "data/dwarf_norse_forename_male.inc"
};

}  // namespace

PartDefinition::SourceMap MakeDwarfNorseForenameSource() {
  PartDefinition::SourceMap source(2);
  source.Add(u"Female", ToWordList(kFemale));
  source.Add(u"Male", ToWordList(kMale));
  return source;
}

const std::shared_ptr<PartDefinition>& DwarfNorseNameGenerator::s_forename() {
  static const std::shared_ptr<PartDefinition> part =
      MakePart(MakeDwarfNorseForenameSource(), Mode::MarkovOrItem, 12);
  return part;
}

DwarfNorseNameGenerator::DwarfNorseNameGenerator() {
  SetName(u"Dwarf (Norse)");
  // "Neutral" is offered though no forename list has that key: it draws one of the two.
  SetSupportedTypes({u"Neutral", u"Male", u"Female"});
  // Both alternatives share one format string and differ only in the surname pair. The halves must
  // stay paired: iron goes with hammer and stone with breaker, while crossing the pairs could give
  // ironbreaker.
  SetDefinitionFormats({std::make_shared<const DefinitionFormat>(
      u"Forename Surname",
      std::vector<Alternative>{
          Alternative(u"{0} {1}{2}",
                      {s_forename(), DwarfNames::PrefixAdjective(), DwarfNames::SuffixNoun()}),
          Alternative(u"{0} {1}{2}",
                      {s_forename(), DwarfNames::PrefixNoun(), DwarfNames::SuffixAdjective()})})});
}

}  // namespace Wordloom::Scripts::FantasyNameGenerators
