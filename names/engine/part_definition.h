#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "names/engine/detail/ordered_map.h"
#include "names/engine/detail/word_view.h"
#include "names/engine/enums.h"
#include "names/engine/generator.h"
#include "names/engine/random.h"

namespace Wordloom::Scripts {

// One word of a name: word lists keyed by type string, and the way a word is made from the
// chosen list (a whole entry, or a Markov walk over its letters).
//
// Parts are built once per process and shared by every definition that holds them, together
// with their cache of learnt generators. A cached generator keeps the pseudo-random generator
// object of the call that built it and draws from that object for the rest of the process.
//
// The one-thread rule, for the whole package: nothing is locked, so a part, every definition
// that holds it and the random objects its cache keeps are used from one thread at a time.
class PartDefinition {
 public:
  using WordList = std::vector<std::u16string>;
  // Generation draws a list by its position, so the keys' insertion order is behaviour.
  using SourceMap = detail::OrderedMap<std::u16string, WordList>;

  // An optional value passed as std::nullopt is stored absent; generation then uses
  // MaxLength 10 and MarkovOrder 2. Throws std::invalid_argument for a source without lists, a
  // list without entries, a mode outside the enumeration, or a negative MarkovOrder on a part
  // that can work in Markov mode.
  PartDefinition(SourceMap source, Scripts::Mode mode, std::optional<std::int32_t> maxLength = 10,
                 std::optional<Scripts::MarkovMode> markovMode = Scripts::MarkovMode::Word,
                 std::optional<std::int32_t> markovOrder = 2);

  PartDefinition(const PartDefinition&) = delete;
  PartDefinition& operator=(const PartDefinition&) = delete;

  const SourceMap& Source() const noexcept { return m_source; }
  Scripts::Mode Mode() const noexcept { return m_mode; }
  // Exclusive upper bound on the length of a Markov result.
  std::optional<std::int32_t> MaxLength() const noexcept { return m_maxLength; }
  // Stored only.
  std::optional<Scripts::MarkovMode> MarkovMode() const noexcept { return m_markovMode; }
  std::optional<std::int32_t> MarkovOrder() const noexcept { return m_markovOrder; }

  // One word. Draws from `random`, in this order: a list when `type` is absent or not exactly
  // one of the keys, then the mode of a MarkovOrItem part; the word itself comes from the
  // cached generator of that mode and list, which draws from the object it was built with.
  // The first call for a (mode, list) learns that generator and fills its slot of the cache.
  // Throws std::invalid_argument when `random` is null.
  std::u16string GeneratePart(const std::shared_ptr<IRandom>& random,
                              std::optional<std::u16string_view> type = std::nullopt);

 private:
  static constexpr std::int32_t kDefaultMaxLength = 10;
  static constexpr std::int32_t kDefaultMarkovOrder = 2;
  static constexpr int kAttempts = 10;

  // The word from the cached generator of (mode, list), learning it first if need be.
  std::u16string GenerateWith(Scripts::Mode mode, std::size_t list,
                              const std::shared_ptr<IRandom>& random);
  Generators::IGenerator& CachedGenerator(Scripts::Mode mode, std::size_t list,
                                          const std::shared_ptr<IRandom>& random);

  SourceMap m_source;
  Scripts::Mode m_mode;
  std::optional<std::int32_t> m_maxLength;
  std::optional<Scripts::MarkovMode> m_markovMode;
  std::optional<std::int32_t> m_markovOrder;
  // One slot per (mode, list), the Markov slot first: a generator is learnt on the first use of
  // its slot and never replaced.
  std::vector<std::unique_ptr<Generators::IGenerator>> m_generators;
  // The Markov slots' generators as word views, when they offer one.
  std::vector<detail::IWordView*> m_views;
};

}  // namespace Wordloom::Scripts
