/*
 * Hands a web address to the system's browser and reports whether that could be started. Open
 * checks the address first, then on Linux looks for the opener with ProgramOnPath, and only then
 * calls SDL; each failure is logged and returns false.
 */
#include "engine/backend/desktop/sdl_browser.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"

namespace engine::desktop {

bool ProgramOnPath(const std::string& program, const std::string& path) {
  std::size_t start = 0;
  // With <= the entry after a final colon is looked at too: in "/a:" start reaches 3, the size,
  // and one empty entry is still read.
  while (start <= path.size()) {
    std::size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    // An empty entry is the current folder, as the shell reads it.
    const std::string dir = end > start ? path.substr(start, end - start) : ".";
    const std::filesystem::path file = std::filesystem::path(dir) / program;
    // With an error code a folder that does not exist counts as no match instead of throwing.
    std::error_code ec;
    // The file type is tested as well because a folder can also pass X_OK.
    if (std::filesystem::is_regular_file(file, ec) && ::access(file.c_str(), X_OK) == 0)
      return true;
    start = end + 1;
  }
  return false;
}

bool SdlBrowser::Open(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    LogError("refusing to open the address \"" + url + "\"");
    return false;
  }
#if defined(__linux__)
  const char* path = std::getenv("PATH");
  if (!ProgramOnPath("xdg-open", path ? path : "")) {
    LogError("cannot open \"" + url + "\": no web browser (xdg-open is not installed)");
    return false;
  }
#endif
  if (SDL_OpenURL(url.c_str()) != 0) {
    LogError("cannot open \"" + url + "\": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine::desktop
