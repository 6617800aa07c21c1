#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/ui.h"
#include "names/engine/definition.h"
#include "names/engine/random.h"

namespace Wordloom::Sample::Scripts {

// The fantasy screen: sixteen generators of fantasy folk, tribes and dungeons under fixed
// keys ("Dragonborn", "Dwarf (Norse)", ..., "Dungeon"), and elf names by gender.
class FantasyNameGenerator : public engine::Component {
 public:
  // The generators by key, in the order they were added; a lookup compares keys exactly.
  using Definitions =
      std::vector<std::pair<std::u16string, std::unique_ptr<const Wordloom::Scripts::Definition>>>;

  // Builds the sixteen generators and binds the operations by name, for the buttons.
  FantasyNameGenerator();

  // "{generator}: " and a name of the generator under that key, exactly; any other text
  // leaves the label as it is and draws nothing.
  void GenerateName(std::optional<std::u16string_view> generator);
  // "Elf {type}: " and an elf name in the elf generator's "Gender Forename Surname" format for
  // that type string ("Male", "Female" or "Neutral" pick a forename list; any other text
  // leaves every part to a list drawn at random).
  void GenerateElfName(std::optional<std::u16string_view> type);

  // The keys, in the order the screen holds them.
  static const std::u16string_view kKeys[16];

 private:
  friend struct DemoTestAccess;
  void OnFirstFrame() override;

  // The generator under `key`, or null.
  const Wordloom::Scripts::Definition* Find(std::u16string_view key) const;

  std::shared_ptr<Wordloom::Scripts::IRandom> m_random;
  const Definitions m_definitions;

 public:
  engine::Ref<engine::TextLabel> text;
};

}  // namespace Wordloom::Sample::Scripts
