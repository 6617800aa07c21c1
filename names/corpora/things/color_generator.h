#pragma once

#include <memory>

#include "names/engine/definition.h"
#include "names/engine/part_definition.h"

namespace Wordloom::Scripts::ComonGenerators {

// Colour names as written words: type "Simple" for 13 basic names, "Complex" for the named web
// colours by hue. Results are whole entries, capitalised as stored.
class ColorGenerator : public Definition {
 public:
  ColorGenerator();

 private:
  // Built on first use, once per process, and shared by every instance.
  static const std::shared_ptr<PartDefinition>& s_colors();
};

// The two lists afresh, "Simple" then "Complex". Exposed so the cost can be measured.
PartDefinition::SourceMap MakeColorSource();

}  // namespace Wordloom::Scripts::ComonGenerators
