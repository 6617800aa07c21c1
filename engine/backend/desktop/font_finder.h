#pragma once

// The installed fonts as fontconfig sees them: a family's face by name, and
// for a character that the screens' own fonts lack, the face that serves it,
// whatever its name and folder.

#include <fontconfig/fontconfig.h>

#include <optional>
#include <string>
#include <vector>

namespace engine::desktop {

// One face of a font file (a collection such as a .ttc holds several).
struct FontFace {
  std::string file;
  int index = 0;
  friend bool operator==(const FontFace&, const FontFace&) = default;
  friend auto operator<=>(const FontFace&, const FontFace&) = default;
};

class FontFinder {
 public:
  // Reads the system's font configuration and the list of installed fonts
  // (none when fontconfig finds no configuration).
  FontFinder();
  ~FontFinder();
  FontFinder(const FontFinder&) = delete;
  FontFinder& operator=(const FontFinder&) = delete;

  // The regular or bold face of the family, when that family is installed
  // (fontconfig would otherwise offer a look-alike).
  std::optional<FontFace> Family(const std::string& family, bool bold) const;

  // The face that draws `c` in a text of the given weight: of the scalable
  // fonts that have it, the one that fontconfig ranks first for a sans-serif
  // text of that weight; nothing when no installed font has the character.
  std::optional<FontFace> For(char32_t c, bool bold) const;

  // Whether an installed face has the character.
  bool Has(const FontFace& face, char32_t c) const;

 private:
  struct Candidate {
    FontFace face;
    FcCharSet* chars;  // owned by `sorted`
  };
  FcConfig* config_ = nullptr;
  FcFontSet* sorted_[2] = {nullptr, nullptr};  // regular, bold
  std::vector<Candidate> candidates_[2];
};

}  // namespace engine::desktop
