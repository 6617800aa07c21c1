/*
 * Builds the whole game scene: the match objects, the ad manager, the UI and unlock managers, and
 * a canvas with the panels, the gem counter and the fade curtain. Builder has one method per
 * panel, which creates the controls, binds their clicks to operations by name and stores
 * references to the changeable ones in the two managers. BuildGameScene stores the returned panels
 * in the UI manager. The palette must be set before the colour panel is built, and the curtain
 * comes last.
 */
#include <stdexcept>
#include <string>

#include "content/ads/ad_content.h"
#include "content/match/match_content.h"
#include "content/scenes/fade.h"
#include "content/scenes/scenes.h"
#include "content/scenes/ui_kit.h"
#include "engine/core/animator.h"
#include "engine/core/binding.h"
#include "engine/core/engine.h"
#include "engine/core/ui.h"
#include "game/match/game_manager.h"
#include "game/screens/colour_button.h"
#include "game/screens/gems.h"
#include "game/screens/preference_keys.h"
#include "game/screens/reward_offer.h"
#include "game/screens/ui_manager.h"
#include "game/screens/unlock_manager.h"

namespace content {

using engine::Color;
using engine::SceneObject;
using ui::Centered;
using ui::Px;

// A colour's position is its ColourNumber on the colour panel, so reordering the list changes
// which colour a number stands for. Add new colours at the end.
std::vector<Color> BackgroundPalette() {
  return {
      {0.36f, 0.62f, 0.96f, 1},  // sky blue (free)
      {0.96f, 0.45f, 0.52f, 1},  // coral
      {0.45f, 0.82f, 0.55f, 1},  // mint
      {0.98f, 0.78f, 0.30f, 1},  // sunflower
      {0.68f, 0.50f, 0.92f, 1},  // lavender
      {0.98f, 0.60f, 0.30f, 1},  // tangerine
      {0.30f, 0.80f, 0.82f, 1},  // turquoise
      {0.92f, 0.52f, 0.80f, 1},  // orchid
      {0.62f, 0.66f, 0.74f, 1},  // slate
      {0.20f, 0.28f, 0.52f, 1},  // midnight
  };
}

namespace {

// Used both as divisor and as remainder when the swatches are placed, so ten colours fill two
// rows.
constexpr int kSwatchColumns = 5;

// The pause panel's RESUME. Escape pauses from any panel, also when no match is
// in play; going back to the game display then would leave an empty board with
// nothing to press, so the player goes back to where they were.
class ResumeControl : public engine::Component {
 public:
  explicit ResumeControl(game::UIManager& ui) : ui_(&ui) {
    // The RESUME button's binding looks for this exact name; the lambda holds `this`, so the
    // operation is only usable while the component lives.
    RegisterOperation("Resume", [this] { Resume(); });
  }

 private:
  // Finds the panel from the state of the match and not from a remembered one. The finished test
  // comes before the started test, so a match with both flags set leads to the result and not to
  // the board. Without a match in play, a player with no stored name is asked for it, and others
  // get the main menu.
  void Resume() {
    game::UIManager* ui = ui_.Get();
    const game::GameManager* match = game::GameManager::Instance;
    if (!ui) return;
    if (match && match->GameFinished)
      ui->ShowPanelGameOver();
    else if (match && match->GameStarted)
      ui->ShowPanelGameHUD();
    else if (engine().prefs().GetString(game::prefkeys::kPlayername).empty())
      ui->ShowPanelName();
    else
      ui->ShowPanelMainMenu();
  }

  engine::Ref<game::UIManager> ui_;
};

// Lives only during BuildGameScene and holds references, so it must not outlast that call. The
// rectangles of nested controls are in the same canvas coordinates as those of their parents, not
// relative to them: moving a panel means moving each control in it as well.
struct Builder {
  engine::Engine& e;
  game::UIManager& ui;
  game::UnlockManager& unlock;
  SceneObject& canvas;

