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
    const Step* const steps = m_steps.data();
    const std::uint8_t* const guides = m_guides.data();
    const char16_t end = m_end;
    Cursor at = m_startCursor[start];
    while ((at.flags & kLive) != 0) {
      const Step& step = steps[StepOf(steps, guides, at, draw())];
      if (step.to.unit == end) break;
      out.Push(step.to.unit);
      at = step.to;
    }
    return draw;
  }

 private:
  // Where a walk stands: the current state's run of transitions, and the unit drawn to get
  // there. A run starting at `first` keeps its guide at kGuideBytes * first in m_guides: buckets of
  // one byte (kWide: two) holding positions within the run, bucket b holding the first position
  // whose bound reaches the lowest draw of b.
  struct Cursor {
    std::uint32_t first = 0;
    char16_t unit = 0;
    std::uint8_t shift = 0;  // turns a draw into its bucket
    std::uint8_t flags = 0;  // without kLive the walk ends here
  };
  static constexpr std::uint8_t kLive = 1;
  static constexpr std::uint8_t kWide = 2;
  // A run's bounds are the running sums of its weights in steps of 2^-53, its last
  // kLastBound, so that every search and every count of the run stops there.
  struct Step {
    std::uint64_t bound = 0;
    Cursor to;
  };

  std::size_t StartOf(std::uint64_t steps) const { return m_startBounds.Find(steps); }
  std::size_t StartOf(double r) const {
    std::uint64_t steps = 0;
    if (m_onGrid && detail::OnGrid(r, steps)) return StartOf(steps);
    return SubtractionDraw(m_startWeights, r);
  }
  static std::size_t StepOf(const Step* steps, const std::uint8_t* guides, const Cursor& at,
                            std::uint64_t drawn) {
    const std::uint8_t* guide = guides + kGuideBytes * std::size_t{at.first};
    const std::size_t bucket = drawn >> at.shift;
    std::size_t position = 0;
    if ((at.flags & kWide) != 0) [[unlikely]] {
      std::uint16_t wide = 0;
      std::memcpy(&wide, guide + 2 * bucket, sizeof wide);
      position = wide;
    } else {
      position = guide[bucket];
    }
    const Step* step = steps + at.first + position;
    while (step->bound < drawn) ++step;
    return static_cast<std::size_t>(step - steps);
  }
  std::size_t StepOf(const Step* steps, const std::uint8_t* guides, const Cursor& at,
                     double r) const {
    std::uint64_t drawn = 0;
    if (m_onGrid && detail::OnGrid(r, drawn)) return StepOf(steps, guides, at, drawn);
    std::size_t count = 1;
    while (steps[at.first + count - 1].bound != kLastBound) ++count;
    return at.first +
           SubtractionDraw(std::span<const float>(m_weights).subspan(at.first, count), r);
  }

  std::vector<float> m_startWeights;
  GuidedBounds m_startBounds;
  std::vector<std::int32_t> m_startState;
  std::vector<Cursor> m_startCursor;
  std::vector<std::uint32_t> m_startText;  // offsets into m_startUnits, one past the last too
  std::u16string m_startUnits;             // padded for TextBuffer::Append

  std::vector<Step> m_steps;
  std::vector<float> m_weights;         // beside m_steps, for draws off the grid
  std::vector<std::int32_t> m_next;     // beside m_steps until Finish
  std::vector<std::uint32_t> m_firsts;  // of each state's run, one past the last too
  std::vector<std::uint8_t> m_guides;   // kGuideBytes a transition; see Cursor
  std::vector<Cursor> m_states;
  bool m_onGrid = true;
  char16_t m_end = 0;
};

}  // namespace Wordloom::Scripts::detail
