#pragma once

#include <cstdint>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/ui.h"

namespace game {

// The screen controller of the game scene: eleven panels of which exactly one is
// shown after every change of panel, the settings, the name entry, the gem
// counter and the displays that follow a running match.
//
// The panels' own active states are the only record of which panel is shown.
// Every reference below is scene content, filled in by the scene's builder
// before the creation step; the operations do not test for a missing one.
class UIManager : public engine::Component {
 public:
  // The one screen controller; each load of the game scene replaces it.
  static UIManager* Instance;

  UIManager() = default;
  ~UIManager() override;

  // --- content ---
  engine::ObjRef panelMainMenu;
  engine::ObjRef panelGameHUD;
  engine::ObjRef panelPause;
  engine::ObjRef panelGameOver;
  engine::ObjRef panelName;
  engine::ObjRef panelFlag;
  engine::ObjRef panelOptions;
  engine::ObjRef panelColour;
  engine::ObjRef panelHelp;
  engine::ObjRef panelReward;
  engine::ObjRef panelRate;
  engine::ObjRef buttonEndTurn;
  engine::ObjRef nameCard;      // carries an Animator with the trigger "Animate"
  engine::ObjRef flagPlayer;    // carries an Image
  engine::ObjRef flagOpponent;  // carries an Image
  engine::Ref<engine::TextLabel> labelName;
  engine::Ref<engine::TextInput> inputName;
  engine::Ref<engine::TextLabel> labelGOWinner;
  engine::Ref<engine::TextLabel> labelGOTurns;
  engine::Ref<engine::TextLabel> labelGOWins;
  engine::Ref<engine::TextLabel> labelGOLosses;
  engine::Ref<engine::TextLabel> labelGORatio;
  engine::ObjRef labelGOGemEarned;
  engine::Ref<engine::Image> winnerFlag;
  engine::Ref<engine::TextLabel> labelAudio;
  engine::Ref<engine::TextLabel> labelHaptics;
  engine::Ref<engine::TextLabel> labelGems;
  engine::ObjRef labelFreeMode;
  // The app's page in the store, opened by the rating prompt.
  std::string storeUrl =
      "https://play.example-store.com/store/apps/details?id=com.wordloom.bubblepop";

  // True exactly when the game display is not the panel shown.
  bool UIOpen() const;

  // --- panels and settings ---
  void ShowPanelMainMenu();
  void ShowPanelName();
  void ShowPanelFlag();
  void ShowPanelOptions();
  void ShowPanelColour();
  void ShowPanelPause();
  void ShowPanelHelp();
  void ShowPanelReward();
  void ShowPanelRate();
  void UpdateLabelGems();
  void UpdateFreeMode();
  void SaveName();
  void NewGame();
  void StartGame();
  void StartGameFree();
  // Asks the scene object "Ad Manager" for a rewarded video by sending it the
  // message "ShowRewardAd" (the ads library builds after the game, so the call
  // goes by name); does nothing when there is no such object.
  void ShowReward();
  void OpenRatingPage();
  void ToggleAudio();
  void ToggleHaptics();

  // --- match displays ---
  void ShowPanelGameHUD();
  void ShowPanelGameOver();
  void SetUpNewTurn();
  void ShowEndTurnButton();
  void HideEndTurnButton();
  void EndTurnClicked();

  // Greatest common divisor by Euclid's algorithm, always non-negative. Worked in
  // 64 bits so that every pair of 32-bit values has a result (GCD(INT_MIN, 0) is
  // 2^31, which no 32-bit integer holds).
  static std::int64_t GCD(std::int32_t a, std::int32_t b);

  // "RATIO: w:l" of wins to losses reduced by their greatest common divisor; 0:0
  // when both are 0.
  static std::string RatioText(std::int32_t wins, std::int32_t losses);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void HideAllPanels();
  void UpdateAudioLabel();
  void UpdateHapticsLabel();
  void SetName();
  void ShowFlagPicture(engine::Image* image, int flag);
};

}  // namespace game
