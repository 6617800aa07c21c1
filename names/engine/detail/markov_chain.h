#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "names/engine/detail/weighted_draw.h"
#include "names/engine/detail/word_view.h"

namespace Wordloom::Scripts::detail {

// A learnt Markov chain laid out for walking: every k-gram is a state, and each transition
// already holds where the state it leads to keeps its own transitions, so a walk neither
// hashes text nor looks a state up. Tables keep the builder's first-addition order and
// weights; draws follow weighted_draw.h, so a walk takes the same draws and gives the same text
// as subtracting the weights one by one.
class MarkovChain {
 public:
  // Room for a run's guide, in bytes a transition.
  static constexpr std::size_t kGuideBytes = 8;

  // The builder adds the starting strings, then every state in its order, then calls Finish.
  // `state` is the position of the k-gram a walk goes on from, or -1 where it ends at once (a
  // starting string shorter than k, a transition into no k-gram); `end` is the unit that ends
  // a word and is never part of a result.
  void Reserve(std::size_t starts, std::size_t states, std::size_t transitions);
  void AddStart(std::u16string_view text, float weight, std::int32_t state);
  void AddState(std::span<const char16_t> units, std::span<const float> weights,
                std::span<const std::int32_t> next);
  void Finish(char16_t end);

  bool Empty() const noexcept { return m_startWeights.empty(); }
  // Every weight lies on the grid of GridBounds, so draws of the package's own generator can be
  // searched; otherwise every draw is subtracted.
  bool OnGrid() const noexcept { return m_onGrid; }

  // Writes one walk's text into `text`. `draw()` gives a count of 2^-53 steps
  // (std::uint64_t, only when OnGrid) or a real (double) for each weighted draw. `draw` is
  // taken and given back by value, so that a generator state inside it can live in registers.
  template <class Draw>
  Draw Walk(Draw draw, TextBuffer& text) const {
    const std::size_t start = StartOf(draw());
    text.Clear();
    text.Append(m_startUnits.data() + m_startText[start],
                m_startText[start + 1] - m_startText[start]);
    TextBuffer::Writer out(text);
    const std::uint64_t* const bounds = m_bounds.data();
    const Cursor* const targets = m_targets.data();
    const std::uint8_t* const guides = m_guides.data();
    Cursor at = m_startCursor[start];
    if ((at & kLive) == 0) return draw;
    for (;;) {
      const Cursor to = targets[StepOf(bounds, guides, at, draw())];
      // One test a letter for both ways out: the end of the word, and a state that cannot
      // go on.
      if ((to & (kLive | kEnd)) != kLive) [[unlikely]] {
        if ((to & kEnd) == 0) out.Push(UnitOf(to));
        break;
      }
      out.Push(UnitOf(to));
      at = to;
    }
    return draw;
  }

 private:
  // Where a walk stands, packed in one word so that a walk keeps it in one register: the
  // current state's run of transitions (`first`, bits 0-31), the unit drawn to get there
  // (bits 32-47), flags (bits 48-55) and the shift that turns a draw into its bucket (bits
  // 56-63). A run starting at `first` keeps its guide at kGuideBytes * first in m_guides:
  // buckets of one byte (kWide: two) holding positions within the run, bucket b holding the
  // first position whose bound reaches the lowest draw of b.
  using Cursor = std::uint64_t;
  static constexpr Cursor kLive = Cursor{1} << 48;  // the state has transitions
  static constexpr Cursor kWide = Cursor{2} << 48;
  static constexpr Cursor kEnd = Cursor{4} << 48;  // the transition ends the word
  static constexpr Cursor MakeCursor(std::size_t first, char16_t unit, Cursor flags, int shift) {
    return Cursor{static_cast<std::uint32_t>(first)} | Cursor{unit} << 32 | flags |
           static_cast<Cursor>(shift) << 56;
  }
  static constexpr std::size_t FirstOf(Cursor at) { return static_cast<std::uint32_t>(at); }
  static constexpr char16_t UnitOf(Cursor at) { return static_cast<char16_t>(at >> 32); }
  static constexpr int ShiftOf(Cursor at) { return static_cast<int>(at >> 56); }

  std::size_t StartOf(std::uint64_t steps) const { return m_startBounds.Find(steps); }
  std::size_t StartOf(double r) const {
    std::uint64_t steps = 0;
    if (m_onGrid && detail::OnGrid(r, steps)) return StartOf(steps);
    return SubtractionDraw(m_startWeights, r);
  }
  static std::size_t StepOf(const std::uint64_t* bounds, const std::uint8_t* guides, Cursor at,
                            std::uint64_t drawn) {
    const std::uint8_t* guide = guides + kGuideBytes * FirstOf(at);
    const std::size_t bucket = drawn >> ShiftOf(at);
    std::size_t position = 0;
    if ((at & kWide) != 0) [[unlikely]] {
      std::uint16_t wide = 0;
      std::memcpy(&wide, guide + 2 * bucket, sizeof wide);
      position = wide;
    } else {
      position = guide[bucket];
    }
    std::size_t step = FirstOf(at) + position;
    while (bounds[step] < drawn) ++step;
    return step;
  }
  std::size_t StepOf(const std::uint64_t* bounds, const std::uint8_t* guides, Cursor at,
                     double r) const {
    std::uint64_t drawn = 0;
    if (m_onGrid && detail::OnGrid(r, drawn)) return StepOf(bounds, guides, at, drawn);
    std::size_t count = 1;
    while (bounds[FirstOf(at) + count - 1] != kLastBound) ++count;
    return FirstOf(at) +
           SubtractionDraw(std::span<const float>(m_weights).subspan(FirstOf(at), count), r);
  }

  std::vector<float> m_startWeights;
  GuidedBounds m_startBounds;
  std::vector<std::int32_t> m_startState;
  std::vector<Cursor> m_startCursor;
  std::vector<std::uint32_t> m_startText;  // offsets into m_startUnits, one past the last too
  std::u16string m_startUnits;             // padded for TextBuffer::Append

  // Every state's run of transitions, one after the other: a run's bounds are the running sums
  // of its weights in steps of 2^-53, its last kLastBound, so that every search and every
  // count of the run stops there; a target is the cursor the transition leads to.
  std::vector<std::uint64_t> m_bounds;
  std::vector<Cursor> m_targets;
  std::vector<float> m_weights;         // for draws off the grid
  std::vector<std::int32_t> m_next;     // until Finish
  std::vector<std::uint32_t> m_firsts;  // of each state's run, one past the last too
  std::vector<std::uint8_t> m_guides;   // kGuideBytes a transition; see Cursor
  std::vector<Cursor> m_states;
  bool m_onGrid = true;
};

}  // namespace Wordloom::Scripts::detail
