/*
 * Runs a match from set-up to statistics. The first frame reads the player's preferences, draws an
 * opponent and builds a tilted board; StartGame then begins the turns. During play OnFrame calls
 * the player's or the opponent's branch, and both count their pops in NumMoves and lead to
 * NextTurn or GameOver. The sides share CurrentLine and LastButton: in the turns mode they hold
 * the player's line and last popped bubble, in the opponent's turn the bubble it will pop next.
 */
#include "game/match/game_manager.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/render.h"
#include "game/feedback/audio_manager.h"
#include "game/feedback/effects_manager.h"
#include "game/match/dev_keys.h"
#include "game/screens/gems.h"
#include "game/screens/preference_keys.h"
#include "game/screens/ui_manager.h"
#include "game/screens/unlock_manager.h"
#include "names/corpora/person/simple_person_name_generator.h"
#include "names/engine/enums.h"
#include "names/engine/name_filter.h"
#include "names/engine/name_formatter.h"
#include "names/engine/random.h"
#include "names/engine/text.h"

namespace game {

GameManager* GameManager::Instance = nullptr;

namespace {

template <class T>
T& NeedInstance(T* instance, const char* what) {
  if (!instance) throw std::logic_error(std::string("the match needs a ") + what + " in the scene");
  return *instance;
}

// Statistics grow by one per match; a stored value at the end of the range stays
// there instead of wrapping round.
std::int32_t Saturated(std::int64_t v) {
  const std::int64_t lo = std::numeric_limits<std::int32_t>::min();
  const std::int64_t hi = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(v, lo, hi));
}

void AddInt(engine::PreferenceStore& prefs, const std::string& key, int delta) {
  prefs.SetInt(key, Saturated(static_cast<std::int64_t>(prefs.GetInt(key)) + delta));
}

std::string StoredName(engine::PreferenceStore& prefs) {
  std::string name = prefs.GetString(prefkeys::kPlayername);
  return name.empty() ? "Player" : name;
}

}  // namespace

// The drawing function keeps a raw pointer to the generator, so m_generator must stay declared
// before m_drawForename. CallLater finds NextTurn and GameOver2 by the names registered here.
GameManager::GameManager()
    : m_generator(
          std::make_unique<Wordloom::Scripts::ModernNameGenerators::SimplePersonNameGenerator>()),
      m_drawForename([generator = m_generator.get()](const auto& random, std::u16string_view type) {
        return generator->Generate(random, nullptr, type);
      }) {
  RegisterOperation("NextTurn", [this] { NextTurn(); });
  RegisterOperation("GameOver2", [this] { GameOver2(); });
  RegisterOperation("StartGame", [this] { StartGame(); });
  RegisterOperation("PlayerEndsTurn", [this] { PlayerEndsTurn(); });
}

GameManager::~GameManager() {
  if (Instance == this) Instance = nullptr;
}

void GameManager::OnCreate() {
  Instance = this;
  // The earliest moment at which the component can read the clock.
  lastClick = engine().NowMs();
}

void GameManager::OnFirstFrame() {
  engine::Camera* camera = engine().MainCamera();
  if (!camera) throw std::logic_error("the match needs a main camera in the scene");
  cam = camera->object().ref();
  // The player comes first because the opponent's colour is chosen against PlayerColour. cam is
  // already set, since SetUpBoard tilts the board about the camera's axis.
  SetUpPlayer();
  SetUpOpponent();
  SetUpBoard();
}

// ---- set-up ----

void GameManager::SetUpPlayer() {
  auto& prefs = engine().prefs();
  PlayerFlag = prefs.GetInt(prefkeys::kFlag);
  const auto& palette = NeedInstance(UnlockManager::Instance, "UnlockManager").BGColours;
  if (palette.empty()) throw std::logic_error("the palette of background colours is empty");
  int index = prefs.GetInt(prefkeys::kBGColour);
  // A stored colour that the palette no longer holds falls back to the free one.
  if (index < 0 || index >= static_cast<int>(palette.size())) index = 0;
  PlayerColour = palette[static_cast<std::size_t>(index)];
  NeedInstance(EffectsManager::Instance, "EffectsManager").SetBackgroundColour(PlayerColour);
  Playername = StoredName(prefs);
}

