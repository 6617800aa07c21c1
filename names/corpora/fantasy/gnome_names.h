#pragma once

#include <memory>
#include <vector>

#include "names/engine/part_definition.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

// The two halves of a gnome surname: an adjective and a noun (silver and finch), or a noun and
// an agent noun (story and weaver). Distinct parts from those of DwarfNames under the same
// names, with lists of their own.
class GnomeNames {
 public:
  GnomeNames() = delete;

  // Built together on first use, once per process.
  static const std::shared_ptr<PartDefinition>& PrefixAdjective();
  static const std::shared_ptr<PartDefinition>& SuffixNoun();
  static const std::shared_ptr<PartDefinition>& PrefixNoun();
  static const std::shared_ptr<PartDefinition>& SuffixAdjective();
};

// Builds the holder's lists afresh, one source per part in the order above. The shared parts
// are built from this once; it is exposed so the cost of building the lists can be measured.
std::vector<PartDefinition::SourceMap> MakeGnomeNamesSources();

}  // namespace Wordloom::Scripts::FantasyNameGenerators
