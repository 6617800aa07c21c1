/*
 * Builds gnome names from a two-syllable forename and a compound surname. The four syllable lists
 * are paired by gender into two sources, which become two parts on the first call for either. The
 * surname halves come from GnomeNames and are combined in two ways, one per alternative.
 */
#include "names/corpora/fantasy/gnome_name_generator.h"

#include "names/corpora/fantasy/gnome_names.h"
#include "names/corpora/word_lists.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

namespace {

using Corpora::MakePart;
using Corpora::ToWordList;

const char16_t* const kFirstFemale[] = {
#include "data/gnome_first_syllable_female.inc"
};
const char16_t* const kFirstMale[] = {
#include "data/gnome_first_syllable_male.inc"
};
const char16_t* const kSecondFemale[] = {
#include "data/gnome_second_syllable_female.inc"
};
const char16_t* const kSecondMale[] = {
#include "data/gnome_second_syllable_male.inc"
};

// Female comes first here, whereas the centaur generator's function of the same name takes male
// first. The parameter types are equal, so a call copied from there would compile with the genders
// exchanged.
PartDefinition::SourceMap GenderSource(PartDefinition::WordList female,
                                       PartDefinition::WordList male) {
  PartDefinition::SourceMap source(2);
  source.Add(u"Female", std::move(female));
  source.Add(u"Male", std::move(male));
  return source;
}

struct Parts {
  std::shared_ptr<PartDefinition> firstSyllable, secondSyllable;
};

// Source 0 must hold the first syllables and source 1 the second, as MakeGnomeSyllableSources
// pushes them. The sources are local to the lambda, so moving them out spares copying the lists.
const Parts& ClassParts() {
  static const Parts parts = [] {
    std::vector<PartDefinition::SourceMap> sources = MakeGnomeSyllableSources();
    return Parts{MakePart(std::move(sources[0]), Mode::Item, 10),
                 MakePart(std::move(sources[1]), Mode::Item, 10)};
  }();
  return parts;
}

}  // namespace

std::vector<PartDefinition::SourceMap> MakeGnomeSyllableSources() {
  std::vector<PartDefinition::SourceMap> sources;
  sources.push_back(GenderSource(ToWordList(kFirstFemale), ToWordList(kFirstMale)));
  sources.push_back(GenderSource(ToWordList(kSecondFemale), ToWordList(kSecondMale)));
  return sources;
}

const std::shared_ptr<PartDefinition>& GnomeNameGenerator::s_firstSyllable() {
  return ClassParts().firstSyllable;
}
const std::shared_ptr<PartDefinition>& GnomeNameGenerator::s_secondSyllable() {
  return ClassParts().secondSyllable;
}

GnomeNameGenerator::GnomeNameGenerator() {
  SetName(u"Gnome");
  // "Neutral" is offered though no syllable list has that key: each syllable then draws one of
  // the two genders on its own.
  SetSupportedTypes({u"Neutral", u"Male", u"Female"});
  // With ban, lys, silver and finch the first alternative gives "banlys silverfinch"; the second
  // keeps the forename parts and takes a noun before the agent word, as in storyweaver.
  SetDefinitionFormats({std::make_shared<const DefinitionFormat>(
      u"Forename Surname",
      std::vector<Alternative>{
          Alternative(u"{0}{1} {2}{3}", {s_firstSyllable(), s_secondSyllable(),
                                         GnomeNames::PrefixAdjective(), GnomeNames::SuffixNoun()}),
          Alternative(u"{0}{1} {2}{3}",
                      {s_firstSyllable(), s_secondSyllable(), GnomeNames::PrefixNoun(),
                       GnomeNames::SuffixAdjective()})})});
}

}  // namespace Wordloom::Scripts::FantasyNameGenerators
