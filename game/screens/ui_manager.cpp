/*
 * Drives the screens of the game scene. OnCreate publishes the handlers by name for calls that
 * arrive by name, and OnFirstFrame picks the opening panel. A change of panel hides the whole set,
 * activates one and refreshes what it displays from the preference store or GameManager, so the
 * controller keeps no copy of either. The match displays read GameManager at the moment of the
 * call; its mode, turn, names and flags must be set before them. Purchases go through
 * UnlockManager, and a new game is a reload of the scene through LevelChanger.
 */
#include "game/screens/ui_manager.h"

#include <cstdlib>

#include "engine/core/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/ui.h"
#include "game/match/game_manager.h"
#include "game/match/game_type.h"
#include "game/scenes/level_changer.h"
#include "game/screens/colour_button.h"
#include "game/screens/gems.h"
#include "game/screens/preference_keys.h"
#include "game/screens/reward_offer.h"
#include "game/screens/unlock_manager.h"

namespace game {

UIManager* UIManager::Instance = nullptr;

UIManager::~UIManager() {
  // The next scene's controller may have claimed Instance before this one is destroyed; its
  // pointer is then left alone.
  if (Instance == this) Instance = nullptr;
}

void UIManager::OnCreate() {
  Instance = this;
  const std::pair<const char*, void (UIManager::*)()> ops[] = {
      {"ShowPanelMainMenu", &UIManager::ShowPanelMainMenu},
      {"ShowPanelName", &UIManager::ShowPanelName},
      {"ShowPanelFlag", &UIManager::ShowPanelFlag},
      {"ShowPanelOptions", &UIManager::ShowPanelOptions},
      {"ShowPanelColour", &UIManager::ShowPanelColour},
      {"ShowPanelPause", &UIManager::ShowPanelPause},
      {"ShowPanelHelp", &UIManager::ShowPanelHelp},
      {"ShowPanelReward", &UIManager::ShowPanelReward},
      {"ShowPanelRate", &UIManager::ShowPanelRate},
      {"ShowPanelGameHUD", &UIManager::ShowPanelGameHUD},
      {"ShowPanelGameOver", &UIManager::ShowPanelGameOver},
      {"UpdateLabelGems", &UIManager::UpdateLabelGems},
      {"UpdateFreeMode", &UIManager::UpdateFreeMode},
      {"SaveName", &UIManager::SaveName},
      {"NewGame", &UIManager::NewGame},
      {"StartGame", &UIManager::StartGame},
      {"StartGameFree", &UIManager::StartGameFree},
      {"ShowReward", &UIManager::ShowReward},
      {"OpenRatingPage", &UIManager::OpenRatingPage},
      {"ToggleAudio", &UIManager::ToggleAudio},
      {"ToggleHaptics", &UIManager::ToggleHaptics},
      {"SetUpNewTurn", &UIManager::SetUpNewTurn},
      {"ShowEndTurnButton", &UIManager::ShowEndTurnButton},
      {"HideEndTurnButton", &UIManager::HideEndTurnButton},
      {"EndTurnClicked", &UIManager::EndTurnClicked},
      {"SetName", &UIManager::SetName},
  };
  // Each handler copies the member pointer, because the table is a local that is gone when this
  // function returns.
  for (const auto& [name, fn] : ops) RegisterOperation(name, [this, op = fn] { (this->*op)(); });
}

void UIManager::OnFirstFrame() {
  auto& prefs = engine().prefs();
  // SaveName never stores an empty name, so an empty one means that none was entered yet.
  if (prefs.GetString(prefkeys::kPlayername).empty()) {
    ShowPanelName();
  } else {
    ShowPanelMainMenu();
  }
  engine().audio().SetPaused(prefs.GetInt(prefkeys::kMuteAudio) == 1);
  // Five counted games do not prompt, six do. This comes last because ShowPanelRate replaces the
  // name or menu panel chosen above.
  if (prefs.GetInt(prefkeys::kTotalGames) > 5 && prefs.GetInt(prefkeys::kSeenRate) == 0) {
    try {
      prefs.SetInt(prefkeys::kSeenRate, 1);
    } catch (const engine::PreferenceError& refused) {
      // The prompt is still due; unrecorded, it comes again at the next start.
      engine::LogError(std::string(refused.what()) + "; the rating prompt is shown all the same");
    }
    ShowPanelRate();
  }
}

void UIManager::OnFrame() {
  const auto& input = engine().input();
  // Tested before Escape: if both keys are pressed in one frame, the name is saved and the pause
  // panel is the one left showing.
  if (panelName->ActiveSelf() && input.KeyPressed(engine::Key::Return)) SaveName();
  if (input.KeyPressed(engine::Key::Escape)) ShowPanelPause();
}

bool UIManager::UIOpen() const {
  return !panelGameHUD->ActiveSelf();
}

// A panel added to the class must also join this list, or it would stay visible beside the next
// one shown.
void UIManager::HideAllPanels() {
  for (const engine::ObjRef* panel :
       {&panelMainMenu, &panelGameHUD, &panelGameOver, &panelName, &panelFlag, &panelOptions,
        &panelColour, &panelPause, &panelHelp, &panelReward, &panelRate})
    (*panel)->SetActive(false);
}

// ---- panels ----

void UIManager::ShowPanelMainMenu() {
  HideAllPanels();
  panelMainMenu->SetActive(true);
  // Gems and free mode may have changed while another panel was up, so both are read again on each
  // return.
  UpdateLabelGems();
  UpdateFreeMode();
}

void UIManager::ShowPanelName() {
  HideAllPanels();
  panelName->SetActive(true);
  // Typing goes straight into the name without a click on the field first.
  engine().SetFocus(inputName.Get());
}

void UIManager::ShowPanelFlag() {
  HideAllPanels();
  panelFlag->SetActive(true);
  UnlockManager::Instance->UpdateFlag();
}

void UIManager::ShowPanelOptions() {
  HideAllPanels();
  panelOptions->SetActive(true);
  UpdateAudioLabel();
  UpdateHapticsLabel();
}

void UIManager::ShowPanelColour() {
  HideAllPanels();
  panelColour->SetActive(true);
  // Each swatch rereads its ownership, so a colour bought since the last visit loses its lock.
  for (ColourButton* button : engine().FindComponents<ColourButton>()) button->SetUp();
}

void UIManager::ShowPanelPause() {
  HideAllPanels();
  panelPause->SetActive(true);
}

void UIManager::ShowPanelHelp() {
  HideAllPanels();
  panelHelp->SetActive(true);
}

void UIManager::ShowPanelReward() {
  HideAllPanels();
  panelReward->SetActive(true);
  // A note that no video came belongs to the last visit, not to this one.
  if (auto* offer = panelReward->GetComponent<RewardOffer>()) offer->Reset();
}

void UIManager::ShowPanelRate() {
  HideAllPanels();
  panelRate->SetActive(true);
}

// ---- main menu ----

void UIManager::UpdateLabelGems() {
  const std::int32_t gems = engine().prefs().GetInt(prefkeys::kGems);
  labelGems->text = std::to_string(gems);
  // The unit that the content sets beside the counter agrees with it.
  for (engine::SceneObject* child : labelGems->object().Children())
    if (auto* unit = child->GetComponent<engine::TextLabel>()) unit->text = GemsUnit(gems);
}

void UIManager::UpdateFreeMode() {
  labelFreeMode->SetActive(!UnlockManager::IsFreeModeUnlocked());
}

// ---- name entry ----

void UIManager::SaveName() {
  const std::string typed = inputName->text;
  engine::Log(typed);
  // An empty entry is stored as "Player"; stored empty, it would bring the name panel back at the
  // next start.
  const std::string name = typed.empty() ? std::string("Player") : typed;
  auto& prefs = engine().prefs();
  prefs.SetString(prefkeys::kPlayername, name);
  // SetName and the game over panel read GameManager's copy, so storing the preference alone would
  // leave them with the old name.
  GameManager::Instance->Playername = name;
  // Asks for the separate mark because flag 0 is a valid choice and an unwritten flag also reads
  // as 0.
  if (prefs.GetInt(prefkeys::kFlagChosen) != 0) {
    ShowPanelMainMenu();
  } else {
    ShowPanelFlag();
  }
}

// ---- options ----

void UIManager::UpdateAudioLabel() {
  labelAudio->text =
      engine().prefs().GetInt(prefkeys::kMuteAudio) != 0 ? "AUDIO: OFF" : "AUDIO: ON";
}

void UIManager::UpdateHapticsLabel() {
  labelHaptics->text =
      engine().prefs().GetInt(prefkeys::kHapticsOff) != 0 ? "HAPTICS: OFF" : "HAPTICS: ON";
}

// The preference is written before the sound is switched. If the store refuses the write by
// throwing, the sound and the label both keep their old state.
void UIManager::ToggleAudio() {
  auto& prefs = engine().prefs();
  if (prefs.GetInt(prefkeys::kMuteAudio) != 0) {
    prefs.SetInt(prefkeys::kMuteAudio, 0);
    engine().audio().SetPaused(false);
  } else {
    prefs.SetInt(prefkeys::kMuteAudio, 1);
    engine().audio().SetPaused(true);
  }
  UpdateAudioLabel();
}

void UIManager::ToggleHaptics() {
  auto& prefs = engine().prefs();
  prefs.SetInt(prefkeys::kHapticsOff, prefs.GetInt(prefkeys::kHapticsOff) != 0 ? 0 : 1);
  UpdateHapticsLabel();
}

// ---- match starts, new game, reward and rating ----

void UIManager::StartGame() {
  // The HUD and the turn displays branch on the mode, so it is set before the match starts.
  GameManager::Instance->GameMode = GameType::TURNS;
  GameManager::Instance->StartGame();
  // Comes after the start so that help is the panel left showing while the count reads 0, 1 or 2.
  if (engine().prefs().GetInt(prefkeys::kTotalGames) <= 2) ShowPanelHelp();
}

void UIManager::StartGameFree() {
  // A second pass only after a refused purchase: another copy of the game on
  // the same store bought the mode or spent the gems between this copy's test
  // and its payment. The screens then show what the store holds, and the press
  // does what it does now.
  for (int pass = 0; pass < 2; ++pass) {
    if (UnlockManager::IsFreeModeUnlocked()) {
      GameManager::Instance->GameMode = GameType::FREE;
      GameManager::Instance->StartGame();
      return;
    }
    if (!UnlockManager::CanAffordFreeMode()) {
      ShowPanelReward();
      return;
    }
    // A successful purchase ends the press without starting a match; the next press finds the mode
    // unlocked and plays.
    if (UnlockManager::UnlockFreeMode()) return;
    UpdateLabelGems();
    UpdateFreeMode();
  }
}

void UIManager::NewGame() {
  // Only starts the fade: this controller stays in use until the clip ends and the scene is loaded
  // again.
  LevelChanger::Instance->ReloadLevel();
}

void UIManager::ShowReward() {
  engine::SceneObject* adManager = engine().Find("Ad Manager");
  if (!adManager) return;
  adManager->SendMessage("ShowRewardAd");
}

void UIManager::OpenRatingPage() {
  engine().browser().Open(storeUrl);
  ShowPanelMainMenu();
}

// ---- match displays ----

void UIManager::ShowFlagPicture(engine::Image* image, int flag) {
  image->SetPicture(UnlockManager::FlagPicturePath(flag));
}

void UIManager::ShowPanelGameHUD() {
  HideAllPanels();
  panelGameHUD->SetActive(true);
  const GameManager& match = *GameManager::Instance;
  auto* player = flagPlayer->GetComponent<engine::Image>();
  auto* opponent = flagOpponent->GetComponent<engine::Image>();
  if (match.GameMode == GameType::TURNS) {
    ShowFlagPicture(player, match.PlayerFlag);
    ShowFlagPicture(opponent, match.aiFlag);
  } else {
    ShowFlagPicture(player, match.PlayerFlag);
    // Free mode shows the player's name on every turn, and both flag places match it.
    ShowFlagPicture(opponent, match.PlayerFlag);
  }
  // The counter is not in the list of HideAllPanels, so it is hidden separately.
  labelGems->object().SetActive(false);
}

void UIManager::SetUpNewTurn() {
  HideEndTurnButton();
  const GameManager& match = *GameManager::Instance;
  if (match.GameMode == GameType::TURNS) {
    // In turns mode exactly one flag is active, that of the side to move. Free mode leaves both as
    // they are.
    flagPlayer->SetActive(match.TurnPlayer);
    flagOpponent->SetActive(!match.TurnPlayer);
  }
  nameCard->GetComponent<engine::Animator>()->SetTrigger("Animate");
  // The name changes shortly after the card's animation is triggered. The delayed call finds
  // SetName by its registered name, and SetName reads whose turn it is when it runs, not now.
  CallLater("SetName", 0.125);
}

void UIManager::SetName() {
  const GameManager& match = *GameManager::Instance;
  labelName->text =
      (match.TurnPlayer || match.GameMode == GameType::FREE) ? match.Playername : match.aiName;
}

void UIManager::ShowEndTurnButton() {
  buttonEndTurn->SetActive(true);
}

void UIManager::HideEndTurnButton() {
  buttonEndTurn->SetActive(false);
}

void UIManager::EndTurnClicked() {
  GameManager::Instance->PlayerEndsTurn();
}

void UIManager::ShowPanelGameOver() {
  HideAllPanels();
  panelGameOver->SetActive(true);
  // Hides the end turn button and animates the name card once more, now for the winner.
  SetUpNewTurn();
  const GameManager& match = *GameManager::Instance;
  // The side whose turn it is counts as the winner, so the turn must not pass on before this panel
  // is shown.
  labelGOWinner->text = match.TurnPlayer ? match.Playername : match.aiName;
  ShowFlagPicture(winnerFlag.Get(), match.TurnPlayer ? match.PlayerFlag : match.aiFlag);
  if (match.GameMode == GameType::TURNS) {
    auto& prefs = engine().prefs();
    const std::int32_t wins = prefs.GetInt(prefkeys::kTotalWins);
    const std::int32_t losses = prefs.GetInt(prefkeys::kTotalLosses);
    labelGOTurns->text = "After " + std::to_string(match.TurnNo) + " turns";
    labelGOWins->text = "YOUR WINS: " + std::to_string(wins);
    labelGOLosses->text = "YOUR LOSSES: " + std::to_string(losses);
    labelGORatio->text = RatioText(wins, losses);
    labelGOGemEarned->SetActive(match.TurnPlayer);
  } else {
    labelGOTurns->object().SetActive(false);
    labelGOWins->object().SetActive(false);
    labelGOLosses->object().SetActive(false);
    labelGORatio->object().SetActive(false);
    labelGOGemEarned->SetActive(false);
  }
}

// Example: (12, 18) becomes (18, 12), then (12, 6), then (6, 0), and the result is 6. A smaller
// first number costs just one extra round, which swaps the two.
std::int64_t UIManager::GCD(std::int32_t a, std::int32_t b) {
  // In 64 bits neither the remainder of INT_MIN by -1 nor |INT_MIN| overflows.
  std::int64_t x = a, y = b;
  while (y != 0) {
    const std::int64_t r = x % y;
    x = y;
    y = r;
  }
  // A remainder takes the sign of the dividend, so x can end negative: (-6, 4) becomes (4, -2),
  // then (-2, 0), and returns 2.
  return x < 0 ? -x : x;
}

std::string UIManager::RatioText(std::int32_t wins, std::int32_t losses) {
  const std::int64_t g = GCD(wins, losses);
  // The divisor is 0 only when both counts are 0, and the test keeps that case from dividing by
  // zero. With 12 wins and 8 losses it is 4, giving "RATIO: 3:2"; with 5 and 0 it is 5, giving
  // "RATIO: 1:0".
  const std::int64_t w = g == 0 ? 0 : wins / g;
  const std::int64_t l = g == 0 ? 0 : losses / g;
  return "RATIO: " + std::to_string(w) + ":" + std::to_string(l);
}

}  // namespace game