  SceneObject& MainMenu() {
    auto& p = ui::Panel(e, "Panel Main Menu", &canvas, Px(340, 110, 600, 560));
    ui::Label(e, "Label Title", &p, Centered(130, 560, 80), "BUBBLE POP", 60, ui::Theme().accent);
    ui::Button(e, "Button Play", &p, Centered(240, 420, 76), "PLAY", ui, "StartGame");
    auto& free = ui::Button(e, "Button Free Mode", &p, Centered(330, 420, 76), "FREE MODE", ui,
                            "StartGameFree");
    // A child of the button, so it goes wherever the button is shown or hidden, while its own
    // object can be switched off alone once the lock no longer applies.
    auto& lock = ui::Label(e, "Free Mode Lock", &free.object(), Px(748, 345, 96, 46),
                           game::GemsCaption(game::kFreeModePrice), 22, ui::Theme().accent);
    ui.labelFreeMode = lock.object().ref();
    // The two half-width buttons fill the width of PLAY: 205 + 10 + 205 = 420.
    ui::Button(e, "Button Flag", &p, Px(430, 420, 205, 70), "FLAG", ui, "ShowPanelFlag");
    ui::Button(e, "Button Colour", &p, Px(645, 420, 205, 70), "COLOUR", ui, "ShowPanelColour");
    ui::Button(e, "Button Options", &p, Centered(505, 420, 70), "OPTIONS", ui, "ShowPanelOptions",
               {}, ui::Theme().buttonAlt);
    return p;
  }

  SceneObject& GameHUD() {
    auto& p = e.CreateObject("Panel Game HUD", &canvas);  // no background: the board shows
    // This panel is created directly and not through ui::Panel, so it has to set its own hidden
    // state.
    p.SetActive(false);
    // The flags keep to their corners and the name card to the top between
    // them, whatever the window's shape.
    auto& mine = ui::Image(e, "Flag Player", &p, Px(30, 24, 150, 100));
    mine.anchor = engine::UiAnchor::TopLeft;
    auto& theirs = ui::Image(e, "Flag Opponent", &p, Px(1100, 24, 150, 100));
    theirs.anchor = engine::UiAnchor::TopRight;
    ui.flagPlayer = mine.object().ref();
    ui.flagOpponent = theirs.object().ref();

    auto& card = e.CreateObject("Name Card", &p);
    auto& cardBg = card.AddComponent<engine::PanelBackground>();
    cardBg.rect = Centered(24, 520, 80);
    cardBg.anchor = engine::UiAnchor::Top;
    cardBg.color = ui::Theme().panel;
    auto& cardAnim = card.AddComponent<engine::Animator>();
    engine::Animator::Clip slide;
    // The clip is added under "Animate", which is a different string from its own name. It has no
    // end event, so nothing is called when the half second is over.
    slide.name = "NameCardIn";
    slide.duration = 0.5;
    cardAnim.AddClip("Animate", std::move(slide));
    ui.nameCard = card.ref();
    ui.labelName = &ui::Label(e, "Label Name", &card, Centered(34, 500, 60), "", 36);
    // The card and its label each get the Top anchor; with only one of them anchored, the two
    // could drift apart in a window of another shape.
    ui.labelName->anchor = engine::UiAnchor::Top;

    auto& endTurn = ui::Button(e, "Button End Turn", &p, Centered(610, 320, 80), "END TURN", ui,
                               "EndTurnClicked", {}, ui::Theme().buttonAlt);
    endTurn.anchor = engine::UiAnchor::Bottom;
    endTurn.object().SetActive(false);
    // Stored as an object, since the button's caption is fixed and only its visibility changes
    // during a match.
    ui.buttonEndTurn = endTurn.object().ref();
    auto& pause = ui::Button(e, "Button Pause", &p, Px(1180, 630, 80, 70), "II", ui,
                             "ShowPanelPause", {}, ui::Theme().panel, 32);
    pause.anchor = engine::UiAnchor::BottomRight;
    return p;
  }

  SceneObject& Pause() {
    auto& p = ui::Panel(e, "Panel Pause", &canvas, Px(390, 160, 500, 400));
    ui::Label(e, "Label Paused", &p, Centered(200, 460, 70), "PAUSED", 52, ui::Theme().accent);
    // Sits on the panel itself, so the target of the RESUME binding lives as long as the button
    // that calls it.
    auto& resume = p.AddComponent<ResumeControl>(ui);
    ui::Button(e, "Button Resume", &p, Centered(310, 360, 76), "RESUME", resume, "Resume");
    // A reload brings the main menu back on fresh objects.
    ui::Button(e, "Button Pause New Game", &p, Centered(410, 360, 76), "MAIN MENU", ui, "NewGame",
               {}, ui::Theme().buttonAlt);
    return p;
  }

