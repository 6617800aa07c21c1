/*
 * Puts two colour lists under two keys of one Item part, so the type string picks the list while
 * the single format stays the same.
 */
#include "names/corpora/things/color_generator.h"

#include <iterator>

#include "names/corpora/word_lists.h"

namespace Wordloom::Scripts::ComonGenerators {

namespace {

const char16_t* const kSimple[] = {
#include "data/simple_colors.inc"
};
// In runs by hue, not alphabetical; two names stand in two runs each.
const char16_t* const kComplex[] = {
#include "data/complex_colors.inc"
};

}  // namespace

PartDefinition::SourceMap MakeColorSource() {
  PartDefinition::SourceMap source(2);
  source.Add(u"Simple", Corpora::ToWordList(kSimple));
  source.Add(u"Complex", Corpora::ToWordList(kComplex));
  return source;
}

const std::shared_ptr<PartDefinition>& ColorGenerator::s_colors() {
  static const std::shared_ptr<PartDefinition> part =
      std::make_shared<PartDefinition>(MakeColorSource(), Mode::Item, 10, MarkovMode::Word, 2);
  return part;
}

ColorGenerator::ColorGenerator() {
  SetName(u"Color");
  // These strings repeat the keys added in MakeColorSource; a key renamed in one place only would
  // leave its type without a list of its own.
  SetSupportedTypes({u"Simple", u"Complex"});
  SetDefinitionFormats({std::make_shared<const DefinitionFormat>(
      u"Color", std::vector<Alternative>{Alternative(u"{0}", {s_colors()})})});
}

}  // namespace Wordloom::Scripts::ComonGenerators
