#pragma once

#include <memory>

#include "names/engine/definition.h"
#include "names/engine/part_definition.h"

namespace Wordloom::Scripts::PlanetGenerators {

// Planet names shaped like star designations: a word made up from the constellation names,
// alone, followed by a suffix ("minor", "A", "alpha", ...) or preceded by a prefix ("proxima",
// "alpha", "beta").
class PlanetNameGenerator : public Definition {
 public:
  PlanetNameGenerator();

 private:
  // Built together on first use, once per process, in this order, and shared by every
  // instance.
  static const std::shared_ptr<PartDefinition>& s_suffix();
  static const std::shared_ptr<PartDefinition>& s_prefix();
  static const std::shared_ptr<PartDefinition>& s_constellation();
};

// The three lists afresh, each under "Neutral": suffixes, prefixes, constellations. Exposed so
// the cost can be measured.
PartDefinition::SourceMap MakePlanetSuffixSource();
PartDefinition::SourceMap MakePlanetPrefixSource();
PartDefinition::SourceMap MakeConstellationSource();

}  // namespace Wordloom::Scripts::PlanetGenerators
