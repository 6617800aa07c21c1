/*
 * Keeps the debug lines in one process-wide buffer whose lines and echo flag are read and changed
 * under a single mutex.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

DebugLog& DebugLog::Get() {
  static DebugLog log;
  return log;
}

void DebugLog::Write(std::string line) {
  std::lock_guard lock(mutex_);
  if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
  lines_.push_back(std::move(line));
  if (lines_.size() > kKeptLines) lines_.pop_front();
}

std::vector<std::string> DebugLog::Lines() const {
  std::lock_guard lock(mutex_);
  return {lines_.begin(), lines_.end()};
}

bool DebugLog::Contains(const std::string& line) const {
  // Takes no lock itself, because Count does and the mutex is not recursive.
  return Count(line) > 0;
}

std::size_t DebugLog::Count(const std::string& line) const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(std::count(lines_.begin(), lines_.end(), line));
}

void DebugLog::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

void DebugLog::SetEcho(bool echo) {
  std::lock_guard lock(mutex_);
  echo_ = echo;
}

void LogError(const std::string& what) {
  Log("ERROR: " + what);
}

}  // namespace engine
