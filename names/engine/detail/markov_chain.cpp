/*
 * Packs a chain's states into one array of words and takes the steps whose draws are reals.
 * AddStart and AddState only append to flat tables, marking where each item ends. Finish first
 * gives every state its place, then writes the runs with their targets already resolved to
 * cursors, and last frees the builder's tables. StepOffGrid reads the finished words, by guided
 * search where it can and by subtraction otherwise.
 */
#include "names/engine/detail/markov_chain.h"

#include <cstring>
#include <stdexcept>
#include <utility>

namespace Wordloom::Scripts::detail {

namespace {

// A run's guide has as many buckets as fit in its room, up to 2^10 buckets: one-byte buckets
// (twice the position) for runs of at most 128 entries, two-byte ones beyond.
constexpr std::size_t kNarrowLimit = 128;
// A cursor keeps a run's place in bytes, in 32 bits; a transition takes 16.
constexpr std::size_t kMostEntries = UINT32_MAX / 16;

// The result is the largest power of two that fits the room: 3 entries at 32 bytes each give 96
// buckets of room, so 6 bits, 64 buckets.
int GuideBits(std::size_t count, std::size_t guideBytes) {
  const std::size_t room = count <= kNarrowLimit ? guideBytes * count : guideBytes / 2 * count;
  int bits = 0;
  while (bits < 10 && (std::size_t{2} << bits) <= room) ++bits;
  return bits;
}

}  // namespace

void MarkovChain::Reserve(std::size_t starts, std::size_t states, std::size_t transitions) {
  m_startWeights.reserve(starts);
  m_startState.reserve(starts);
  // One more than the starts, for the leading 0; m_firsts has the same extra entry.
  m_startText.reserve(starts + 1);
  m_firsts.reserve(states + 1);
  m_units.reserve(transitions);
  m_addedWeights.reserve(transitions);
  m_next.reserve(transitions);
}

void MarkovChain::AddStart(std::u16string_view text, float weight, std::int32_t state) {
  if (m_startText.empty()) m_startText.push_back(0);
  m_startWeights.push_back(weight);
  m_startState.push_back(state);
  m_startUnits += text;
  m_startText.push_back(static_cast<std::uint32_t>(m_startUnits.size()));
}

// States are numbered by the order of these calls, and `next` may name one not yet added. The
// three spans run in parallel and must be equally long, or the entries of later states would
// shift. Empty spans make a state that stops the walk.
void MarkovChain::AddState(std::span<const char16_t> units, std::span<const float> weights,
                           std::span<const std::int32_t> next) {
  if (m_firsts.empty()) m_firsts.push_back(0);
  m_units.insert(m_units.end(), units.begin(), units.end());
  m_addedWeights.insert(m_addedWeights.end(), weights.begin(), weights.end());
  m_next.insert(m_next.end(), next.begin(), next.end());
  m_firsts.push_back(static_cast<std::uint32_t>(m_units.size()));
}

void MarkovChain::Finish(char16_t end) {
  if (m_firsts.empty()) m_firsts.push_back(0);
  const std::size_t stateCount = m_firsts.size() - 1;

  // The room of the guides: the most that keeps the chain small.
  const std::size_t transitionCount = m_units.size();
  // At 32 bytes a chain of up to 512 transitions stays within the limit. With 600, 600 * 48 =
  // 28800 is too much, so the room halves to 16 and 600 * 32 = 19200 fits.
  std::size_t room = kMostGuideBytes;
  while (room > kLeastGuideBytes &&
         transitionCount * (room + kTransitionBytes) > kSmallChainBytes) {
    room /= 2;
  }

  // Where each state's guide and run go, and the cursor that reaches them.
  std::vector<Cursor> states(stateCount);
  // Counted in transitions of 16 bytes, guides included, so a guide is rounded up to whole
  // transitions: 64 one-byte buckets take 4 places and the first run starts at 4.
  std::size_t size = 0;
  for (std::size_t s = 0; s < stateCount; ++s) {
    const std::size_t count = m_firsts[s + 1] - m_firsts[s];
    // A two-byte bucket can hold no position above 65535.
    if (count > 0xFFFF + 1) throw std::length_error("MarkovChain: too many successors");
    if (count == 0) {
      states[s] = MakeCursor(0, 0, kStop, 0);
      continue;
    }
    const int bits = GuideBits(count, room);
    const bool wide = count > kNarrowLimit;
    m_anyWide = m_anyWide || wide;
    const std::size_t guideBytes = (wide ? std::size_t{2} : std::size_t{1}) << bits;
    size += (guideBytes + kTransitionBytes - 1) / kTransitionBytes;
    // Checked before MakeCursor, which keeps only the low 32 bits of the byte offset.
    if (size > kMostEntries) throw std::length_error("MarkovChain: too many transitions");
    states[s] = MakeCursor(size, 0, wide ? kWide : 0, 53 - bits);
    size += count;
  }
  if (size > kMostEntries) throw std::length_error("MarkovChain: too many transitions");

  m_words.assign(2 * size, 0);
  std::vector<std::uint64_t> bounds;
  for (std::size_t s = 0; s < stateCount; ++s) {
    const std::size_t from = m_firsts[s];
    const std::size_t count = m_firsts[s + 1] - from;
    if (count == 0) continue;
    const Cursor at = states[s];
    std::uint64_t* run = m_words.data() + 2 * FirstOf(at);
    const std::span<const float> weights =
        std::span<const float>(m_addedWeights).subspan(from, count);
    bounds.assign(count, 0);
    if (!GridBounds(weights, bounds)) m_onGrid = false;
    // Set even when GridBounds gave up halfway, because StepOffGrid finds the end of a run by this
    // value alone.
    bounds.back() = kLastBound;
    for (std::size_t i = 0; i < count; ++i) {
      const char16_t unit = m_units[from + i];
      const std::int32_t next = m_next[from + i];
      Cursor target = MakeCursor(0, unit, kStop, 0);
      if (unit == end) {
        // The end unit wins over any `next`; kEnd makes the walk drop this unit, while a plain
        // kStop keeps it.
        target = MakeCursor(0, unit, kEnd | kStop, 0);
      } else if (next >= 0) {
        // The first pass left the unit bits zero, so OR can fill them in. A target without
        // transitions passes its kStop on.
        target = states[static_cast<std::size_t>(next)] | MakeCursor(0, unit, 0, 0);
      }
      run[2 * i] = bounds[i];
      run[2 * i + 1] = target;
    }
    // The guide, backwards from the run.
    auto* guide = reinterpret_cast<unsigned char*>(run);
    const int shift = ShiftOf(at);
    const bool wide = (at & kWide) != 0;
    // Never moves back, as the buckets' lowest draws rise. With bounds at 0.25, 0.75 and the last,
    // and 64 buckets, bucket 16 starts exactly at 0.25 and still gets position 0; bucket 17 gets
    // 1.
    std::size_t i = 0;
    for (std::uint64_t bucket = 0; bucket < (std::uint64_t{1} << (53 - shift)); ++bucket) {
      const std::uint64_t low = bucket << shift;
      while (i + 1 < count && bounds[i] < low) ++i;
      if (wide) {
        const auto position = static_cast<std::uint16_t>(i);
        std::memcpy(guide - 2 * (bucket + 1), &position, sizeof position);
      } else {
        *(guide - (bucket + 1)) = static_cast<unsigned char>(2 * i);
      }
    }
  }
  if (!m_onGrid) {
    m_weights.assign(size, 0.0F);
    for (std::size_t s = 0; s < stateCount; ++s) {
      const std::size_t from = m_firsts[s];
      for (std::size_t i = from; i < m_firsts[s + 1]; ++i) {
        m_weights[FirstOf(states[s]) + (i - from)] = m_addedWeights[i];
      }
    }
  }

  std::vector<std::uint64_t> startBounds(m_startWeights.size());
  if (!GridBounds(m_startWeights, startBounds)) m_onGrid = false;
  m_startBounds = GuidedBounds(std::move(startBounds));
  m_startCursor.assign(m_startState.size(), MakeCursor(0, 0, kStop, 0));
  for (std::size_t i = 0; i < m_startState.size(); ++i) {
    if (m_startState[i] >= 0) m_startCursor[i] = states[static_cast<std::size_t>(m_startState[i])];
  }
  if (m_startText.empty()) m_startText.push_back(0);
  // Added after the offsets are taken, so no start's text includes the padding.
  m_startUnits.append(TextBuffer::kSlack, u'\0');

  // Only the walk's tables are needed from here on.
  std::vector<char16_t>().swap(m_units);
  // Swapping releases the memory, which clear() would keep. Finish can therefore run only once: a
  // second call would find no states.
  std::vector<float>().swap(m_addedWeights);
  std::vector<std::int32_t>().swap(m_next);
  std::vector<std::uint32_t>().swap(m_firsts);
  std::vector<std::int32_t>().swap(m_startState);
}

MarkovChain::Cursor MarkovChain::StepOffGrid(const std::uint64_t* words, Cursor at,
                                             double r) const {
  std::uint64_t drawn = 0;
  if (m_onGrid && detail::OnGrid(r, drawn)) {
    int next = 0;
    // The wide form is used since it tests the cursor's own flag and so reads either kind of
    // guide.
    return StepOf<true>(words, at, ShiftOf(at), drawn, next);
  }
  // The subtraction as defined, over the run's weights: an on-grid chain's weights are the
  // differences of its bounds, exactly. The last transition is taken however much is left.
  const std::size_t first = FirstOf(at);
  const std::uint64_t* run = words + 2 * first;
  std::uint64_t previous = 0;
  for (std::size_t i = 0;; ++i) {
    const std::uint64_t bound = run[2 * i];
    // Tested before subtracting, so rounding in `r` cannot carry the loop past the run.
    if (bound == kLastBound) return run[2 * i + 1];
    const double weight = m_onGrid ? static_cast<double>(bound - previous) * 0x1.0p-53
                                   : static_cast<double>(m_weights[first + i]);
    previous = bound;
    r -= weight;
    // Weights 0.25, 0.5, 0.25 and r = 0.3 leave 0.05, then -0.45: the second transition.
    if (r <= 0.0) return run[2 * i + 1];
  }
}

}  // namespace Wordloom::Scripts::detail
