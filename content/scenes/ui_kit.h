#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/ui.h"

// Small builders for the screens' controls. Layout is given in pixels of the
// 1280x720 landscape reference screen and stored as its fractions; a control
// keeps to the window's centre unless its anchor says otherwise (see
// engine::UiAnchor), so any backend can scale it to any window.
namespace content::ui {

constexpr float kRefWidth = engine::kUiReferenceWidth;
constexpr float kRefHeight = engine::kUiReferenceHeight;

// A rectangle from reference pixels (origin top-left).
engine::UiRect Px(float x, float y, float w, float h);
// A rectangle of width w and height h centred horizontally, top at y.
engine::UiRect Centered(float y, float w, float h);

struct Look {
  engine::Color text{1, 1, 1, 1};
  engine::Color button{0.20f, 0.52f, 0.92f, 1};
  engine::Color buttonAlt{0.93f, 0.38f, 0.45f, 1};
  engine::Color panel{0.08f, 0.09f, 0.16f, 0.88f};
  engine::Color accent{1.0f, 0.83f, 0.26f, 1};
};
const Look& Theme();

// A screen panel: an object with a rounded background; hidden until shown.
engine::SceneObject& Panel(engine::Engine& e, const std::string& name, engine::SceneObject* parent,
                           engine::UiRect rect);

// The whole screen behind a scene's controls (splash, disclaimer): a plain,
// dark object named "Canvas", shown from the start.
engine::SceneObject& Backdrop(engine::Engine& e);

engine::TextLabel& Label(engine::Engine& e, const std::string& name, engine::SceneObject* parent,
                         engine::UiRect rect, const std::string& text, float fontSize = 28,
                         engine::Color colour = Theme().text);

engine::Button& Button(engine::Engine& e, const std::string& name, engine::SceneObject* parent,
                       engine::UiRect rect, const std::string& caption, engine::Component& target,
                       const std::string& op, engine::OpArg arg = {},
                       engine::Color background = Theme().button, float fontSize = 30);

engine::Image& Image(engine::Engine& e, const std::string& name, engine::SceneObject* parent,
                     engine::UiRect rect, engine::Color tint = {1, 1, 1, 1});

// A setting from the environment, or `fallback` when the variable is unset or
// empty.
std::string FromEnvironment(const char* variable, const std::string& fallback);

}  // namespace content::ui