void GameManager::SetUpOpponent() {
  aiName = GenerateName();
  auto& random = engine().random();
  if (random.Range(0, 2) != 0)
    aiFlag = random.Range(0, 9);
  else
    aiFlag = random.Range(0, UnlockManager::MAX_FLAG + 1);

  const auto& palette = NeedInstance(UnlockManager::Instance, "UnlockManager").BGColours;
  if (palette.empty()) throw std::logic_error("the palette of background colours is empty");
  std::vector<engine::Color> others;
  for (const auto& c : palette)
    if (!(c == PlayerColour)) others.push_back(c);
  // A palette of nothing but the player's colour still gives the opponent one.
  const auto& from = others.empty() ? palette : others;
  colourAI = from[static_cast<std::size_t>(random.Range(0, static_cast<int>(from.size())))];
}

std::string GameManager::GenerateName() {
  namespace ws = Wordloom::Scripts;
  static constexpr ws::Origin kOrigins[] = {ws::Origin::American, ws::Origin::French,
                                            ws::Origin::Swedish,  ws::Origin::Italian,
                                            ws::Origin::Irish,    ws::Origin::Japanese};
  // The player reads this name, so one that holds an obscenity or a slur is replaced by a
  // whole new draw: a fresh generator object, origin and number each time.
  return ws::ToUtf8(ws::NameFilter::DrawClean([this] {
    auto generatorRandom = std::make_shared<ws::Random>();
    const int k = engine().random().Range(0, 6);
    std::u16string name =
        ws::NameFormatter::ToTitleCase(m_drawForename(generatorRandom, ws::ToString(kOrigins[k])));
    if (engine().random().Range(0, 2) == 0)
      name += ws::FromUtf8(std::to_string(engine().random().Range(0, 69)));
    return name;
  }));
}

void GameManager::SetUpBoard() {
  auto& random = engine().random();
  int n = random.Range(0, 4);
  // The count grows only in StartGame, after this step, so stored totals of 0 and 1 both lead to
  // board 0; later matches use one of boards 0 to 3.
  if (engine().prefs().GetInt(prefkeys::kTotalGames) <= 1) n = 0;
  const std::string path = "Boards/Board " + std::to_string(n);
  const engine::Template* t = engine().resources().FindTemplate(path);
  if (!t) throw std::logic_error("no board template \"" + path + "\"");
  engine::SceneObject& root = engine().Instantiate(*t);
  game::Board* board = root.GetComponent<game::Board>();
  if (!board) throw std::logic_error("the template \"" + path + "\" has no Board at its root");
  Board = board;
  // The colour is set before the SetUp loop: there each cap takes its own material and lightens
  // the colour it finds, so a board colour set afterwards would not reach a cap.
  NeedInstance(EffectsManager::Instance, "EffectsManager").SetBoardColourRandom();
  // Taken before the random tilt below, so that the idle easing in OnFrame returns the board to
  // this rotation and not to the tilted one.
  startRot = root.transform().Rotation();
  for (int l = 0; l < board->LineCount(); ++l)
    for (int i = 0; i < board->LineLength(l); ++i) board->Button(l, i).SetUp(l, i);
  const float a1 = random.Range(-20.0f, 20.0f);
  const float a2 = random.Range(-20.0f, 20.0f);
  engine::Transform& bt = root.transform();
  bt.Rotate(cam->transform().Right(), a1, engine::Transform::Space::Self);
  bt.Rotate(bt.Forward(), a2, engine::Transform::Space::Self);
}

// ---- the match ----

