#include "engine/backend/desktop/glyphs.h"

#include <algorithm>

namespace engine::desktop {

namespace {

std::vector<CodepointRange> Merge(std::vector<CodepointRange> r) {
  std::sort(r.begin(), r.end());
  std::vector<CodepointRange> out;
  for (const auto& x : r) {
    if (!out.empty() && x.first <= out.back().second + 1)
      out.back().second = std::max(out.back().second, x.second);
    else
      out.push_back(x);
  }
  return out;
}

std::vector<CodepointRange> RangesOf(const std::set<char32_t>& chars) {
  std::vector<CodepointRange> out;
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
    const auto b = static_cast<unsigned char>(s[i]);
    int n = 0;
    char32_t c = 0, least = 0;
    if (b < 0x80) {
      out.push_back(b);
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      n = 1, c = b & 0x1F, least = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      n = 2, c = b & 0x0F, least = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      n = 3, c = b & 0x07, least = 0x10000;
    } else {
      ++i;  // a continuation byte or no lead byte at all
      continue;
    }
    bool ok = i + static_cast<std::size_t>(n) < s.size();
    for (int k = 1; ok && k <= n; ++k) {
      const auto cb = static_cast<unsigned char>(s[i + k]);
      if ((cb & 0xC0) != 0x80) ok = false;
      c = (c << 6) | (cb & 0x3F);
    }
    if (ok && c >= least && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF)) {
      out.push_back(c);
      i += static_cast<std::size_t>(n) + 1;
    } else {
      ++i;
    }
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
  return Merge(std::move(all));
}

std::vector<CodepointRange> GlyphsInUse::ExtraRanges() const {
  return RangesOf(extra_);
}

}  // namespace engine::desktop
