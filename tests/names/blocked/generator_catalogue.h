#pragma once

// Every generator of the name library with each of its formats and type strings, for programs
// that look at many names of each: the blocked-word data test and its measuring program.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "names/corpora/city/city_name_generator.h"
#include "names/corpora/fantasy/centaur_name_generator.h"
#include "names/corpora/fantasy/dragonborn_name_generator.h"
#include "names/corpora/fantasy/dungeon_name_generator.h"
#include "names/corpora/fantasy/dwarf_norse_name_generator.h"
#include "names/corpora/fantasy/dwarf_vorlenth_name_generator.h"
#include "names/corpora/fantasy/gnome_name_generator.h"
#include "names/corpora/fantasy/goblin_name_generator.h"
#include "names/corpora/fantasy/halfling_name_generator.h"
#include "names/corpora/fantasy/hobbit_name_generator.h"
#include "names/corpora/fantasy/tribe_name_generator.h"
#include "names/corpora/fantasy/troll_name_generator.h"
#include "names/corpora/folk/elf_name_generator.h"
#include "names/corpora/folk/half_elf_name_generator.h"
#include "names/corpora/folk/half_orc_name_generator.h"
#include "names/corpora/folk/human_name_generator.h"
#include "names/corpora/folk/orc_name_generator.h"
#include "names/corpora/person/complex_person_name_generator.h"
#include "names/corpora/person/simple_person_name_generator.h"
#include "names/corpora/things/animal_generator.h"
#include "names/corpora/things/color_generator.h"
#include "names/corpora/things/mineral_generator.h"
#include "names/corpora/things/planet_name_generator.h"
#include "names/corpora/things/star_trek_planet_name_generator.h"
#include "names/corpora/things/star_wars_planet_name_generator.h"
#include "names/engine/definition.h"
#include "names/engine/name_filter.h"
#include "names/engine/name_formatter.h"
#include "names/engine/random.h"
#include "names/engine/text.h"

namespace Wordloom::Scripts::Testing {

struct CatalogueEntry {
  std::string label;
  std::function<std::unique_ptr<Definition>()> make;
};

template <class G>
CatalogueEntry Entry(std::string label) {
  return CatalogueEntry{std::move(label), [] { return std::make_unique<G>(); }};
}

inline std::vector<CatalogueEntry> GeneratorCatalogue() {
  namespace fn = FantasyNameGenerators;
  namespace fg = FantasyGeneralGenerators;
  namespace mn = ModernNameGenerators;
  namespace cg = ComonGenerators;
  namespace pg = PlanetGenerators;
  return {
      Entry<mn::SimplePersonNameGenerator>("simple person"),
      Entry<mn::ComplexPersonNameGenerator>("complex person"),
      Entry<fn::ElfNameGenerator>("elf"),
      Entry<fn::HalfElfNameGenerator>("half-elf"),
      Entry<fn::OrcNameGenerator>("orc"),
      Entry<fn::HumanNameGenerator>("human"),
      Entry<fn::HalfOrcNameGenerator>("half-orc"),
      Entry<fn::DragonbornNameGenerator>("dragonborn"),
      Entry<fn::DwarfNorseNameGenerator>("dwarf norse"),
      Entry<fn::DwarfVorlenthNameGenerator>("dwarf vorlenth"),
      Entry<fn::GnomeNameGenerator>("gnome"),
      Entry<fn::GoblinNameGenerator>("goblin"),
      Entry<fn::HalflingNameGenerator>("halfling"),
      Entry<fn::HobbitNameGenerator>("hobbit"),
      Entry<fn::TrollNameGenerator>("troll"),
      Entry<fn::CentaurNameGenerator>("centaur"),
      Entry<fg::TribeNameGenerator>("tribe"),
      Entry<fg::DungeonNameGenerator>("dungeon"),
      Entry<CityNameGenerators::CityNameGenerator>("city"),
      Entry<cg::AnimalGenerator>("animal"),
      Entry<cg::ColorGenerator>("colour"),
      Entry<cg::MineralGenerator>("mineral"),
      Entry<pg::PlanetNameGenerator>("planet"),
      Entry<pg::StarTrekPlanetNameGenerator>("star trek planet"),
      Entry<pg::StarWarsPlanetNameGenerator>("star wars planet"),
  };
}

// One run: a generator's format, with one of its type strings or none.
struct NameRun {
  std::string generator;
  std::string format;
  std::optional<std::u16string> type;
};

// Every format of the definition with each of its type strings, or with none when it offers
// none.
inline std::vector<NameRun> RunsOf(const std::string& label, const Definition& definition) {
  std::vector<NameRun> runs;
  for (const auto& format : definition.DefinitionFormats()) {
    if (definition.SupportedTypes().empty()) runs.push_back({label, ToUtf8(format->Name()), {}});
    for (const auto& type : definition.SupportedTypes())
      runs.push_back({label, ToUtf8(format->Name()), type});
  }
  return runs;
}

// How many of `count` title-cased names of a run hold a blocked word, and the words met with
// the number of names that each one caught.
struct BlockedCount {
  int names = 0;
  int blocked = 0;
  std::vector<std::pair<std::string, int>> words;  // in order of first appearance
  std::vector<std::string> samples;                // the first few blocked names
};

inline BlockedCount CountBlocked(const Definition& definition, const NameRun& run, int count,
                                 std::uint64_t seed) {
  const DefinitionFormat* format = nullptr;
  for (const auto& f : definition.DefinitionFormats())
    if (ToUtf8(f->Name()) == run.format) format = f.get();
  auto random = std::make_shared<Random>(seed);
  BlockedCount out;
  for (int i = 0; i < count; ++i) {
    const std::u16string name = NameFormatter::ToTitleCase(definition.Generate(
        random, format, run.type ? std::optional<std::u16string_view>(*run.type) : std::nullopt));
    ++out.names;
    const std::u16string word = NameFilter::BlockedWord(name);
    if (word.empty()) continue;
    ++out.blocked;
    const std::string w = ToUtf8(word);
    auto at = out.words.begin();
    while (at != out.words.end() && at->first != w) ++at;
    if (at == out.words.end())
      out.words.emplace_back(w, 1);
    else
      ++at->second;
    if (out.samples.size() < 5) out.samples.push_back(ToUtf8(name));
  }
  return out;
}

}  // namespace Wordloom::Scripts::Testing
