/*
 * Binds three operations without arguments to two generators and shows their names on the label.
 * Simple and complex colours come from the same generator and differ only in the type string
 * passed to it. Each press needs the random generator from OnFirstFrame and is refused before
 * that.
 */
#include "names/demo/others_generator.h"

#include "names/demo/screen_support.h"

namespace Wordloom::Sample::Scripts {

OthersGenerator::OthersGenerator() {
  RegisterOperation("GenerateSimpleColorName", [this] { GenerateSimpleColorName(); });
  RegisterOperation("GenerateComplexColorName", [this] { GenerateComplexColorName(); });
  RegisterOperation("GenerateMineralName", [this] { GenerateMineralName(); });
}

void OthersGenerator::OnFirstFrame() {
  // One random generator serves all three operations, so each press continues the sequence the
  // last one left.
  m_random = detail::ClockSeededRandom();
}

void OthersGenerator::GenerateSimpleColorName() {
  constexpr std::string_view kOperation = "OthersGenerator.GenerateSimpleColorName";
  if (!detail::Ready(m_random, kOperation)) return;
  // The null format leaves the choice to Generate, which draws one; "Simple" only reaches the
  // parts.
  detail::ShowName(text, kOperation, u"Color: ",
                   [&] { return m_colorGenerator.Generate(m_random, nullptr, u"Simple"); });
}

void OthersGenerator::GenerateComplexColorName() {
  constexpr std::string_view kOperation = "OthersGenerator.GenerateComplexColorName";
  if (!detail::Ready(m_random, kOperation)) return;
  detail::ShowName(text, kOperation, u"Color: ",
                   [&] { return m_colorGenerator.Generate(m_random, nullptr, u"Complex"); });
}

void OthersGenerator::GenerateMineralName() {
  constexpr std::string_view kOperation = "OthersGenerator.GenerateMineralName";
  if (!detail::Ready(m_random, kOperation)) return;
  detail::ShowName(text, kOperation, u"Mineral: ",
                   [&] { return m_mineralGenerator.Generate(m_random); });
}

}  // namespace Wordloom::Sample::Scripts
