#pragma once

#include <bit>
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
  // Room for a run's guide, in bytes a transition: the most for a chain that stays within
  // kSmallChainBytes with it, so that fewer draws search past their bucket, and the least
  // beyond. A walk reads a few places of its chain for every letter, so a chain that no
  // longer fits the nearest cache walks slower than its searches would cost.
  static constexpr std::size_t kMostGuideBytes = 32;
  static constexpr std::size_t kLeastGuideBytes = 8;
  static constexpr std::size_t kSmallChainBytes = 24 * 1024;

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
  // Always inline: as a call, the generator state inside `draw` would go through memory.
  template <class Draw>
  [[gnu::always_inline]] Draw Walk(Draw draw, TextBuffer& text) const {
    // Chains without a wide guide, which is all but those of huge alphabets, walk without
    // asking at every letter.
    if (m_anyWide) [[unlikely]] {
      return WalkWith<true>(draw, text);
    }
    return WalkWith<false>(draw, text);
  }

 private:
  template <bool AnyWide, class Draw>
  [[gnu::always_inline]] Draw WalkWith(Draw draw, TextBuffer& text) const {
    const std::size_t start = StartOf(draw());
    text.Clear();
    text.Append(m_startUnits.data() + m_startText[start],
                m_startText[start + 1] - m_startText[start]);
    const std::uint64_t* const words = m_words.data();
    Cursor at = m_startCursor[start];
    if (Stops(at)) return draw;
    int shift = ShiftOf(at);
    // The loop within the room calls nothing, so that the generator's state, the cursor and
    // the end of the text can all stay in registers.
    for (;;) {
      char16_t* const units = text.Data();
      std::size_t size = text.Size();
      const std::size_t room = text.Room();
      while (size < room) {
        int next = 0;
        const Cursor to = StepOf<AnyWide>(words, at, shift, draw(), next);
        units[size] = UnitOf(to);
        // One test a letter, of the sign bit, for both ways out: the end of the word, and a
        // state that cannot go on.
        if (Stops(to)) [[unlikely]] {
          text.Resize(size + ((to & kEnd) == 0 ? 1 : 0));
          return draw;
        }
        ++size;
        at = to;
        shift = next;
      }
      text.Resize(size);
      text.Grow(1);
    }
  }

  // Where a walk stands, packed in one word so that a walk keeps it in one register: where
  // the current state's run starts (in bytes, bits 0-31), the unit drawn to get there
  // (bits 32-47), the shift that turns a draw into its bucket (bits 48-53) and flags (bits
  // 61-63, the walk's stop in the sign bit).
  using Cursor = std::uint64_t;
  // The walk stops here: the state has no transitions, the transition ends the word, or it
  // leads to no state.
  static constexpr Cursor kStop = Cursor{1} << 63;
  static constexpr Cursor kEnd = Cursor{1} << 62;  // the transition ends the word
  static constexpr Cursor kWide = Cursor{1} << 61;
  // `first`: the position of the state's first transition, counted in transitions.
  static constexpr Cursor MakeCursor(std::size_t first, char16_t unit, Cursor flags, int shift);
  static constexpr bool Stops(Cursor at) { return static_cast<std::int64_t>(at) < 0; }
  static constexpr std::size_t OffsetOf(Cursor at) { return static_cast<std::uint32_t>(at); }
  static constexpr char16_t UnitOf(Cursor at) { return static_cast<char16_t>(at >> 32); }
  static constexpr int ShiftOf(Cursor at) { return static_cast<int>(at >> 48) & 63; }
  // ShiftOf the target of transition `place` of `run`, read as a byte of its own: that read
  // runs beside the target's, where shifting the target would wait for it, and the next step's
  // bucket waits for the shift, so a letter's step is one operation shorter. Bits 54-60 of a
  // cursor are clear, so the byte is the shift. The compiler would first compute the address
  // that the two reads share, which costs the operation again: hence the instruction itself
  // where it can.
  static int ShiftIn(const unsigned char* run, std::size_t place) {
    static_assert(std::endian::native == std::endian::little ||
                  std::endian::native == std::endian::big);
    constexpr std::size_t kByte =
        sizeof(std::uint64_t) + (std::endian::native == std::endian::little ? 6 : 1);
#if defined(__GNUC__) && defined(__x86_64__)
    unsigned shift = 0;
    asm("movzbl %c3(%1,%2,8), %0"
        : "=r"(shift)
        : "r"(run), "r"(place), "i"(kByte), "m"(*(run + sizeof(std::uint64_t) * place + kByte)));
    return static_cast<int>(shift);
#else
    return run[sizeof(std::uint64_t) * place + kByte];
#endif
  }

  // A transition takes two words: its bound, the running sum of its run's weights in steps of
  // 2^-53 (the run's last kLastBound, so that every search and every count of the run stops
  // there), then its target, the cursor it leads to. A run of transitions comes right after
  // its guide, kept in the words before it and read backwards from the run: buckets of one
  // byte holding twice a position within the run, or (kWide) of two holding the position,
  // bucket b the first position whose bound reaches the lowest draw of b. Everything a step
  // reads is then found from one base and the cursor, and a one-byte bucket is already the
  // bound's place in words.
  static constexpr std::size_t kTransitionBytes = 2 * sizeof(std::uint64_t);
  static constexpr std::size_t FirstOf(Cursor at) {
    return OffsetOf(at) / kTransitionBytes;
  }

  std::size_t StartOf(std::uint64_t steps) const {
    return m_startBounds.Find(steps);
  }
  std::size_t StartOf(double r) const {
    std::uint64_t steps = 0;
    if (m_onGrid && detail::OnGrid(r, steps)) return StartOf(steps);
    return SubtractionDraw(m_startWeights, r);
  }
  // The cursor that `drawn` leads to from `at`, whose shift is `shift`; `next` gets the
  // shift of the cursor returned.
  template <bool AnyWide>
  static Cursor StepOf(const std::uint64_t* words, Cursor at, int shift, std::uint64_t drawn,
                       int& next) {
    const unsigned char* const run = reinterpret_cast<const unsigned char*>(words) + OffsetOf(at);
    // -(bucket + 1), that is ~bucket, from the draw's complement: the draw does not wait for
    // the cursor, so only the shift lies between one step's cursor and the next one's reads.
    // The draw is below 2^53, so its complement is negative and shifts in ones.
    const std::ptrdiff_t back = static_cast<std::ptrdiff_t>(~drawn) >> shift;
    std::size_t place = 0;
    if (AnyWide && (at & kWide) != 0) [[unlikely]] {
      std::uint16_t position = 0;
      std::memcpy(&position, run + 2 * back, sizeof position);
      place = 2 * std::size_t{position};
    } else {
      place = run[back];
    }
    // The usual step (no boundary in the bucket) reads its target straight from the guide's
    // answer.
    const auto* transitions = reinterpret_cast<const std::uint64_t*>(run);
    if (transitions[place] < drawn) [[unlikely]] {
      do place += 2;
      while (transitions[place] < drawn);
    }
    next = ShiftIn(run, place);
    return transitions[place + 1];
  }
  template <bool AnyWide>
  Cursor StepOf(const std::uint64_t* words, Cursor at, int, double r, int& next) const {
    const Cursor to = StepOffGrid(words, at, r);
    next = ShiftOf(to);
    return to;
  }
  Cursor StepOffGrid(const std::uint64_t* words, Cursor at, double r) const;

  std::vector<float> m_startWeights;
  GuidedBounds m_startBounds;
  std::vector<std::int32_t> m_startState;
  std::vector<Cursor> m_startCursor;
  std::vector<std::uint32_t> m_startText;  // offsets into m_startUnits, one past the last too
  std::u16string m_startUnits;             // padded for TextBuffer::Append

  // Every state's guide and run, one after the other; a run's first transition is FirstOf its
  // state's cursor.
  std::vector<std::uint64_t> m_words;
  // For draws off the grid, when the weights themselves are off it (a weight of an on-grid
  // chain is the difference of its bounds); at the positions of the transitions.
  std::vector<float> m_weights;
  bool m_onGrid = true;
  bool m_anyWide = false;  // some state's guide has two-byte buckets

  // The builder's tables until Finish.
  std::vector<char16_t> m_units;
  std::vector<float> m_addedWeights;
  std::vector<std::int32_t> m_next;
  std::vector<std::uint32_t> m_firsts;  // of each state's transitions, one past the last too
};

constexpr MarkovChain::Cursor MarkovChain::MakeCursor(std::size_t first, char16_t unit,
                                                      Cursor flags, int shift) {
  return Cursor{static_cast<std::uint32_t>(first * kTransitionBytes)} | Cursor{unit} << 32 | flags |
         static_cast<Cursor>(shift) << 48;
}

}  // namespace Wordloom::Scripts::detail