  SceneObject& GameOver() {
    auto& p = ui::Panel(e, "Panel Game Over", &canvas, Px(340, 70, 600, 600));
    ui::Label(e, "Label Winner Caption", &p, Centered(95, 560, 50), "WINNER", 34,
              ui::Theme().accent);
    ui.winnerFlag = &ui::Image(e, "Winner Flag", &p, Centered(150, 180, 120));
    // The winner and the statistics start empty because their texts depend on the match; the UI
    // manager holds the labels themselves so that it can fill them in.
    ui.labelGOWinner = &ui::Label(e, "Label Winner", &p, Centered(280, 560, 60), "", 44);
    ui.labelGOTurns = &ui::Label(e, "Label Turns", &p, Centered(340, 560, 40), "", 28);
    ui.labelGOWins = &ui::Label(e, "Label Wins", &p, Centered(390, 560, 40), "", 28);
    ui.labelGOLosses = &ui::Label(e, "Label Losses", &p, Centered(430, 560, 40), "", 28);
    ui.labelGORatio = &ui::Label(e, "Label Ratio", &p, Centered(470, 560, 40), "", 28);
    auto& gem =
        ui::Label(e, "Gem Earned", &p, Centered(515, 300, 40), "+1 GEM", 30, ui::Theme().accent);
    // Unlike the labels above, this one has a fixed text, so only its object is kept, to show or
    // hide it.
    ui.labelGOGemEarned = gem.object().ref();
    ui::Button(e, "Button New Game", &p, Centered(570, 360, 76), "NEW GAME", ui, "NewGame");
    return p;
  }

  SceneObject& Name() {
    auto& p = ui::Panel(e, "Panel Name", &canvas, Px(290, 160, 700, 400));
    ui::Label(e, "Label Name Prompt", &p, Centered(200, 660, 60), "WHAT IS YOUR NAME?", 40,
              ui::Theme().accent);
    auto& input = e.CreateObject("Input Name", &p).AddComponent<engine::TextInput>();
    input.rect = Centered(290, 560, 70);
    input.fontSize = 34;
    input.placeholder = "Player";
    input.maxLength = 20;
    // The manager needs the input itself, since the OK button's binding passes no text along with
    // "SaveName".
    ui.inputName = &input;
    ui::Button(e, "Button Name OK", &p, Centered(410, 260, 76), "OK", ui, "SaveName");
    return p;
  }

  SceneObject& Flag() {
    auto& p = ui::Panel(e, "Panel Flag", &canvas, Px(290, 70, 700, 600));
    ui::Label(e, "Label Flag Title", &p, Centered(95, 660, 60), "CHOOSE YOUR FLAG", 40,
              ui::Theme().accent);
    // The chooser's image, price and action label belong to the unlock manager, as do the
    // operations of its buttons. Only BACK is bound to the UI manager, because it changes the
    // panel.
    unlock.imageFlag = &ui::Image(e, "Image Flag", &p, Centered(175, 300, 200));
    ui::Button(e, "Button Flag Previous", &p, Px(370, 235, 90, 90), "<", unlock, "PreviousFlag", {},
               ui::Theme().button, 44);
    ui::Button(e, "Button Flag Next", &p, Px(820, 235, 90, 90), ">", unlock, "NextFlag", {},
               ui::Theme().button, 44);
    // The price, with its unit beside it (shown and hidden with the price).
    auto& price = ui::Label(e, "Label Flag Cost", &p, Px(490, 390, 144, 44),
                            std::to_string(game::kFlagPrice), 32, ui::Theme().accent);
    // Right-aligned so that the number ends at x = 490 + 144 = 634, just 8 units before its unit
    // at 642, however many digits the price has.
    price.align = engine::TextLabel::Align::Right;
    ui::Label(e, "Label Flag Cost Unit", &price.object(), Px(642, 396, 148, 36), "GEMS", 22,
              ui::Theme().accent)
        .align = engine::TextLabel::Align::Left;
    unlock.labelGemCostFlag = &price;
    // The chooser's action label lies over the choose button and names its action.
    auto& select =
        ui::Button(e, "Button Flag Select", &p, Centered(450, 300, 80), "", unlock, "SelectFlag");
    // The button's own caption is left empty so that two texts do not lie on top of each other.
    // The label is its child and so is hidden along with it.
    unlock.labelChooseFlag =
        &ui::Label(e, "Label Flag Choose", &select.object(), Centered(460, 300, 60), "CHOOSE", 30);
    ui::Button(e, "Button Flag Reset", &p, Px(340, 570, 200, 64), "MY FLAG", unlock, "ResetFlag",
               {}, ui::Theme().buttonAlt, 24);
    ui::Button(e, "Button Flag Back", &p, Px(740, 570, 200, 64), "BACK", ui, "ShowPanelMainMenu",
               {}, ui::Theme().buttonAlt, 24);
    return p;
  }