void GameManager::StartGame() {
  auto& prefs = engine().prefs();
  Playername = StoredName(prefs);
  GameStarted = true;
  const int g = prefs.GetInt(prefkeys::kTotalGames);
  // NextTurn flips TurnPlayer, so the value set here is the side that does not begin: false in the
  // first counted match gives the player the opening turn, and later a coin decides.
  if (g == 0)
    TurnPlayer = false;
  else
    TurnPlayer = engine().random().Range(0, 2) == 0;
  NextTurn();
  NeedInstance(UIManager::Instance, "UIManager").ShowPanelGameHUD();
  try {
    // The game and its provisional loss are counted together.
    engine::PreferenceStore::Group together(prefs);
    prefs.SetInt(prefkeys::kTotalGames, Saturated(static_cast<std::int64_t>(g) + 1));
    // The loss is booked at the start, so a match left halfway remains a loss; GameOver takes it
    // back when the player wins.
    AddInt(prefs, prefkeys::kTotalLosses, 1);
    together.Commit();
  } catch (const engine::PreferenceError& refused) {
    // The match is under way on the screen; only its count is lost.
    engine::LogError(std::string(refused.what()) + "; this match is not counted");
  }
  haptics = prefs.GetInt(prefkeys::kHapticsOff) != 1;
}

void GameManager::NextTurn() {
  TurnPlayer = !TurnPlayer;
  // -1 in both means that no line is chosen, which lets TryPop accept a bubble of any line; for
  // the opponent PlanOpponentTurn puts its plan here.
  CurrentLine = -1;
  LastButton = -1;
  ++TurnNo;
  engine::Log(std::string("NEW TURN: ") + (TurnPlayer ? "True" : "False"));
  auto& effects = NeedInstance(EffectsManager::Instance, "EffectsManager");
  if (TurnPlayer) {
    effects.SetBackgroundColour(PlayerColour);
    playerMovesPerformedThisTurn = 0;
    lastClick = engine().NowMs();
  } else {
    effects.SetBackgroundColour(colourAI);
    if (!PlanOpponentTurn()) return;
  }
  NeedInstance(UIManager::Instance, "UIManager").SetUpNewTurn();
}

// Draws a line, a whole bubble in it to start from, a direction and a number of pops. Nothing is
// popped here; AITurn carries the plan out. Returns false when no whole bubble is left.
bool GameManager::PlanOpponentTurn() {
  game::Board& board = CurrentBoard();
  auto& random = engine().random();
  std::vector<int> lines;
  for (int l = 0; l < board.LineCount(); ++l) {
    for (int i = 0; i < board.LineLength(l); ++i) {
      if (!board.Button(l, i).Popped) {
        lines.push_back(l);
        break;
      }
    }
  }
  if (lines.empty()) return false;
  CurrentLine = lines[static_cast<std::size_t>(random.Range(0, static_cast<int>(lines.size())))];
  const int n = board.LineLength(CurrentLine);
  std::vector<int> whole;
  for (int i = 0; i < n; ++i)
    if (!board.Button(CurrentLine, i).Popped) whole.push_back(i);
  LastButton = whole[static_cast<std::size_t>(random.Range(0, static_cast<int>(whole.size())))];
  aiDirection = random.Range(0, 2) != 0 ? -1 : 1;
  const bool lastLine = lines.size() == 1;
  // On the last line the run is steered away from an edge or a popped neighbour. With bubbles 0
  // and 1 of five popped and a start at 2, the left neighbour is gone, so the direction is 1 and
  // the run can take 2, 3 and 4.
  if (lastLine) {
    if (LastButton == 0)
      aiDirection = 1;
    else if (LastButton == n - 1)
      aiDirection = -1;
    else if (board.Button(CurrentLine, LastButton - 1).Popped)
      aiDirection = 1;
    else if (board.Button(CurrentLine, LastButton + 1).Popped)
      aiDirection = -1;
  }
  // An upper limit, as AITurn stops earlier at an edge or a popped bubble. On the last line it is
  // the full length, so the run goes as far as it can.
  aiDesiredMoves = lastLine ? n : random.Range(1, n + 1);
  engine::Log("DESIRED MOVES: " + std::to_string(aiDesiredMoves) + "/" + std::to_string(n));
  aiMovesPerformed = 0;
  aiLastMove = engine().NowMs();
  aiNextMove = random.Range(500, 2000);
  aiLocked = false;
  return true;
}

