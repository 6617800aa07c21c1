#pragma once

// A named pipe for the tests of programs that must refuse one: should the program read it
// after all, a writer opens it after a while and lets the read go, so that the test fails
// instead of hanging.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <utility>

namespace support {

class NamedPipe {
 public:
  explicit NamedPipe(std::filesystem::path path) : path_(std::move(path)) {
    std::filesystem::remove(path_);
    if (::mkfifo(path_.c_str(), 0600) != 0)
      throw std::runtime_error("cannot make the named pipe " + path_.string());
    rescue_ = std::thread([this] {
      for (int i = 0; i < 100 && !done_; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (done_) return;
      const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
    });
  }
  ~NamedPipe() {
    done_ = true;
    rescue_.join();
    std::error_code ec;
    std::filesystem::remove(path_, ec);
  }
  NamedPipe(const NamedPipe&) = delete;
  NamedPipe& operator=(const NamedPipe&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::atomic<bool> done_{false};
  std::thread rescue_;
};

}  // namespace support
