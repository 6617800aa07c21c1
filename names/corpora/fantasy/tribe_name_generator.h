#pragma once

#include <memory>
#include <vector>

#include "names/engine/definition.h"
#include "names/engine/part_definition.h"

namespace Wordloom::Scripts::FantasyGeneralGenerators {

// Tribe and clan names of three listed words joined by blanks, such as "Silent Wolf Clan":
// a qualifying word, a creature, object or force, and a word for the group.
class TribeNameGenerator : public Definition {
 public:
  TribeNameGenerator();

 private:
  // Built together on first use, once per process, and shared by every instance.
  static const std::shared_ptr<PartDefinition>& s_firstWord();
  static const std::shared_ptr<PartDefinition>& s_secondWord();
  static const std::shared_ptr<PartDefinition>& s_tribeType();
};

// Builds the class's lists afresh, one source per part in the order above. The shared parts are
// built from this once; it is exposed so the cost of building the lists can be measured.
std::vector<PartDefinition::SourceMap> MakeTribeNameSources();

}  // namespace Wordloom::Scripts::FantasyGeneralGenerators