// Decides whether the player may pop the bubble and, in the turns mode, records it in CurrentLine
// and LastButton. The pop itself is left to PlayerBranch.
bool GameManager::TryPop(PopButton& button) {
  if (button.Popped) return false;
  game::Board& board = CurrentBoard();
  if (button.Line < 0 || button.Line >= board.LineCount()) return false;
  if (button.Number < 0 || button.Number >= board.LineLength(button.Line)) return false;
  if (GameMode == GameType::FREE) return true;
  if (CurrentLine != -1 && button.Line != CurrentLine) return false;
  // A first pop on bubble 0 also lands here, because LastButton is then -1 and the distance is 1;
  // hence the line is set in this branch too. After a pop of 3, only 2 and 4 of the same line
  // pass.
  if (std::abs(LastButton - button.Number) == 1) {
    LastButton = button.Number;
    if (CurrentLine == -1) CurrentLine = button.Line;
    return true;
  }
  if (CurrentLine == -1) {
    LastButton = button.Number;
    CurrentLine = button.Line;
    return true;
  }
  return false;
}

// Tells whether a whole bubble lies directly beside the given one. The edge tests come first in
// each condition, since Button throws for a number off the line.
bool GameManager::CanMove(int checkLine, int checkNumber) const {
  if (checkLine < 0) return false;
  game::Board& board = CurrentBoard();
  const int n = board.LineLength(checkLine);
  const bool left = checkNumber >= 1 && !board.Button(checkLine, checkNumber - 1).Popped;
  const bool right = checkNumber < n - 1 && !board.Button(checkLine, checkNumber + 1).Popped;
  return left || right;
}

void GameManager::PlayerEndsTurn() {
  if (TurnPlayer && playerMovesPerformedThisTurn >= 1) NextTurn();
}

void GameManager::GameOver() {
  if (GameFinished) return;
  // Must precede the GameOver2 call scheduled at the end, which it would cancel as well; a pending
  // NextTurn must not run once the match is over.
  CancelCalls();
  engine::Log("GAME OVER");
  GameFinished = true;
  // In the turns mode the callers compare the totals before handing the turn over, so TurnPlayer
  // still names the side that popped the last bubble, and that side wins.
  if (TurnPlayer && GameMode == GameType::TURNS) {
    auto& prefs = engine().prefs();
    try {
      // A win, the loss it takes back and its gem land together.
      engine::PreferenceStore::Group together(prefs);
      AddInt(prefs, prefkeys::kTotalWins, 1);
      AddInt(prefs, prefkeys::kTotalLosses, -1);
      ChangeGems(prefs, kWinGems);
      together.Commit();
    } catch (const engine::PreferenceError& refused) {
      // The match still ends as it should; only the win is not stored.
      engine::LogError(std::string(refused.what()) + "; this win is not counted");
    }
  }
  Pulse(TurnPlayer ? engine::HapticPattern::Success : engine::HapticPattern::Failure);
  NeedInstance(EffectsManager::Instance, "EffectsManager").PlayConfetti();
  NeedInstance(AudioManager::Instance, "AudioManager").PlaySuccess();
  CallLater("GameOver2", 1.0);
}

void GameManager::GameOver2() {
  NeedInstance(UIManager::Instance, "UIManager").ShowPanelGameOver();
}

