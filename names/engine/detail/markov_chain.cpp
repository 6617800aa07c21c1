#include "names/engine/detail/markov_chain.h"

#include <cstring>
#include <stdexcept>
#include <utility>

namespace Wordloom::Scripts::detail {

namespace {

// A run's guide has as many buckets as fit in its kGuideBytes an entry, so that a draw seldom
// lands in a bucket that holds a boundary, up to 2^10 buckets: one-byte buckets for runs of at
// most 256 entries, two-byte ones beyond.
constexpr std::size_t kNarrowLimit = 256;
int GuideBits(std::size_t count) {
  const std::size_t room = count <= kNarrowLimit ? MarkovChain::kGuideBytes * count
                                                 : MarkovChain::kGuideBytes / 2 * count;
  int bits = 0;
  while (bits < 10 && (std::size_t{2} << bits) <= room) ++bits;
  return bits;
}

}  // namespace

void MarkovChain::Reserve(std::size_t starts, std::size_t states, std::size_t transitions) {
  m_startWeights.reserve(starts);
  m_startState.reserve(starts);
  m_startText.reserve(starts + 1);
  m_firsts.reserve(states + 1);
  m_targets.reserve(transitions);
  m_weights.reserve(transitions);
  m_next.reserve(transitions);
}

void MarkovChain::AddStart(std::u16string_view text, float weight, std::int32_t state) {
  if (m_startText.empty()) m_startText.push_back(0);
  m_startWeights.push_back(weight);
  m_startState.push_back(state);
  m_startUnits += text;
  m_startText.push_back(static_cast<std::uint32_t>(m_startUnits.size()));
}

void MarkovChain::AddState(std::span<const char16_t> units, std::span<const float> weights,
                           std::span<const std::int32_t> next) {
  if (m_firsts.empty()) m_firsts.push_back(0);
  for (std::size_t i = 0; i < units.size(); ++i) {
    m_targets.push_back(MakeCursor(0, units[i], 0, 0));
    m_weights.push_back(weights[i]);
    m_next.push_back(next[i]);
  }
  m_firsts.push_back(static_cast<std::uint32_t>(m_targets.size()));
}

void MarkovChain::Finish(char16_t end) {
  if (m_firsts.empty()) m_firsts.push_back(0);
  const std::size_t stateCount = m_firsts.size() - 1;
  if (m_targets.size() > UINT32_MAX) throw std::length_error("MarkovChain: too many transitions");

  m_bounds.assign(m_targets.size(), 0);
  std::vector<std::uint64_t>& bounds = m_bounds;
  m_guides.assign(kGuideBytes * m_targets.size(), 0);
  m_states.resize(stateCount);
  for (std::size_t s = 0; s < stateCount; ++s) {
    const std::size_t first = m_firsts[s];
    const std::size_t count = m_firsts[s + 1] - first;
    if (count > 0xFFFF + 1) throw std::length_error("MarkovChain: too many successors");
    Cursor& at = m_states[s];
    at = MakeCursor(first, 0, 0, 0);
    if (count == 0) continue;
    if (!GridBounds(std::span<const float>(m_weights).subspan(first, count),
                    std::span<std::uint64_t>(bounds).subspan(first, count))) {
      m_onGrid = false;
    }
    bounds[first + count - 1] = kLastBound;
    const int bits = GuideBits(count);
    const int shift = 53 - bits;
    const bool wide = count > kNarrowLimit;
    at = MakeCursor(first, 0, wide ? kLive | kWide : kLive, shift);
    std::uint8_t* guide = m_guides.data() + kGuideBytes * first;
    std::size_t i = 0;
    for (std::uint64_t bucket = 0; bucket < (std::uint64_t{1} << bits); ++bucket) {
      const std::uint64_t low = bucket << shift;
      while (i + 1 < count && bounds[first + i] < low) ++i;
      if (wide) {
        const auto position = static_cast<std::uint16_t>(i);
        std::memcpy(guide + 2 * bucket, &position, sizeof position);
      } else {
        guide[bucket] = static_cast<std::uint8_t>(i);
      }
    }
  }
  for (std::size_t t = 0; t < m_targets.size(); ++t) {
    const char16_t unit = UnitOf(m_targets[t]);
    if (unit == end) {
      m_targets[t] = MakeCursor(0, unit, kEnd, 0);
    } else if (m_next[t] >= 0) {
      m_targets[t] = m_states[static_cast<std::size_t>(m_next[t])] | MakeCursor(0, unit, 0, 0);
    }
  }

  std::vector<std::uint64_t> startBounds(m_startWeights.size());
  if (!GridBounds(m_startWeights, startBounds)) m_onGrid = false;
  m_startBounds = GuidedBounds(std::move(startBounds));
  m_startCursor.resize(m_startState.size());
  for (std::size_t i = 0; i < m_startState.size(); ++i) {
    if (m_startState[i] >= 0)
      m_startCursor[i] = m_states[static_cast<std::size_t>(m_startState[i])];
  }
  if (m_startText.empty()) m_startText.push_back(0);
  m_startUnits.append(TextBuffer::kSlack, u'\0');

  // Only the walk's tables are needed from here on.
  std::vector<std::int32_t>().swap(m_next);
  std::vector<std::uint32_t>().swap(m_firsts);
  std::vector<std::int32_t>().swap(m_startState);
  std::vector<Cursor>().swap(m_states);
}

}  // namespace Wordloom::Scripts::detail
