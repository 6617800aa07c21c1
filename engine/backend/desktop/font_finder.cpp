/*
 * Answers font questions from lists prepared once. The constructor has fontconfig rank the
 * installed fonts for regular and for bold sans-serif text and keeps the usable faces, in that
 * order, with their character sets. For and Has search only these lists, while Family asks
 * fontconfig afresh at each call.
 */
#include "engine/backend/desktop/font_finder.h"

#include <cctype>
#include <filesystem>

namespace engine::desktop {

namespace {

// Fonts that the atlas's rasteriser reads: TrueType and OpenType, alone or
// in collections. Bitmap and Type 1 fonts are passed over.
bool Readable(const std::string& file) {
  std::string ext = std::filesystem::path(file).extension().string();
  // The cast matters: tolower is undefined for negative char values. With the folding, "A.TTF"
  // counts as readable too.
  for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return ext == ".ttf" || ext == ".otf" || ext == ".ttc" || ext == ".otc";
}

// The caller owns the pattern and must destroy it.
FcPattern* SansPattern(bool bold) {
  FcPattern* p = FcPatternCreate();
  FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  FcPatternAddInteger(p, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(p, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddBool(p, FC_SCALABLE, FcTrue);
  return p;
}

std::optional<FontFace> FaceOf(const FcPattern* font) {
  // Fontconfig hands out a pointer into the pattern here, so the path is copied below and `file`
  // is never freed.
  FcChar8* file = nullptr;
  FcBool scalable = FcFalse;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  // A font that doesn't state whether it is scalable is let through; only an explicit false rules
  // it out.
  if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable)
    return std::nullopt;
  const std::string path(reinterpret_cast<const char*>(file));
  if (!Readable(path)) return std::nullopt;
  // Stays 0, the first face of the file, when the pattern has no index.
  int index = 0;
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  return FontFace{path, index};
}

}  // namespace

FontFinder::FontFinder() {
  config_ = FcInitLoadConfigAndFonts();
  if (!config_) return;  // no fonts found at all: every lookup comes back empty
  for (int bold = 0; bold < 2; ++bold) {
    FcPattern* p = SansPattern(bold == 1);
    // The configuration's rules go in before the defaults, which fill only what is still unset;
    // matching and sorting expect both steps.
    FcConfigSubstitute(config_, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    FcResult result = FcResultNoMatch;
    // Untrimmed: every installed font, best first, so that a rare character
    // still finds the one font that has it.
    sorted_[bold] = FcFontSort(config_, p, FcFalse, nullptr, &result);
    FcPatternDestroy(p);
    if (!sorted_[bold]) continue;
    for (int i = 0; i < sorted_[bold]->nfont; ++i) {
      const FcPattern* font = sorted_[bold]->fonts[i];
      // Borrowed from the font set, which therefore has to live as long as the candidates.
      FcCharSet* chars = nullptr;
      if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch) continue;
      if (auto face = FaceOf(font)) candidates_[bold].push_back({*face, chars});
    }
  }
}

FontFinder::~FontFinder() {
  for (FcFontSet* s : sorted_)
    if (s) FcFontSetDestroy(s);
  if (config_) FcConfigDestroy(config_);
}

std::optional<FontFace> FontFinder::Family(const std::string& family, bool bold) const {
  if (!config_) return std::nullopt;
  FcPattern* p = FcPatternCreate();
  FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(p, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(p, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddInteger(p, FC_WIDTH, FC_WIDTH_NORMAL);
  FcConfigSubstitute(config_, p, FcMatchPattern);
  FcDefaultSubstitute(p);
  FcResult result = FcResultNoMatch;
  // Returns the nearest font even when the family is not installed, hence the name check below.
  FcPattern* match = FcFontMatch(config_, p, &result);
  FcPatternDestroy(p);
  if (!match) return std::nullopt;
  std::optional<FontFace> face;
  FcChar8* name = nullptr;
  // Weights from demibold up to just below bold fit neither request, and a match without a weight
  // is refused.
  int weight = 0;
  // Bold must be bold: a regular face offered in its place would look the same
  // as the texts.
  const bool weightFits = FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch &&
                          (bold ? weight >= FC_WEIGHT_BOLD : weight < FC_WEIGHT_DEMIBOLD);
  // A font may list several family names, such as translated ones, so each is compared; the
  // comparison is exact, including case.
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    if (family == reinterpret_cast<const char*>(name) && weightFits) face = FaceOf(match);
  FcPatternDestroy(match);
  return face;
}

std::optional<FontFace> FontFinder::For(char32_t c, bool bold) const {
  // The list runs from best to worst, so the first face with the character is the answer.
  for (const Candidate& cand : candidates_[bold ? 1 : 0])
    if (FcCharSetHasChar(cand.chars, static_cast<FcChar32>(c))) return cand.face;
  return std::nullopt;
}

bool FontFinder::Has(const FontFace& face, char32_t c) const {
  for (const auto& list : candidates_)
    for (const Candidate& cand : list)
      if (cand.face == face) return FcCharSetHasChar(cand.chars, static_cast<FcChar32>(c));
  return false;
}

}  // namespace engine::desktop
