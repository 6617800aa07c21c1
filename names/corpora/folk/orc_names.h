#pragma once

#include <memory>
#include <vector>

#include "names/engine/part_definition.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

// The shared parts of orc names: a forename by gender, the gendered surname prefix ("gro" for
// "Male", "gra" for "Female") and a surname word, written prefix-hyphen-word by the generators.
// The orc and half-orc generators place them in their formats and share what they learn.
class OrcNames {
 public:
  OrcNames() = delete;

  // The first read of any of them builds all three, in this order, once per process.
  // Keyed "Male" and "Female", in this order.
  static const std::shared_ptr<PartDefinition>& Forename();
  static const std::shared_ptr<PartDefinition>& SurnamePrefix();
  // Keyed "Neutral" alone.
  static const std::shared_ptr<PartDefinition>& Surname();
};

// Builds the holder's lists afresh, one source per part in the order above. The shared parts
// are built from this once; it is exposed so the cost of building the lists can be measured.
std::vector<PartDefinition::SourceMap> MakeOrcNamesSources();

}  // namespace Wordloom::Scripts::FantasyNameGenerators
