/*
 * Combines a forename from a single ungendered list with a compound surname from DwarfNames. The
 * forename part is private to this generator, while the surname halves are the same objects the
 * Norse generator uses.
 */
#include "names/corpora/fantasy/dwarf_vorlenth_name_generator.h"

#include "names/corpora/fantasy/dwarf_names.h"
#include "names/corpora/word_lists.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

namespace {

using Corpora::MakePart;
using Corpora::NeutralSource;
using Corpora::ToWordList;

const char16_t* const kNeutral[] = {
#include "data/dwarf_vorlenth_forename.inc"
};

}  // namespace

PartDefinition::SourceMap MakeDwarfVorlenthForenameSource() {
  return NeutralSource(ToWordList(kNeutral));
}

const std::shared_ptr<PartDefinition>& DwarfVorlenthNameGenerator::s_forename() {
  static const std::shared_ptr<PartDefinition> part =
      MakePart(MakeDwarfVorlenthForenameSource(), Mode::MarkovOrItem, 12);
  return part;
}

DwarfVorlenthNameGenerator::DwarfVorlenthNameGenerator() {
  SetName(u"Dwarf (Vorlenth)");
  SetSupportedTypes({u"Neutral"});
  // The blank after {0} separates forename from surname, and {1}{2} joins the halves without one.
  // A change to the DwarfNames lists shows up in both dwarf generators.
  SetDefinitionFormats({std::make_shared<const DefinitionFormat>(
      u"Forename Surname",
      std::vector<Alternative>{
          Alternative(u"{0} {1}{2}",
                      {s_forename(), DwarfNames::PrefixAdjective(), DwarfNames::SuffixNoun()}),
          Alternative(u"{0} {1}{2}",
                      {s_forename(), DwarfNames::PrefixNoun(), DwarfNames::SuffixAdjective()})})});
}

}  // namespace Wordloom::Scripts::FantasyNameGenerators
