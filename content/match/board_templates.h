#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"

namespace content {

// The layout of one line of bubbles: the name of the parent object of its
// bubbles and the places of the bubbles on the board's face, in adjacency order
// (x right, y up, in board units; the board faces the camera along -z).
struct LineShape {
  std::string parentName;
  std::vector<engine::Vec2> places;
};

struct BoardShape {
  std::string name;
  std::vector<LineShape> lines;
  engine::Color boardColour{0.85f, 0.85f, 0.9f, 1};
  // Cap colours, one per line in turn; empty = the game's own bright set.
  std::vector<engine::Color> capColours;
};

// Throws std::invalid_argument for a board without lines, a line without
// bubbles or without a parent name, or two bubbles closer than a bubble's size.
void ValidateShape(const BoardShape& shape);

// Builds the object tree of a board: root with `Board`, the board model, one
// parent object per line, and each bubble with its collider on "Interactable",
// cap and effect point. Checks the result and throws std::invalid_argument for
// faulty content.
engine::SceneObject& BuildBoard(engine::Engine& engine, const BoardShape& shape);

// Registers `shape` (validated first) as the template at `path`.
void RegisterBoardTemplate(engine::Engine& engine, const std::string& path, BoardShape shape);

// Rows of bubbles one unit apart, centred on the board: row r holds counts[r]
// bubbles, its parent named "<prefix> <r + 1>". Rows are listed top to bottom.
BoardShape RowsShape(const std::string& name, const std::vector<int>& counts,
                     const std::string& prefix = "Row");

// The four boards of the game, in template order (board 0 is the simple one).
std::vector<BoardShape> GameBoards();

}  // namespace content
