/*
 * Defines a generator whose single format writes three listed words with a blank between each,
 * every word drawn from a list of its own. The three parts are made in one static on first use and
 * then shared by all instances. Nothing here is split by gender, and Neutral is the one type on
 * offer.
 */
#include "names/corpora/fantasy/tribe_name_generator.h"

#include "names/corpora/word_lists.h"

namespace Wordloom::Scripts::FantasyGeneralGenerators {

namespace {

using Corpora::MakePart;
using Corpora::NeutralSource;
using Corpora::ToWordList;

const char16_t* const kFirstWord[] = {
#include "data/tribe_first_word.inc"
};
const char16_t* const kSecondWord[] = {
#include "data/tribe_second_word.inc"
};
const char16_t* const kTribeType[] = {
#include "data/tribe_tribe_type.inc"
};

struct Parts {
  std::shared_ptr<PartDefinition> firstWord, secondWord, tribeType;
};

const Parts& ClassParts() {
  static const Parts parts = [] {
    std::vector<PartDefinition::SourceMap> sources = MakeTribeNameSources();
    // All three parts draw stored entries, so no word in a name is composed from letters.
    return Parts{MakePart(std::move(sources[0]), Mode::Item, 10),
                 MakePart(std::move(sources[1]), Mode::Item, 10),
                 MakePart(std::move(sources[2]), Mode::Item, 10)};
  }();
  return parts;
}

}  // namespace

std::vector<PartDefinition::SourceMap> MakeTribeNameSources() {
  std::vector<PartDefinition::SourceMap> sources;
  sources.push_back(NeutralSource(ToWordList(kFirstWord)));
  sources.push_back(NeutralSource(ToWordList(kSecondWord)));
  sources.push_back(NeutralSource(ToWordList(kTribeType)));
  return sources;
}

const std::shared_ptr<PartDefinition>& TribeNameGenerator::s_firstWord() {
  return ClassParts().firstWord;
}
const std::shared_ptr<PartDefinition>& TribeNameGenerator::s_secondWord() {
  return ClassParts().secondWord;
}
const std::shared_ptr<PartDefinition>& TribeNameGenerator::s_tribeType() {
  return ClassParts().tribeType;
}

TribeNameGenerator::TribeNameGenerator() {
  SetName(u"Tribe");
  SetSupportedTypes({u"Neutral"});
  // The format is called Forename although it produces the whole three-word name, for instance
  // Silent as {0}, Wolf as {1} and Clan as {2}.
  SetDefinitionFormats({std::make_shared<const DefinitionFormat>(
      u"Forename", std::vector<Alternative>{Alternative(
                       u"{0} {1} {2}", {s_firstWord(), s_secondWord(), s_tribeType()})})});
}

}  // namespace Wordloom::Scripts::FantasyGeneralGenerators
