/*
 * Supplies the game's pictures: flags, either as bare resource paths or decoded from PNG files,
 * and a window icon computed pixel by pixel. With pixels, the list file is read and checked in
 * full first, then each entry's file is decoded and registered under the path made from its
 * number. Every failure is thrown as an exception whose message names the file or the bad value.
 * The PNG decoder is compiled privately into this source, reading from memory only.
 */
#include "content/flags/flags.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#include <stb/stb_image.h>

#include "engine/core/resources.h"
#pragma GCC diagnostic pop

namespace content {

namespace {

// Both ways of registering build the path here, so flag 12 is "Flags/flag12" with or without
// pixels.
std::string FlagPath(int n) {
  return "Flags/flag" + std::to_string(n);
}

}  // namespace

std::filesystem::path FlagFolder() {
  return std::filesystem::path(BP_CONTENT_DIR) / "flags";
}

std::vector<FlagEntry> ReadFlagList(const std::filesystem::path& listFile) {
  std::ifstream in(listFile);
  if (!in) throw std::runtime_error("cannot open the flag list " + listFile.string());
  std::vector<FlagEntry> out;
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    // Skipped lines count too, so the number in a message is the line's place in the file.
    ++lineNo;
    // A list saved with CRLF line ends would otherwise leave a carriage return at the end of each
    // name, and blank lines would not look empty.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    auto fail = [&](const std::string& why) {
      return std::runtime_error(listFile.string() + ":" + std::to_string(lineNo) + ": " + why);
    };
    const auto t1 = line.find('\t');
    // Without a first tab the search for the second is skipped and npos carried over, so one test
    // covers both.
    const auto t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
    if (t2 == std::string::npos) throw fail("expected number, file and name separated by tabs");
    FlagEntry e;
    const std::string num = line.substr(0, t1);
    // Digits only and at most six of them, so std::stoi below can neither throw nor overflow.
    if (num.empty() || num.size() > 6 || !std::all_of(num.begin(), num.end(), [](unsigned char ch) {
          return ch >= '0' && ch <= '9';
        }))
      throw fail("\"" + num + "\" is not a flag number");
    e.number = std::stoi(num);
    e.file = line.substr(t1 + 1, t2 - t1 - 1);
    // Everything after the second tab, further tabs included; the name may be empty.
    e.name = line.substr(t2 + 1);
    // The number must equal the count of entries read so far, so an entry's index in the result is
    // its flag number, and duplicates and gaps are both refused.
    if (e.number != static_cast<int>(out.size()))
      throw fail("flag " + std::to_string(e.number) + " where flag " + std::to_string(out.size()) +
                 " was expected");
    // The file names a picture beside the list, nothing else.
    if (e.file.empty() ||
        e.file.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-_") != std::string::npos)
      throw fail("\"" + e.file + "\" is not a picture name (lower-case letters, digits, - and _)");
    out.push_back(std::move(e));
  }
  return out;
}

engine::Picture DecodePng(const std::filesystem::path& file, const std::string& resourcePath) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open the picture " + file.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const std::string data = bytes.str();
  // The limit of 64 MiB also keeps the size within the int that the decoder takes.
  if (data.empty() || data.size() > (64u << 20))
    throw std::runtime_error("the picture " + file.string() + " is empty or too large");
  int w = 0, h = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds; `channels` receives the file's own count
  // and is not used.
  stbi_uc* px = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(data.data()),
                                      static_cast<int>(data.size()), &w, &h, &channels, 4);
  if (!px)
    throw std::runtime_error("the picture " + file.string() +
                             " cannot be decoded: " + stbi_failure_reason());
  engine::Picture p;
  p.path = resourcePath;
  p.width = w;
  p.height = h;
  // Four bytes a pixel, copied out before the decoder's buffer is freed. The product is taken in
  // size_t so that it is not computed in int.
  p.rgba.assign(px, px + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  stbi_image_free(px);
  return p;
}

void RegisterFlagPictures(engine::Resources& resources, bool withPixels) {
  if (!withPixels) {
    for (int n = 0; n < kFlagCount; ++n) {
      engine::Picture p;
      p.path = FlagPath(n);
      resources.AddPicture(std::move(p));
    }
    return;
  }
  const auto folder = FlagFolder();
  const auto list = ReadFlagList(folder / "flags.txt");
  // Checked before the first picture is decoded, so a list of the wrong length registers nothing.
  if (static_cast<int>(list.size()) != kFlagCount)
    throw std::runtime_error((folder / "flags.txt").string() + " lists " +
                             std::to_string(list.size()) + " flags; the game has " +
                             std::to_string(kFlagCount));
  for (const auto& e : list)
    resources.AddPicture(DecodePng(folder / "png" / (e.file + ".png"), FlagPath(e.number)));
}

engine::Picture MakeWindowIcon(int size) {
  if (size < 8 || size > 1024) throw std::invalid_argument("icon size out of range");
  engine::Picture p;
  p.path = "Icons/window";
  p.width = size;
  p.height = size;
  p.rgba.resize(static_cast<std::size_t>(size) * size * 4);
  // The radius is slightly under half the size, leaving a transparent margin: at size 64 it is
  // 29.44 around a centre of 32.
  const float r = size * 0.46f, c = size * 0.5f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Offsets from the centre to the middle of the pixel, in units of the radius: d is 1 on the
      // edge, and dy grows downward.
      const float dx = (x + 0.5f - c) / r, dy = (y + 0.5f - c) / r;
      const float d = std::sqrt(dx * dx + dy * dy);
      // Coverage of the disc edge, one pixel wide.
      const float cover = std::clamp((1 - d) * r, 0.0f, 1.0f);
      // A sphere's light from the upper left and a white glint.
      const float z = std::sqrt(std::max(0.0f, 1 - d * d));
      // The dot product of the surface direction and the light, over a base of 0.35. At the
      // centre, where z is 1, it gives 0.35 + 0.65 * 0.7 = 0.805.
      const float light =
          std::clamp(0.35f + 0.65f * (-0.45f * dx - 0.55f * dy + 0.7f * z), 0.0f, 1.0f);
      const float gx = dx + 0.35f, gy = dy + 0.4f;
      // Full at the point (-0.35, -0.4), fading linearly to nothing at 0.28 radii from it.
      const float glint = std::clamp(1 - std::sqrt(gx * gx + gy * gy) / 0.28f, 0.0f, 1.0f);
      float red = 0.18f * light, green = 0.62f * light, blue = 0.98f * light;
      // Moves each channel toward white by the glint's share: 0.5 with a glint of 0.5 becomes
      // 0.75.
      red += (1 - red) * glint;
      green += (1 - green) * glint;
      blue += (1 - blue) * glint;
      auto* px = &p.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
      px[0] = static_cast<std::uint8_t>(std::lround(std::clamp(red, 0.0f, 1.0f) * 255));
      px[1] = static_cast<std::uint8_t>(std::lround(std::clamp(green, 0.0f, 1.0f) * 255));
      px[2] = static_cast<std::uint8_t>(std::lround(std::clamp(blue, 0.0f, 1.0f) * 255));
      // Coverage goes into alpha alone; the colours are not multiplied by it.
      px[3] = static_cast<std::uint8_t>(std::lround(cover * 255));
    }
  return p;
}

}  // namespace content
