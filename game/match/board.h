#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/ui.h"

namespace game {

class PopButton;

// One row of bubbles. The index order is the adjacency order: bubbles i and i+1
// are neighbours; there is no wrap-around and no neighbour across lines.
struct Line {
  std::vector<engine::Ref<PopButton>> PopButtons;
};

// The root of a board template: its lines of bubbles and the model that shows
// the board colour.
class Board : public engine::Component {
 public:
  // `boardModel` carries the renderer whose shared material takes the board colour.
  explicit Board(engine::ObjRef boardModel = {}) : model(std::move(boardModel)) {}

  // --- template content ---
  std::vector<Line> Lines;
  // Counted by the first-frame step, added to the stored value (0 in a template).
  int TotalButtons = 0;

  // Sets "_Color" of the model's shared material: every renderer sharing that
  // material changes, the caps (which own a copy each) do not.
  void SetColour(const engine::Color& colour);

  // The bubble at `number` of line `line`. Throws std::out_of_range for a
  // position that is not on the board and std::logic_error for a bubble object
  // that no longer exists.
  PopButton& Button(int line, int number) const;
  // Number of bubbles of line `line`; throws std::out_of_range for no such line.
  int LineLength(int line) const;
  int LineCount() const { return static_cast<int>(Lines.size()); }

  // Checks the template's references (model with a renderer, every entry a live
  // bubble with a cap, an effect point and a parent); throws
  // std::invalid_argument naming what is missing.
  void Validate() const;

  void OnFirstFrame() override;

 private:
  engine::ObjRef model;
};

}  // namespace game