  SceneObject& Options() {
    auto& p = ui::Panel(e, "Panel Options", &canvas, Px(390, 140, 500, 440));
    ui::Label(e, "Label Options Title", &p, Centered(175, 460, 60), "OPTIONS", 44,
              ui::Theme().accent);
    auto& audio = ui::Button(e, "Button Audio", &p, Centered(260, 380, 76), "", ui, "ToggleAudio");
    // The caption depends on the current setting, so the button has none and this label, laid over
    // it, carries the text. The haptics button below works the same way.
    ui.labelAudio = &ui::Label(e, "Label Audio", &audio.object(), Centered(268, 380, 60), "", 30);
    auto& haptics =
        ui::Button(e, "Button Haptics", &p, Centered(356, 380, 76), "", ui, "ToggleHaptics");
    ui.labelHaptics =
        &ui::Label(e, "Label Haptics", &haptics.object(), Centered(364, 380, 60), "", 30);
    ui::Button(e, "Button Options Back", &p, Centered(470, 260, 70), "BACK", ui,
               "ShowPanelMainMenu", {}, ui::Theme().buttonAlt);
    return p;
  }

  SceneObject& Colour() {
    auto& p = ui::Panel(e, "Panel Colour", &canvas, Px(240, 90, 800, 560));
    ui::Label(e, "Label Colour Title", &p, Centered(115, 760, 60), "BACKGROUND COLOUR", 40,
              ui::Theme().accent);
    // Reads the colours already stored in the unlock manager, so they have to be set before this
    // method runs; with an empty list the panel would have no swatches.
    const auto palette = unlock.BGColours;
    for (std::size_t i = 0; i < palette.size(); ++i) {
      const float col = static_cast<float>(i % kSwatchColumns);
      const float row = static_cast<float>(i / kSwatchColumns);
      // Swatch 7 has column 2 and row 1, which gives x = 300 + 280 = 580 and y = 200 + 150 = 350.
      // A third row would start at y = 500 and run into the BACK button at 540, so more than ten
      // colours need a new layout.
      const float x = 300 + col * 140, y = 200 + row * 150;
      const std::string n = std::to_string(i);
      auto& swatch = e.CreateObject("Colour " + n, &p);
      auto& colourButton = swatch.AddComponent<game::ColourButton>();
      // The index into BGColours, and the only link between this button and its colour.
      colourButton.ColourNumber = static_cast<std::int32_t>(i);
      auto& button = swatch.AddComponent<engine::Button>();
      button.rect = Px(x, y, 120, 120);
      button.background = ui::Theme().panel;
      button.onClick =
          engine::Binding{engine::Ref<engine::Component>(&colourButton), "Clicked", {}};
      // Inset by 8 on each side (120 - 16 = 104), so the button's background shows as a frame
      // around the colour.
      colourButton.imageSwatch = &ui::Image(e, "Swatch " + n, &swatch, Px(x + 8, y + 8, 104, 104));
      // The lock on a dark plate of its own, readable on every swatch colour.
      auto& lock = e.CreateObject("Lock " + n, &swatch);
      auto& plate = lock.AddComponent<engine::PanelBackground>();
      plate.rect = Px(x + 8, y + 70, 104, 42);
      plate.color = {0.05f, 0.06f, 0.12f, 0.82f};
      ui::Label(e, "Lock Text " + n, &lock, Px(x + 8, y + 70, 104, 42),
                "LOCK " + std::to_string(game::kColourPrice), 20, ui::Theme().accent);
      // Refers to the plate's object, which is the parent of the lock text, so that both disappear
      // together.
      colourButton.imageLock = lock.ref();
    }
    ui::Button(e, "Button Colour Back", &p, Centered(540, 260, 70), "BACK", ui, "ShowPanelMainMenu",
               {}, ui::Theme().buttonAlt);
    return p;
  }

  SceneObject& Help() {
    auto& p = ui::Panel(e, "Panel Help", &canvas, Px(240, 110, 800, 500));
    ui::Label(e, "Label Help Title", &p, Centered(140, 760, 60), "HOW TO PLAY", 44,
              ui::Theme().accent);
    ui::Label(e, "Label Help Text", &p, Centered(220, 740, 240),
              "Take turns with your opponent.\n"
              "In your turn pop one run of bubbles next to each other in one line,\n"
              "then press END TURN (or Space).\n"
              "Pop the last bubble of the board to win a gem!",
              28);
    // Leads to the game display and not to the main menu, so this panel belongs in front of a
    // match.
    ui::Button(e, "Button Help Play", &p, Centered(500, 300, 76), "GOT IT", ui, "ShowPanelGameHUD");
    return p;
  }

