/*
 * Gives each of three planet generators its own operation, with a fixed caption for the label. The
 * operations share one random generator, made in OnFirstFrame, and a press before that step is
 * logged and shows nothing.
 */
#include "names/demo/planet_name_generator.h"

#include "names/demo/screen_support.h"

namespace Wordloom::Sample::Scripts {

PlanetNameGenerator::PlanetNameGenerator() {
  // These operations take no text, so they are bound directly, without the TextOperation adapter.
  RegisterOperation("GeneratePlanetName", [this] { GeneratePlanetName(); });
  RegisterOperation("GenerateStarTrekPlanetName", [this] { GenerateStarTrekPlanetName(); });
  RegisterOperation("GenerateStarWarsPlanetName", [this] { GenerateStarWarsPlanetName(); });
}

void PlanetNameGenerator::OnFirstFrame() {
  m_random = detail::ClockSeededRandom();
}

void PlanetNameGenerator::GeneratePlanetName() {
  constexpr std::string_view kOperation = "PlanetNameGenerator.GeneratePlanetName";
  if (!detail::Ready(m_random, kOperation)) return;
  // With neither format nor type given, Generate draws the format itself and the parts are told of
  // no type. The callback runs before ShowName returns, possibly several times, when a name is
  // filtered out.
  detail::ShowName(text, kOperation, u"Planet: ",
                   [&] { return m_planetNameGenerator.Generate(m_random); });
}

void PlanetNameGenerator::GenerateStarTrekPlanetName() {
  constexpr std::string_view kOperation = "PlanetNameGenerator.GenerateStarTrekPlanetName";
  if (!detail::Ready(m_random, kOperation)) return;
  detail::ShowName(text, kOperation, u"Star Trek Planet: ",
                   [&] { return m_planetNameStarTrekGenerator.Generate(m_random); });
}

void PlanetNameGenerator::GenerateStarWarsPlanetName() {
  constexpr std::string_view kOperation = "PlanetNameGenerator.GenerateStarWarsPlanetName";
  if (!detail::Ready(m_random, kOperation)) return;
  detail::ShowName(text, kOperation, u"Star Wars Planet: ",
                   [&] { return m_planetNameStarWarsGenerator.Generate(m_random); });
}

}  // namespace Wordloom::Sample::Scripts
