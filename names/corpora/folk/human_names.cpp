/*
 * Keeps the three parts of human names for the generators that use them. The first accessor call
 * fills one static from freshly built sources, and later calls return references into it, so users
 * share the same forename and surname parts.
 */
#include "names/corpora/folk/human_names.h"

#include "names/corpora/word_lists.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

namespace {

using Corpora::MakePart;
using Corpora::NeutralSource;
using Corpora::ToWordList;

const char16_t* const kForenameMale[] = {
#include "data/human_forename_male.inc"
};
const char16_t* const kForenameFemale[] = {
#include "data/human_forename_female.inc"
};
const char16_t* const kSurnamePrefix[] = {
#include "data/human_surname_prefix.inc"
};
const char16_t* const kSurnameSuffix[] = {
#include "data/human_surname_suffix.inc"
};

struct Parts {
  std::shared_ptr<PartDefinition> forename, surnamePrefix, surnameSuffix;
};

const Parts& ClassParts() {
  static const Parts parts = [] {
    std::vector<PartDefinition::SourceMap> sources = MakeHumanNamesSources();
    Parts built;
    // Only forenames may be composed as well as listed. Index 0 is the gendered map; the two
    // surname lists follow at 1 and 2, in the order the builder pushes them.
    built.forename = MakePart(std::move(sources[0]), Mode::MarkovOrItem, 10);
    built.surnamePrefix = MakePart(std::move(sources[1]), Mode::Item, 10);
    built.surnameSuffix = MakePart(std::move(sources[2]), Mode::Item, 10);
    return built;
  }();
  return parts;
}

}  // namespace

std::vector<PartDefinition::SourceMap> MakeHumanNamesSources() {
  std::vector<PartDefinition::SourceMap> sources;
  sources.reserve(3);
  // There is no Neutral key, unlike in the elf forenames, so a request for Neutral finds no list
  // of its own and draws from either gender.
  PartDefinition::SourceMap forename(2);
  forename.Add(u"Male", ToWordList(kForenameMale));
  forename.Add(u"Female", ToWordList(kForenameFemale));
  sources.push_back(std::move(forename));
  sources.push_back(NeutralSource(ToWordList(kSurnamePrefix)));
  sources.push_back(NeutralSource(ToWordList(kSurnameSuffix)));
  return sources;
}

const std::shared_ptr<PartDefinition>& HumanNames::Forename() {
  return ClassParts().forename;
}
const std::shared_ptr<PartDefinition>& HumanNames::SurnamePrefix() {
  return ClassParts().surnamePrefix;
}
const std::shared_ptr<PartDefinition>& HumanNames::SurnameSuffix() {
  return ClassParts().surnameSuffix;
}

}  // namespace Wordloom::Scripts::FantasyNameGenerators
