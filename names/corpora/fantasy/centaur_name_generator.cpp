/*
 * Joins a prefix and a suffix, each drawn as a whole item, into a one-word name. The lists are
 * paired by gender into one source per part, and the first call for either part builds both.
 */
#include "names/corpora/fantasy/centaur_name_generator.h"

#include "names/corpora/word_lists.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

namespace {

using Corpora::MakePart;
using Corpora::ToWordList;

const char16_t* const kPrefixMale[] = {
#include "data/centaur_prefix_male.inc"
};
const char16_t* const kPrefixFemale[] = {
#include "data/centaur_prefix_female.inc"
};
const char16_t* const kSuffixMale[] = {
#include "data/centaur_suffix_male.inc"
};
const char16_t* const kSuffixFemale[] = {
#include "data/centaur_suffix_female.inc"
};

// Both parameters have the same type, so swapped arguments would compile and file the words under
// the wrong gender. Male comes first here.
PartDefinition::SourceMap GenderSource(PartDefinition::WordList male,
                                       PartDefinition::WordList female) {
  PartDefinition::SourceMap source(2);
  source.Add(u"Male", std::move(male));
  source.Add(u"Female", std::move(female));
  return source;
}

struct Parts {
  std::shared_ptr<PartDefinition> prefix, suffix;
};

// The sources are matched to parts by index alone: 0 is the prefix and 1 the suffix, as
// MakeCentaurNameSources pushes them. That function must not ask for a part itself, since it runs
// while this static is still being initialised.
const Parts& ClassParts() {
  static const Parts parts = [] {
    std::vector<PartDefinition::SourceMap> sources = MakeCentaurNameSources();
    return Parts{MakePart(std::move(sources[0]), Mode::Item, 10),
                 MakePart(std::move(sources[1]), Mode::Item, 10)};
  }();
  return parts;
}

}  // namespace

std::vector<PartDefinition::SourceMap> MakeCentaurNameSources() {
  std::vector<PartDefinition::SourceMap> sources;
  sources.push_back(GenderSource(ToWordList(kPrefixMale), ToWordList(kPrefixFemale)));
  sources.push_back(GenderSource(ToWordList(kSuffixMale), ToWordList(kSuffixFemale)));
  return sources;
}

const std::shared_ptr<PartDefinition>& CentaurNameGenerator::s_prefix() {
  return ClassParts().prefix;
}
const std::shared_ptr<PartDefinition>& CentaurNameGenerator::s_suffix() {
  return ClassParts().suffix;
}

CentaurNameGenerator::CentaurNameGenerator() {
  SetName(u"Centaur");
  SetSupportedTypes({u"Male", u"Female"});
  // No blank stands between the placeholders, so any capital inside a name would come from the
  // suffix list.
  SetDefinitionFormats({std::make_shared<const DefinitionFormat>(
      u"Forename", std::vector<Alternative>{Alternative(u"{0}{1}", {s_prefix(), s_suffix()})})});
}

}  // namespace Wordloom::Scripts::FantasyNameGenerators
