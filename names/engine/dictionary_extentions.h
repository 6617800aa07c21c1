#pragma once

#include <type_traits>
#include <utility>

#include "names/engine/detail/ordered_map.h"

namespace Wordloom::Scripts {

class DictionaryExtentions {
 public:
  DictionaryExtentions() = delete;

  // When `dict` holds `key`, replaces its value by `update(value)`; otherwise adds
  // (`key`, `value`) at the end.
  template <class Key, class Value, class K, class Update>
  static void AddOrUpdate(detail::OrderedMap<Key, Value>& dict, const K& key,
                          std::type_identity_t<Value> value, Update&& update) {
    if (Value* stored = dict.Find(key)) {
      *stored = std::forward<Update>(update)(*stored);
    } else {
      dict.Add(Key(key), std::move(value));
    }
  }
};

}  // namespace Wordloom::Scripts
