/*
 * Connects the screen's buttons to the animal name generator through a named operation. The random
 * source is set on the first frame, not in the constructor, so GenerateName checks for it before
 * doing anything else.
 */
#include "names/demo/animal_generator.h"

#include <string>

#include "names/demo/screen_support.h"

namespace Wordloom::Sample::Scripts {

AnimalGenerator::AnimalGenerator() {
  RegisterOperation("GenerateName",
                    detail::TextOperation("AnimalGenerator.GenerateName",
                                          [this](auto generator) { GenerateName(generator); }));
}

void AnimalGenerator::OnFirstFrame() {
  m_random = detail::ClockSeededRandom();
}

void AnimalGenerator::GenerateName(std::optional<std::u16string_view> generator) {
  constexpr std::string_view kOperation = "AnimalGenerator.GenerateName";
  if (!detail::Ready(m_random, kOperation)) return;
  const Wordloom::Scripts::DefinitionFormat* format =
      detail::FindFormat(m_animalGenerator, generator);
  if (!format) {
    detail::Refuse(kOperation, detail::Quote(generator) + " names no animal format");
    return;
  }
  // Reading the optional here relies on the lookup above finding no format for an absent value.
  std::u16string caption(*generator);
  caption += u": ";
  detail::ShowName(text, kOperation, caption,
                   [&] { return m_animalGenerator.Generate(m_random, format); });
}

}  // namespace Wordloom::Sample::Scripts
