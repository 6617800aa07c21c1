#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "names/engine/random.h"

namespace Wordloom::Scripts::Testing {

// A pseudo-random generator object whose answers are scripted and whose calls are recorded,
// so tests can pin how many draws an operation takes and in which order. Once the script runs
// dry it asks the fallback object, if any; without one it throws, so a test fails instead of
// looping.
class ScriptedRandom final : public IRandom {
 public:
  explicit ScriptedRandom(std::vector<std::int32_t> ints = {}, std::vector<double> doubles = {},
                          std::shared_ptr<IRandom> fallback = nullptr)
      : m_ints(ints.begin(), ints.end()),
        m_doubles(doubles.begin(), doubles.end()),
        m_fallback(std::move(fallback)) {}

  std::int32_t Next(std::int32_t maxExclusive) override {
    m_log.push_back("int<" + std::to_string(maxExclusive) + ">");
    if (!m_ints.empty()) {
      const std::int32_t value = m_ints.front();
      m_ints.pop_front();
      return value;
    }
    if (m_fallback) return m_fallback->Next(maxExclusive);
    throw std::runtime_error("ScriptedRandom: integer script exhausted");
  }

  double NextDouble() override {
    m_log.push_back("double");
    if (!m_doubles.empty()) {
      const double value = m_doubles.front();
      m_doubles.pop_front();
      return value;
    }
    if (m_fallback) return m_fallback->NextDouble();
    throw std::runtime_error("ScriptedRandom: real script exhausted");
  }

  void PushInts(std::vector<std::int32_t> ints) {
    m_ints.insert(m_ints.end(), ints.begin(), ints.end());
  }
  void PushDoubles(std::vector<double> doubles) {
    m_doubles.insert(m_doubles.end(), doubles.begin(), doubles.end());
  }

  // Every call so far: "int<n>" for Next(n), "double" for NextDouble().
  const std::vector<std::string>& Log() const { return m_log; }
  std::size_t DoubleCount() const {
    std::size_t count = 0;
    for (const auto& entry : m_log) count += entry == "double" ? 1 : 0;
    return count;
  }
  void ClearLog() { m_log.clear(); }

 private:
  std::deque<std::int32_t> m_ints;
  std::deque<double> m_doubles;
  std::shared_ptr<IRandom> m_fallback;
  std::vector<std::string> m_log;
};

// Repeats a string for readable expectations on draw logs.
inline std::vector<std::string> Repeat(const std::string& entry, std::size_t times) {
  return std::vector<std::string>(times, entry);
}

}  // namespace Wordloom::Scripts::Testing
