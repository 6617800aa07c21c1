// Names per second of every fantasy generator as the demonstration screen asks for them (no
// format, no type, title-cased), and what their first use costs: building every fantasy list,
// learning every part's generators, and the first name of each generator in a fresh process.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "names/corpora/fantasy/centaur_name_generator.h"
#include "names/corpora/fantasy/dragonborn_name_generator.h"
#include "names/corpora/fantasy/dungeon_name_generator.h"
#include "names/corpora/fantasy/dwarf_names.h"
#include "names/corpora/fantasy/dwarf_norse_name_generator.h"
#include "names/corpora/fantasy/dwarf_vorlenth_name_generator.h"
#include "names/corpora/fantasy/gnome_name_generator.h"
#include "names/corpora/fantasy/gnome_names.h"
#include "names/corpora/fantasy/goblin_name_generator.h"
#include "names/corpora/fantasy/halfling_name_generator.h"
#include "names/corpora/fantasy/hobbit_name_generator.h"
#include "names/corpora/fantasy/tribe_name_generator.h"
#include "names/corpora/fantasy/troll_name_generator.h"
#include "names/engine/name_formatter.h"
#include "names/engine/random.h"

namespace {

using namespace Wordloom::Scripts;
using namespace Wordloom::Scripts::FantasyGeneralGenerators;
using namespace Wordloom::Scripts::FantasyNameGenerators;

// Each generator is owned through its base pointer, so whoever keeps raw pointers to its formats
// or parts must keep this vector alive too. The first-use timings cover just what is pushed here;
// the BM_Name registrations are a separate list, so a new generator needs an entry in both.
std::vector<std::unique_ptr<Definition>> EveryGenerator() {
  std::vector<std::unique_ptr<Definition>> generators;
  generators.push_back(std::make_unique<DungeonNameGenerator>());
  generators.push_back(std::make_unique<TribeNameGenerator>());
  generators.push_back(std::make_unique<DwarfNorseNameGenerator>());
  generators.push_back(std::make_unique<DwarfVorlenthNameGenerator>());
  generators.push_back(std::make_unique<GnomeNameGenerator>());
  generators.push_back(std::make_unique<CentaurNameGenerator>());
  generators.push_back(std::make_unique<HalflingNameGenerator>());
  generators.push_back(std::make_unique<HobbitNameGenerator>());
  generators.push_back(std::make_unique<GoblinNameGenerator>());
  generators.push_back(std::make_unique<TrollNameGenerator>());
  generators.push_back(std::make_unique<DragonbornNameGenerator>());
  return generators;
}

template <class Generator>
void BM_Name(benchmark::State& state) {
  const Generator generator;
  // The fixed seed makes every run draw the same sequence. The library may call this function
  // several times to settle the iteration count, and each call repeats the untimed warm-up.
  auto random = std::make_shared<Random>(1);
  // Learn every list and mode outside the timing.
  for (int i = 0; i < 200; ++i) generator.Generate(random);
  for (auto _ : state)
    benchmark::DoNotOptimize(NameFormatter::ToTitleCase(generator.Generate(random)));
  // One iteration makes one name, so the items per second reported are names per second.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Name<DungeonNameGenerator>);
BENCHMARK(BM_Name<TribeNameGenerator>);
BENCHMARK(BM_Name<DwarfNorseNameGenerator>);
BENCHMARK(BM_Name<DwarfVorlenthNameGenerator>);
BENCHMARK(BM_Name<GnomeNameGenerator>);
BENCHMARK(BM_Name<CentaurNameGenerator>);
BENCHMARK(BM_Name<HalflingNameGenerator>);
BENCHMARK(BM_Name<HobbitNameGenerator>);
BENCHMARK(BM_Name<GoblinNameGenerator>);
BENCHMARK(BM_Name<TrollNameGenerator>);
BENCHMARK(BM_Name<DragonbornNameGenerator>);

// First use: the 38 lists, 4,067 entries, as the class initialisations build them.
void BM_FirstUse_BuildLists(benchmark::State& state) {
  // Calls the list makers directly rather than through the generators, which would reuse lists
  // already built, so every iteration pays the full cost.
  for (auto _ : state) {
    benchmark::DoNotOptimize(MakeDungeonNameSources());
    benchmark::DoNotOptimize(MakeTribeNameSources());
    benchmark::DoNotOptimize(MakeDwarfNamesSources());
    benchmark::DoNotOptimize(MakeDwarfNorseForenameSource());
    benchmark::DoNotOptimize(MakeDwarfVorlenthForenameSource());
    benchmark::DoNotOptimize(MakeGnomeNamesSources());
    benchmark::DoNotOptimize(MakeGnomeSyllableSources());
    benchmark::DoNotOptimize(MakeCentaurNameSources());
    benchmark::DoNotOptimize(MakeHalflingNameSources());
    benchmark::DoNotOptimize(MakeHobbitNameSources());
    benchmark::DoNotOptimize(MakeGoblinNameSources());
    benchmark::DoNotOptimize(MakeTrollForenameSource());
    benchmark::DoNotOptimize(MakeDragonbornSyllableSource());
  }
}
BENCHMARK(BM_FirstUse_BuildLists)->Unit(benchmark::kMicrosecond);

// First use: every part learnt afresh, one generator per mode and key, with one word each.
void BM_FirstUse_LearnEveryPart(benchmark::State& state) {
  const auto generators = EveryGenerator();
  // Borrowed pointers: the generators vector above owns the parts and must outlive this one. A
  // part reachable through two alternatives is entered twice and learnt twice.
  std::vector<const PartDefinition*> parts;
  for (const auto& generator : generators) {
    // Reads format 0 without a check, so each generator needs at least one format; parts of
    // further formats are not collected.
    for (const auto& alternative : generator->DefinitionFormats()[0]->Formats()) {
      for (const auto& part : alternative.Item2()) parts.push_back(part.get());
    }
  }
  auto random = std::make_shared<Random>(1);
  for (auto _ : state) {
    for (const PartDefinition* part : parts) {
      std::vector<Mode> modes{part->Mode()};
      // A mixed part is split into its two pure modes, so both are exercised whatever the random
      // draws. With three keys it gives two fresh parts and six words, where a part of a single
      // mode gives one and three.
      if (part->Mode() == Mode::MarkovOrItem) modes = {Mode::Markov, Mode::Item};
      for (Mode mode : modes) {
        // A new part with the same settings has learnt nothing yet, whereas the generator's own
        // part would learn in the first iteration only. Its construction is timed along with the
        // learning.
        PartDefinition fresh(part->Source(), mode, part->MaxLength(), part->MarkovMode(),
                             part->MarkovOrder());
        for (const auto& entry : fresh.Source()) {
          // The key goes in as the type, which draws from that one list and makes the part learn
          // it.
          benchmark::DoNotOptimize(fresh.GeneratePart(random, entry.first));
        }
      }
    }
  }
}
BENCHMARK(BM_FirstUse_LearnEveryPart)->Unit(benchmark::kMicrosecond);

}  // namespace

// The true first use happens once per process: it is timed here, before any benchmark has
// touched a part, and reported with the run's context.
int main(int argc, char** argv) {
  // The clock starts before the generators are constructed, so whatever their construction builds
  // is counted.
  const auto start = std::chrono::steady_clock::now();
  {
    const auto generators = EveryGenerator();
    auto random = std::make_shared<Random>(1);
    // The result is one total for all the generators, not a figure for each. They share one random
    // object, so a generator's name also depends on the draws made before it.
    for (const auto& generator : generators) {
      benchmark::DoNotOptimize(NameFormatter::ToTitleCase(generator->Generate(random)));
    }
  }
  // Read after the block has closed, so destroying the generators is included.
  const double micros =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  char text[64];
  std::snprintf(text, sizeof text, "%.0f us", micros);
  // Must come before the benchmarks run, because the context is printed at the head of the report.
  benchmark::AddCustomContext("first_name_of_every_generator_in_fresh_process", text);

  benchmark::Initialize(&argc, argv);
  // Initialize has removed the flags it knows from argv, so anything left over ends the program
  // with 1 before a benchmark runs.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
