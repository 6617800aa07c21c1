/*
 * Defines a generator that joins a listed forename and a family name with one blank. Its two parts
 * are built together in one static when the constructor first needs them, and every instance then
 * uses the same pair.
 */
#include "names/corpora/fantasy/hobbit_name_generator.h"

#include "names/corpora/word_lists.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

namespace {

using Corpora::MakePart;
using Corpora::NeutralSource;
using Corpora::ToWordList;

const char16_t* const kForenameMale[] = {
#include "data/hobbit_forename_male.inc"
};
const char16_t* const kForenameFemale[] = {
#include "data/hobbit_forename_female.inc"
};
const char16_t* const kLastName[] = {
#include "data/hobbit_last_name.inc"
};

struct Parts {
  std::shared_ptr<PartDefinition> foreName, lastName;
};

const Parts& ClassParts() {
  static const Parts parts = [] {
    std::vector<PartDefinition::SourceMap> sources = MakeHobbitNameSources();
    // The modes are set per part and not for the class: forenames come only from the list, while
    // family names may also be composed. The order here must match the order in which the sources
    // were pushed.
    return Parts{MakePart(std::move(sources[0]), Mode::Item, 10),
                 MakePart(std::move(sources[1]), Mode::MarkovOrItem, 10)};
  }();
  return parts;
}

}  // namespace

std::vector<PartDefinition::SourceMap> MakeHobbitNameSources() {
  std::vector<PartDefinition::SourceMap> sources;
  // The male and female lists stay under separate keys in one map, which lets the type asked for
  // choose between them.
  PartDefinition::SourceMap foreName(2);
  foreName.Add(u"Male", ToWordList(kForenameMale));
  foreName.Add(u"Female", ToWordList(kForenameFemale));
  sources.push_back(std::move(foreName));
  sources.push_back(NeutralSource(ToWordList(kLastName)));
  return sources;
}

const std::shared_ptr<PartDefinition>& HobbitNameGenerator::s_foreName() {
  return ClassParts().foreName;
}
const std::shared_ptr<PartDefinition>& HobbitNameGenerator::s_lastName() {
  return ClassParts().lastName;
}

HobbitNameGenerator::HobbitNameGenerator() {
  SetName(u"Hobbit");
  // The family names are keyed "Neutral", which is not offered: every type reaches them by the
  // draw among their one key.
  SetSupportedTypes({u"Male", u"Female"});
  SetDefinitionFormats({std::make_shared<const DefinitionFormat>(
      u"Forename Lastname",
      std::vector<Alternative>{Alternative(u"{0} {1}", {s_foreName(), s_lastName()})})});
}

}  // namespace Wordloom::Scripts::FantasyNameGenerators
