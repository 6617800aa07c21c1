#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Internal to the name package: public headers include it for their members and aliases (such
// as PartDefinition::SourceMap), but callers never name it.
namespace Wordloom::Scripts::detail {

// Hashes text keys and the views that look them up alike, so a lookup needs no temporary.
struct TextHash {
  using is_transparent = void;
  // FNV-1a over the code units, inline: keys are a few units long, and the table reduces the
  // value modulo a prime.
  std::size_t operator()(std::u16string_view text) const noexcept {
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (const char16_t unit : text) hash = (hash ^ unit) * 0x100000001B3ULL;
    return static_cast<std::size_t>(hash ^ (hash >> 29));
  }
};

template <class Key>
struct KeyTraits {
  using Hash = std::hash<Key>;
  using Equal = std::equal_to<Key>;
};

// Compares text keys and views for equality only, four units at a time and then unit for
// unit: keys are short, a call to memcmp costs more than the comparison, and operator== goes
// through an ordering comparison. A part looks its list's key up on every word.
struct TextEqual {
  using is_transparent = void;
  bool operator()(std::u16string_view a, std::u16string_view b) const noexcept {
    if (a.size() != b.size()) return false;
    std::size_t i = 0;
// GCC 12 at -O3 inlines a comparison of short literals and then warns about the reads of this
// loop, which never runs for them.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#endif
    for (; i + 4 <= a.size(); i += 4) {
      std::uint64_t x = 0;
      std::uint64_t y = 0;
      std::memcpy(&x, a.data() + i, sizeof x);
      std::memcpy(&y, b.data() + i, sizeof y);
      if (x != y) return false;
    }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    for (; i < a.size(); ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }
};

template <>
struct KeyTraits<std::u16string> {
  using Hash = TextHash;
  using Equal = TextEqual;
};

// A dictionary that enumerates its entries in the order in which each key was first added.
// Generation draws by position (a list key, a starting string, a successor), so this order is
// behaviour, not a detail. Keys cannot be changed in place.
//
// Most tables here are small, so lookups scan linearly until a table outgrows kLinearLimit,
// and only then build a hash index (of positions, so that keys are stored once).
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  OrderedMap() = default;
  explicit OrderedMap(std::size_t capacity) { m_entries.reserve(capacity); }
  OrderedMap(std::initializer_list<Entry> entries) {
    m_entries.reserve(entries.size());
    for (const Entry& entry : entries) Add(entry.first, entry.second);
  }

  std::size_t size() const noexcept { return m_entries.size(); }
  bool empty() const noexcept { return m_entries.empty(); }
  const_iterator begin() const noexcept { return m_entries.begin(); }
  const_iterator end() const noexcept { return m_entries.end(); }

  // The entry at `position` in first-addition order.
  const Entry& EntryAt(std::size_t position) const { return m_entries.at(position); }
  Value& ValueAt(std::size_t position) { return m_entries.at(position).second; }

  template <class K>
  const Value* Find(const K& key) const {
    const std::size_t position = PositionOf(key);
    return position == kNone ? nullptr : &m_entries[position].second;
  }
  template <class K>
  Value* Find(const K& key) {
    const std::size_t position = PositionOf(key);
    return position == kNone ? nullptr : &m_entries[position].second;
  }
  template <class K>
  bool Contains(const K& key) const {
    return PositionOf(key) != kNone;
  }
  // Position of `key` in first-addition order, or kNone.
  template <class K>
  std::size_t PositionOf(const K& key) const {
    const typename KeyTraits<Key>::Equal equal;
    if (m_slots.empty()) {
      for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (equal(m_entries[i].first, key)) return i;
      }
      return kNone;
    }
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & mask) {
      const std::uint32_t held = m_slots[slot];
      if (held == 0) return kNone;
      if (equal(m_entries[held - 1].first, key)) return held - 1;
    }
  }

  // Adds a new key at the end; a key that is already present is an error.
  void Add(Key key, Value value) {
    if (Contains(key)) throw std::invalid_argument("OrderedMap::Add: the key is already present");
    Append(std::move(key), std::move(value));
  }

  // Adds a new key at the end and returns true; leaves the map as it is and returns false when
  // the key is already present.
  bool TryAdd(Key key, Value value) {
    if (Contains(key)) return false;
    Append(std::move(key), std::move(value));
    return true;
  }

  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

 private:
  // A character table (one Markov context's successors: a few dozen entries at most) is
  // cheaper to scan than to hash.
  static constexpr std::size_t kLinearLimit = std::is_integral_v<Key> ? 64 : 8;

  void Append(Key&& key, Value&& value) {
    if (m_entries.size() >= std::size_t{0xFFFFFFFF}) {
      throw std::length_error("OrderedMap: too many entries");
    }
    m_entries.emplace_back(std::move(key), std::move(value));
    if (m_entries.size() <= kLinearLimit) return;
    if (2 * m_entries.size() > m_slots.size()) {
      Rehash();
    } else {
      Place(m_entries.size() - 1);
    }
  }

  // The index: open addressing over a power-of-two table of positions plus one (zero is free),
  // at most half full, slots picked by Fibonacci hashing of the key's hash.
  template <class K>
  std::size_t SlotOf(const K& key) const {
    const auto hash = static_cast<std::uint64_t>(typename KeyTraits<Key>::Hash{}(key));
    return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ULL) >> m_shift);
  }
  void Place(std::size_t position) {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = SlotOf(m_entries[position].first);
    while (m_slots[slot] != 0) slot = (slot + 1) & mask;
    m_slots[slot] = static_cast<std::uint32_t>(position + 1);
  }
  void Rehash() {
    int bits = 4;
    while ((std::size_t{1} << bits) < 4 * m_entries.size()) ++bits;
    m_shift = 64 - bits;
    m_slots.assign(std::size_t{1} << bits, 0);
    for (std::size_t i = 0; i < m_entries.size(); ++i) Place(i);
  }

  std::vector<Entry> m_entries;
  std::vector<std::uint32_t> m_slots;
  int m_shift = 64;
};

}  // namespace Wordloom::Scripts::detail
