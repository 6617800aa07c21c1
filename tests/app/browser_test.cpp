// The desktop's browser: an address counts as opened only when the desktop's
// opener is there to take it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/backend/desktop/sdl_browser.h"

namespace {

namespace fs = std::filesystem;

// The folder name carries the process id, so two runs at the same time do not share files.
TEST(DesktopBrowser, TheOpenerIsLookedForInEachFolderOfThePath) {
  const fs::path dir = fs::temp_directory_path() / ("bp_path_" + std::to_string(::getpid()));
  fs::create_directories(dir / "bin");
  // The temporary stream closes at the end of its statement, so the file exists by the time chmod
  // sets its mode.
  std::ofstream(dir / "bin" / "opener") << "#!/bin/sh\n";
  std::ofstream(dir / "bin" / "plain") << "not a program\n";
  ::chmod((dir / "bin" / "opener").c_str(), 0755);
  ::chmod((dir / "bin" / "plain").c_str(), 0644);
  fs::create_directories(dir / "bin" / "folder");
  const std::string bin = (dir / "bin").string();
  const struct {
    const char* program;
    std::string path;
    bool found;
  } cases[] = {
      {"opener", bin, true},
      {"opener", "/nowhere:" + bin + ":/elsewhere", true},
      {"opener", "/nowhere:/elsewhere", false},
      {"opener", "", false},
      {"plain", bin, false},   // not executable
      {"folder", bin, false},  // not a file
  };
  // EXPECT lets the remaining rows run after a mismatch and still reaches the removal of the
  // folder below.
  for (const auto& c : cases)
    EXPECT_EQ(engine::desktop::ProgramOnPath(c.program, c.path), c.found)
        << c.program << " in \"" << c.path << "\"";
  fs::remove_all(dir);
}

TEST(DesktopBrowser, WithoutTheDesktopsOpenerNothingCountsAsOpened) {
  const char* before = std::getenv("PATH");
  // The value is copied because setenv may invalidate the pointer that getenv returned.
  const std::string saved = before ? before : "";
  ::setenv("PATH", "/nowhere", 1);
  // PATH is replaced before the browser is constructed, so a lookup made at construction or in
  // Open sees the same folder without an opener.
  engine::desktop::SdlBrowser browser;
  EXPECT_FALSE(browser.Open("https://wordloom-games.example/privacypolicy.htm"));
  EXPECT_FALSE(browser.Open("javascript:alert(1)"));  // refused before anything else
  ::setenv("PATH", saved.c_str(), 1);
}

}  // namespace
