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

// The word view first: a part calls it on every word, and as the first base it needs no
// adjusting thunk.
class MarkovGeneratorBuilder::MarkovGenerator final : public detail::IWordView, public IGenerator {
 public:
  MarkovGenerator(std::shared_ptr<IRandom> random, detail::MarkovChain chain, bool lowerResults)
      : m_random(std::move(random)),
        m_ownRandom(dynamic_cast<Random*>(m_random.get())),
        m_chain(std::move(chain)),
        m_lowerResults(lowerResults) {}

  std::u16string Generate() override {
    return detail::StringOf(NextFitting(0, std::numeric_limits<std::int64_t>::max(), 1));
  }

  std::u16string_view NextFitting(std::int64_t shortest, std::int64_t limit,
                                  int attempts) override {
    if (m_chain.Empty()) {
      throw std::logic_error(
          "MarkovGenerator: nothing to draw from; the builder was taught nothing");
    }
    const auto fits = [&] {
      const auto length = static_cast<std::int64_t>(m_text.Size());
      return length >= shortest && length < limit;
    };
    if (m_ownRandom != nullptr && m_chain.OnGrid()) {
      detail::LocalSteps steps(*m_ownRandom);
      for (int attempt = 0; attempt < attempts; ++attempt) {
        steps = m_chain.Walk(steps, m_text);
        if (fits()) break;
      }
      steps.Store(*m_ownRandom);
    } else {
      for (int attempt = 0; attempt < attempts; ++attempt) {
        m_chain.Walk([this] { return m_random->NextDouble(); }, m_text);
        if (fits()) break;
      }
    }
    // Lower-casing keeps the length, so the text that fits still fits. It goes back into the
    // buffer, which keeps the view's room to read past its end.
    if (m_lowerResults) m_text.Assign(detail::ToLowerInvariant(m_text.View()));
    return m_text.View();
  }

 private:
  std::shared_ptr<IRandom> m_random;
  // The package's own generator, drawn from without the interface when it is the one in use.
  Random* m_ownRandom;
  detail::MarkovChain m_chain;
  bool m_lowerResults;
  detail::TextBuffer m_text;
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
  const auto addOne = [](auto entry) {
    entry.count = AddOne(entry.count);
    return entry;
  };

  if (n <= k) {
    // Not longer than k: the whole word is its own starting string and its own key. A walk
    // goes on from it only when it is exactly k long.
    const std::int32_t state = StateOf(word);
    DictionaryExtentions::AddOrUpdate(m_startingStrings, word, Start{1, n == k ? state : -1},
                                      addOne);
    m_startingSum = AddOne(m_startingSum);
    DictionaryExtentions::AddOrUpdate(m_productions.ValueAt(static_cast<std::size_t>(state)),
                                      kEndMarker, Successor{1, -1}, addOne);
    return;
  }
  // Each k-gram is looked up once: as the successor's target, and then as the next context.
  std::int32_t state = StateOf(word.substr(0, k));
  DictionaryExtentions::AddOrUpdate(m_startingStrings, word.substr(0, k), Start{1, state}, addOne);
  m_startingSum = AddOne(m_startingSum);
  for (std::size_t i = 0; i < n - k; ++i) {
    const std::int32_t next = StateOf(word.substr(i + 1, k));
    DictionaryExtentions::AddOrUpdate(m_productions.ValueAt(static_cast<std::size_t>(state)),
                                      word[i + k], Successor{1, next}, addOne);
    state = next;
  }
  DictionaryExtentions::AddOrUpdate(m_productions.ValueAt(static_cast<std::size_t>(state)),
                                    kEndMarker, Successor{1, -1}, addOne);
}

std::int32_t MarkovGeneratorBuilder::StateOf(std::u16string_view gram) {
  const std::size_t position = m_productions.PositionOf(gram);
  if (position != decltype(m_productions)::kNone) return static_cast<std::int32_t>(position);
  if (m_productions.size() >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw std::overflow_error("MarkovGeneratorBuilder: too many k-grams");
  }
  m_productions.Add(std::u16string(gram), Successors());
  return static_cast<std::int32_t>(m_productions.size() - 1);
}

namespace {

// Whether lower-casing leaves `unit` as it is. Examples are learnt lower-cased and lower-casing
// leaves lower case alone, so this holds for every unit a chain holds; a table where it did
// not would make the generator lower-case its results as well.
class LowerCaseCheck {
 public:
  bool Fixed(char16_t unit) {
    if (unit < 0x80) return unit < u'A' || unit > u'Z';
    if (m_checked.empty()) m_checked.resize(0x10000, 0);
    if (m_checked[unit] == 0) {
      const bool fixed = detail::ToLowerInvariant(std::u16string_view(&unit, 1))[0] == unit;
      m_checked[unit] = fixed ? 1 : 2;
    }
    return m_checked[unit] == 1;
  }

 private:
  std::vector<std::uint8_t> m_checked;
};

}  // namespace

std::unique_ptr<IGenerator> MarkovGeneratorBuilder::ToGenerator() {
  detail::MarkovChain chain;
  std::size_t transitions = 0;
  for (const auto& entry : m_productions) transitions += entry.second.size();
  chain.Reserve(m_startingStrings.size(), m_productions.size(), transitions);
  LowerCaseCheck lowerCase;
  bool lowerResults = false;
  for (const auto& [start, entry] : m_startingStrings) {
    chain.AddStart(start, static_cast<float>(entry.count) / static_cast<float>(m_startingSum),
                   entry.state);
    for (const char16_t unit : start) lowerResults = lowerResults || !lowerCase.Fixed(unit);
  }
  std::vector<char16_t> units;
  std::vector<float> weights;
  std::vector<std::int32_t> next;
  for (const auto& [gram, successors] : m_productions) {
    units.clear();
    weights.clear();
    next.clear();
    std::int64_t total = 0;
    for (const auto& entry : successors) total += entry.second.count;
    for (const auto& [unit, entry] : successors) {
      units.push_back(unit);
      weights.push_back(static_cast<float>(entry.count) / static_cast<float>(total));
      next.push_back(entry.next);
      if (unit != kEndMarker) lowerResults = lowerResults || !lowerCase.Fixed(unit);
    }
    chain.AddState(units, weights, next);
  }
  chain.Finish(kEndMarker);
  return std::make_unique<MarkovGenerator>(m_random, std::move(chain), lowerResults);
}

}  // namespace Wordloom::Scripts::Generators
