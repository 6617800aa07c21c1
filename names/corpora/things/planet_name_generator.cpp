/*
 * Combines three parts into three alternatives of one format: a made-up word alone, with a suffix
 * behind it, or with a prefix before it. Suffixes and prefixes are stored entries, while the
 * constellation part chains letters into a new word. The parts sit in one static object that the
 * first accessor call fills, and all three alternatives use the same constellation part.
 */
#include "names/corpora/things/planet_name_generator.h"

#include <iterator>

namespace Wordloom::Scripts::PlanetGenerators {

namespace {

const char16_t* const kSuffixes[] = {
#include "data/planet_suffixes.inc"
};
const char16_t* const kPrefixes[] = {
#include "data/planet_prefixes.inc"
};
// One entry per constellation, two-word names cut to their first word, so three stand twice.
const char16_t* const kConstellations[] = {
#include "data/constellations.inc"
};

template <std::size_t N>
PartDefinition::SourceMap MakeSource(const char16_t* const (&entries)[N]) {
  PartDefinition::SourceMap source(1);
  source.Add(u"Neutral", PartDefinition::WordList(std::begin(entries), std::end(entries)));
  return source;
}

// The constellation part has a maximum length of 12 and is the only one in Markov mode; the other
// two have 10.
struct Parts {
  std::shared_ptr<PartDefinition> suffix = std::make_shared<PartDefinition>(
      MakePlanetSuffixSource(), Mode::Item, 10, MarkovMode::Word, 2);
  std::shared_ptr<PartDefinition> prefix = std::make_shared<PartDefinition>(
      MakePlanetPrefixSource(), Mode::Item, 10, MarkovMode::Word, 2);
  std::shared_ptr<PartDefinition> constellation = std::make_shared<PartDefinition>(
      MakeConstellationSource(), Mode::Markov, 12, MarkovMode::Word, 2);
};

const Parts& SharedParts() {
  static const Parts parts;
  return parts;
}

}  // namespace

PartDefinition::SourceMap MakePlanetSuffixSource() {
  return MakeSource(kSuffixes);
}
PartDefinition::SourceMap MakePlanetPrefixSource() {
  return MakeSource(kPrefixes);
}
PartDefinition::SourceMap MakeConstellationSource() {
  return MakeSource(kConstellations);
}

const std::shared_ptr<PartDefinition>& PlanetNameGenerator::s_suffix() {
  return SharedParts().suffix;
}
const std::shared_ptr<PartDefinition>& PlanetNameGenerator::s_prefix() {
  return SharedParts().prefix;
}
const std::shared_ptr<PartDefinition>& PlanetNameGenerator::s_constellation() {
  return SharedParts().constellation;
}

PlanetNameGenerator::PlanetNameGenerator() {
  SetName(u"Name");
  SetSupportedTypes({});
  // The two longer alternatives have the same pattern, so the order of their parts decides the
  // result: the prefix "alpha" in slot 0 comes before the word, while the suffix "minor" in slot 1
  // comes after it.
  SetDefinitionFormats({std::make_shared<const DefinitionFormat>(
      u"Name", std::vector<Alternative>{
                   Alternative(u"{0}", {s_constellation()}),
                   Alternative(u"{0} {1}", {s_constellation(), s_suffix()}),
                   Alternative(u"{0} {1}", {s_prefix(), s_constellation()}),
               })});
}

}  // namespace Wordloom::Scripts::PlanetGenerators
