/*
 * Produces person names for two operations that read their text argument differently. GenerateName
 * hands the whole text to the simple generator as the type, while GenerateComplexName splits it at
 * points into an origin, which becomes the type, and a gender, which selects the format. Both need
 * the random generator made in OnFirstFrame and write the label through ShowName.
 */
#include "names/demo/modern_name_generator.h"

#include <string>
#include <vector>

#include "names/demo/screen_support.h"

namespace Wordloom::Sample::Scripts {

namespace {

// Every piece between points, empty ones included.
std::vector<std::u16string_view> SplitAtPoints(std::u16string_view text) {
  // The pieces are views into `text`, so they are valid only as long as the caller's characters.
  // "Vietnamese.Male" gives two pieces, "Male." gives "Male" and an empty one, and empty text
  // gives one empty piece.
  std::vector<std::u16string_view> pieces;
  std::size_t start = 0;
  for (std::size_t point = text.find(u'.'); point != std::u16string_view::npos;
       point = text.find(u'.', start)) {
    pieces.push_back(text.substr(start, point - start));
    start = point + 1;
  }
  // After a trailing point `start` equals the length, for which substr returns an empty view
  // instead of throwing.
  pieces.push_back(text.substr(start));
  return pieces;
}

}  // namespace

ModernNameGenerator::ModernNameGenerator() {
  RegisterOperation("GenerateName",
                    detail::TextOperation("ModernNameGenerator.GenerateName",
                                          [this](auto type) { GenerateName(type); }));
  RegisterOperation("GenerateComplexName",
                    detail::TextOperation("ModernNameGenerator.GenerateComplexName",
                                          [this](auto info) { GenerateComplexName(info); }));
}

void ModernNameGenerator::OnFirstFrame() {
  m_random = detail::ClockSeededRandom();
}

void ModernNameGenerator::GenerateName(std::optional<std::u16string_view> type) {
  constexpr std::string_view kOperation = "ModernNameGenerator.GenerateName";
  if (!detail::Ready(m_random, kOperation)) return;
  // Without an argument the caption is just ": ", but the generator still receives "no type" and
  // not an empty one.
  std::u16string caption(type.value_or(std::u16string_view()));
  caption += u": ";
  detail::ShowName(text, kOperation, caption,
                   [&] { return m_generator.Generate(m_random, nullptr, type); });
}

void ModernNameGenerator::GenerateComplexName(std::optional<std::u16string_view> info) {
  constexpr std::string_view kOperation = "ModernNameGenerator.GenerateComplexName";
  if (!detail::Ready(m_random, kOperation)) return;
  if (!info) {
    detail::Refuse(kOperation, "no origin and gender given");
    return;
  }
  const std::vector<std::u16string_view> pieces = SplitAtPoints(*info);
  if (pieces.size() < 2) {
    detail::Refuse(kOperation, detail::Quote(info) + " has no point between origin and gender");
    return;
  }
  // Pieces after the second are ignored, so "Vietnamese.Male.x" acts like "Vietnamese.Male".
  const std::u16string_view origin = pieces[0], gender = pieces[1];
  const Wordloom::Scripts::DefinitionFormat* format =
      detail::FindFormat(m_complexGenerator, gender);
  if (!format) {
    detail::Refuse(kOperation, detail::Quote(gender) + " names no format (Male or Female)");
    return;
  }
  std::u16string caption(gender);
  caption += u' ';
  caption += origin;
  caption += u": ";
  // The origin is not checked here; it goes to the parts as the type, whatever it says.
  detail::ShowName(text, kOperation, caption,
                   [&] { return m_complexGenerator.Generate(m_random, format, origin); });
}

}  // namespace Wordloom::Sample::Scripts
