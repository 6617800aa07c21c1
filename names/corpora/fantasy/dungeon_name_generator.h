#pragma once

#include <memory>
#include <vector>

#include "names/engine/definition.h"
#include "names/engine/part_definition.h"

namespace Wordloom::Scripts::FantasyGeneralGenerators {

// Dungeon names in one of two English patterns, "Catacombs of the Forsaken Oracle" or "The
// Bleak Crypt". Every word is a listed entry, capitalised as stored; the fixed words belong to
// the format strings. Its title is "Tribe".
class DungeonNameGenerator : public Definition {
 public:
  DungeonNameGenerator();

 private:
  // Built together on first use, once per process, and shared by every instance.
  static const std::shared_ptr<PartDefinition>& s_adjective();
  static const std::shared_ptr<PartDefinition>& s_dungeonType();
  static const std::shared_ptr<PartDefinition>& s_adjective2();
  static const std::shared_ptr<PartDefinition>& s_noun();
};

// Builds the class's lists afresh, one source per part in the order above. The shared parts are
// built from this once; it is exposed so the cost of building the lists can be measured.
std::vector<PartDefinition::SourceMap> MakeDungeonNameSources();

}  // namespace Wordloom::Scripts::FantasyGeneralGenerators
