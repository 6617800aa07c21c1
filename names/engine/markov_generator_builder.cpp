#include "names/engine/markov_generator_builder.h"

#include <limits>
#include <span>
#include <stdexcept>
#include <string>

#include "names/engine/detail/lower_case.h"
#include "names/engine/detail/markov_chain.h"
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

class MarkovGeneratorBuilder::MarkovGenerator final : public IGenerator, public detail::IWordView {
 public:
  MarkovGenerator(std::shared_ptr<IRandom> random, detail::MarkovChain chain, bool lowerResults)
      : m_random(std::move(random)),
        m_ownRandom(dynamic_cast<Random*>(m_random.get())),
        m_chain(std::move(chain)),
        m_lowerResults(lowerResults) {}

  std::u16string Generate() override { return std::u16string(NextView()); }

  std::u16string_view NextView() override {
    if (m_chain.Empty()) {
      throw std::logic_error(
          "MarkovGenerator: nothing to draw from; the builder was taught nothing");
    }
    if (m_ownRandom != nullptr && m_chain.OnGrid()) {
      m_chain.Walk(detail::LocalSteps(*m_ownRandom), m_text).Store(*m_ownRandom);
    } else {
      m_chain.Walk([this] { return m_random->NextDouble(); }, m_text);
    }
    if (m_lowerResults) {
      m_lowered = detail::ToLowerInvariant(m_text.View());
      return m_lowered;
    }
    return m_text.View();
  }

 private:
  std::shared_ptr<IRandom> m_random;
  // The package's own generator, drawn from without the interface when it is the one in use.
  Random* m_ownRandom;
  detail::MarkovChain m_chain;
  bool m_lowerResults;
  detail::TextBuffer m_text;
  std::u16string m_lowered;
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

std::unique_ptr<IGenerator> MarkovGeneratorBuilder::ToGenerator() {
  const auto k = static_cast<std::size_t>(m_order);
  detail::MarkovChain chain;
  // Examples are learnt lower-cased and lower-casing leaves lower case alone, so results come
  // out lower case already; each distinct unit is checked once in case a table says otherwise.
  bool lowerResults = false;
  std::vector<bool> checked(0x10000, false);
  const auto noteUnit = [&](char16_t unit) {
    if (checked[unit]) return;
    checked[unit] = true;
    if (detail::ToLowerInvariant(std::u16string_view(&unit, 1))[0] != unit) lowerResults = true;
  };
  const auto stateOf = [&](std::u16string_view gram) -> std::int32_t {
    const std::size_t position = m_productions.PositionOf(gram);
    return position == decltype(m_productions)::kNone ? -1 : static_cast<std::int32_t>(position);
  };

  for (const auto& [start, count] : m_startingStrings) {
    chain.AddStart(start, static_cast<float>(count) / static_cast<float>(m_startingSum),
                   start.size() == k ? stateOf(start) : -1);
    for (const char16_t unit : start) noteUnit(unit);
  }
  std::vector<char16_t> units;
  std::vector<float> weights;
  std::vector<std::int32_t> next;
  std::u16string following;
  for (const auto& [gram, counts] : m_productions) {
    units.clear();
    weights.clear();
    next.clear();
    std::int64_t total = 0;
    for (const auto& entry : counts) total += entry.second;
    for (const auto& [unit, count] : counts) {
      units.push_back(unit);
      weights.push_back(static_cast<float>(count) / static_cast<float>(total));
      std::int32_t state = -1;
      if (unit != kEndMarker && gram.size() == k) {
        // The walk goes on from the last k units of its text: this k-gram less its first unit,
        // and the drawn one.
        following.assign(gram, k == 0 ? 0 : 1);
        following.push_back(unit);
        state = stateOf(std::u16string_view(following).substr(following.size() - k));
        noteUnit(unit);
      }
      next.push_back(state);
    }
    chain.AddState(units, weights, next);
  }
  chain.Finish(kEndMarker);
  return std::make_unique<MarkovGenerator>(m_random, std::move(chain), lowerResults);
}

}  // namespace Wordloom::Scripts::Generators
