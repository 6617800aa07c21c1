#pragma once

#include <memory>
#include <vector>

#include "names/engine/part_definition.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

// The two halves of a dwarf surname, shared by both dwarf generators: an adjective and a noun
// (iron and hammer), or a noun and an agent noun (stone and breaker). What a part learns on
// first use therefore serves both generators.
class DwarfNames {
 public:
  DwarfNames() = delete;

  // Built together on first use, once per process.
  static const std::shared_ptr<PartDefinition>& PrefixAdjective();
  static const std::shared_ptr<PartDefinition>& SuffixNoun();
  static const std::shared_ptr<PartDefinition>& PrefixNoun();
  static const std::shared_ptr<PartDefinition>& SuffixAdjective();
};

// Builds the holder's lists afresh, one source per part in the order above. The shared parts
// are built from this once; it is exposed so the cost of building the lists can be measured.
std::vector<PartDefinition::SourceMap> MakeDwarfNamesSources();

}  // namespace Wordloom::Scripts::FantasyNameGenerators
