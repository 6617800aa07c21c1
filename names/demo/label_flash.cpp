#include "names/demo/label_flash.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/ui.h"

namespace Wordloom::Sample::Scripts {

namespace {

engine::Color Mix(const engine::Color& from, const engine::Color& to, float k) {
  return {from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k, from.b + (to.b - from.b) * k,
          from.a + (to.a - from.a) * k};
}

engine::PanelBackground* PanelOf(engine::SceneObject& label) {
  engine::SceneObject* parent = label.Parent();
  return parent ? parent->GetComponent<engine::PanelBackground>() : nullptr;
}

}  // namespace

void LabelFlash::Renew() {
  ++renewals_;
  auto* label = object().GetComponent<engine::TextLabel>();
  auto* panel = PanelOf(object());
  // The colours to come back to are the ones set before the first flash.
  if (!labelRest_ && label) labelRest_ = label->color;
  if (!panelRest_ && panel) panelRest_ = panel->color;
  started_ = engine().Time();
  Paint(1);
}

void LabelFlash::OnFrame() {
  if (!started_) return;
  const double k = (engine().Time() - *started_) / kSeconds;
  if (k >= 1) {
    started_.reset();
    Paint(0);
    return;
  }
  // Eased out: bright at once, most of the way back soon after.
  const float left = static_cast<float>(1 - k);
  Paint(left * left);
}

void LabelFlash::Paint(float strength) {
  if (auto* label = object().GetComponent<engine::TextLabel>(); label && labelRest_)
    label->color = Mix(*labelRest_, labelFlash, strength);
  if (auto* panel = PanelOf(object()); panel && panelRest_)
    panel->color = Mix(*panelRest_, panelFlash, strength);
}

}  // namespace Wordloom::Sample::Scripts
