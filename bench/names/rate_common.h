#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "names/engine/part_definition.h"
#include "names/engine/random.h"
#include "names/engine/text.h"

// The shared half of the rate programs that are set beside other name generators: the same
// input file, a warm-up, then a timed run of N names.
namespace Wordloom::Scripts::Bench {

// One word a line, UTF-8; empty lines are skipped and a trailing carriage return is dropped.
inline PartDefinition::WordList ReadWords(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(std::string("cannot read ") + path);
  PartDefinition::WordList words;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) words.push_back(FromUtf8(line));
  }
  if (words.empty()) throw std::runtime_error(std::string(path) + " holds no word");
  return words;
}

inline long ParseCount(const char* text, const char* what) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < 0) {
    throw std::invalid_argument(std::string(what) + " must be a non-negative integer, got " + text);
  }
  return value;
}

// Learns the part through its first name (timed alone: what a fresh process pays before its
// first name), warms up as the peers do, then times `count` names.
inline int RunRate(PartDefinition& part, long count) {
  using Clock = std::chrono::steady_clock;
  // The type parts take, so that no call converts the pointer.
  const std::shared_ptr<IRandom> random = std::make_shared<Random>(1);
  // Made once, as a caller that keeps its type would: a fresh optional on every call costs a
  // stalled copy of the argument.
  const std::optional<std::u16string_view> type = u"List";
  std::size_t sink = 0;
  const auto learn = Clock::now();
  sink += part.GeneratePart(random, type).size();
  const auto learnt = Clock::now();
  for (int i = 0; i < 10000; ++i) sink += part.GeneratePart(random, type).size();
  const auto start = Clock::now();
  for (long i = 0; i < count; ++i) sink += part.GeneratePart(random, type).size();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const double firstUs = std::chrono::duration<double, std::micro>(learnt - learn).count();
  std::printf("n=%ld names_per_s=%.0f first_name_us=%.1f letters=%zu\n", count,
              seconds > 0 ? static_cast<double>(count) / seconds : 0.0, firstUs, sink);
  return 0;
}

inline PartDefinition::SourceMap OneList(PartDefinition::WordList words) {
  PartDefinition::SourceMap source;
  source.Add(u"List", std::move(words));
  return source;
}

}  // namespace Wordloom::Scripts::Bench
