#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

// Internal to the name package: public headers include it for their members and aliases (such
// as PartDefinition::SourceMap), but callers never name it.
namespace Wordloom::Scripts::detail {

// Hashes text keys and the views that look them up alike, so a lookup needs no temporary.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::u16string_view text) const noexcept {
    return std::hash<std::u16string_view>{}(text);
  }
};

template <class Key>
struct KeyTraits {
  using Hash = std::hash<Key>;
  using Equal = std::equal_to<Key>;
};

// Compares text keys and views for equality only, unit for unit: keys are short, and
// operator== goes through an ordering comparison.
struct TextEqual {
  using is_transparent = void;
  bool operator()(std::u16string_view a, std::u16string_view b) const noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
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
// and only then build a hash index.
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
    if (m_index.empty()) {
      const typename KeyTraits<Key>::Equal equal;
      for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (equal(m_entries[i].first, key)) return i;
      }
      return kNone;
    }
    const auto found = m_index.find(key);
    return found == m_index.end() ? kNone : found->second;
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
    m_entries.emplace_back(std::move(key), std::move(value));
    if (m_entries.size() <= kLinearLimit) return;
    if (m_index.empty()) {
      m_index.reserve(m_entries.size() * 2);
      for (std::size_t i = 0; i < m_entries.size(); ++i) m_index.emplace(m_entries[i].first, i);
    } else {
      m_index.emplace(m_entries.back().first, m_entries.size() - 1);
    }
  }

  std::vector<Entry> m_entries;
  std::unordered_map<Key, std::size_t, typename KeyTraits<Key>::Hash,
                     typename KeyTraits<Key>::Equal>
      m_index;
};

}  // namespace Wordloom::Scripts::detail
