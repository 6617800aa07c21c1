// Names per second of the five folk generators, title-cased as they are shown, and what their
// first use costs: building the lists of the three holders and the first name of each
// generator, which learns the generators of the parts it draws.
#include <benchmark/benchmark.h>

#include <memory>

#include "names/corpora/folk/elf_name_generator.h"
#include "names/corpora/folk/elf_names.h"
#include "names/corpora/folk/half_elf_name_generator.h"
#include "names/corpora/folk/half_orc_name_generator.h"
#include "names/corpora/folk/human_name_generator.h"
#include "names/corpora/folk/human_names.h"
#include "names/corpora/folk/orc_name_generator.h"
#include "names/corpora/folk/orc_names.h"
#include "names/engine/name_formatter.h"
#include "names/engine/random.h"

namespace {

using namespace Wordloom::Scripts;
using namespace Wordloom::Scripts::FantasyNameGenerators;

// Registered first, so it runs once on an untouched process: the holders' lists are built and
// the first name of each generator learns what it draws from. Every later name reuses both.
void BM_FirstUse_InFreshProcess(benchmark::State& state) {
  for (auto _ : state) {
    auto random = std::make_shared<Random>(1);
    const ElfNameGenerator elf;
    const HalfElfNameGenerator halfElf;
    const OrcNameGenerator orc;
    const HumanNameGenerator human;
    const HalfOrcNameGenerator halfOrc;
    for (const Definition* generator :
         {static_cast<const Definition*>(&elf), static_cast<const Definition*>(&halfElf),
          static_cast<const Definition*>(&orc), static_cast<const Definition*>(&human),
          static_cast<const Definition*>(&halfOrc)}) {
      benchmark::DoNotOptimize(NameFormatter::ToTitleCase(generator->Generate(random)));
    }
  }
}
BENCHMARK(BM_FirstUse_InFreshProcess)->Iterations(1)->Unit(benchmark::kMicrosecond);

// The lists alone, built afresh: what the three holders cost on their first read.
void BM_FirstUse_BuildLists(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(MakeElfNamesSources());
    benchmark::DoNotOptimize(MakeOrcNamesSources());
    benchmark::DoNotOptimize(MakeHumanNamesSources());
  }
}
BENCHMARK(BM_FirstUse_BuildLists)->Unit(benchmark::kMicrosecond);

// One title-cased name per call, with no format and no type, as the demonstration screens ask.
template <class Generator>
void BM_Name(benchmark::State& state) {
  const Generator generator;
  auto random = std::make_shared<Random>(1);
  // Learn everything outside the timing.
  for (int i = 0; i < 200; ++i) generator.Generate(random);
  for (auto _ : state) {
    benchmark::DoNotOptimize(NameFormatter::ToTitleCase(generator.Generate(random)));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Name<ElfNameGenerator>);
BENCHMARK(BM_Name<HalfElfNameGenerator>);
BENCHMARK(BM_Name<OrcNameGenerator>);
BENCHMARK(BM_Name<HumanNameGenerator>);
BENCHMARK(BM_Name<HalfOrcNameGenerator>);

}  // namespace

BENCHMARK_MAIN();
