// City names per call, for one origin and for no type, and what first use costs: building the
// ten lists and learning the German chain, the largest.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "names/corpora/city/city_name_generator.h"
#include "names/engine/markov_generator_builder.h"
#include "names/engine/part_definition.h"
#include "names/engine/random.h"

namespace {

using namespace Wordloom::Scripts;
using CityNameGenerators::CityNameGenerator;
using CityNameGenerators::MakeCitySource;

void BM_CityName(benchmark::State& state, std::optional<std::u16string_view> type) {
  const CityNameGenerator generator;
  auto random = std::make_shared<Random>(1);
  // Learn the chains outside the timing.
  for (int i = 0; i < 200; ++i) generator.Generate(random, nullptr, type);
  for (auto _ : state) benchmark::DoNotOptimize(generator.Generate(random, nullptr, type));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_CityName, German, u"German");
BENCHMARK_CAPTURE(BM_CityName, NoType, std::nullopt);

// First use: the ten lists, built once per process.
void BM_FirstUse_BuildLists(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(MakeCitySource());
}
BENCHMARK(BM_FirstUse_BuildLists)->Unit(benchmark::kMicrosecond);

// First use: learning the German chain, once per process.
void BM_FirstUse_LearnGerman(benchmark::State& state) {
  const PartDefinition::SourceMap source = MakeCitySource();
  const auto* list = source.Find(u"German");
  if (list == nullptr) {
    state.SkipWithError("no German list");
    return;
  }
  auto random = std::make_shared<Random>(1);
  for (auto _ : state) {
    Generators::MarkovGeneratorBuilder builder(2, random);
    builder.Teach(std::span<const std::u16string>(*list));
    benchmark::DoNotOptimize(builder.ToGenerator());
  }
}
BENCHMARK(BM_FirstUse_LearnGerman)->Unit(benchmark::kMicrosecond);

// First use end to end, as a fresh process meets it: the lists, the part, the first German name.
void BM_FirstUse_FirstGermanName(benchmark::State& state) {
  auto random = std::make_shared<Random>(1);
  for (auto _ : state) {
    PartDefinition part(MakeCitySource(), Mode::Markov, 14, MarkovMode::Word, 2);
    benchmark::DoNotOptimize(part.GeneratePart(random, u"German"));
  }
}
BENCHMARK(BM_FirstUse_FirstGermanName)->Unit(benchmark::kMicrosecond);

// The first German name of this very process: the ten lists, both parts, the German chain. It is
// timed in main before any other benchmark touches the generator, and reported here.
std::chrono::duration<double> g_freshProcessFirstName{};

void BM_FirstUse_FreshProcess(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(g_freshProcessFirstName.count());
}
BENCHMARK(BM_FirstUse_FreshProcess)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  const auto start = std::chrono::steady_clock::now();
  {
    const CityNameGenerator generator;
    benchmark::DoNotOptimize(generator.Generate(std::make_shared<Random>(1), nullptr, u"German"));
  }
  g_freshProcessFirstName = std::chrono::steady_clock::now() - start;

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
