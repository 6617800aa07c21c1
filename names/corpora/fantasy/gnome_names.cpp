/*
 * Turns four fixed word lists into the parts gnome surnames are made of. The first accessor called
 * runs the initialiser of one static, which fetches the four sources, moves each into a part and
 * keeps the results for the life of the process; later calls return references to those same
 * pointers. A source is matched to its part by position alone, so the builder and the static must
 * keep the same order.
 */
#include "names/corpora/fantasy/gnome_names.h"

#include "names/corpora/word_lists.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

namespace {

using Corpora::MakePart;
using Corpora::NeutralSource;
using Corpora::ToWordList;

const char16_t* const kPrefixAdjective[] = {
#include "data/gnome_prefix_adjective.inc"
};
const char16_t* const kSuffixNoun[] = {
#include "data/gnome_suffix_noun.inc"
};
const char16_t* const kPrefixNoun[] = {
#include "data/gnome_prefix_noun.inc"
};
const char16_t* const kSuffixAdjective[] = {
#include "data/gnome_suffix_adjective.inc"
};

struct Parts {
  std::shared_ptr<PartDefinition> prefixAdjective, suffixNoun, prefixNoun, suffixAdjective;
};

const Parts& ClassParts() {
  static const Parts parts = [] {
    std::vector<PartDefinition::SourceMap> sources = MakeGnomeNamesSources();
    // The first three parts yield listed words as they stand, while the fourth may also yield a
    // word composed from its list's letters.
    return Parts{MakePart(std::move(sources[0]), Mode::Item, 10),
                 MakePart(std::move(sources[1]), Mode::Item, 10),
                 MakePart(std::move(sources[2]), Mode::Item, 10),
                 MakePart(std::move(sources[3]), Mode::MarkovOrItem, 12)};
  }();
  return parts;
}

}  // namespace

std::vector<PartDefinition::SourceMap> MakeGnomeNamesSources() {
  std::vector<PartDefinition::SourceMap> sources;
  sources.push_back(NeutralSource(ToWordList(kPrefixAdjective)));
  sources.push_back(NeutralSource(ToWordList(kSuffixNoun)));
  sources.push_back(NeutralSource(ToWordList(kPrefixNoun)));
  sources.push_back(NeutralSource(ToWordList(kSuffixAdjective)));
  return sources;
}

const std::shared_ptr<PartDefinition>& GnomeNames::PrefixAdjective() {
  return ClassParts().prefixAdjective;
}
const std::shared_ptr<PartDefinition>& GnomeNames::SuffixNoun() {
  return ClassParts().suffixNoun;
}
const std::shared_ptr<PartDefinition>& GnomeNames::PrefixNoun() {
  return ClassParts().prefixNoun;
}
const std::shared_ptr<PartDefinition>& GnomeNames::SuffixAdjective() {
  return ClassParts().suffixAdjective;
}

}  // namespace Wordloom::Scripts::FantasyNameGenerators
