/*
 * Turns compiled-in orc word lists into three parts that the generators share. MakeOrcNamesSources
 * returns the keyed lists in a vector, ClassParts moves each one by its index into a part on the
 * first call, and the accessors hand out references into that one static object. The order of the
 * push_back calls and the indices 0, 1 and 2 therefore have to agree.
 */
#include "names/corpora/folk/orc_names.h"

#include "names/corpora/word_lists.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

namespace {

using Corpora::MakePart;
using Corpora::ToWordList;

// Stored as they are, a comma ("rogthun,") and words written twice included: a chain learns
// every occurrence, while the item generator keeps each word once.
const char16_t* const kForenameMale[] = {
#include "data/orc_forename_male.inc"
};
const char16_t* const kForenameFemale[] = {
#include "data/orc_forename_female.inc"
};
const char16_t* const kSurnamePrefixMale[] = {u"gro"};
const char16_t* const kSurnamePrefixFemale[] = {u"gra"};
const char16_t* const kSurname[] = {
#include "data/orc_surname.inc"
};

struct Parts {
  std::shared_ptr<PartDefinition> forename, surnamePrefix, surname;
};

// The first caller builds the static while concurrent callers wait for it; later calls only return
// the reference.
const Parts& ClassParts() {
  static const Parts parts = [] {
    std::vector<PartDefinition::SourceMap> sources = MakeOrcNamesSources();
    Parts built;
    // The forename may be chained from letters or returned as stored. The other two parts are in
    // Item mode, so "gro" and "gra" come out whole.
    built.forename = MakePart(std::move(sources[0]), Mode::MarkovOrItem, 10);
    built.surnamePrefix = MakePart(std::move(sources[1]), Mode::Item, 10);
    built.surname = MakePart(std::move(sources[2]), Mode::Item, 10);
    return built;
  }();
  return parts;
}

}  // namespace

std::vector<PartDefinition::SourceMap> MakeOrcNamesSources() {
  std::vector<PartDefinition::SourceMap> sources;
  sources.reserve(3);
  PartDefinition::SourceMap forename(2);
  forename.Add(u"Male", ToWordList(kForenameMale));
  forename.Add(u"Female", ToWordList(kForenameFemale));
  sources.push_back(std::move(forename));
  PartDefinition::SourceMap prefix(2);
  prefix.Add(u"Male", ToWordList(kSurnamePrefixMale));
  prefix.Add(u"Female", ToWordList(kSurnamePrefixFemale));
  sources.push_back(std::move(prefix));
  PartDefinition::SourceMap surname(1);
  surname.Add(u"Neutral", ToWordList(kSurname));
  sources.push_back(std::move(surname));
  return sources;
}

const std::shared_ptr<PartDefinition>& OrcNames::Forename() {
  return ClassParts().forename;
}
const std::shared_ptr<PartDefinition>& OrcNames::SurnamePrefix() {
  return ClassParts().surnamePrefix;
}
const std::shared_ptr<PartDefinition>& OrcNames::Surname() {
  return ClassParts().surname;
}

}  // namespace Wordloom::Scripts::FantasyNameGenerators
