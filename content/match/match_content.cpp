/*
 * Sets up a match in two steps. RegisterMatchResources checks the boards, the pop marker's builder
 * and the clips and hands them to the engine's resources; BuildMatchObjects then creates the
 * camera, managers and confetti, looking up the marker and the sounds by name. The steps must run
 * in that order, since a failed lookup throws. The name constants below are what tie the two steps
 * together.
 */
#include "content/match/match_content.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/match/board_templates.h"
#include "content/match/sounds.h"
#include "engine/core/engine.h"
#include "engine/core/render.h"
#include "game/feedback/audio_manager.h"
#include "game/feedback/bounce_marker.h"
#include "game/feedback/effects_manager.h"
#include "game/feedback/fov_zoom.h"
#include "game/match/game_manager.h"
#include "game/match/key_cursor.h"

namespace content {

namespace {

const char* const kPopMarker = "Effects/Pop Marker";
// RegisterMatchResources compares these with the clips' own names, in order, and BuildMatchObjects
// looks the clips up by them. A renamed or added pop must therefore change here and in
// MakePopClips together.
const char* const kPopClipNames[] = {"Pop 1", "Pop 2", "Pop 3", "Pop 4"};
const char* const kSuccessClip = "Success";

// The board palette of the effects: soft tones that the bright caps stand out on.
const std::vector<engine::Color> kBoardColours = {
    {0.92f, 0.92f, 0.96f, 1}, {0.98f, 0.86f, 0.70f, 1}, {0.78f, 0.92f, 0.84f, 1},
    {0.80f, 0.86f, 0.98f, 1}, {0.96f, 0.80f, 0.88f, 1}, {0.88f, 0.82f, 0.96f, 1},
};

// The sky's far end, and where its near end ("_Color2") starts before the first
// fade toward the player's colour.
const engine::Color kSkyTop{0.06f, 0.07f, 0.12f, 1};
const engine::Color kSkyStart{0.20f, 0.24f, 0.34f, 1};

// The template's builder, handed to AddTemplate as a function. The material's colour equals
// startColour, and endColour differs from it only in alpha, so the marker goes from 0.9 opaque to
// clear without changing hue.
engine::SceneObject& BuildPopMarker(engine::Engine& e) {
  engine::SceneObject& root = e.CreateObject("Pop Marker");
  // Kept hidden until a pop shows its copy.
  root.SetActive(false);
  auto mat = std::make_shared<engine::Material>("Pop Marker");
  mat->SetColor(engine::Material::kMainColor, {1, 1, 1, 0.9f});
  root.AddComponent<engine::Renderer>(engine::MeshKind::Disc, mat);
  root.transform().localScale = engine::Vec3(0.25f);
  auto& marker = root.AddComponent<game::BounceMarker>();
  marker.expandAmount = 5;
  marker.speed = 4;
  marker.startColour = {1, 1, 1, 0.9f};
  marker.endColour = {1, 1, 1, 0};
  return root;
}

// Turns a failed lookup into an exception that names the clip, so that a wrong name stops the
// scene's build and not a later attempt to play the sound.
std::shared_ptr<const engine::AudioClip> NeedClip(engine::Engine& e, const std::string& name) {
  auto clip = e.resources().FindClip(name);
  if (!clip)
    throw std::invalid_argument("the match's sound \"" + name +
                                "\" is not registered (RegisterMatchResources first)");
  return clip;
}

}  // namespace

void RegisterMatchResources(engine::Engine& e) {
  const auto boards = GameBoards();
  for (std::size_t n = 0; n < boards.size(); ++n)
    RegisterBoardTemplate(e, "Boards/Board " + std::to_string(n), boards[n]);
  e.resources().AddTemplate(kPopMarker, BuildPopMarker);

  const auto pops = MakePopClips();
  // Must come before the loop, which indexes kPopClipNames with the positions of the clips.
  if (pops.size() != std::size(kPopClipNames))
    throw std::invalid_argument("the pop sounds do not match their names");
  for (std::size_t i = 0; i < pops.size(); ++i) {
    // Each clip is checked before it is added. A throw here leaves the boards, the marker and the
    // earlier clips registered.
    ValidateClip(*pops[i]);
    if (pops[i]->name != kPopClipNames[i])
      throw std::invalid_argument("pop sound " + std::to_string(i) + " is named \"" +
                                  pops[i]->name + "\"");
    e.resources().AddClip(pops[i]);
  }
  auto success = MakeSuccessClip();
  ValidateClip(*success);
  e.resources().AddClip(success);
}

void BuildMatchObjects(engine::Engine& e) {
  // A new material for each build, so a rebuilt scene starts again from kSkyStart and not from the
  // colour that an earlier one had faded to.
  auto sky = std::make_shared<engine::Material>("Sky");
  sky->SetColor(engine::Material::kMainColor, kSkyTop);
  sky->SetColor(game::EffectsManager::SKYBOX_COLOR_PARAM, kSkyStart);
  e.skyMaterial = sky;

  engine::SceneObject& camera = e.CreateObject("Main Camera");
  auto& cam = camera.AddComponent<engine::Camera>();
  cam.fieldOfView = 60;
  cam.main = true;
  const engine::Vec3 eye(0, 1.2f, -9);
  camera.transform().SetPosition(eye);
  // Aims from the eye at the origin: the direction is (0, -1.2, 9), a downward tilt of about 7.6
  // degrees.
  camera.transform().SetRotation(engine::LookRotation(engine::Vec3(0, 0, 0) - eye));
  auto& zoom = camera.AddComponent<game::FOVZoom>();
  zoom.outFOV = 90;
  zoom.rate = 2;

  e.CreateObject("Key Cursor").AddComponent<game::KeyCursor>();

  e.CreateObject("Game Manager").AddComponent<game::GameManager>();

  // Takes the same kSkyStart that the sky material was given above, so the manager and the sky
  // begin from one colour.
  auto& effects = e.CreateObject("Effects Manager").AddComponent<game::EffectsManager>(kSkyStart);
  effects.boardColours = kBoardColours;
  effects.Duration = 5;
  effects.popEffect = e.resources().FindTemplate(kPopMarker);
  if (!effects.popEffect)
    throw std::invalid_argument("the pop-marker template \"" + std::string(kPopMarker) +
                                "\" is not registered (RegisterMatchResources first)");

  engine::SceneObject& audioObject = e.CreateObject("Audio Manager");
  audioObject.AddComponent<engine::AudioSource>();
  auto& audio = audioObject.AddComponent<game::AudioManager>();
  for (const char* name : kPopClipNames) audio.popClips.push_back(NeedClip(e, name));
  audio.success = NeedClip(e, kSuccessClip);

  engine::SceneObject& confetti = e.CreateObject("Confetti");
  confetti.transform().SetPosition(engine::Vec3(0, 4, -1));
  auto& particles = confetti.AddComponent<engine::ParticleEffect>();
  particles.duration = 3;
  particles.particles = 150;
}

}  // namespace content
