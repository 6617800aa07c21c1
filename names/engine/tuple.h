#pragma once

#include <utility>

namespace Wordloom::Scripts {

// The package's own value types: a pair (Item1, Item2) and a triple (Item1, Item2, Item3),
// set only by their constructors.
template <class T1, class T2, class T3 = void>
class Tuple {
 public:
  Tuple(T1 item1, T2 item2, T3 item3)
      : m_item1(std::move(item1)), m_item2(std::move(item2)), m_item3(std::move(item3)) {}

  const T1& Item1() const noexcept { return m_item1; }
  const T2& Item2() const noexcept { return m_item2; }
  const T3& Item3() const noexcept { return m_item3; }

 private:
  T1 m_item1;
  T2 m_item2;
  T3 m_item3;
};

template <class T1, class T2>
class Tuple<T1, T2, void> {
 public:
  Tuple(T1 item1, T2 item2) : m_item1(std::move(item1)), m_item2(std::move(item2)) {}

  const T1& Item1() const noexcept { return m_item1; }
  const T2& Item2() const noexcept { return m_item2; }

 private:
  T1 m_item1;
  T2 m_item2;
};

}  // namespace Wordloom::Scripts
