#pragma once

#include <memory>

#include "engine/core/scene_object.h"
#include "engine/core/ui.h"
#include "names/corpora/things/planet_name_generator.h"
#include "names/corpora/things/star_trek_planet_name_generator.h"
#include "names/corpora/things/star_wars_planet_name_generator.h"
#include "names/engine/random.h"

namespace Wordloom::Sample::Scripts {

// The planet screen: one button each for a planet name made up from the constellations, a
// Star Trek planet and a Star Wars planet.
class PlanetNameGenerator : public engine::Component {
 public:
  // Builds the generators and binds the operations by name, for the buttons.
  PlanetNameGenerator();

  // "Planet: " and a name of the constellation-based generator.
  void GeneratePlanetName();
  // "Star Trek Planet: " and a Star Trek planet name.
  void GenerateStarTrekPlanetName();
  // "Star Wars Planet: " and a Star Wars planet name.
  void GenerateStarWarsPlanetName();

 private:
  friend struct DemoTestAccess;
  void OnFirstFrame() override;

  std::shared_ptr<Wordloom::Scripts::IRandom> m_random;
  const Wordloom::Scripts::PlanetGenerators::PlanetNameGenerator m_planetNameGenerator;
  const Wordloom::Scripts::PlanetGenerators::StarTrekPlanetNameGenerator
      m_planetNameStarTrekGenerator;
  const Wordloom::Scripts::PlanetGenerators::StarWarsPlanetNameGenerator
      m_planetNameStarWarsGenerator;

 public:
  engine::Ref<engine::TextLabel> text;
};

}  // namespace Wordloom::Sample::Scripts
