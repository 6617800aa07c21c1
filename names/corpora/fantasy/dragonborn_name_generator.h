#pragma once

#include <memory>
#include <vector>

#include "names/engine/definition.h"
#include "names/engine/part_definition.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

// Dragonborn names of two or three listed syllables written together (kaanthur,
// du'ulgronvod). Every position of both alternatives is the one syllable part, drawn anew.
class DragonbornNameGenerator : public Definition {
 public:
  DragonbornNameGenerator();

 private:
  // Built on first use, once per process, and shared by every instance.
  static const std::shared_ptr<PartDefinition>& s_syllable();
};

// Builds the class's syllable source afresh. The shared part is built from this once; it is
// exposed so the cost of building the lists can be measured.
PartDefinition::SourceMap MakeDragonbornSyllableSource();

}  // namespace Wordloom::Scripts::FantasyNameGenerators
