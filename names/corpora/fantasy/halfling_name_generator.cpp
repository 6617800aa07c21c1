/*
 * Defines a generator that writes a forename, a blank and a surname joined from two listed halves.
 * The constructor pulls three shared parts out of one static; that static is filled on the first
 * request from sources matched to parts by index. Only the forename is split by gender, so the
 * requested type bears on the forename and not on the surname.
 */
#include "names/corpora/fantasy/halfling_name_generator.h"

#include "names/corpora/word_lists.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

namespace {

using Corpora::MakePart;
using Corpora::NeutralSource;
using Corpora::ToWordList;

const char16_t* const kForenameMale[] = {
#include "data/halfling_forename_male.inc"
};
const char16_t* const kForenameFemale[] = {
#include "data/halfling_forename_female.inc"
};
const char16_t* const kSurnamePrefix[] = {
#include "data/halfling_surname_prefix.inc"
};
const char16_t* const kSurnameSuffix[] = {
#include "data/halfling_surname_suffix.inc"
};

struct Parts {
  std::shared_ptr<PartDefinition> forename, surnamePrefix, surnameSuffix;
};

const Parts& ClassParts() {
  static const Parts parts = [] {
    std::vector<PartDefinition::SourceMap> sources = MakeHalflingNameSources();
    // Forenames may be listed or composed, but both surname halves are listed entries, so a
    // surname is a pairing of two stored words.
    return Parts{MakePart(std::move(sources[0]), Mode::MarkovOrItem, 10),
                 MakePart(std::move(sources[1]), Mode::Item, 10),
                 MakePart(std::move(sources[2]), Mode::Item, 10)};
  }();
  return parts;
}

}  // namespace

std::vector<PartDefinition::SourceMap> MakeHalflingNameSources() {
  std::vector<PartDefinition::SourceMap> sources;
  PartDefinition::SourceMap forename(2);
  forename.Add(u"Male", ToWordList(kForenameMale));
  forename.Add(u"Female", ToWordList(kForenameFemale));
  // Position 0 belongs to the forename, so the gendered map has to go in before the surname lists;
  // it is not read again after the move.
  sources.push_back(std::move(forename));
  sources.push_back(NeutralSource(ToWordList(kSurnamePrefix)));
  sources.push_back(NeutralSource(ToWordList(kSurnameSuffix)));
  return sources;
}

const std::shared_ptr<PartDefinition>& HalflingNameGenerator::s_forename() {
  return ClassParts().forename;
}
const std::shared_ptr<PartDefinition>& HalflingNameGenerator::s_surnamePrefix() {
  return ClassParts().surnamePrefix;
}
const std::shared_ptr<PartDefinition>& HalflingNameGenerator::s_surnameSuffix() {
  return ClassParts().surnameSuffix;
}

HalflingNameGenerator::HalflingNameGenerator() {
  SetName(u"Halfling");
  // "Neutral" is offered though the forename part has no such key: it draws either gender.
  SetSupportedTypes({u"Neutral", u"Male", u"Female"});
  SetDefinitionFormats({std::make_shared<const DefinitionFormat>(
      u"Forename Surname",
      std::vector<Alternative>{
          Alternative(u"{0} {1}{2}", {s_forename(), s_surnamePrefix(), s_surnameSuffix()})})});
}

}  // namespace Wordloom::Scripts::FantasyNameGenerators
