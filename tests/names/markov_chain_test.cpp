// The chain's searched draws against the weighted draw as it is defined (weights subtracted one
// by one), and the whole generator against a plain model of the chain with text keys.

#include "names/engine/detail/markov_chain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "names/engine/detail/weighted_draw.h"
#include "names/engine/markov_generator_builder.h"
#include "names/engine/random.h"

namespace Wordloom::Scripts {
namespace {

using Words = std::vector<std::u16string>;

// Normalised the way the builder does it: single precision count over total.
std::vector<float> Normalised(const std::vector<std::int32_t>& counts) {
  std::int64_t total = 0;
  for (const std::int32_t count : counts) total += count;
  std::vector<float> weights;
  for (const std::int32_t count : counts) {
    weights.push_back(static_cast<float>(count) / static_cast<float>(total));
  }
  return weights;
}

TEST(NamesWeightedDraw, SearchedDrawsMatchTheSubtractionAtEveryBoundary) {
  Random pick(3);
  for (int table = 0; table < 300; ++table) {
    // Sizes from one to a few hundred, counts from even to heavily skewed.
    const auto size = static_cast<std::size_t>(1 + pick.Next(table % 3 == 0 ? 400 : 30));
    std::vector<std::int32_t> counts;
    for (std::size_t i = 0; i < size; ++i) {
      counts.push_back(1 + pick.Next(table % 2 == 0 ? 5 : 100000));
    }
    const std::vector<float> weights = Normalised(counts);
    std::vector<std::uint64_t> bounds(size);
    ASSERT_TRUE(detail::GridBounds(weights, bounds));
    const detail::GuidedBounds guided(bounds);

    // Every running sum, one step either side, and uniform draws.
    std::vector<std::uint64_t> draws = {0, (std::uint64_t{1} << 53) - 1};
    std::uint64_t sum = 0;
    for (const float weight : weights) {
      sum += static_cast<std::uint64_t>(static_cast<double>(weight) * 0x1.0p53);
      for (const std::uint64_t near : {sum - 1, sum, sum + 1}) {
        if (near < (std::uint64_t{1} << 53)) draws.push_back(near);
      }
    }
    for (int i = 0; i < 200; ++i) {
      draws.push_back(static_cast<std::uint64_t>(pick.NextDouble() * 0x1.0p53));
    }
    for (const std::uint64_t steps : draws) {
      const double r = static_cast<double>(steps) * 0x1.0p-53;
      ASSERT_EQ(guided.Find(steps), detail::SubtractionDraw(weights, r))
          << "table " << table << ", draw " << steps;
    }
  }
}

TEST(NamesWeightedDraw, OnlyValuesOnTheGridAreSearched) {
  struct Case {
    double r;
    bool onGrid;
    std::uint64_t steps;
  };
  const Case cases[] = {
      {0.0, true, 0},
      {0.5, true, std::uint64_t{1} << 52},
      {1.0 - 0x1.0p-53, true, (std::uint64_t{1} << 53) - 1},
      {0.3, false, 0},
      {0x1.0p-60, false, 0},
      {1.0, false, 0},
      {-0.25, false, 0},
      {std::numeric_limits<double>::quiet_NaN(), false, 0},
  };
  for (const Case& c : cases) {
    std::uint64_t steps = 0;
    EXPECT_EQ(detail::OnGrid(c.r, steps), c.onGrid) << c.r;
    if (c.onGrid) {
      EXPECT_EQ(steps, c.steps) << c.r;
    }
  }
  // A weight finer than the grid leaves the table to the subtraction.
  const std::vector<float> fine = {0x1.0p-31f + 0x1.0p-54f, 1.0f};
  std::vector<std::uint64_t> bounds(fine.size());
  EXPECT_FALSE(detail::GridBounds(fine, bounds));
}

// The chain as first written: text keys looked up on every step, weights subtracted in order.
class ModelChain {
 public:
  explicit ModelChain(std::size_t k) : m_k(k) {}

  void Teach(const std::u16string& word) {
    const std::size_t n = word.size();
    if (n <= m_k) {
      Count(m_starts, word);
      Count(Table(word), u'\0');
      return;
    }
    for (std::size_t i = 0; i <= n - m_k; ++i) {
      const std::u16string gram = word.substr(i, m_k);
      if (i == 0) Count(m_starts, gram);
      Count(Table(gram), i == n - m_k ? u'\0' : word[i + m_k]);
    }
  }

  std::u16string Generate(IRandom& random) const {
    std::u16string s = Draw(m_starts, random);
    while (s.size() >= m_k) {
      const auto* table = Find(s.substr(s.size() - m_k));
      if (table == nullptr) break;
      const char16_t next = Draw(*table, random);
      if (next == u'\0') break;
      s.push_back(next);
    }
    return s;
  }

