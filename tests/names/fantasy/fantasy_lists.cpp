/*
 * Builds one process-wide table that maps dotted part names to word sources, and answers lookups
 * into it. The first lookup fills the table by running the corpus Make functions; later lookups
 * read the same constant map. SourceOf finds a part, and ListOf goes through it to reach the words
 * under a single key. Both return references, not copies.
 */
#include "fantasy_lists.h"

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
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
#include "names/engine/text.h"

namespace Wordloom::Scripts::FantasyTesting {

namespace {

using Sources = std::map<std::string, PartDefinition::SourceMap, std::less<>>;

// Pairs names with sources purely by position, so names must follow the order in which the builder
// returns its sources: made[1] of the dungeon set becomes Dungeon.s_dungeonType. The size check
// runs before anything is inserted, but it cannot notice two names that are swapped.
void AddAll(Sources& sources, std::vector<PartDefinition::SourceMap> made,
            const std::vector<std::string>& names) {
  if (made.size() != names.size()) throw std::logic_error("fantasy_lists: part count differs");
  // emplace keeps an existing entry, so a repeated name would leave the first source in place.
  for (std::size_t i = 0; i < names.size(); ++i) sources.emplace(names[i], std::move(made[i]));
}

const Sources& All() {
  // The lambda runs once, on the first call; if it throws, the static stays unset and the next
  // call tries again.
  static const Sources sources = [] {
    using namespace FantasyGeneralGenerators;
    using namespace FantasyNameGenerators;
    Sources s;
    AddAll(
        s, MakeDungeonNameSources(),
        {"Dungeon.s_adjective", "Dungeon.s_dungeonType", "Dungeon.s_adjective2", "Dungeon.s_noun"});
    AddAll(s, MakeTribeNameSources(),
           {"Tribe.s_firstWord", "Tribe.s_secondWord", "Tribe.s_tribeType"});
    AddAll(s, MakeDwarfNamesSources(),
           {"DwarfNames.PrefixAdjective", "DwarfNames.SuffixNoun", "DwarfNames.PrefixNoun",
            "DwarfNames.SuffixAdjective"});
    s.emplace("DwarfNorse.s_forename", MakeDwarfNorseForenameSource());
    s.emplace("DwarfVorlenth.s_forename", MakeDwarfVorlenthForenameSource());
    AddAll(s, MakeGnomeNamesSources(),
           {"GnomeNames.PrefixAdjective", "GnomeNames.SuffixNoun", "GnomeNames.PrefixNoun",
            "GnomeNames.SuffixAdjective"});
    AddAll(s, MakeGnomeSyllableSources(), {"Gnome.s_firstSyllable", "Gnome.s_secondSyllable"});
    AddAll(s, MakeCentaurNameSources(), {"Centaur.s_prefix", "Centaur.s_suffix"});
    AddAll(s, MakeHalflingNameSources(),
           {"Halfling.s_forename", "Halfling.s_surnamePrefix", "Halfling.s_surnameSuffix"});
    AddAll(s, MakeHobbitNameSources(), {"Hobbit.s_foreName", "Hobbit.s_lastName"});
    AddAll(s, MakeGoblinNameSources(), {"Goblin.s_firstSyllable", "Goblin.s_secondSyllable"});
    s.emplace("Troll.s_foreName", MakeTrollForenameSource());
    s.emplace("Dragonborn.s_syllable", MakeDragonbornSyllableSource());
    return s;
  }();
  return sources;
}

}  // namespace

const PartDefinition::SourceMap& SourceOf(std::string_view part) {
  // The transparent comparator std::less<> lets find take the string_view without building a
  // std::string.
  const auto it = All().find(part);
  if (it == All().end()) throw std::out_of_range("no fantasy part " + std::string(part));
  return it->second;
}

const PartDefinition::WordList& ListOf(std::string_view part, std::u16string_view key) {
  // SourceOf throws for an unknown part, so a null result here means that the part exists but
  // lacks the key.
  const PartDefinition::WordList* list = SourceOf(part).Find(key);
  if (!list) {
    throw std::out_of_range("fantasy part " + std::string(part) + " has no key " + ToUtf8(key));
  }
  return *list;
}

}  // namespace Wordloom::Scripts::FantasyTesting
