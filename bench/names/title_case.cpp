// What title casing adds to a name, generator by generator: the same seeded names made alone,
// made and title-cased, and made and title-cased by ICU for every character (the formatter's
// reference and its way before it had tables). With the same seed, the three runs of a
// generator make the same names, so the difference of two is the title casing alone.
#include "names/engine/detail/title_case.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "names/engine/name_formatter.h"
#include "names/engine/random.h"
#include "tests/names/all_generators.h"

namespace {

using namespace Wordloom::Scripts;

// No format and no type, as the demonstration screens ask, and the name handed on as they hand
// it on; every list and mode is learnt before the timing.
template <class Finish>
void Names(benchmark::State& state, const Definition& generator, Finish finish) {
  auto random = std::make_shared<Random>(1);
  for (int i = 0; i < 500; ++i) generator.Generate(random);
  random = std::make_shared<Random>(2);
  for (auto _ : state) benchmark::DoNotOptimize(finish(generator.Generate(random)));
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

int main(int argc, char** argv) {
  // Kept for the whole run: the benchmarks refer to them.
  static const std::vector<Testing::NamedGenerator> s_generators = Testing::AllGenerators();
  for (const auto& [name, generator] : s_generators) {
    const Definition& g = *generator;
    benchmark::RegisterBenchmark(
        (std::string("Generate/") + name).c_str(),
        [&g](benchmark::State& state) { Names(state, g, [](std::u16string s) { return s; }); });
    benchmark::RegisterBenchmark(
        (std::string("GenerateTitleCase/") + name).c_str(), [&g](benchmark::State& state) {
          Names(state, g,
                [](std::u16string s) { return NameFormatter::ToTitleCase(std::move(s)); });
        });
    benchmark::RegisterBenchmark(
        (std::string("GenerateTitleCaseIcu/") + name).c_str(), [&g](benchmark::State& state) {
          Names(state, g, [](const std::u16string& s) { return detail::TitleCaseByIcu(s); });
        });
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
