/*
 * Answers scripted play's questions from the live GameManager and UIManager on each call and keeps
 * nothing between calls. Without a match or board the result is a default TurnState or nullopt.
 */
#include "app/game_probe.h"

#include <stdexcept>

#include "game/match/board.h"
#include "game/match/game_manager.h"
#include "game/match/pop_button.h"
#include "game/screens/ui_manager.h"

namespace app {

TurnState ReadTurnState() {
  TurnState s;
  const game::GameManager* gm = game::GameManager::Instance;
  if (!gm) return s;
  s.present = true;
  s.started = gm->GameStarted;
  s.finished = gm->GameFinished;
  s.playerTurn = gm->TurnPlayer;
  s.turnNo = gm->TurnNo;
  // Without a UIManager the display counts as not shown.
  s.displayShown = game::UIManager::Instance && !game::UIManager::Instance->UIOpen();
  return s;
}

namespace {

game::Board* CurrentBoard() {
  const game::GameManager* gm = game::GameManager::Instance;
  return gm ? gm->Board.Get() : nullptr;
}

}  // namespace

std::optional<engine::Vec3> BubblePosition(int line, int number) {
  game::Board* board = CurrentBoard();
  // Both indices start at 0: in a line of 4 bubbles, number 3 is the last accepted. The line is
  // checked before LineLength uses it.
  if (!board || line < 0 || line >= board->LineCount() || number < 0 ||
      number >= board->LineLength(line))
    return std::nullopt;
  // A std::exception thrown for an index in range also becomes nullopt.
  try {
    return board->Button(line, number).transform().Position();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<engine::Vec3> FirstWholeBubble() {
  game::Board* board = CurrentBoard();
  if (!board) return std::nullopt;
  // An empty reference is skipped like a popped bubble.
  for (const auto& line : board->Lines)
    for (const auto& b : line.PopButtons)
      if (game::PopButton* p = b.Get(); p && !p->Popped) return p->transform().Position();
  return std::nullopt;
}

}  // namespace app
