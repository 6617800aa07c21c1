#include "engine/backend/desktop/text_fit.h"

#include <algorithm>
#include <cmath>

namespace engine::desktop {

namespace {

constexpr float kStep = 0.9f;
constexpr int kMaxSteps = 64;   // far more than any minScale above 0.001 needs
constexpr float kSlack = 0.5f;  // pixels of rounding that still count as fitting

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view TrimEnd(std::string_view s) {
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Breaks one paragraph (no line breaks in it) into lines of at most `width`,
// between words only. False when a word alone is wider than `width`; it then
// takes a line of its own.
bool WrapParagraph(std::string_view para, float size, float width, const TextWidth& measure,
                   std::vector<std::string_view>& lines) {
  bool fits = true;
  std::size_t start = 0;
  while (true) {
    const std::string_view rest = para.substr(start);
    if (measure(rest, size) <= width + kSlack) {
      lines.push_back(rest);
      return fits;
    }
    // The longest run of whole words from `start` that fits; at least one word.
    std::size_t end = std::string_view::npos;
    std::size_t i = start;
    while (i < para.size()) {
      while (i < para.size() && IsBlank(para[i])) ++i;   // blanks before the word
      while (i < para.size() && !IsBlank(para[i])) ++i;  // the word
      const std::string_view candidate = TrimEnd(para.substr(start, i - start));
      const bool first = end == std::string_view::npos;
      if (!first && measure(candidate, size) > width + kSlack) break;
      if (first && measure(candidate, size) > width + kSlack) fits = false;
      end = i;
    }
    lines.push_back(TrimEnd(para.substr(start, end - start)));
    start = end;
    while (start < para.size() && IsBlank(para[start])) ++start;
    if (start >= para.size()) return fits;
  }
}

// As WrapParagraph, but when the paragraph takes several lines they are made
// as even as they can be: the narrowest width that still gives the same
// number of lines, so that no word or two is left alone on the last one.
bool WrapParagraphEvenly(std::string_view para, float size, float width, const TextWidth& measure,
                         std::vector<std::string_view>& lines) {
  std::vector<std::string_view> best;
  if (!WrapParagraph(para, size, width, measure, best) || best.size() < 2) {
    lines.insert(lines.end(), best.begin(), best.end());
    return best.size() < 2;
  }
  std::vector<std::string_view> trial;
  float narrow = 0, wide = width;
  for (int i = 0; i < 16 && wide - narrow > kSlack; ++i) {
    const float mid = (narrow + wide) * 0.5f;
    trial.clear();
    if (WrapParagraph(para, size, mid, measure, trial) && trial.size() == best.size()) {
      wide = mid;
      best.swap(trial);
    } else {
      narrow = mid;
    }
  }
  lines.insert(lines.end(), best.begin(), best.end());
  return true;
}

bool Wrap(std::string_view text, float size, float width, const TextWidth& measure,
          std::vector<std::string_view>& lines, bool evenly = false) {
  lines.clear();
  bool fits = true;
  std::size_t start = 0;
  while (true) {
    const std::size_t nl = text.find('\n', start);
    const std::string_view para =
        text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (para.empty())
      lines.push_back(para);
    else if (!(evenly ? WrapParagraphEvenly : WrapParagraph)(para, size, width, measure, lines))
      fits = false;
    if (nl == std::string_view::npos) return fits;
    start = nl + 1;
  }
}

}  // namespace

FittedText FitText(std::string_view text, float size, float width, float height,
                   const TextWidth& measure, float minScale) {
  FittedText out;
  if (text.empty() || !(size > 0) || !(width > 0) || !(height > 0) || !std::isfinite(size) ||
      !std::isfinite(width) || !std::isfinite(height))
    return out;
  const float smallest = size * std::clamp(minScale, 0.001f, 1.0f);
  float s = size;
  for (int step = 0; step < kMaxSteps; ++step) {
    const bool wide = Wrap(text, s, width, measure, out.lines);
    out.size = s;
    out.fits = wide && s * kLineSpacing * static_cast<float>(out.lines.size()) <= height + kSlack;
    if (out.fits || s <= smallest) break;
    s = std::max(s * kStep, smallest);
  }
  // The same lines' count at the size found, evened out.
  if (out.fits) Wrap(text, out.size, width, measure, out.lines, true);
  return out;
}

FieldPlacement PlaceFieldText(float boxX, float textWidth, bool empty, float caretGap) {
  if (empty) return {boxX + caretGap, boxX};
  return {boxX, boxX + textWidth + caretGap};
}

}  // namespace engine::desktop
