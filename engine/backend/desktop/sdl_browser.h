#pragma once

#include <string>

#include "engine/core/platform.h"

namespace engine::desktop {

// Opens web addresses with SDL's URL opener. On Linux SDL hands the address to
// the desktop's opener, xdg-open, and cannot tell whether that started: an
// address counts as opened only when that opener is installed on the PATH.
class SdlBrowser : public Browser {
 public:
  bool Open(const std::string& url) override;
};

// Whether an executable file of that name is in one of the folders of `path`
// (a PATH-style list separated by colons).
bool ProgramOnPath(const std::string& program, const std::string& path);

}  // namespace engine::desktop
