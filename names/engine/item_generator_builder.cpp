/*
 * Collects distinct strings in an ordered map and copies its keys into a generator that returns
 * one of them per draw. The builder and its generators share one random source, so a draw from one
 * generator moves the sequence the others continue from.
 */
#include "names/engine/item_generator_builder.h"

#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "names/engine/detail/draw_index.h"

namespace Wordloom::Scripts::Generators {

class ItemGeneratorBuilder::ItemGenerator final : public IGenerator {
 public:
  ItemGenerator(std::shared_ptr<IRandom> random, std::vector<std::u16string> strings)
      : m_random(std::move(random)),
        m_ownRandom(dynamic_cast<Random*>(m_random.get())),
        m_strings(std::move(strings)) {}

  // One draw per call, also when there is a single entry.
  std::u16string Generate() override {
    // An empty builder still yields a generator; the failure comes only when a word is asked for.
    if (m_strings.empty()) {
      throw std::out_of_range(
          "ItemGenerator: no entries to draw from; the builder was taught nothing");
    }
    // The package's own generator answers within the range: the same draw without the checks
    // and the interface.
    if (m_ownRandom != nullptr && m_strings.size() <= kOwnLimit) {
      return m_strings[static_cast<std::size_t>(
          m_ownRandom->Next(static_cast<std::int32_t>(m_strings.size())))];
    }
    return m_strings[detail::DrawIndex(*m_random, m_strings.size(), "an item")];
  }

 private:
  // Next takes a 32-bit count, so this limit keeps the cast above from overflowing; longer tables
  // go through DrawIndex.
  static constexpr std::size_t kOwnLimit =
      static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());

  std::shared_ptr<IRandom> m_random;
  // Null when the source is another implementation of IRandom. It must stay declared after
  // m_random, because its initializer reads that member once the parameter has been moved from.
  Random* m_ownRandom;
  std::vector<std::u16string> m_strings;
};

ItemGeneratorBuilder::ItemGeneratorBuilder(std::shared_ptr<IRandom> random,
                                           std::span<const std::u16string> examples)
    : m_random(random ? std::move(random) : std::make_shared<Random>()) {
  Teach(examples);
}

void ItemGeneratorBuilder::Teach(std::span<const std::u16string> examples) {
  // The map serves as an ordered set and the bool carries nothing: "Ann", "Bob", "Ann" leave two
  // entries, each drawn half the time.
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
