// Names per second for the two part modes and for the match's way of naming its opponent, and
// what the first use of the forename lists costs (building the lists, learning a chain).
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string_view>

#include "names/corpora/person/simple_person_name_generator.h"
#include "names/engine/enums.h"
#include "names/engine/markov_generator_builder.h"
#include "names/engine/name_formatter.h"
#include "names/engine/part_definition.h"
#include "names/engine/random.h"

namespace {

using namespace Wordloom::Scripts;
using ModernNameGenerators::MakeForenameSource;
using ModernNameGenerators::SimplePersonNameGenerator;

// The match's six origins.
const std::array<std::u16string_view, 6> kMatchOrigins = {
    ToString(Origin::American), ToString(Origin::French), ToString(Origin::Swedish),
    ToString(Origin::Italian),  ToString(Origin::Irish),  ToString(Origin::Japanese)};
const std::u16string_view kAmerican = ToString(Origin::American);
const std::u16string_view kJapanese = ToString(Origin::Japanese);

void BM_ItemPart_American(benchmark::State& state) {
  PartDefinition part(MakeForenameSource(), Mode::Item);
  auto random = std::make_shared<Random>(1);
  part.GeneratePart(random, kAmerican);  // learn outside the timing
  for (auto _ : state) benchmark::DoNotOptimize(part.GeneratePart(random, kAmerican));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ItemPart_American);

void BM_MarkovPart_American(benchmark::State& state) {
  PartDefinition part(MakeForenameSource(), Mode::Markov, 12, MarkovMode::Word, 2);
  auto random = std::make_shared<Random>(1);
  part.GeneratePart(random, kAmerican);
  for (auto _ : state) benchmark::DoNotOptimize(part.GeneratePart(random, kAmerican));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MarkovPart_American);

// The opponent's name as the match makes it, over its six origins, minus the appended number.
void BM_SimplePersonTitleCase(benchmark::State& state) {
  const SimplePersonNameGenerator generator;
  auto random = std::make_shared<Random>(1);
  for (auto origin : kMatchOrigins) generator.Generate(random, nullptr, origin);
  std::size_t i = 0;
  for (auto _ : state) {
    const auto origin = kMatchOrigins[i++ % kMatchOrigins.size()];
    benchmark::DoNotOptimize(
        NameFormatter::ToTitleCase(generator.Generate(random, nullptr, origin)));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SimplePersonTitleCase);

// The same with a fresh clock-seeded object for every name, as the match does.
void BM_SimplePersonTitleCase_FreshRandom(benchmark::State& state) {
  const SimplePersonNameGenerator generator;
  for (auto origin : kMatchOrigins) generator.Generate(std::make_shared<Random>(), nullptr, origin);
  std::size_t i = 0;
  for (auto _ : state) {
    const auto origin = kMatchOrigins[i++ % kMatchOrigins.size()];
    benchmark::DoNotOptimize(NameFormatter::ToTitleCase(
        generator.Generate(std::make_shared<Random>(), nullptr, origin)));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SimplePersonTitleCase_FreshRandom);

// First use: the twelve lists, 4,054 entries, built once per process.
void BM_FirstUse_BuildLists(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(MakeForenameSource());
}
BENCHMARK(BM_FirstUse_BuildLists)->Unit(benchmark::kMicrosecond);

// First use: learning one list's chain, once per origin and process.
void BM_FirstUse_LearnChain(benchmark::State& state, std::u16string_view key) {
  const PartDefinition::SourceMap source = MakeForenameSource();
  const auto& list = *source.Find(key);
  auto random = std::make_shared<Random>(1);
  for (auto _ : state) {
    Generators::MarkovGeneratorBuilder builder(2, random);
    builder.Teach(std::span<const std::u16string>(list));
    benchmark::DoNotOptimize(builder.ToGenerator());
  }
}
BENCHMARK_CAPTURE(BM_FirstUse_LearnChain, American, kAmerican)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FirstUse_LearnChain, Japanese, kJapanese)->Unit(benchmark::kMicrosecond);

// First use end to end: the lists, the part and the first American name.
void BM_FirstUse_FirstName(benchmark::State& state) {
  auto random = std::make_shared<Random>(1);
  for (auto _ : state) {
    PartDefinition part(MakeForenameSource(), Mode::Markov, 12, MarkovMode::Word, 2);
    benchmark::DoNotOptimize(part.GeneratePart(random, kAmerican));
  }
}
BENCHMARK(BM_FirstUse_FirstName)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
