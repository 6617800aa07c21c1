// Names per second for each generator of things, and what their first use costs: building
// every word list and learning the dinosaur chain.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "names/corpora/things/animal_generator.h"
#include "names/corpora/things/color_generator.h"
#include "names/corpora/things/mineral_generator.h"
#include "names/corpora/things/planet_name_generator.h"
#include "names/corpora/things/star_trek_planet_name_generator.h"
#include "names/corpora/things/star_wars_planet_name_generator.h"
#include "names/engine/name_formatter.h"
#include "names/engine/part_definition.h"
#include "names/engine/random.h"

namespace {

using namespace Wordloom::Scripts;
using namespace Wordloom::Scripts::ComonGenerators;
using namespace Wordloom::Scripts::PlanetGenerators;

// Registered first, so it runs while nothing of the corpora has been built yet: one pass of
// what a demonstration screen's first presses cost in a fresh process.
void BM_FirstUse_FreshProcess(benchmark::State& state) {
  for (auto _ : state) {
    auto random = std::make_shared<Random>(1);
    const AnimalGenerator animals;
    const ColorGenerator colors;
    const MineralGenerator minerals;
    const PlanetNameGenerator planets;
    const StarTrekPlanetNameGenerator trek;
    const StarWarsPlanetNameGenerator wars;
    benchmark::DoNotOptimize(animals.Generate(random, animals.DefinitionFormats()[4].get()));
  }
}
BENCHMARK(BM_FirstUse_FreshProcess)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same work repeated on fresh parts: every list built, the dinosaur chain learnt.
void BM_FirstUse_ListsAndDinosaurChain(benchmark::State& state) {
  for (auto _ : state) {
    auto random = std::make_shared<Random>(1);
    benchmark::DoNotOptimize(MakeAnimalSource());
    benchmark::DoNotOptimize(MakeFishSource());
    benchmark::DoNotOptimize(MakeSnakeSource());
    benchmark::DoNotOptimize(MakeBirdSource());
    benchmark::DoNotOptimize(MakeColorSource());
    benchmark::DoNotOptimize(MakeMineralSource());
    benchmark::DoNotOptimize(MakePlanetSuffixSource());
    benchmark::DoNotOptimize(MakePlanetPrefixSource());
    benchmark::DoNotOptimize(MakeConstellationSource());
    benchmark::DoNotOptimize(MakeStarTrekPlanetSource());
    benchmark::DoNotOptimize(MakeStarWarsPlanetSource());
    PartDefinition dinosaurus(MakeDinosaurSource(), Mode::Markov, 10, MarkovMode::Word, 3);
    benchmark::DoNotOptimize(dinosaurus.GeneratePart(random, u"Neural"));
  }
}
BENCHMARK(BM_FirstUse_ListsAndDinosaurChain)->Unit(benchmark::kMillisecond);

// One name per call through Definition::Generate, title-cased as the screens show it, after
// the parts have learnt outside the timing.
void NamePerCall(benchmark::State& state, const Definition& generator, int format,
                 const char16_t* typeText) {
  auto random = std::make_shared<Random>(1);
  const DefinitionFormat* chosen =
      format < 0 ? nullptr
                 : generator.DefinitionFormats().at(static_cast<std::size_t>(format)).get();
  const std::optional<std::u16string_view> type =
      typeText ? std::optional<std::u16string_view>(typeText) : std::nullopt;
  for (int i = 0; i < 64; ++i) generator.Generate(random, chosen, type);
  for (auto _ : state)
    benchmark::DoNotOptimize(NameFormatter::ToTitleCase(generator.Generate(random, chosen, type)));
  state.SetItemsProcessed(state.iterations());
}

// The generators are made on first call, so the fresh-process pass above builds the lists.
template <typename Generator>
const Generator& Shared() {
  static const Generator generator;
  return generator;
}

void BM_Animal(benchmark::State& state, int format) {
  NamePerCall(state, Shared<AnimalGenerator>(), format, nullptr);
}
void BM_Color(benchmark::State& state, const char16_t* type) {
  NamePerCall(state, Shared<ColorGenerator>(), -1, type);
}
void BM_Mineral(benchmark::State& state) {
  NamePerCall(state, Shared<MineralGenerator>(), -1, nullptr);
}
void BM_Planet(benchmark::State& state) {
  NamePerCall(state, Shared<PlanetNameGenerator>(), -1, nullptr);
}
void BM_StarTrekPlanet(benchmark::State& state) {
  NamePerCall(state, Shared<StarTrekPlanetNameGenerator>(), -1, nullptr);
}
void BM_StarWarsPlanet(benchmark::State& state) {
  NamePerCall(state, Shared<StarWarsPlanetNameGenerator>(), -1, nullptr);
}

BENCHMARK_CAPTURE(BM_Animal, Animal, 0);
BENCHMARK_CAPTURE(BM_Animal, Fish, 1);
BENCHMARK_CAPTURE(BM_Animal, Snake, 2);
BENCHMARK_CAPTURE(BM_Animal, Bird, 3);
BENCHMARK_CAPTURE(BM_Animal, Dinosaurus, 4);
BENCHMARK_CAPTURE(BM_Color, Simple, u"Simple");
BENCHMARK_CAPTURE(BM_Color, Complex, u"Complex");
BENCHMARK(BM_Mineral);
BENCHMARK(BM_Planet);
BENCHMARK(BM_StarTrekPlanet);
BENCHMARK(BM_StarWarsPlanet);

}  // namespace

BENCHMARK_MAIN();
