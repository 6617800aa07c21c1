#pragma once

#include <epoxy/gl.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/desktop/font_finder.h"
#include "engine/backend/desktop/glyphs.h"
#include "engine/backend/desktop/ui_layout.h"
#include "engine/backend/desktop/ui_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/ui.h"
#include "imgui.h"

namespace engine::desktop {

// What the pointer does to the screen controls this frame, as the player's
// input routing worked it out.
struct UiPointer {
  float x = -1, y = -1;  // window pixels, top-left origin
  bool down = false;
  const Control* hovered = nullptr;  // topmost interactive control under it
  const Control* pressed = nullptr;  // the one the current press started on
};

// Draws the screen controls with Dear ImGui in a game look (large rounded
// buttons, pictures as textures), the animators' slides and fades, and the top
// modal overlay as a window with its text and a close button. Texts are set in
// DejaVu Sans (Latin, Greek, Cyrillic); characters it lacks, such as those of
// the CJK scripts, come from whichever installed fonts have them (found with
// fontconfig), merged into the same atlas, which is built anew with each
// character that first appears on screen, so only the glyphs in use are
// rasterised. A character that no font has is drawn as one replacement mark.
class UiDrawer {
 public:
  // Needs the GL context current. `pixelRatio` is framebuffer pixels per
  // window pixel (high-DPI screens), used to rasterise the fonts sharply.
  explicit UiDrawer(float pixelRatio);
  ~UiDrawer();
  UiDrawer(const UiDrawer&) = delete;
  UiDrawer& operator=(const UiDrawer&) = delete;

  // Builds and renders one ImGui frame over what is on the framebuffer.
  void Draw(Engine& engine, const Layout& layout, const UiPointer& pointer, int windowWidth,
            int windowHeight, int framebufferWidth, int framebufferHeight, double dt);

  bool hasAccentedFont() const { return accented_; }

  // Where the top modal overlay's box and its Close button were drawn in the
  // last frame (window pixels); empty when none was shown.
  const PixelRect& overlayBox() const { return overlayBox_; }
  const PixelRect& overlayClose() const { return overlayClose_; }

 private:
  void BuildFonts();
  // Gathers the characters shown this frame; builds the atlas anew when one
  // is not in it yet.
  void NoteTexts(Engine& engine, const Layout& layout);
  GLuint Texture(const Engine& engine, const std::string& path, int* w, int* h);
  void DrawControl(const Engine& engine, const PlacedControl& pc, const UiPointer& pointer,
                   float scale, double time);
  void DrawOverlay(ModalOverlay& overlay, float width, float height, float scale);

  struct Tex {
    GLuint id = 0;
    int w = 0, h = 0;
  };
  std::map<std::string, Tex> textures_;
  std::unique_ptr<UiRenderer> renderer_;
  struct FontRanges {
    std::vector<ImWchar> all;
    std::vector<std::vector<ImWchar>> fallbacks;  // each fallback font's share
  };
  GlyphsInUse textGlyphs_, captionGlyphs_;
  FontRanges regularRanges_, boldRanges_;
  std::unique_ptr<FontFinder> fonts_;
  std::optional<FontFace> regularFace_, boldFace_;
  float baseSize_ = 60;
  ImFont* regular_ = nullptr;
  ImFont* bold_ = nullptr;
  bool accented_ = false;
  PixelRect overlayBox_, overlayClose_;
};

}  // namespace engine::desktop