 private:
  template <class Key>
  using Counts = std::vector<std::pair<Key, std::int32_t>>;

  template <class Key>
  static void Count(Counts<Key>& counts, const Key& key) {
    for (auto& entry : counts) {
      if (entry.first == key) {
        ++entry.second;
        return;
      }
    }
    counts.emplace_back(key, 1);
  }
  Counts<char16_t>& Table(const std::u16string& gram) {
    for (auto& entry : m_tables) {
      if (entry.first == gram) return entry.second;
    }
    m_tables.emplace_back(gram, Counts<char16_t>{});
    return m_tables.back().second;
  }
  const Counts<char16_t>* Find(const std::u16string& gram) const {
    for (const auto& entry : m_tables) {
      if (entry.first == gram) return &entry.second;
    }
    return nullptr;
  }
  template <class Key>
  static Key Draw(const Counts<Key>& counts, IRandom& random) {
    std::int64_t total = 0;
    for (const auto& entry : counts) total += entry.second;
    double r = random.NextDouble();
    for (const auto& [key, count] : counts) {
      r -= static_cast<double>(static_cast<float>(count) / static_cast<float>(total));
      if (r <= 0.0) return key;
    }
    return counts.back().first;
  }

  std::size_t m_k;
  Counts<std::u16string> m_starts;
  std::vector<std::pair<std::u16string, Counts<char16_t>>> m_tables;
};

// Draws through the interface, so the generator takes its path for a caller's own object.
class ForwardingRandom final : public IRandom {
 public:
  explicit ForwardingRandom(std::uint64_t seed) : m_inner(seed) {}
  std::int32_t Next(std::int32_t maxExclusive) override { return m_inner.Next(maxExclusive); }
  double NextDouble() override { return m_inner.NextDouble(); }

 private:
  Random m_inner;
};

// Reals in sixteenths: they often fall exactly on a running sum of weights, where the first
// entry that reaches the draw must be taken and not the next.
class CoarseRandom final : public IRandom {
 public:
  explicit CoarseRandom(std::uint64_t seed) : m_inner(seed) {}
  std::int32_t Next(std::int32_t maxExclusive) override { return m_inner.Next(maxExclusive); }
  double NextDouble() override { return m_inner.Next(16) / 16.0; }

 private:
  Random m_inner;
};

// Reals off the grid of 2^-53 steps below one half, where the chain must subtract.
class FineRandom final : public IRandom {
 public:
  explicit FineRandom(std::uint64_t seed) : m_inner(seed) {}
  std::int32_t Next(std::int32_t maxExclusive) override { return m_inner.Next(maxExclusive); }
  double NextDouble() override {
    const double r = m_inner.NextDouble();
    return r < 0.5 ? r + 0x1.0p-54 : r;
  }

