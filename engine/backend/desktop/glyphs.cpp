/*
 * Tracks which characters an atlas needs as sorted, inclusive code point ranges plus a growing set
 * of extras. Note decodes a text and adds what is not yet held; its true result tells the caller
 * that the ranges have changed. Extras are never removed.
 */
#include "engine/backend/desktop/glyphs.h"

#include <algorithm>

#include "names/engine/utf8.h"

namespace engine::desktop {

namespace {

std::vector<CodepointRange> Merge(std::vector<CodepointRange> r) {
  std::sort(r.begin(), r.end());
  std::vector<CodepointRange> out;
  for (const auto& x : r) {
    // The + 1 also joins ranges that merely touch: {0x20, 0x7E} and {0x7F, 0x90} become {0x20,
    // 0x90}. The larger end is kept because a range may lie wholly inside the one before.
    if (!out.empty() && x.first <= out.back().second + 1)
      out.back().second = std::max(out.back().second, x.second);
    else
      out.push_back(x);
  }
  return out;
}

std::vector<CodepointRange> RangesOf(const std::set<char32_t>& chars) {
  std::vector<CodepointRange> out;
  // The set iterates in ascending order, so only the last range can grow: 0x41, 0x42, 0x44 give
  // {0x41, 0x42} and {0x44, 0x44}.
  for (char32_t c : chars) {
    if (!out.empty() && out.back().second + 1 == c)
      out.back().second = c;
    else
      out.emplace_back(c, c);
  }
  return out;
}

}  // namespace

std::vector<char32_t> DecodeUtf8(std::string_view s) {
  std::vector<char32_t> out;
  std::size_t i = 0;
  while (i < s.size()) {
    const Wordloom::Scripts::Utf8Char c = Wordloom::Scripts::DecodeUtf8(s, i);
    if (c.length == 0) {
      ++i;  // a byte of no whole character: passed over, the rest is read anew
      continue;
    }
    out.push_back(c.codePoint);
    i += c.length;
  }
  return out;
}

GlyphsInUse::GlyphsInUse(std::vector<CodepointRange> fixed, char32_t highest)
    : fixed_(Merge(std::move(fixed))), highest_(highest) {}

bool GlyphsInUse::Holds(char32_t c) const {
  if (extra_.count(c)) return true;
  return std::any_of(fixed_.begin(), fixed_.end(),
                     [c](const CodepointRange& r) { return c >= r.first && c <= r.second; });
}

bool GlyphsInUse::Note(std::string_view utf8) {
  bool added = false;
  for (char32_t c : DecodeUtf8(utf8)) {
    // Control characters below 0x20 are skipped, and a repeated character is already held the
    // second time.
    if (c > highest_ || c < 0x20 || Holds(c)) continue;
    extra_.insert(c);
    added = true;
  }
  return added;
}

std::vector<CodepointRange> GlyphsInUse::AllRanges() const {
  std::vector<CodepointRange> all = fixed_;
  const auto extra = RangesOf(extra_);
  all.insert(all.end(), extra.begin(), extra.end());
  // Merged again because an extra may adjoin a fixed range or close the gap between two.
  return Merge(std::move(all));
}

std::vector<CodepointRange> GlyphsInUse::ExtraRanges() const {
  return RangesOf(extra_);
}

}  // namespace engine::desktop
