#include "content/match/board_templates.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <numbers>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/render.h"
#include "game/match/board.h"
#include "game/match/pop_button.h"

namespace content {

namespace {

constexpr float kBubbleRadius = 0.42f;
constexpr float kMinSpacing = 2 * kBubbleRadius;

// Bright cap colours, one per line in turn.
const engine::Color kCapColours[] = {
    {0.95f, 0.30f, 0.35f, 1}, {0.98f, 0.62f, 0.20f, 1}, {0.98f, 0.88f, 0.25f, 1},
    {0.35f, 0.82f, 0.40f, 1}, {0.25f, 0.70f, 0.95f, 1}, {0.55f, 0.42f, 0.95f, 1},
    {0.92f, 0.40f, 0.80f, 1},
};

}  // namespace

void ValidateShape(const BoardShape& shape) {
  const std::string where = "board shape \"" + shape.name + "\": ";
  if (shape.lines.empty()) throw std::invalid_argument(where + "no lines");
  std::vector<engine::Vec2> all;
  for (std::size_t l = 0; l < shape.lines.size(); ++l) {
    const auto& line = shape.lines[l];
    if (line.parentName.empty())
      throw std::invalid_argument(where + "line " + std::to_string(l) + " has no parent name");
    if (line.places.empty())
      throw std::invalid_argument(where + "line " + std::to_string(l) + " has no bubbles");
    for (const auto& p : line.places) {
      if (!std::isfinite(p.x) || !std::isfinite(p.y))
        throw std::invalid_argument(where + "a bubble of line " + std::to_string(l) +
                                    " has no finite place");
      for (const auto& q : all)
        if (glm::length(p - q) < kMinSpacing - 1e-4f)
          throw std::invalid_argument(where + "two bubbles overlap near (" + std::to_string(p.x) +
                                      ", " + std::to_string(p.y) + ")");
      all.push_back(p);
    }
  }
}

engine::SceneObject& BuildBoard(engine::Engine& e, const BoardShape& shape) {
  ValidateShape(shape);
  // Fresh materials for every board: the board colour is set on its shared
  // material, and a board belongs to one scene.
  auto boardMat = std::make_shared<engine::Material>("Board");
  boardMat->SetColor(engine::Material::kMainColor, shape.boardColour);

  engine::SceneObject& root = e.CreateObject(shape.name);
  // Extent of the bubbles, for the board model behind them.
  engine::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (const auto& line : shape.lines)
    for (const auto& p : line.places) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
  engine::SceneObject& model = e.CreateObject("Board Model", &root);
  model.AddComponent<engine::Renderer>(engine::MeshKind::Cube, boardMat);
  model.transform().localPosition = engine::Vec3((lo + hi) * 0.5f, 0.25f);
  model.transform().localScale = engine::Vec3(hi.x - lo.x + 1.2f, hi.y - lo.y + 1.2f, 0.3f);

  auto& board = root.AddComponent<game::Board>(model.ref());
  // Parents turn so that their up is the board's forward: the negated up, the
  // way a pop marker faces, points out of the board toward the camera.
  const engine::Quat parentRotation = engine::AngleAxis(90, engine::Vec3(1, 0, 0));
  // A dome bulges along its own +y; this turns it out of the board's face.
  const engine::Quat capRotation = engine::AngleAxis(-90, engine::Vec3(1, 0, 0));
  for (std::size_t l = 0; l < shape.lines.size(); ++l) {
    const auto& lineShape = shape.lines[l];
    auto capMat = std::make_shared<engine::Material>("Cap " + std::to_string(l));
    capMat->SetColor(engine::Material::kMainColor,
                     shape.capColours.empty() ? kCapColours[l % std::size(kCapColours)]
                                              : shape.capColours[l % shape.capColours.size()]);
    engine::SceneObject& parent = e.CreateObject(lineShape.parentName, &root);
    parent.transform().localRotation = parentRotation;
    game::Line line;
    for (std::size_t i = 0; i < lineShape.places.size(); ++i) {
      const engine::Vec2 p = lineShape.places[i];
      engine::SceneObject& bubble =
          e.CreateObject("Bubble " + std::to_string(l) + "-" + std::to_string(i), &parent);
      bubble.transform().SetPosition(engine::Vec3(p, 0));
      // The socket ring shares the board material, so it takes the board colour.
      bubble.AddComponent<engine::Renderer>(engine::MeshKind::Torus, boardMat);
      engine::Collider::AddSphere(bubble, engine::Vec3(0, 0, 0), kBubbleRadius, "Interactable");

      engine::SceneObject& cap = e.CreateObject("Popper", &bubble);
      cap.AddComponent<engine::Renderer>(engine::MeshKind::Dome, capMat);
      cap.transform().SetPosition(engine::Vec3(p, -0.05f));
      cap.transform().SetRotation(capRotation);
      cap.transform().localScale = engine::Vec3(kBubbleRadius * 2);

      engine::SceneObject& effect = e.CreateObject("Effect Point", &bubble);
      effect.transform().SetPosition(engine::Vec3(p, -kBubbleRadius));

      line.PopButtons.emplace_back(&bubble.AddComponent<game::PopButton>(cap.ref(), effect.ref()));
    }
    board.Lines.push_back(std::move(line));
  }
  board.Validate();
  return root;
}

void RegisterBoardTemplate(engine::Engine& e, const std::string& path, BoardShape shape) {
  ValidateShape(shape);
  e.resources().AddTemplate(
      path, [shape = std::move(shape)](engine::Engine& eng) -> engine::SceneObject& {
        return BuildBoard(eng, shape);
      });
}

BoardShape RowsShape(const std::string& name, const std::vector<int>& counts,
                     const std::string& prefix) {
  BoardShape s;
  s.name = name;
  const float top = (static_cast<float>(counts.size()) - 1) * 0.5f;
  for (std::size_t r = 0; r < counts.size(); ++r) {
    if (counts[r] <= 0)
      throw std::invalid_argument("board shape \"" + name + "\": row " + std::to_string(r) +
                                  " needs at least one bubble");
    LineShape line;
    line.parentName = prefix + " " + std::to_string(r + 1);
    const float left = -(static_cast<float>(counts[r]) - 1) * 0.5f;
    for (int i = 0; i < counts[r]; ++i)
      line.places.push_back({left + static_cast<float>(i), top - static_cast<float>(r)});
    s.lines.push_back(std::move(line));
  }
  return s;
}

namespace {

// Concentric rings, each a line that runs round from the top and stops one place
// short of closing, so that its two ends are seen not to touch; a single bubble
// at the centre.
BoardShape RingsShape() {
  BoardShape s;
  s.name = "Rings";
  s.boardColour = {0.80f, 0.88f, 0.92f, 1};
  const struct {
    const char* parent;
    float radius;
    int count;
  } rings[] = {{"Outer Ring", 2.7f, 14}, {"Inner Ring", 1.6f, 8}};
  for (const auto& ring : rings) {
    LineShape line;
    line.parentName = ring.parent;
    for (int i = 0; i < ring.count; ++i) {
      const float turn = static_cast<float>(i + 1) / static_cast<float>(ring.count + 1);
      const float a = std::numbers::pi_v<float> * (0.5f - 2 * turn);
      line.places.push_back({ring.radius * std::cos(a), ring.radius * std::sin(a)});
    }
    s.lines.push_back(std::move(line));
  }
  s.lines.push_back({"Centre", {{0, 0}}});
  return s;
}

// Rows shifted by half a bubble, as in a honeycomb.
BoardShape HoneycombShape() {
  BoardShape s = RowsShape("Honeycomb", {4, 5, 6, 5, 4}, "Comb Row");
  for (auto& line : s.lines)
    for (auto& p : line.places) p.y *= 0.9f;
  s.boardColour = {0.95f, 0.85f, 0.55f, 1};
  return s;
}

}  // namespace

std::vector<BoardShape> GameBoards() {
  BoardShape square = RowsShape("Square", {4, 4, 4, 4});
  square.boardColour = {0.85f, 0.85f, 0.9f, 1};
  BoardShape diamond = RowsShape("Diamond", {1, 3, 5, 7, 5, 3, 1}, "Diamond Row");
  for (auto& line : diamond.lines)
    for (auto& p : line.places) p.y *= 0.87f;
  diamond.boardColour = {0.75f, 0.90f, 0.80f, 1};
  return {square, HoneycombShape(), diamond, RingsShape()};
}

}  // namespace content
