#pragma once

#include <memory>

#include "names/engine/definition.h"
#include "names/engine/part_definition.h"

namespace Wordloom::Scripts::ComonGenerators {

// Animal names, one format per kind ("Animal", "Fish", "Snake", "Bird", "Dinosaurus"). The
// first four return a whole entry of their list; "Dinosaurus" makes up a genus-like word with
// an order-3 letter chain. It offers no type strings: each part has the one list "Neural".
class AnimalGenerator : public Definition {
 public:
  AnimalGenerator();

 private:
  // Built together on first use, once per process, and shared by every instance.
  static const std::shared_ptr<PartDefinition>& s_animals();
  static const std::shared_ptr<PartDefinition>& s_fishes();
  static const std::shared_ptr<PartDefinition>& s_snakes();
  static const std::shared_ptr<PartDefinition>& s_birds();
  static const std::shared_ptr<PartDefinition>& s_dinosaurus();
};

// The five parts' sources afresh, in part order (animals, fishes, snakes, birds, dinosaurs);
// the shared parts are built from these once. Exposed so the cost can be measured.
PartDefinition::SourceMap MakeAnimalSource();
PartDefinition::SourceMap MakeFishSource();
PartDefinition::SourceMap MakeSnakeSource();
PartDefinition::SourceMap MakeBirdSource();
PartDefinition::SourceMap MakeDinosaurSource();

}  // namespace Wordloom::Scripts::ComonGenerators