 private:
  Random m_inner;
};

Words RandomWords(Random& pick, std::size_t count, std::int32_t alphabet, std::int32_t longest) {
  Words words;
  for (std::size_t i = 0; i < count; ++i) {
    std::u16string word;
    const std::int32_t length = pick.Next(longest + 1);
    for (std::int32_t j = 0; j < length; ++j) {
      word.push_back(static_cast<char16_t>(u'a' + pick.Next(alphabet)));
    }
    words.push_back(word);
  }
  return words;
}

TEST(NamesMarkovChain, WalksGiveTheModelsNamesForEveryOrderAndGenerator) {
  Random pick(17);
  for (int round = 0; round < 24; ++round) {
    const auto k = static_cast<std::size_t>(round % 6);
    const Words words = RandomWords(pick, 5 + static_cast<std::size_t>(pick.Next(300)),
                                    2 + pick.Next(25), 1 + pick.Next(12));
    ModelChain model(k);
    for (const auto& word : words) model.Teach(word);
    const std::uint64_t seed = 100 + static_cast<std::uint64_t>(round);
    const std::shared_ptr<IRandom> randoms[][2] = {
        {std::make_shared<Random>(seed), std::make_shared<Random>(seed)},
        {std::make_shared<ForwardingRandom>(seed), std::make_shared<Random>(seed)},
        {std::make_shared<CoarseRandom>(seed), std::make_shared<CoarseRandom>(seed)},
        {std::make_shared<FineRandom>(seed), std::make_shared<FineRandom>(seed)},
    };
    for (const auto& [random, modelRandom] : randoms) {
      Generators::MarkovGeneratorBuilder builder(static_cast<std::int32_t>(k), random, words);
      auto generator = builder.ToGenerator();
      for (int i = 0; i < 500; ++i) {
        ASSERT_EQ(generator->Generate(), model.Generate(*modelRandom))
            << "round " << round << ", order " << k << ", name " << i;
      }
    }
  }
}

TEST(NamesMarkovChain, ContextWithThousandsOfSuccessorsDrawsLikeTheModel) {
  // Order 0 over one word of 1500 distinct units: a single table past the guide's size.
  std::u16string word;
  for (char16_t unit = 0x4E00; unit < 0x4E00 + 1500; ++unit) word.push_back(unit);
  ModelChain model(0);
  model.Teach(word);
  Generators::MarkovGeneratorBuilder builder(0, std::make_shared<Random>(8), Words{word});
  auto generator = builder.ToGenerator();
  Random modelRandom(8);
  for (int i = 0; i < 20; ++i) ASSERT_EQ(generator->Generate(), model.Generate(modelRandom));
}

TEST(NamesMarkovChain, WalksFarLongerThanTheTaughtWordsGrowTheirText) {
  // "ab" repeated, then "c": after "b" the walk goes back to "a" far more often than it ends,
  // so names run to hundreds of letters.
  std::u16string word;
  for (int i = 0; i < 150; ++i) word += u"ab";
  word += u"c";
  ModelChain model(1);
  model.Teach(word);
  Generators::MarkovGeneratorBuilder builder(1, std::make_shared<Random>(5), Words{word});
  auto generator = builder.ToGenerator();
  Random modelRandom(5);
  std::size_t longest = 0;
  for (int i = 0; i < 200; ++i) {
    const std::u16string name = generator->Generate();
    ASSERT_EQ(name, model.Generate(modelRandom)) << "name " << i;
    longest = std::max(longest, name.size());
  }
  EXPECT_GT(longest, 500U);
}

TEST(NamesMarkovChain, WeightsOffTheGridAreSubtractedAsWritten) {
  // One state "a" whose first weight is finer than the grid: every draw takes the subtraction.
  detail::MarkovChain chain;
  chain.AddStart(u"a", 1.0F, 0);
  const float tiny = 0x1.00001p-40F;  // 2^-40 + 2^-60
  const char16_t units[] = {u'b', u'c', u'\0'};
  const std::vector<float> weights = {tiny, 0.5F, 0.5F};
  const std::int32_t next[] = {-1, -1, -1};
  chain.AddState(units, weights, next);
  chain.Finish(u'\0');
  EXPECT_FALSE(chain.OnGrid());

  const std::u16string texts[] = {u"ab", u"ac", u"a"};  // the end marker adds nothing
  const double tinyAsDouble = static_cast<double>(tiny);
  const double draws[] = {0.0,
                          0x1.0p-41,
                          tinyAsDouble,
                          std::nextafter(tinyAsDouble, 1.0),
                          0.5,
                          0.5 + tinyAsDouble,
                          std::nextafter(0.5 + tinyAsDouble, 1.0),
                          0.75,
                          1.5};
  for (const double r : draws) {
    detail::TextBuffer text;
    int taken = 0;
    chain.Walk(
        [&] {
          ++taken;
          return taken == 1 ? 0.0 : r;
        },
        text);
    EXPECT_EQ(std::u16string(text.View()), texts[detail::SubtractionDraw(weights, r)]) << r;
    EXPECT_EQ(taken, 2) << r;
  }
  EXPECT_EQ(detail::SubtractionDraw(weights, 0x1.0p-41), 0U);
  EXPECT_EQ(detail::SubtractionDraw(weights, std::nextafter(tinyAsDouble, 1.0)), 1U);
  EXPECT_EQ(detail::SubtractionDraw(weights, 0.75), 2U);
}

// A word's string is copied in fixed blocks and then cut: it must hold exactly the word at
// every length around the block sizes, over a buffer that still holds a longer earlier text.
TEST(NamesWordView, StringsHoldExactlyTheTextAtEveryLength) {
  detail::TextBuffer buffer;
  std::u16string longer;
  for (char16_t unit = u'A'; unit < u'A' + 40; ++unit) longer.push_back(unit);
  for (std::size_t length = 0; length <= 33; ++length) {
    buffer.Assign(longer);
    std::u16string word;
    for (std::size_t i = 0; i < length; ++i) word.push_back(static_cast<char16_t>(u'a' + i % 26));
    buffer.Assign(word);
    const std::u16string made = detail::StringOf(buffer.View());
    EXPECT_EQ(made, word) << length;
    EXPECT_EQ(made.c_str()[length], u'\0') << length;
  }
}

}  // namespace
}  // namespace Wordloom::Scripts
