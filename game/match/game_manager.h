#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/platform.h"
#include "engine/core/scene_object.h"
#include "game/match/board.h"
#include "game/match/game_type.h"
#include "game/match/pop_button.h"

// Only the match generates names: the name package stays out of every header.
namespace Wordloom::Scripts {
class IRandom;
}
namespace Wordloom::Scripts::ModernNameGenerators {
class SimplePersonNameGenerator;
}

namespace game {

// The match: set-up of both sides and the board, the turns, the legality of the
// player's pops, the computer opponent, the pointer and the board handling, the
// end and the statistics.
class GameManager : public engine::Component {
 public:
  static GameManager* Instance;

  GameManager();
  ~GameManager() override;

  // --- fields the scene may set; the screens read and write some of them ---
  GameType GameMode = GameType::TURNS;
  int CurrentLine = -1;
  int LastButton = -1;
  bool TurnPlayer = true;
  std::string Playername = "Player";
  int PlayerFlag = 0;
  int TurnNo = 0;
  int NumMoves = 0;
  bool GameFinished = false;
  bool GameStarted = false;
  engine::Ref<game::Board> Board;
  std::string aiName = "Opponent";
  int aiFlag = 0;
  engine::Color PlayerColour{0, 0, 0, 0};

  // A generated forename of one of six origins, title-cased, half the time
  // followed by a number from 0 to 68. A name that holds an obscenity or a slur is
  // drawn again, up to ten times in all; the last one is kept.
  std::string GenerateName();
  // Starts a match in the mode set before the call, on the current board.
  void StartGame();
  // Hands the player's turn over once the player has popped in it.
  void PlayerEndsTurn();
  // Shows the game-over panel (called by name one second after the end).
  void GameOver2();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  friend struct MatchTestAccess;

  void SetUpPlayer();
  void SetUpOpponent();
  void SetUpBoard();
  void NextTurn();
  bool PlanOpponentTurn();
  bool TryPop(PopButton& button);
  bool CanMove(int checkLine, int checkNumber) const;
  void GameOver();
  void AITurn();
  void PlayerBranch();
  void OpponentBranch();
  void Pulse(engine::HapticPattern pattern);
  engine::Transform& ProxyTransform() const;
  game::Board& CurrentBoard() const;

  int playerMovesPerformedThisTurn = 0;
  engine::ObjRef keyCursor;
  engine::ObjRef cam;
  engine::Vec3 mPrevPos{0, 0, 0};
  engine::Vec3 mPosDelta{0, 0, 0};
  engine::Quat startRot{1, 0, 0, 0};
  double lastClick = 0;
  // Whether the board was covered at the last frame of play, and when that was.
  bool coveredBefore_ = false;
  double coveredSeenMs_ = 0;
  bool popped = false;
  bool haptics = true;
  int aiDirection = 0;
  int aiDesiredMoves = 0;
  int aiMovesPerformed = 0;
  bool aiLocked = false;
  double aiLastMove = 0;
  int aiNextMove = 0;
  engine::Color colourAI{0, 0, 0, 0};
  const std::unique_ptr<const Wordloom::Scripts::ModernNameGenerators::SimplePersonNameGenerator>
      m_generator;
  // One forename of the origin named by the type string, drawn with the given generator
  // object: the person-name generator's, or a test's stand-in.
  std::function<std::u16string(const std::shared_ptr<Wordloom::Scripts::IRandom>&,
                               std::u16string_view)>
      m_drawForename;
};

}  // namespace game
