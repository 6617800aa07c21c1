/*
 * Builds screen controls by one recipe: create a scene object, add one component, fill in its
 * fields and return a reference for further changes by the caller. Rectangles arrive already
 * turned into fractions by Px or Centered, and shared colours come from Theme. Panel and Backdrop
 * return the object itself, so that it can serve as the parent of other controls.
 */
#include "content/scenes/ui_kit.h"

#include <cstdlib>

#include "engine/core/binding.h"
#include "engine/core/engine.h"
#include "engine/core/ui.h"

namespace content::ui {

engine::UiRect Px(float x, float y, float w, float h) {
  // Px(320, 180, 640, 360) on the 1280x720 reference gives {0.25, 0.25, 0.5, 0.5}.
  return {x / kRefWidth, y / kRefHeight, w / kRefWidth, h / kRefHeight};
}

engine::UiRect Centered(float y, float w, float h) {
  // A width of 900 leaves (1280 - 900) / 2 = 190 pixels on either side.
  return Px((kRefWidth - w) / 2, y, w, h);
}

const Look& Theme() {
  // Built on the first call, so the header's default arguments can use it however early they are
  // evaluated.
  static const Look look;
  return look;
}

engine::SceneObject& Panel(engine::Engine& e, const std::string& name, engine::SceneObject* parent,
                           engine::UiRect rect) {
  auto& obj = e.CreateObject(name, parent);
  auto& bg = obj.AddComponent<engine::PanelBackground>();
  bg.rect = rect;
  bg.color = Theme().panel;
  obj.SetActive(false);
  return obj;
}

engine::SceneObject& Backdrop(engine::Engine& e) {
  auto& canvas = e.CreateObject("Canvas");
  auto& bg = canvas.AddComponent<engine::PanelBackground>();
  bg.rect = {0, 0, 1, 1};
  // Without this anchor the backdrop would keep to the window's centre like other controls.
  bg.anchor = engine::UiAnchor::Stretch;
  bg.color = {0.05f, 0.06f, 0.12f, 1};
  return canvas;
}

engine::TextLabel& Label(engine::Engine& e, const std::string& name, engine::SceneObject* parent,
                         engine::UiRect rect, const std::string& text, float fontSize,
                         engine::Color colour) {
  auto& label = e.CreateObject(name, parent).AddComponent<engine::TextLabel>();
  label.rect = rect;
  label.text = text;
  label.fontSize = fontSize;
  label.color = colour;
  return label;
}

engine::Button& Button(engine::Engine& e, const std::string& name, engine::SceneObject* parent,
                       engine::UiRect rect, const std::string& caption, engine::Component& target,
                       const std::string& op, engine::OpArg arg, engine::Color background,
                       float fontSize) {
  auto& button = e.CreateObject(name, parent).AddComponent<engine::Button>();
  button.rect = rect;
  button.caption = caption;
  button.fontSize = fontSize;
  button.color = Theme().text;
  button.background = background;
  // The operation is bound by name, so a misspelt `op` still compiles.
  button.onClick = engine::Binding{engine::Ref<engine::Component>(&target), op, std::move(arg)};
  return button;
}

engine::Image& Image(engine::Engine& e, const std::string& name, engine::SceneObject* parent,
                     engine::UiRect rect, engine::Color tint) {
  auto& image = e.CreateObject(name, parent).AddComponent<engine::Image>();
  image.rect = rect;
  image.tint = tint;
  return image;
}

std::string FromEnvironment(const char* variable, const std::string& fallback) {
  const char* value = std::getenv(variable);
  return (value && *value) ? std::string(value) : fallback;
}

}  // namespace content::ui
