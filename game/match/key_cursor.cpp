/*
 * Clamps the pointer's pixel position and writes it to the transform, which the match reads for
 * ray casts and dragging.
 */
#include "game/match/key_cursor.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace game {

void KeyCursor::OnPhysicsStep() {
  const engine::Vec2 p = engine().input().PointerPosition();
  const auto& screen = engine().screen();
  const float w = static_cast<float>(screen.width);
  const float h = static_cast<float>(screen.height);
  float x = p.x, y = p.y;
  // On a screen 1080 pixels wide, x ends at 1100.
  if (x > w + margin) x = w + margin;
  if (x < -margin) x = -margin;
  if (y > h + margin) y = h + margin;
  if (y < -margin) y = -margin;
  transform().SetPosition(engine::Vec3(x, y, 0));
}

}  // namespace game
