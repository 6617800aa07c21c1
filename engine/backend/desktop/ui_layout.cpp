/*
 * Works out, for one frame, where each shown control lies in the window and how strongly fades
 * cover the screen. LayOut walks the scene's objects, asks the clip helpers how the animator above
 * a control shows it, and collects what is left until the one shared scale is known; only then are
 * the controls placed. No state is kept between calls, so an animator's clip, progress and playing
 * flag decide the result anew. The text box and hit test helpers work from the placed rectangles.
 */
#include "engine/backend/desktop/ui_layout.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/animator.h"
#include "engine/core/ui.h"

namespace engine::desktop {

AnimLook LookOfClip(const std::string& clipName) {
  // Only letters and digits are kept, in lower case, so "Fade In 2" becomes "fadein2" and is still
  // found as a fade in although it does not end in "in".
  std::string n;
  for (unsigned char ch : clipName)
    if (std::isalnum(ch)) n += static_cast<char>(std::tolower(ch));
  auto endsWith = [&](const char* tail) {
    const std::string t(tail);
    return n.size() >= t.size() && n.compare(n.size() - t.size(), t.size(), t) == 0;
  };
  // Fades are tested before the endings, or "FadeOut" would be taken for a card sliding out.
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
      // At p = 0.1 the entry is half done: -(0.5 * 0.5) = -0.25, a quarter of the window to the
      // left. At p = 0.9 the exit gives +0.25.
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

struct AnchorPoint {
  float x, y;  // fraction of the window the control keeps its distance to
};

AnchorPoint PointOf(UiAnchor a) {
  switch (a) {
    case UiAnchor::Top:
      return {0.5f, 0};
    case UiAnchor::Bottom:
      return {0.5f, 1};
    case UiAnchor::Left:
      return {0, 0.5f};
    case UiAnchor::Right:
      return {1, 0.5f};
    case UiAnchor::TopLeft:
      return {0, 0};
    case UiAnchor::TopRight:
      return {1, 0};
    case UiAnchor::BottomLeft:
      return {0, 1};
    case UiAnchor::BottomRight:
      return {1, 1};
    // Center and Stretch both land here; Place and LayOut deal with Stretch before they ask for a
    // point.
    default:
      return {0.5f, 0.5f};
  }
}

// The least room, in reference pixels, left between controls side by side.
constexpr float kRowGap = 16.0f;

bool CentredAcross(UiAnchor a) {
  return a == UiAnchor::Center || a == UiAnchor::Top || a == UiAnchor::Bottom;
}

// Width, in reference pixels, of the smallest band about the centre that holds
// the control.
float CentredWidth(const UiRect& r) {
  // A control from 0.4 to 0.7 of the reference width reaches 0.1 and 0.2 from the middle. The
  // farther side counts, doubled, so the band is 0.4 of that width.
  const float left = r.x * kUiReferenceWidth, right = (r.x + r.w) * kUiReferenceWidth;
  const float half = kUiReferenceWidth * 0.5f;
  return 2 * std::max(std::abs(left - half), std::abs(right - half));
}

}  // namespace

float UiScale(float width, float height, float neededWidth) {
  // Written as a negated comparison so that a NaN size gives 0 as well.
  if (!(width > 0) || !(height > 0)) return 0;
  const float shorter = std::min(width, height) / kUiReferenceHeight;
  return neededWidth > 0 ? std::min(shorter, width / neededWidth) : shorter;
}

float TextPx(const Control& control, float scale) {
  // At scale 0.25 a size of 40 would shrink to 10 and is held at 16. At scale 0.5 a size of 12
  // would become 6 and stays 12.
  return std::max(control.fontSize * scale, std::min(control.fontSize, kSmallestTextPx));
}

PixelRect Place(const UiRect& r, UiAnchor anchor, float width, float height, float scale) {
  if (anchor == UiAnchor::Stretch) return {r.x * width, r.y * height, r.w * width, r.h * height};
  const AnchorPoint a = PointOf(anchor);
  const float rx = r.x * kUiReferenceWidth, ry = r.y * kUiReferenceHeight;
  // Only the distance to the anchor point is scaled, not the position itself. A left edge 100
  // reference pixels short of the right side, anchored right at scale 0.5, lands 50 window pixels
  // short of it at any window width.
  return {a.x * width + (rx - a.x * kUiReferenceWidth) * scale,
          a.y * height + (ry - a.y * kUiReferenceHeight) * scale, r.w * kUiReferenceWidth * scale,
          r.h * kUiReferenceHeight * scale};
}

Layout LayOut(const Engine& engine, float width, float height) {
  Layout out;
  // Fading animators, with the cover colour found under them (if any).
  struct FadeEntry {
    const Animator* animator;
    bool hasCover = false;
    Color cover{0, 0, 0, 1};
  };
  std::vector<FadeEntry> fades;
  // Finds the animator's entry or adds one, so each fading animator yields one cover, in the order
  // first met. The reference points into the vector and is good only until the next call that adds
  // an entry.
  auto fadeEntry = [&](const Animator* a) -> FadeEntry& {
    for (auto& f : fades)
      if (f.animator == a) return f;
    fades.push_back({a});
    return fades.back();
  };

  // Controls that are drawn, with the slide of their card; placed once the
  // scale is known.
  struct Shown {
    Control* control;
    float slide;
  };
  std::vector<Shown> shown;
  float needed = 0;  // reference width that must fit across the window

  for (SceneObject* obj : engine.Objects()) {
    if (!obj->ActiveInHierarchy()) continue;
    for (const auto& comp : obj->Components()) {
      if (auto* anim = dynamic_cast<Animator*>(comp.get())) {
        const AnimLook look = LookOf(anim);
        // Registered here too, so that an animator with no control under it still gets a cover, in
        // the default black.
        if (look == AnimLook::FadeOut || look == AnimLook::FadeIn) fadeEntry(anim);
        continue;
      }
      auto* control = dynamic_cast<Control*>(comp.get());
      if (!control) continue;
      const Animator* anim = obj->GetComponentInParent<Animator>();
      const AnimLook look = anim ? LookOf(anim) : AnimLook::None;
      float slide = 0;
      if (anim && look == AnimLook::None) continue;  // a card never shown yet
      if (look == AnimLook::Slide || look == AnimLook::SlideIn || look == AnimLook::SlideOut) {
        const auto off = SlideOffset(look, anim->Playing(), anim->Progress());
        if (!off) continue;
        slide = *off;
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
        // What lies under a fade never reaches the shown list, so it takes no clicks and does not
        // influence the scale.
        continue;
      }
      shown.push_back({control, slide});
      if (CentredAcross(control->anchor)) needed = std::max(needed, CentredWidth(control->rect));
    }
  }
  // Controls side by side in one row, anchored to different sides, must not
  // run into each other.
  for (const Shown& a : shown)
    for (const Shown& b : shown) {
      if (a.control->anchor == UiAnchor::Stretch || b.control->anchor == UiAnchor::Stretch)
        continue;
      const AnchorPoint pa = PointOf(a.control->anchor), pb = PointOf(b.control->anchor);
      // The loops meet each pair in both orders; this keeps the one with a's anchor to the left,
      // which also makes the divisor pb.x - pa.x below greater than zero.
      if (!(pa.x < pb.x) || pa.y != pb.y) continue;
      const UiRect& ra = a.control->rect;
      const UiRect& rb = b.control->rect;
      const float aRight = (ra.x + ra.w) * kUiReferenceWidth, bLeft = rb.x * kUiReferenceWidth;
      const bool sameRow = ra.y < rb.y + rb.h && rb.y < ra.y + ra.h;
      if (!sameRow || aRight > bLeft) continue;  // one over the other by design
      // With s the scale, the window gap between the two is (pb.x - pa.x) * width less s times the
      // reference pixels they take up between their anchors. Asking for a gap of at least kRowGap
      // * s and solving for width / s gives this. For a left and a centre anchor (0 and 0.5), a
      // right edge at 300 and a left edge at 400, the result is the reference width less 168.
      needed = std::max(
          needed, (aRight + kRowGap - bLeft + (pb.x - pa.x) * kUiReferenceWidth) / (pb.x - pa.x));
    }
  out.scale = UiScale(width, height, needed);
  for (const Shown& s : shown) {
    PixelRect r = Place(s.control->rect, s.control->anchor, width, height, out.scale);
    // The slide is a fraction of the whole window, applied after placing, so cards at any anchor
    // travel the same distance.
    r.x += s.slide * width;
    out.controls.push_back({Ref<Control>(s.control), r, s.control->TakesPress()});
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

float ButtonRounding(const PixelRect& r, float scale) {
  // At scale 1 a button 50 high gets 21, while one 100 high would get 42 and is capped at 40.
  return std::min(r.h * 0.42f, 40 * scale);
}

float ToggleHeight(const PixelRect& r, float scale) {
  return std::min(r.h * 0.7f, 44 * scale);
}

PixelRect TextBoxOf(const Control& c, const PixelRect& r, float scale) {
  if (dynamic_cast<const Button*>(&c)) {
    const float rounding = ButtonRounding(r, scale);
    // The inset is the same on both sides. For a button 200 by 50 at scale 1 the rounding is 21,
    // so the text starts 16.5 in and has 167 of width.
    return {r.x + rounding * 0.5f + 6 * scale, r.y, r.w - rounding - 12 * scale, r.h};
  }
  if (dynamic_cast<const Toggle*>(&c)) {
    const float tw = ToggleHeight(r, scale) * kToggleAspect;
    return {r.x + tw + 14 * scale, r.y, r.w - tw - 14 * scale, r.h};
  }
  if (dynamic_cast<const TextInput*>(&c)) return {r.x + 16 * scale, r.y, r.w - 32 * scale, r.h};
  return r;
}

bool DrawnAsCaption(const Control& c) {
  if (dynamic_cast<const Button*>(&c)) return true;
  if (!dynamic_cast<const TextLabel*>(&c)) return false;
  // Only the direct parent is looked at; a label nested deeper inside a button is not a caption.
  const SceneObject* parent = c.object().Parent();
  return parent && parent->GetComponent<Button>() != nullptr;
}

const PlacedControl* HitTest(const Layout& layout, float x, float y) {
  // Walked backwards because later controls are drawn on top. The pointer returned refers into the
  // layout's own vector, so it must not outlive it or a change to it.
  for (auto it = layout.controls.rbegin(); it != layout.controls.rend(); ++it)
    if (it->interactive && it->control && it->rect.Contains(x, y)) return &*it;
  return nullptr;
}

}  // namespace engine::desktop
