/*
 * Shows a city name for the type a button passes, drawn with the random source that the first
 * frame sets.
 */
#include "names/demo/city_generator.h"

#include <string>

#include "names/demo/screen_support.h"

namespace Wordloom::Sample::Scripts {

CityGenerator::CityGenerator() {
  RegisterOperation("GenerateName",
                    detail::TextOperation("CityGenerator.GenerateName",
                                          [this](auto type) { GenerateName(type); }));
}

void CityGenerator::OnFirstFrame() {
  m_random = detail::ClockSeededRandom();
}

void CityGenerator::GenerateName(std::optional<std::u16string_view> type) {
  constexpr std::string_view kOperation = "CityGenerator.GenerateName";
  if (!detail::Ready(m_random, kOperation)) return;
  // An absent type makes the caption just ": ", while the generator below still receives the
  // absent value itself, not an empty string.
  std::u16string caption(type.value_or(std::u16string_view()));
  caption += u": ";
  detail::ShowName(text, kOperation, caption,
                   [&] { return m_generator.Generate(m_random, nullptr, type); });
}

}  // namespace Wordloom::Sample::Scripts
