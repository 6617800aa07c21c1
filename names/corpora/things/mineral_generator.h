#pragma once

#include <memory>

#include "names/engine/definition.h"
#include "names/engine/part_definition.h"

namespace Wordloom::Scripts::ComonGenerators {

// Mineral names: each call either returns a stored mineral, gem, rock or element name or makes
// up a word with an order-2 letter chain learnt from them, at even chances. Lower case.
class MineralGenerator : public Definition {
 public:
  MineralGenerator();

 private:
  // Built on first use, once per process, and shared by every instance.
  static const std::shared_ptr<PartDefinition>& s_minerals();
};

// The one list afresh, under "Neutral". Exposed so the cost can be measured.
PartDefinition::SourceMap MakeMineralSource();

}  // namespace Wordloom::Scripts::ComonGenerators
