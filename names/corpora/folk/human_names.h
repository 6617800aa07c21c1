#pragma once

#include <memory>
#include <vector>

#include "names/engine/part_definition.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

// The shared parts of human names: a forename by gender, and a surname written as one word of
// a prefix word and a suffix word. The human, half-orc and half-elf generators place them in
// their formats and share what they learn.
class HumanNames {
 public:
  HumanNames() = delete;

  // The first read of any of them builds all three, in this order, once per process.
  // Keyed "Male" and "Female", in this order.
  static const std::shared_ptr<PartDefinition>& Forename();
  // Both keyed "Neutral" alone.
  static const std::shared_ptr<PartDefinition>& SurnamePrefix();
  static const std::shared_ptr<PartDefinition>& SurnameSuffix();
};

// Builds the holder's lists afresh, one source per part in the order above. The shared parts
// are built from this once; it is exposed so the cost of building the lists can be measured.
std::vector<PartDefinition::SourceMap> MakeHumanNamesSources();

}  // namespace Wordloom::Scripts::FantasyNameGenerators
