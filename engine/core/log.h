#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// The debug log: plain lines, safe to write from any thread. Tests read it back;
// the desktop player also echoes it to standard error. Only the newest lines are
// kept, so a long session does not grow it without limit.
class DebugLog {
 public:
  static constexpr std::size_t kKeptLines = 10000;

  static DebugLog& Get();
  void Write(std::string line);
  std::vector<std::string> Lines() const;
  bool Contains(const std::string& line) const;
  std::size_t Count(const std::string& line) const;
  void Clear();
  void SetEcho(bool echo);

 private:
  mutable std::mutex mutex_;
  std::deque<std::string> lines_;
  bool echo_ = false;
};

inline void Log(std::string line) {
  DebugLog::Get().Write(std::move(line));
}
// Errors of content or of a caller: logged, never a crash.
void LogError(const std::string& what);

}  // namespace engine
