/*
 * Builds the fade that covers the screen on a scene change. The animator plays the clip,
 * FadeCurtain copies its progress into the curtain's alpha on each frame, and the clip's end event
 * calls the changer.
 */
#include "content/scenes/fade.h"

#include "content/scenes/ui_kit.h"
#include "engine/core/animator.h"
#include "engine/core/binding.h"
#include "engine/core/engine.h"
#include "engine/core/ui.h"

namespace content {

void FadeCurtain::OnFrame() {
  const bool fading = animator->CurrentClip() == "FadeOut";
  // With any other clip, or none, the curtain is fully clear, so it needs no reset.
  curtain->tint.a = fading ? animator->Progress() : 0.0f;
}

game::LevelChanger& BuildLevelChanger(engine::Engine& e) {
  auto& obj = e.CreateObject("Level Changer");
  auto& changer = obj.AddComponent<game::LevelChanger>();
  auto& animator = obj.AddComponent<engine::Animator>();
  engine::Animator::Clip clip;
  // FadeCurtain::OnFrame compares the current clip with this name, so both strings must change
  // together.
  clip.name = "FadeOut";
  clip.duration = kFadeSeconds;
  clip.endEvents.push_back(
      engine::Binding{engine::Ref<engine::Component>(&changer), "OnFadeComplete", {}});
  animator.AddClip("FadeOut", std::move(clip));
  changer.animator = &animator;

  auto& curtain = obj.AddComponent<engine::Image>();
  curtain.rect = {0, 0, 1, 1};
  curtain.anchor = engine::UiAnchor::Stretch;
  curtain.tint = {0, 0, 0, 0};
  auto& fade = obj.AddComponent<FadeCurtain>();
  fade.animator = &animator;
  fade.curtain = &curtain;
  return changer;
}

}  // namespace content
