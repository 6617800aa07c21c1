#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "names/engine/detail/ordered_map.h"
#include "names/engine/generator.h"
#include "names/engine/random.h"

namespace Wordloom::Scripts::Generators {

// Learns, from example words, which runs of k characters (k-grams) begin words and which
// character, or the end of the word, follows each k-gram; its generators walk that chain.
// Every table keeps first-addition order, and the weighted draws follow it.
class MarkovGeneratorBuilder final : public IGeneratorBuilder {
 public:
  // Counted as the successor of the last k-gram of every word; never part of a result.
  static constexpr char16_t kEndMarker = u'\0';

  // `order` (k) must not be negative. Without `random` the builder makes its own, seeded from
  // the clock. `examples` are taught one by one, as by Teach(example).
  explicit MarkovGeneratorBuilder(std::int32_t order, std::shared_ptr<IRandom> random = nullptr,
                                  std::span<const std::u16string> examples = {});

  void Teach(std::span<const std::u16string> examples) override;
  // Learns the example lower-cased (invariant rules, per code unit). Every occurrence counts,
  // so a word taught twice weighs double.
  void Teach(std::u16string_view example) override;
  std::unique_ptr<IGenerator> ToGenerator() override;

 private:
  class MarkovGenerator;
  // How often a starting string began a word, and the position of the k-gram a walk goes on
  // from (-1 when it is shorter than k).
  struct Start {
    std::int32_t count;
    std::int32_t state;
  };
  // How often a unit followed a k-gram, and the position of the k-gram it leads to (-1 for the
  // end marker).
  struct Successor {
    std::int32_t count;
    std::int32_t next;
  };
  using Successors = detail::OrderedMap<char16_t, Successor>;

  // The position of `gram` among the k-grams, added at the end when it is new.
  std::int32_t StateOf(std::u16string_view gram);

  std::shared_ptr<IRandom> m_random;
  std::int32_t m_order;
  detail::OrderedMap<std::u16string, Start> m_startingStrings;
  detail::OrderedMap<std::u16string, Successors> m_productions;
  std::int32_t m_startingSum = 0;
};

}  // namespace Wordloom::Scripts::Generators