// Makes one step of the plan: pops the bubble at LastButton, then either moves on to the next one,
// ends the match, or hands over, with or without a pause.
void GameManager::AITurn() {
  if (aiLocked) return;
  game::Board& board = CurrentBoard();
  // No plan in force (none was made, or the scene left the fields unset).
  if (CurrentLine < 0 || CurrentLine >= board.LineCount()) return;
  const int n = board.LineLength(CurrentLine);
  if (LastButton < 0 || LastButton >= n) return;

  PopButton& button = board.Button(CurrentLine, LastButton);
  // Only in the free mode can the player have taken the planned bubble; the
  // opponent passes over it instead of popping and counting it a second time.
  if (!button.Popped) {
    button.Pop();
    Pulse(engine::HapticPattern::LightImpact);
    ++aiMovesPerformed;
    ++NumMoves;
    aiLastMove = engine().NowMs();
    aiNextMove = engine().random().Range(250, 750);
  }

  const int next = LastButton + aiDirection;
  const bool runFree = next >= 0 && next < n && !board.Button(CurrentLine, next).Popped;
  if (runFree && aiMovesPerformed < aiDesiredMoves) {
    LastButton = next;
  } else if (NumMoves == board.TotalButtons) {
    // Tested before either hand-over, as NextTurn would flip TurnPlayer and credit the wrong side.
    GameOver();
    return;
  } else if (aiMovesPerformed >= aiDesiredMoves) {
    aiNextMove = 99999999;
    // Holds OpponentBranch back until the delayed NextTurn has run; the opponent's next plan
    // unlocks it.
    aiLocked = true;
    CallLater("NextTurn", engine().random().Range(0.5f, 1.0f));
  } else {
    // The run met an edge or a popped bubble before reaching its count, so the turn passes without
    // a pause.
    aiLocked = true;
    NextTurn();
  }
  if (NumMoves == CurrentBoard().TotalButtons) GameOver();
}

// ---- per frame ----

void GameManager::Pulse(engine::HapticPattern pattern) {
  if (haptics) engine().haptics().Pulse(pattern);
}

engine::Transform& GameManager::ProxyTransform() const {
  engine::SceneObject* o = keyCursor.Get();
  if (!o) throw std::logic_error("the match needs the scene object \"Key Cursor\"");
  return o->transform();
}

game::Board& GameManager::CurrentBoard() const {
  game::Board* b = Board.Get();
  if (!b) throw std::logic_error("the match has no board");
  return *b;
}

void GameManager::OnFrame() {
  // 1. the pointer proxy
  if (!keyCursor)
    if (engine::SceneObject* o = engine().Find("Key Cursor")) keyCursor = o->ref();
  // 2. the developer's start key, at any time
  if (engine().input().KeyPressed(kStartMatchKey)) StartGame();
  // 3. nothing more until a match is in play
  if (GameFinished || !GameStarted) {
    // Forgets the last covered frame, so that the next match does not add the time in between to
    // lastClick.
    coveredBefore_ = false;
    return;
  }
  // 4. whose input counts this frame
  if ((TurnPlayer || GameMode == GameType::FREE) &&
      !NeedInstance(UIManager::Instance, "UIManager").UIOpen())
    PlayerBranch();
  else if (!TurnPlayer)
    OpponentBranch();

  const auto& in = engine().input();
  engine::Transform& proxy = ProxyTransform();
  engine::Transform& bt = CurrentBoard().transform();
  engine::SceneObject* camObj = cam.Get();
  if (!camObj) throw std::logic_error("the match's camera is gone");
  const engine::Transform& ct = camObj->transform();
  // 6. drag
  if (!popped && in.PointerHeld()) {
    mPosDelta = proxy.Position() - mPrevPos;
    // A jump of 100 pixels or more within one frame, such as a touch landing far from the previous
    // one, does not turn the board.
    if (glm::length(mPosDelta) < 100.0f) {
      const engine::Vec3 forward = bt.Forward();
      bt.Rotate(forward, glm::dot(mPosDelta, ct.Right()) * -0.1f, engine::Transform::Space::World);
      bt.Rotate(ct.Right(), glm::dot(mPosDelta, ct.Forward()) * -0.1f,
                engine::Transform::Space::World);
    }
  }
  // 7. where the next frame's drag starts from
  mPrevPos = proxy.Position();
  // 8. ease back to the untilted rotation. Whatever covers the board (a video
  // over the match) holds the player's clock: time under it is not idle time.
  const double now = engine().NowMs();
  const bool covered = !engine().overlays().Empty();
  // Moves lastClick along with the clock: with covered frames at 1000 and 1016 ms it grows by 16,
  // so idle stays the same. The first covered frame adds nothing, as the time before it was still
  // open play.
  if (covered && coveredBefore_) lastClick += now - coveredSeenMs_;
  coveredBefore_ = covered;
  coveredSeenMs_ = now;
  // Drives both the easing after 4 seconds and, in the player's turn, the hand-over after 20,
  // which unlike PlayerEndsTurn needs no pop.
  const double idle = now - lastClick;
  if (idle > 4000 && !engine::RotationsEqual(bt.Rotation(), startRot))
    bt.SetRotation(
        engine::Slerp(bt.Rotation(), startRot, static_cast<float>(engine().DeltaTime() * 0.5)));
  // 9. the player's time-out
  if (TurnPlayer && idle > 20000) NextTurn();
  // 10. a released pointer may drag again
  if (in.PointerReleased()) popped = false;
}

