#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace Wordloom::Scripts::detail {

// A generator that can show its words before they become strings: a part that throws words
// away for their length then copies only the one it keeps. The view holds until the
// generator's next call.
class IWordView {
 public:
  // Makes up to `attempts` words (at least one) and stops at the first whose length is in
  // [shortest, limit); without one, the last word stands. The text can be read for
  // kReadableUnits units from its start, whatever its length (see StringOf).
  virtual std::u16string_view NextFitting(std::int64_t shortest, std::int64_t limit,
                                          int attempts) = 0;

  static constexpr std::size_t kReadableUnits = 15;

 protected:
  ~IWordView() = default;
};

// A growing buffer of code units that keeps its room from word to word.
class TextBuffer {
 public:
  // Room for this many units past the end is always there, so short runs can be copied in
  // fixed-size blocks.
  static constexpr std::size_t kSlack = 8;

  void Clear() noexcept { m_size = 0; }
  std::size_t Size() const noexcept { return m_size; }
  std::u16string_view View() const noexcept { return {m_units.data(), m_size}; }

  // `count` units from `units`, which must be readable for kSlack / 2 units at least.
  void Append(const char16_t* units, std::size_t count) {
    if (m_size + count >= m_room) Grow(count);
    if (count <= kSlack / 2) {
      std::memcpy(m_units.data() + m_size, units, sizeof(char16_t) * (kSlack / 2));
    } else {
      std::memcpy(m_units.data() + m_size, units, sizeof(char16_t) * count);
    }
    m_size += count;
  }

  // Exactly `text`, read no further than its end.
  void Assign(std::u16string_view text) {
    m_size = 0;
    if (text.size() >= m_room) Grow(text.size());
    if (!text.empty()) std::memcpy(m_units.data(), text.data(), sizeof(char16_t) * text.size());
    m_size = text.size();
  }

  // For a writer that keeps the end in a register: units below Room() may be written, and
  // Resize then tells the buffer where its text ends.
  char16_t* Data() noexcept { return m_units.data(); }
  std::size_t Room() const noexcept { return m_room; }
  void Resize(std::size_t size) noexcept { m_size = size; }
  // Room for `count` more units at least.
  void Grow(std::size_t count) {
    m_units.resize(2 * (m_units.size() + count + kSlack));
    m_room = m_units.size() - kSlack;
  }

 private:
  // Never fewer than 32 units and always kSlack past the text: a word view's text is readable
  // for IWordView::kReadableUnits from its start.
  std::vector<char16_t> m_units = std::vector<char16_t>(32);
  std::size_t m_size = 0;
  std::size_t m_room = 32 - kSlack;  // the size up to which the slack is still there
};

// The string of a word view's text. Words are short, so a fixed count is copied and the string
// then cut to length: a few moves, where a copy of the exact length is a call that branches on
// it and mispredicts as often as word lengths cross its steps. 7 units fit in the string
// itself (without a heap block), 15 in the smallest heap block the allocator hands out.
[[gnu::always_inline]] inline std::u16string StringOf(std::u16string_view text) {
  static_assert(IWordView::kReadableUnits >= 15);
  // One string from start to end, so that it is built in the caller's place.
  std::u16string string;
  if (text.size() <= 7) {
    string.append(text.data(), 7);
  } else if (text.size() <= 15) {
    string = std::u16string(text.data(), 15);
  } else {
    string.append(text);
  }
  // Cut by erasing to the end, which sets the length at once: resizing asks first whether
  // the string grows or shrinks, which mispredicts as often as a word is exactly 7 or 15.
  string.erase(text.size());
  return string;
}

}  // namespace Wordloom::Scripts::detail
