#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "names/engine/detail/ordered_map.h"
#include "names/engine/generator.h"
#include "names/engine/random.h"

namespace Wordloom::Scripts::Generators {

// Collects the distinct examples (exact, case-sensitive comparison, first-addition order); its
// generators return one of them, each with the same chance, exactly as spelled.
class ItemGeneratorBuilder final : public IGeneratorBuilder {
 public:
  // Without `random` the builder makes its own, seeded from the clock.
  explicit ItemGeneratorBuilder(std::shared_ptr<IRandom> random = nullptr,
                                std::span<const std::u16string> examples = {});

  void Teach(std::span<const std::u16string> examples) override;
  // An example already present is skipped.
  void Teach(std::u16string_view example) override;
  std::unique_ptr<IGenerator> ToGenerator() override;

 private:
  class ItemGenerator;

  std::shared_ptr<IRandom> m_random;
  detail::OrderedMap<std::u16string, bool> m_strings;
};

}  // namespace Wordloom::Scripts::Generators
