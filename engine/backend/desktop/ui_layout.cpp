#include "engine/backend/desktop/ui_layout.h"

#include <algorithm>
#include <cctype>

#include "engine/core/animator.h"
#include "engine/core/ui.h"

namespace engine::desktop {

AnimLook LookOfClip(const std::string& clipName) {
  std::string n;
  for (unsigned char ch : clipName)
    if (std::isalnum(ch)) n += static_cast<char>(std::tolower(ch));
  auto endsWith = [&](const char* tail) {
    const std::string t(tail);
    return n.size() >= t.size() && n.compare(n.size() - t.size(), t.size(), t) == 0;
  };
  if (n.find("fade") != std::string::npos)
    return n.find("fadein") != std::string::npos || endsWith("in") ? AnimLook::FadeIn
                                                                   : AnimLook::FadeOut;
  if (endsWith("in")) return AnimLook::SlideIn;
  if (endsWith("out")) return AnimLook::SlideOut;
  return AnimLook::Slide;
}

std::optional<float> SlideOffset(AnimLook look, bool playing, float p) {
  p = std::clamp(p, 0.0f, 1.0f);
  auto enter = [](float k) { return -(1 - k) * (1 - k); };  // -1 -> 0, eased out
  auto leave = [](float k) { return k * k; };               // 0 -> 1, eased in
  switch (look) {
    case AnimLook::Slide:
      if (!playing) return std::nullopt;
      if (p < 0.2f) return enter(p / 0.2f);
      if (p > 0.8f) return leave((p - 0.8f) / 0.2f);
      return 0.0f;
    case AnimLook::SlideIn:
      return playing ? enter(std::min(1.0f, p / 0.5f)) : 0.0f;
    case AnimLook::SlideOut:
      if (!playing) return std::nullopt;
      return leave(p);
    default:
      return 0.0f;
  }
}

float FadeAlpha(AnimLook look, bool playing, float progress) {
  progress = std::clamp(progress, 0.0f, 1.0f);
  switch (look) {
    case AnimLook::FadeOut:
      return playing ? progress : 1.0f;
    case AnimLook::FadeIn:
      return playing ? 1.0f - progress : 0.0f;
    default:
      return 0;
  }
}

namespace {

AnimLook LookOf(const Animator* a) {
  if (!a || a->CurrentClip().empty()) return AnimLook::None;
  return LookOfClip(a->CurrentClip());
}

}  // namespace

Layout LayOut(const Engine& engine, float width, float height) {
  Layout out;
  // Fading animators, with the cover colour found under them (if any).
  struct FadeEntry {
    const Animator* animator;
    bool hasCover = false;
    Color cover{0, 0, 0, 1};
  };
  std::vector<FadeEntry> fades;
  auto fadeEntry = [&](const Animator* a) -> FadeEntry& {
    for (auto& f : fades)
      if (f.animator == a) return f;
    fades.push_back({a});
    return fades.back();
  };

  for (SceneObject* obj : engine.Objects()) {
    if (!obj->ActiveInHierarchy()) continue;
    for (const auto& comp : obj->Components()) {
      if (auto* anim = dynamic_cast<Animator*>(comp.get())) {
        const AnimLook look = LookOf(anim);
        if (look == AnimLook::FadeOut || look == AnimLook::FadeIn) fadeEntry(anim);
        continue;
      }
      auto* control = dynamic_cast<Control*>(comp.get());
      if (!control) continue;
      const Animator* anim = obj->GetComponentInParent<Animator>();
      const AnimLook look = anim ? LookOf(anim) : AnimLook::None;
      PixelRect r{control->rect.x * width, control->rect.y * height, control->rect.w * width,
                  control->rect.h * height};
      if (anim && look == AnimLook::None) continue;  // a card never shown yet
      if (look == AnimLook::Slide || look == AnimLook::SlideIn || look == AnimLook::SlideOut) {
        const auto off = SlideOffset(look, anim->Playing(), anim->Progress());
        if (!off) continue;
        r.x += *off * width;
      } else if (look == AnimLook::FadeOut || look == AnimLook::FadeIn) {
        FadeEntry& f = fadeEntry(anim);
        if (!f.hasCover) {
          f.hasCover = true;
          f.cover = control->color;
          if (auto* b = dynamic_cast<Button*>(control)) f.cover = b->background;
          if (auto* img = dynamic_cast<Image*>(control))
            f.cover = Color{control->color.r * img->tint.r, control->color.g * img->tint.g,
                            control->color.b * img->tint.b, 1};
        }
        continue;
      }
      out.controls.push_back({Ref<Control>(control), r, control->TakesPress()});
    }
  }
  for (const auto& f : fades) {
    const float a = FadeAlpha(LookOf(f.animator), f.animator->Playing(), f.animator->Progress());
    if (a <= 0) continue;
    Color c = f.cover;
    c.a = a;
    out.fades.push_back({c});
  }
  return out;
}

const PlacedControl* HitTest(const Layout& layout, float x, float y) {
  for (auto it = layout.controls.rbegin(); it != layout.controls.rend(); ++it)
    if (it->interactive && it->control && it->rect.Contains(x, y)) return &*it;
  return nullptr;
}

}  // namespace engine::desktop
