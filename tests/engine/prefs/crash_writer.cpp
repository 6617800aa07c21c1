// Opens the store at argv[1] and performs burst writes from number argv[2] on,
// printing each number to stdout as soon as its write call has returned. Runs
// until it is killed.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <string>

#include "tests/engine/prefs/crash_burst.h"

namespace {

// Unbuffered, so the parent hears of a write the moment it is acknowledged.
bool Acknowledge(long long n) {
  const std::string line = std::to_string(n) + "\n";
  std::size_t done = 0;
  while (done < line.size()) {
    const ssize_t written = ::write(STDOUT_FILENO, line.data() + done, line.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <store> <first write>\n", argv[0]);
    return 2;
  }
  try {
    auto store = engine::OpenSqlitePreferenceStore(argv[1]);
    // Far more than the parent waits for; the cap only stops a runaway child.
    const long long first = std::stoll(argv[2]);
    for (long long n = first; n < first + 10'000'000; ++n) {
      engine::prefs_test::Apply(*store, engine::prefs_test::Burst(n));
      if (!Acknowledge(n)) return 3;
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "crash writer: %s\n", error.what());
    return 1;
  }
  return 0;
}
