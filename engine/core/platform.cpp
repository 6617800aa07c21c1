#include "engine/core/platform.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/log.h"

extern char** environ;

namespace engine {

const char* HapticName(HapticPattern p) {
  switch (p) {
    case HapticPattern::LightImpact:
      return "LightImpact";
    case HapticPattern::MediumImpact:
      return "MediumImpact";
    case HapticPattern::Success:
      return "Success";
    case HapticPattern::Failure:
      return "Failure";
  }
  return "?";
}

void LoggingHaptics::Pulse(HapticPattern p) {
  Log(std::string("HAPTIC: ") + HapticName(p));
}

bool IsOpenableUrl(const std::string& url) {
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
  for (unsigned char ch : url)
    if (ch <= 0x20 || ch == 0x7f) return false;
  return url.size() < 2048;
}

bool ExecBrowser::Open(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    LogError("refusing to open the address \"" + url + "\"");
    return false;
  }
  // The address is one argument of the opener: no shell ever sees it.
  std::string prog = opener_;
  std::string arg = url;
  char* argv[] = {prog.data(), arg.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, prog.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    LogError("could not start \"" + prog + "\": " + std::strerror(rc));
    return false;
  }
  // Reap it in the background so no zombie is left.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

}  // namespace engine