  SceneObject& Reward() {
    auto& p = ui::Panel(e, "Panel Reward", &canvas, Px(340, 160, 600, 400));
    ui::Label(e, "Label Reward Title", &p, Centered(195, 560, 60), "NOT ENOUGH GEMS", 40,
              ui::Theme().accent);
    auto& text =
        ui::Label(e, "Label Reward Text", &p, Centered(265, 560, 60),
                  "Watch a video to earn " + game::GemsInText(game::kRewardGems) + "?", 28);
    auto& watch = ui::Button(e, "Button Watch Video", &p, Centered(350, 360, 76),
                             game::RewardOffer::kWatchCaption, ui, "ShowReward");
    // Added after the button and the text because it is given references to both. It sits on the
    // panel, next to the controls it works with.
    auto& offer = p.AddComponent<game::RewardOffer>();
    offer.buttonWatch = &watch;
    offer.labelText = &text;
    ui::Button(e, "Button Reward Back", &p, Centered(445, 360, 70), "NO THANKS", ui,
               "ShowPanelMainMenu", {}, ui::Theme().buttonAlt);
    return p;
  }

  SceneObject& Rate() {
    auto& p = ui::Panel(e, "Panel Rate", &canvas, Px(340, 160, 600, 400));
    ui::Label(e, "Label Rate Title", &p, Centered(195, 560, 60), "ENJOYING THE GAME?", 40,
              ui::Theme().accent);
    ui::Label(e, "Label Rate Text", &p, Centered(265, 560, 60), "Please rate us in the store.", 28);
    ui::Button(e, "Button Rate", &p, Centered(350, 360, 76), "RATE NOW", ui, "OpenRatingPage");
    // Leaves through the main menu, as NO THANKS on the reward panel does.
    ui::Button(e, "Button Rate Later", &p, Centered(445, 360, 70), "LATER", ui, "ShowPanelMainMenu",
               {}, ui::Theme().buttonAlt);
    return p;
  }
};

}  // namespace

void BuildGameScene(engine::Engine& e) {
  // Needs the match's resources to be registered already; otherwise it throws before any of the UI
  // exists.
  BuildMatchObjects(e);
  // Kept across loads: the copy built by a reload removes itself.
  BuildAdManager(e);

  auto& ui = e.CreateObject("UI Manager").AddComponent<game::UIManager>();
  ui.storeUrl = ui::FromEnvironment("BUBBLEPOP_STORE_URL", ui.storeUrl);
  auto& unlock = e.CreateObject("Unlock Manager").AddComponent<game::UnlockManager>();
  unlock.BGColours = BackgroundPalette();
  // Checked before the builder runs, so a palette that is too short stops the build before any
  // swatch is made.
  if (unlock.BGColours.size() < 2)
    throw std::invalid_argument("the background palette needs at least two colours");

  auto& canvas = e.CreateObject("Canvas");
  Builder b{e, ui, unlock, canvas};
  // Each call builds a panel and also fills in the managers' references to its controls, so
  // leaving one out loses more than the panel. Nothing here chooses which panel is seen first.
  ui.panelMainMenu = b.MainMenu().ref();
  ui.panelGameHUD = b.GameHUD().ref();
  ui.panelPause = b.Pause().ref();
  ui.panelGameOver = b.GameOver().ref();
  ui.panelName = b.Name().ref();
  ui.panelFlag = b.Flag().ref();
  ui.panelOptions = b.Options().ref();
  ui.panelColour = b.Colour().ref();
  ui.panelHelp = b.Help().ref();
  ui.panelReward = b.Reward().ref();
  ui.panelRate = b.Rate().ref();

  // The gem counter stands outside the panels so the menus and choosers all show
  // it; the game display hides it for the rest of the scene.
  auto& gems =
      ui::Label(e, "Gem Counter", &canvas, Px(1090, 20, 110, 50), "0", 34, ui::Theme().accent);
  // Right-aligned to end at x = 1090 + 110 = 1200, so a growing number extends to the left, away
  // from the caption at 1205. The caption is a child of the counter and is hidden with it, but has
  // its own anchor to stay beside it.
  gems.align = engine::TextLabel::Align::Right;
  gems.anchor = engine::UiAnchor::TopRight;
  ui::Label(e, "Label Gems Caption", &gems.object(), Px(1205, 28, 60, 40), "GEMS", 20).anchor =
      engine::UiAnchor::TopRight;
  ui.labelGems = &gems;

  // Built after the canvas and the gem counter so that the curtain covers them too.
  BuildLevelChanger(e);
}

}  // namespace content
