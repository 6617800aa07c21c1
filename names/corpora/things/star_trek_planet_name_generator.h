#pragma once

#include <memory>

#include "names/engine/definition.h"
#include "names/engine/part_definition.h"

namespace Wordloom::Scripts::PlanetGenerators {

// Planet names of the Star Trek setting: each call returns a stored name as written or, at
// even chances, a lower-case word made up by an order-2 letter chain learnt from them.
class StarTrekPlanetNameGenerator : public Definition {
 public:
  StarTrekPlanetNameGenerator();

 private:
  // Built on first use, once per process, and shared by every instance.
  static const std::shared_ptr<PartDefinition>& s_constellation();
};

// The one list afresh, under "Neutral". Exposed so the cost can be measured.
PartDefinition::SourceMap MakeStarTrekPlanetSource();

}  // namespace Wordloom::Scripts::PlanetGenerators
