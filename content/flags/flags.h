#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/resources.h"

namespace content {

// The flags: 207 pictures at "Flags/flag0" .. "Flags/flag206". Flags 0 to 8 are
// well-known ones (the opponent favours them); flags.txt beside this file lists
// the order.
constexpr int kFlagCount = 207;

// Registers every flag picture. With pixels, the vendored PNGs are decoded to
// RGBA (the desktop player's textures); without, only the paths are
// registered, which is all that a headless run needs to know, and no file is
// read. Missing or damaged files throw std::runtime_error naming the file.
void RegisterFlagPictures(engine::Resources& resources, bool withPixels);

struct FlagEntry {
  int number = 0;
  std::string file;  // under png/, without ".png"
  std::string name;  // country or region, for people reading the list
};

// Reads a flag list: lines of number, file and name separated by tabs;
// blank lines and lines starting with '#' are skipped. The numbers must run
// 0, 1, 2, ... without gaps; anything else throws std::runtime_error with the
// file and line.
std::vector<FlagEntry> ReadFlagList(const std::filesystem::path& listFile);

// Decodes a PNG file to an RGBA picture registered under `resourcePath`.
engine::Picture DecodePng(const std::filesystem::path& file, const std::string& resourcePath);

// The folder that holds flags.txt and png/.
std::filesystem::path FlagFolder();

// A synthesised window icon: a glossy bubble on a transparent ground.
engine::Picture MakeWindowIcon(int size = 64);

}  // namespace content
