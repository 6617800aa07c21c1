/*
 * Builds a list that owns one default-constructed object of each generator class included here,
 * paired with its class name as text. A template helper makes each pair and hides the concrete
 * type behind a Definition pointer, so callers can loop over all of them through one interface.
 * Each call builds new objects and shares none with an earlier list. Nothing registers itself: a
 * new generator class needs its include and a line of its own in the function.
 */
#pragma once

// Every generator class of the corpora, one instance each, named as its class: for checks and
// measurements that go over all of them.

#include <memory>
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

namespace Wordloom::Scripts::Testing {

// Member order matters: Named fills the struct by position, and the catalogue unpacks it by
// position in a structured binding.
struct NamedGenerator {
  // Not owned. The text must outlive the struct, as the string literals passed below do.
  const char* name;
  // The sole owner, so the struct can be moved but not copied. Moving the pointer out, as the
  // catalogue does, leaves null here.
  std::unique_ptr<Definition> generator;
};

// The caller must spell out Generator, since it cannot be deduced from the argument. The text is
// not compared with the type, so the two have to be changed together.
template <class Generator>
NamedGenerator Named(const char* name) {
  // The pointer to the concrete class converts to one to Definition here; from then on the object
  // is used and deleted through that base.
  return {name, std::make_unique<Generator>()};
}

// Fills the list by push_back because a braced list would have to copy its elements, which the
// unique_ptr forbids. The order of the lines is the order in which callers meet the generators.
inline std::vector<NamedGenerator> AllGenerators() {
  std::vector<NamedGenerator> all;
  all.push_back(
      Named<ModernNameGenerators::SimplePersonNameGenerator>("SimplePersonNameGenerator"));
  all.push_back(
      Named<ModernNameGenerators::ComplexPersonNameGenerator>("ComplexPersonNameGenerator"));
  all.push_back(Named<FantasyNameGenerators::ElfNameGenerator>("ElfNameGenerator"));
  all.push_back(Named<FantasyNameGenerators::HalfElfNameGenerator>("HalfElfNameGenerator"));
  all.push_back(Named<FantasyNameGenerators::OrcNameGenerator>("OrcNameGenerator"));
  all.push_back(Named<FantasyNameGenerators::HalfOrcNameGenerator>("HalfOrcNameGenerator"));
  all.push_back(Named<FantasyNameGenerators::HumanNameGenerator>("HumanNameGenerator"));
  all.push_back(Named<FantasyGeneralGenerators::DungeonNameGenerator>("DungeonNameGenerator"));
  all.push_back(Named<FantasyGeneralGenerators::TribeNameGenerator>("TribeNameGenerator"));
  all.push_back(Named<FantasyNameGenerators::DwarfNorseNameGenerator>("DwarfNorseNameGenerator"));
  all.push_back(
      Named<FantasyNameGenerators::DwarfVorlenthNameGenerator>("DwarfVorlenthNameGenerator"));
  all.push_back(Named<FantasyNameGenerators::GnomeNameGenerator>("GnomeNameGenerator"));
  all.push_back(Named<FantasyNameGenerators::CentaurNameGenerator>("CentaurNameGenerator"));
  all.push_back(Named<FantasyNameGenerators::HalflingNameGenerator>("HalflingNameGenerator"));
  all.push_back(Named<FantasyNameGenerators::HobbitNameGenerator>("HobbitNameGenerator"));
  all.push_back(Named<FantasyNameGenerators::GoblinNameGenerator>("GoblinNameGenerator"));
  all.push_back(Named<FantasyNameGenerators::TrollNameGenerator>("TrollNameGenerator"));
  all.push_back(Named<FantasyNameGenerators::DragonbornNameGenerator>("DragonbornNameGenerator"));
  all.push_back(Named<CityNameGenerators::CityNameGenerator>("CityNameGenerator"));
  all.push_back(Named<ComonGenerators::AnimalGenerator>("AnimalGenerator"));
  all.push_back(Named<ComonGenerators::ColorGenerator>("ColorGenerator"));
  all.push_back(Named<ComonGenerators::MineralGenerator>("MineralGenerator"));
  all.push_back(Named<PlanetGenerators::PlanetNameGenerator>("PlanetNameGenerator"));
  all.push_back(
      Named<PlanetGenerators::StarTrekPlanetNameGenerator>("StarTrekPlanetNameGenerator"));
  all.push_back(
      Named<PlanetGenerators::StarWarsPlanetNameGenerator>("StarWarsPlanetNameGenerator"));
  return all;
}

}  // namespace Wordloom::Scripts::Testing
