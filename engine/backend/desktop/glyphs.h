#pragma once

// The characters that the screens show beyond a font atlas's fixed ranges,
// gathered as they first appear, so that the atlas can be built anew with only
// the glyphs in use (a font for the CJK scripts holds tens of thousands).

#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::desktop {

using CodepointRange = std::pair<char32_t, char32_t>;  // first and last, inclusive

class GlyphsInUse {
 public:
  // `fixed`: the ranges the atlas always holds. Characters above `highest`
  // cannot be held at all (they are drawn as the replacement mark) and are
  // not gathered.
  GlyphsInUse(std::vector<CodepointRange> fixed, char32_t highest);

  // Notes the characters of a UTF-8 text (malformed bytes are passed over);
  // true when one of them was not held before.
  bool Note(std::string_view utf8);

  bool Holds(char32_t c) const;
  const std::set<char32_t>& extra() const { return extra_; }
  const std::vector<CodepointRange>& fixed() const { return fixed_; }

  // The fixed ranges and the extra characters, and the extra ones alone, as
  // ranges of neighbouring characters in ascending order.
  std::vector<CodepointRange> AllRanges() const;
  std::vector<CodepointRange> ExtraRanges() const;

 private:
  std::vector<CodepointRange> fixed_;
  char32_t highest_;
  std::set<char32_t> extra_;
};

// The characters of a UTF-8 text, one for each well-formed sequence;
// malformed bytes are passed over.
std::vector<char32_t> DecodeUtf8(std::string_view utf8);

}  // namespace engine::desktop
