#pragma once

#include <memory>
#include <vector>

#include "names/engine/part_definition.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

// The shared parts of elf names: two pairs of forename syllables (a prefix and a suffix joined
// into one word), whole surnames, a pair of surname syllables and whole forenames by gender.
// The elf and half-elf generators place them in their formats, so a generator that a part
// learns through one of them serves both.
class ElfNames {
 public:
  ElfNames() = delete;

  // The first read of any of them builds all eight, in this order, once per process.
  static const std::shared_ptr<PartDefinition>& ForenamePrefixConsonant();
  static const std::shared_ptr<PartDefinition>& ForenamePrefixVowel();
  static const std::shared_ptr<PartDefinition>& ForenameSuffixVowel();
  static const std::shared_ptr<PartDefinition>& ForenameSuffixConsonant();
  static const std::shared_ptr<PartDefinition>& Surname();
  static const std::shared_ptr<PartDefinition>& SurnamePrefix();
  static const std::shared_ptr<PartDefinition>& SurnameSuffix();
  // Keyed "Male", "Female" and "Neutral", in this order.
  static const std::shared_ptr<PartDefinition>& Forename();
};

// Builds the holder's lists afresh, one source per part in the order above. The shared parts
// are built from this once; it is exposed so the cost of building the lists can be measured.
std::vector<PartDefinition::SourceMap> MakeElfNamesSources();

}  // namespace Wordloom::Scripts::FantasyNameGenerators