void GameManager::PlayerBranch() {
  const auto& in = engine().input();
  if (in.KeyPressed(engine::Key::Space)) PlayerEndsTurn();
  if (!in.PointerPressed()) return;
  // Every press counts as the player's last one, also the press that follows
  // Space in the same frame.
  lastClick = engine().NowMs();
  // Space may just have handed the turn to the opponent: in the turns mode this
  // press belongs to the opponent's side and pops nothing.
  if (GameMode == GameType::TURNS && !TurnPlayer) return;
  engine::Camera* camera = engine().MainCamera();
  if (!camera) throw std::logic_error("the match needs a main camera in the scene");
  const engine::Vec3 p = ProxyTransform().Position();
  const auto ray = camera->ScreenPointToRay(engine::Vec3(p.x, p.y, 0));
  const auto hit = engine().Raycast(ray.origin, ray.direction, 100.0f, {"Interactable"});
  if (!hit) return;
  PopButton* button = hit->object->GetComponent<PopButton>();
  if (!button) {
    popped = false;
    return;
  }
  // popped also blocks dragging until the pointer is released; a refused bubble leaves it false,
  // so the same press can still turn the board.
  popped = TryPop(*button);
  if (!popped) return;
  button->Pop();
  Pulse(engine::HapticPattern::MediumImpact);
  ++NumMoves;
  ++playerMovesPerformedThisTurn;
  if (GameMode == GameType::TURNS)
    NeedInstance(UIManager::Instance, "UIManager").ShowEndTurnButton();
  // The turn ends once the last popped bubble has no whole neighbour, even if the line has others:
  // popping 1 and then 0 strands the player although 2 is whole. A whole neighbour means the board
  // is not finished, so the totals are compared only here.
  if (!CanMove(CurrentLine, LastButton)) {
    const int total = CurrentBoard().TotalButtons;
    engine::Log(std::to_string(NumMoves) + " " + std::to_string(total));
    if (NumMoves == total)
      GameOver();
    else if (GameMode == GameType::TURNS)
      NextTurn();
  }
}

void GameManager::OpponentBranch() {
  if (aiLocked) return;
  if (engine().input().KeyPressed(kOpponentMoveKey)) AITurn();
  // AITurn tests aiLocked itself, which matters when the key's move just above has already ended
  // the turn in this frame.
  if (engine().NowMs() - aiLastMove > aiNextMove) AITurn();
}

}  // namespace game
