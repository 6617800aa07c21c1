#include "names/engine/item_generator_builder.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "names/engine/detail/draw_index.h"

namespace Wordloom::Scripts::Generators {

class ItemGeneratorBuilder::ItemGenerator final : public IGenerator {
 public:
  ItemGenerator(std::shared_ptr<IRandom> random, std::vector<std::u16string> strings)
      : m_random(std::move(random)), m_strings(std::move(strings)) {}

  // One draw per call, also when there is a single entry.
  std::u16string Generate() override {
    if (m_strings.empty()) {
      throw std::out_of_range(
          "ItemGenerator: no entries to draw from; the builder was taught nothing");
    }
    return m_strings[detail::DrawIndex(*m_random, m_strings.size(), "an item")];
  }

 private:
  std::shared_ptr<IRandom> m_random;
  std::vector<std::u16string> m_strings;
};

ItemGeneratorBuilder::ItemGeneratorBuilder(std::shared_ptr<IRandom> random,
                                           std::span<const std::u16string> examples)
    : m_random(random ? std::move(random) : std::make_shared<Random>()) {
  Teach(examples);
}

void ItemGeneratorBuilder::Teach(std::span<const std::u16string> examples) {
  for (const std::u16string& example : examples) m_strings.TryAdd(example, true);
}

void ItemGeneratorBuilder::Teach(std::u16string_view example) {
  m_strings.TryAdd(std::u16string(example), true);
}

std::unique_ptr<IGenerator> ItemGeneratorBuilder::ToGenerator() {
  std::vector<std::u16string> strings;
  strings.reserve(m_strings.size());
  for (const auto& entry : m_strings) strings.push_back(entry.first);
  return std::make_unique<ItemGenerator>(m_random, std::move(strings));
}

}  // namespace Wordloom::Scripts::Generators
