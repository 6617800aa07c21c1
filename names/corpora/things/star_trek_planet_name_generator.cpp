/*
 * Feeds one list of planet names to one shared part, which fills the only slot of the only format.
 */
#include "names/corpora/things/star_trek_planet_name_generator.h"

#include <iterator>

namespace Wordloom::Scripts::PlanetGenerators {

namespace {

const char16_t* const kPlanets[] = {
#include "data/star_trek_planets.inc"
};

}  // namespace

PartDefinition::SourceMap MakeStarTrekPlanetSource() {
  PartDefinition::SourceMap source(1);
  source.Add(u"Neutral", PartDefinition::WordList(std::begin(kPlanets), std::end(kPlanets)));
  return source;
}

const std::shared_ptr<PartDefinition>& StarTrekPlanetNameGenerator::s_constellation() {
  // The 16 is the maximum length and the 2 the chain's order, so a made-up word picks each next
  // letter by the two before it.
  static const std::shared_ptr<PartDefinition> part = std::make_shared<PartDefinition>(
      MakeStarTrekPlanetSource(), Mode::MarkovOrItem, 16, MarkovMode::Word, 2);
  return part;
}

StarTrekPlanetNameGenerator::StarTrekPlanetNameGenerator() {
  SetName(u"Name");
  SetSupportedTypes({});
  SetDefinitionFormats({std::make_shared<const DefinitionFormat>(
      u"Name", std::vector<Alternative>{Alternative(u"{0}", {s_constellation()})})});
}

}  // namespace Wordloom::Scripts::PlanetGenerators
