#include "names/engine/markov_generator_builder.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "names/engine/detail/lower_case.h"
#include "names/engine/dictionary_extentions.h"

namespace Wordloom::Scripts::Generators {

namespace {

// Counts are 32-bit; running past the top is reported rather than wrapped.
std::int32_t AddOne(std::int32_t count) {
  if (count == std::numeric_limits<std::int32_t>::max()) {
    throw std::overflow_error("MarkovGeneratorBuilder: a count exceeds the 32-bit range");
  }
  return count + 1;
}

}  // namespace

class MarkovGeneratorBuilder::MarkovGenerator final : public IGenerator {
 public:
  using Weighted = std::vector<std::pair<char16_t, float>>;

  MarkovGenerator(std::shared_ptr<IRandom> random, std::int32_t order,
                  std::vector<std::pair<std::u16string, float>> startingStrings,
                  detail::OrderedMap<std::u16string, Weighted> productions)
      : m_random(std::move(random)),
        m_order(order),
        m_startingStrings(std::move(startingStrings)),
        m_productions(std::move(productions)) {}

  std::u16string Generate() override {
    const auto k = static_cast<std::size_t>(m_order);
    std::u16string s = WeightedRandom(m_startingStrings);
    for (;;) {
      if (s.size() < k) break;
      const Weighted* successors = m_productions.Find(std::u16string_view(s).substr(s.size() - k));
      if (successors == nullptr) break;
      const char16_t next = WeightedRandom(*successors);
      if (next == kEndMarker) break;
      s.push_back(next);
    }
    return detail::ToLowerInvariant(s);
  }

 private:
  // One weighted draw: subtract the weights in table order from a uniform real until it falls
  // to zero or below. Single-precision weights can sum to slightly less than one; a draw that
  // runs past them all takes the last entry.
  template <class Key>
  Key WeightedRandom(const std::vector<std::pair<Key, float>>& items) {
    if (items.empty()) {
      throw std::logic_error(
          "MarkovGenerator: nothing to draw from; the builder was taught nothing");
    }
    double r = m_random->NextDouble();
    for (const auto& [key, weight] : items) {
      r -= static_cast<double>(weight);
      if (r <= 0.0) return key;
    }
    return items.back().first;
  }

  std::shared_ptr<IRandom> m_random;
  std::int32_t m_order;
  std::vector<std::pair<std::u16string, float>> m_startingStrings;
  detail::OrderedMap<std::u16string, Weighted> m_productions;
};

MarkovGeneratorBuilder::MarkovGeneratorBuilder(std::int32_t order, std::shared_ptr<IRandom> random,
                                               std::span<const std::u16string> examples)
    : m_random(random ? std::move(random) : std::make_shared<Random>()), m_order(order) {
  if (order < 0) {
    throw std::invalid_argument("MarkovGeneratorBuilder: the order must not be negative, got " +
                                std::to_string(order));
  }
  Teach(examples);
}

void MarkovGeneratorBuilder::Teach(std::span<const std::u16string> examples) {
  for (const std::u16string& example : examples) Teach(std::u16string_view(example));
}

void MarkovGeneratorBuilder::Teach(std::u16string_view example) {
  const std::u16string e = detail::ToLowerInvariant(example);
  const std::size_t n = e.size();
  const auto k = static_cast<std::size_t>(m_order);
  const std::u16string_view word(e);

  if (n <= k) {
    // Not longer than k: the whole word is its own starting string and its own key.
    DictionaryExtentions::AddOrUpdate(m_startingStrings, word, 1, AddOne);
    m_startingSum = AddOne(m_startingSum);
    Increment(word, kEndMarker);
    return;
  }
  for (std::size_t i = 0; i <= n - k; ++i) {
    const std::u16string_view gram = word.substr(i, k);
    if (i == 0) {
      DictionaryExtentions::AddOrUpdate(m_startingStrings, gram, 1, AddOne);
      m_startingSum = AddOne(m_startingSum);
    }
    Increment(gram, i == n - k ? kEndMarker : word[i + k]);
  }
}

void MarkovGeneratorBuilder::Increment(std::u16string_view key, char16_t value) {
  Successors* counts = m_productions.Find(key);
  if (counts == nullptr) {
    m_productions.Add(std::u16string(key), Successors(27));
    counts = &m_productions.ValueAt(m_productions.size() - 1);
  }
  DictionaryExtentions::AddOrUpdate(*counts, value, 1, AddOne);
}

std::vector<std::pair<char16_t, float>> MarkovGeneratorBuilder::Normalize(
    const Successors& stringCounts) {
  std::int64_t total = 0;
  for (const auto& entry : stringCounts) total += entry.second;
  std::vector<std::pair<char16_t, float>> weights;
  weights.reserve(stringCounts.size());
  for (const auto& [character, count] : stringCounts) {
    weights.emplace_back(character, static_cast<float>(count) / static_cast<float>(total));
  }
  return weights;
}

std::vector<std::pair<std::u16string, float>> MarkovGeneratorBuilder::NormalizeStartingString()
    const {
  std::vector<std::pair<std::u16string, float>> weights;
  weights.reserve(m_startingStrings.size());
  for (const auto& [start, count] : m_startingStrings) {
    weights.emplace_back(start, static_cast<float>(count) / static_cast<float>(m_startingSum));
  }
  return weights;
}

std::unique_ptr<IGenerator> MarkovGeneratorBuilder::ToGenerator() {
  detail::OrderedMap<std::u16string, MarkovGenerator::Weighted> productions(m_productions.size());
  for (const auto& [key, counts] : m_productions) productions.Add(key, Normalize(counts));
  return std::make_unique<MarkovGenerator>(m_random, m_order, NormalizeStartingString(),
                                           std::move(productions));
}

}  // namespace Wordloom::Scripts::Generators
