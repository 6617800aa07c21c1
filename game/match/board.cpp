/*
 * Holds the board's bubbles as lines and answers for them by position. The match asks LineLength
 * and Button, which throw for a position not on the board, and compares its pop count with
 * TotalButtons, the sum formed in the first frame. Validate checks up front what the other methods
 * and the match rely on.
 */
#include "game/match/board.h"

#include <set>
#include <stdexcept>
#include <string>

#include "engine/core/math.h"
#include "engine/core/physics.h"
#include "engine/core/render.h"
#include "engine/core/scene_object.h"
#include "game/match/pop_button.h"

namespace game {

void Board::OnFirstFrame() {
  for (const auto& line : Lines) TotalButtons += static_cast<int>(line.PopButtons.size());
}

void Board::SetColour(const engine::Color& colour) {
  engine::SceneObject* m = model.Get();
  engine::Renderer* r = m ? m->GetComponent<engine::Renderer>() : nullptr;
  if (!r || !r->SharedMaterial())
    throw std::logic_error("board \"" + object().name() + "\" has no model with a material");
  r->SharedMaterial()->SetColor(engine::Material::kMainColor, colour);
}

int Board::LineLength(int line) const {
  if (line < 0 || line >= LineCount())
    throw std::out_of_range("board \"" + object().name() + "\" has no line " +
                            std::to_string(line));
  return static_cast<int>(Lines[static_cast<std::size_t>(line)].PopButtons.size());
}

PopButton& Board::Button(int line, int number) const {
  // LineLength throws for a bad line, so this call must come before Lines is indexed.
  const int n = LineLength(line);
  if (number < 0 || number >= n)
    throw std::out_of_range("line " + std::to_string(line) + " of board \"" + object().name() +
                            "\" has no bubble " + std::to_string(number));
  PopButton* b =
      Lines[static_cast<std::size_t>(line)].PopButtons[static_cast<std::size_t>(number)].Get();
  if (!b)
    throw std::logic_error("bubble " + std::to_string(number) + " of line " + std::to_string(line) +
                           " no longer exists");
  return *b;
}

// Stops at the first fault, with a message that starts with the board's name and, for a bubble,
// gives its number and line, both counted from 0.
void Board::Validate() const {
  const std::string where = "board \"" + object().name() + "\": ";
  engine::SceneObject* m = model.Get();
  engine::Renderer* r = m ? m->GetComponent<engine::Renderer>() : nullptr;
  if (!r) throw std::invalid_argument(where + "no model with a renderer");
  // SetColour writes this same property of the shared material.
  if (!r->SharedMaterial() || !r->SharedMaterial()->HasColor(engine::Material::kMainColor))
    throw std::invalid_argument(where + "the model's material has no \"_Color\"");
  if (Lines.empty()) throw std::invalid_argument(where + "no lines");
  // A bubble in two places would count twice in TotalButtons but pop once, and
  // the match could never reach its end.
  std::set<const PopButton*> seen;
  for (std::size_t l = 0; l < Lines.size(); ++l) {
    const auto& buttons = Lines[l].PopButtons;
    if (buttons.empty())
      throw std::invalid_argument(where + "line " + std::to_string(l) + " has no bubbles");
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const std::string at =
          where + "bubble " + std::to_string(i) + " of line " + std::to_string(l) + ": ";
      PopButton* b = buttons[i].Get();
      if (!b) throw std::invalid_argument(at + "missing");
      engine::SceneObject* cap = b->PopperObject();
      if (!cap || !cap->GetComponent<engine::Renderer>() ||
          !cap->GetComponent<engine::Renderer>()->SharedMaterial())
        throw std::invalid_argument(at + "no cap with a renderer and a material");
      // Pop places its marker at this point and takes the marker's direction from the parent, so
      // both must exist.
      if (!b->EffectPoint()) throw std::invalid_argument(at + "no effect point");
      if (!b->object().Parent()) throw std::invalid_argument(at + "no parent object");
      // One collider on the layer is enough, whatever layers the others are on. The match's ray
      // cast asks for this layer alone, so without one the bubble could not be pressed.
      bool onLayer = false;
      for (auto* c : b->object().GetComponents<engine::Collider>())
        onLayer = onLayer || c->layer == "Interactable";
      if (!onLayer) throw std::invalid_argument(at + "no collider on the layer \"Interactable\"");
      // insert reports false for a bubble already seen, on this line or an earlier one.
      if (!seen.insert(b).second) throw std::invalid_argument(at + "listed twice");
    }
  }
}

}  // namespace game
