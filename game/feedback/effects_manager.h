#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/core/scene_object.h"

namespace game {

// Background fade toward the colour of the side to move, the board colour, pop
// markers and the confetti.
class EffectsManager : public engine::Component {
 public:
  static EffectsManager* Instance;
  static constexpr const char* SKYBOX_COLOR_PARAM = "_Color2";

  // `firstDesiredColour` is the fade's target until the first SetBackgroundColour.
  explicit EffectsManager(engine::Color firstDesiredColour = {})
      : desiredColour(firstDesiredColour) {}
  ~EffectsManager() override;

  // --- content ---
  std::vector<engine::Color> boardColours;  // at least one colour
  float Duration = 5;                       // seconds, above 0
  const engine::Template* popEffect =
      nullptr;  // builds a marker with a renderer and a BounceMarker

  // Gives the match's board a random colour of `boardColours`.
  void SetBoardColourRandom();
  // Places a pop marker at `position`, facing along `normal`.
  void PlayPop(const engine::Vec3& position, const engine::Vec3& normal);
  // Starts the particle effect of the scene object "Confetti".
  void PlayConfetti();
  // Sets the colour toward which the background fades.
  void SetBackgroundColour(const engine::Color& colour);
  // The same with entry `colour` of UnlockManager's palette (also the operation
  // "SetBackgroundColour" for controls); an index outside it is a logged refusal.
  void SetBackgroundColour(int colour);

  const engine::Color& DesiredColour() const { return desiredColour; }

  // Throws std::invalid_argument for an empty palette, a duration not above 0 or
  // a missing marker template.
  void Validate() const;

  void OnCreate() override;
  // Checks the marker template and the confetti, so that a fault in them is
  // reported when the scene starts (std::invalid_argument, std::logic_error).
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  engine::ParticleEffect& Confetti() const;
  friend struct MatchTestAccess;
  void SetSkyboxColour(const engine::Color& c);
  engine::Material& Sky() const;

  engine::Color desiredColour;
  float t = 0;
};

}  // namespace game
