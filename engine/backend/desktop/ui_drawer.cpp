/*
 * Draws the user interface of a frame with ImGui and OpenGL: the placed controls, the fades over
 * them and the top modal overlay. Draw runs the frame: it passes the pointer and sizes to ImGui,
 * lets NoteTexts add new characters to the font atlas, fills the background list through
 * DrawControl, builds the overlay's window and hands the result to renderer_. Fonts are rebuilt
 * only between frames, and picture textures are kept by path until the drawer goes. The OpenGL
 * context must be current from construction to destruction.
 */
#include "engine/backend/desktop/ui_drawer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "backends/imgui_impl_opengl3.h"
#include "engine/backend/desktop/convex_fill.h"
#include "engine/backend/desktop/text_fit.h"
#include "engine/core/log.h"
#include "engine/core/ui.h"
#include "imgui.h"

namespace engine::desktop {

namespace {

// Always in the atlas of the texts: Latin with its extensions, Greek,
// Cyrillic, general punctuation, currency signs and arrows, and the
// replacement mark that stands for any character no font has. The captions'
// bold font holds the Latin of the screens' own words. Every other character
// joins its font's atlas when it is first shown, so the atlas holds only the
// glyphs in use (a font of the CJK scripts has tens of thousands).
// The screens' own font, for the texts and (bold) for the captions.
constexpr const char* kTextFamily = "DejaVu Sans";

const std::vector<CodepointRange> kTextRanges = {
    {0x0020, 0x024F},  // Basic Latin .. Latin Extended-B
    {0x0300, 0x036F},  // combining accents
    {0x0370, 0x03FF},  // Greek
    {0x0400, 0x04FF},  // Cyrillic
    {0x2000, 0x206F},  // General Punctuation
    {0x20A0, 0x20CF},  // currency
    {0x2190, 0x21FF},  // arrows
    {0xFFFD, 0xFFFD},  // the replacement mark
};
const std::vector<CodepointRange> kCaptionRanges = {
    {0x0020, 0x017F},
    {0x2000, 0x206F},
    {0x2190, 0x21FF},
    {0xFFFD, 0xFFFD},
};

// Characters beyond what a 16-bit glyph index holds (emoji) cannot be in the
// atlas; they are drawn as the replacement mark.
constexpr char32_t kHighestGlyph = 0xFFFF;

// Flattens the pairs into the zero-terminated list ImGui reads: {0x20, 0x24F} becomes 0x20, 0x24F,
// 0. A range must not start at 0, which would end the list early.
std::vector<ImWchar> ToImGuiRanges(const std::vector<CodepointRange>& ranges) {
  std::vector<ImWchar> out;
  for (const auto& [first, last] : ranges) {
    out.push_back(static_cast<ImWchar>(first));
    out.push_back(static_cast<ImWchar>(last));
  }
  out.push_back(0);
  return out;
}

// Ascending characters as ranges of neighbours.
std::vector<CodepointRange> RangesOf(const std::vector<char32_t>& sorted) {
  // 0x4E00, 0x4E01, 0x4E05 give {0x4E00, 0x4E01} and {0x4E05, 0x4E05}. Unsorted input would still
  // be covered, but in more ranges.
  std::vector<CodepointRange> out;
  for (char32_t c : sorted) {
    if (!out.empty() && out.back().second + 1 == c) {
      out.back().second = c;
    } else {
      out.emplace_back(c, c);
    }
  }
  return out;
}

ImU32 ToU32(const Color& c, float alphaScale = 1) {
  // Clamped before scaling, so a shaded or tinted channel above 1 stays at 255 instead of spilling
  // into its neighbour's bits; 0.5 becomes 128.
  auto ch = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return IM_COL32(ch(c.r), ch(c.g), ch(c.b), ch(c.a * alphaScale));
}

// Moves each channel that share of the way to white or black and leaves alpha alone: 0.5 becomes
// 0.55 with k = 0.1 and 0.44 with k = -0.12.
Color Shade(const Color& c, float k) {  // k > 0 lighter, k < 0 darker
  if (k >= 0) return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a};
  return {c.r * (1 + k), c.g * (1 + k), c.b * (1 + k), c.a};
}

TextWidth WidthIn(ImFont* font) {
  // The function keeps the bare font pointer, which BuildFonts makes invalid, so it must not be
  // stored beyond the frame.
  return [font](std::string_view t, float size) {
    return font->CalcTextSizeA(size, FLT_MAX, 0, t.data(), t.data() + t.size()).x;
  };
}

// Draws text inside a box: wrapped between words, shrunk until it fits,
// aligned and centred vertically, with a soft shadow.
void BoxText(ImDrawList* dl, ImFont* font, float size, const std::string& text, PixelRect box,
             TextLabel::Align align, ImU32 color, bool shadow, float scale) {
  if (text.empty() || !font) return;
  // The fitted lines are views into `text`, which must outlive the loop below.
  const FittedText fit = FitText(text, size, box.w, box.h, WidthIn(font));
  if (fit.size <= 0) return;
  const float lineH = fit.LineHeight();
  const float total = lineH * static_cast<float>(fit.lines.size());
  // Centres the block, then each line's glyphs within its line height: two lines of size 20 in a
  // box 100 high take 46, so the first starts at 27 + 1.5 below the top. Lines that overflow stick
  // out equally above and below.
  float y = box.y + (box.h - total) * 0.5f + (lineH - fit.size) * 0.5f;
  // The shadow follows the text's alpha, so faded text has a fainter shadow: 255 gives 89.
  const ImU32 shadowCol =
      IM_COL32(0, 0, 0, static_cast<int>(((color >> IM_COL32_A_SHIFT) & 0xFF) * 0.35f));
  for (const std::string_view l : fit.lines) {
    const char* b = l.data();
    const char* e = l.data() + l.size();
    // Measured line by line, since centring and right alignment depend on each line's own width.
    const float w = font->CalcTextSizeA(fit.size, FLT_MAX, 0, b, e).x;
    float x = box.x;
    if (align == TextLabel::Align::Center) x = box.x + (box.w - w) * 0.5f;
    if (align == TextLabel::Align::Right) x = box.x + box.w - w;
    if (shadow)
      dl->AddText(font, fit.size, ImVec2(x + 1.5f * scale, y + 2 * scale), shadowCol, b, e);
    dl->AddText(font, fit.size, ImVec2(x, y), color, b, e);
    y += lineH;
  }
}

// Runs `add`, which puts one convex shape on the list, and cuts its fill into
// compact triangles (convex_fill.h). ImGui lays a convex fill out as a fan from
// its first corner, each corner followed by its soft edge's outer vertex when
// edges are smoothed; what is not laid out so stays as it is.
template <class Add>
void AddCompact(ImDrawList* dl, Add&& add) {
  // The buffer sizes before and after the call mark out what `add` wrote; it must add one shape
  // only, or the counts below will not match.
  const int idx0 = dl->IdxBuffer.Size, vtx0 = dl->VtxBuffer.Size;
  add();
  const int idxN = dl->IdxBuffer.Size - idx0, vtxN = dl->VtxBuffer.Size - vtx0;
  int n = 0, stride = 0;
  // With smoothed edges a shape of 8 corners has 16 vertices and 6 * 3 + 16 * 3 = 66 indices;
  // without them, 8 vertices and 18 indices. A shape that drew nothing matches neither and leaves
  // n at 0.
  if (vtxN % 2 == 0 && idxN == (vtxN / 2 - 2) * 3 + vtxN * 3) {
    n = vtxN / 2;
    stride = 2;
  } else if (idxN == (vtxN - 2) * 3) {
    n = vtxN;
    stride = 1;
  }
  if (n <= 4) return;  // a box is two triangles either way
  ImDrawIdx* idx = dl->IdxBuffer.Data + idx0;
  // The first index is the fan's first corner. The loop then checks the whole fan before anything
  // is changed, as the counts alone do not prove the layout.
  const unsigned base = idx[0];
  for (int i = 0; i < n - 2; ++i)
    if (idx[3 * i] != base || idx[3 * i + 1] != base + static_cast<unsigned>(stride * (i + 1)) ||
        idx[3 * i + 2] != base + static_cast<unsigned>(stride * (i + 2)))
      return;
  std::vector<glm::vec2> corners(static_cast<std::size_t>(n));
  // With stride 2 the inner corners are at even offsets and the soft edge's outer vertices between
  // them are skipped.
  for (int k = 0; k < n; ++k) {
    const ImVec2 p = dl->VtxBuffer.Data[vtx0 + stride * k].pos;
    corners[static_cast<std::size_t>(k)] = {p.x, p.y};
  }
  // The new triangles overwrite the fan's indices in place, so there may be no more than (n - 2) *
  // 3 of them, the number any cut of n corners without added points has. Vertices, soft edge and
  // the draw command's count stay as they are. Corner 5 at stride 2 becomes base + 10.
  const std::vector<std::uint32_t> cut = CompactTriangles(corners);
  for (std::size_t i = 0; i < cut.size(); ++i)
    idx[i] = static_cast<ImDrawIdx>(base + static_cast<unsigned>(stride) * cut[i]);
}

}  // namespace

// The order matters: the ImGui context first, then the fonts, then the OpenGL backend that uploads
// their atlas.
UiDrawer::UiDrawer(float pixelRatio)
    : textGlyphs_(kTextRanges, kHighestGlyph), captionGlyphs_(kCaptionRanges, kHighestGlyph) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // Null names keep ImGui from writing its settings and log files.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;

  // The pixel size at which glyphs are rasterised; texts are scaled from it. A ratio of 1 gives
  // 60, and 2 gives 96 after the clamp, which bounds the size of the atlas.
  baseSize_ = std::clamp(60.0f * pixelRatio, 32.0f, 96.0f);
  fonts_ = std::make_unique<FontFinder>();
  regularFace_ = fonts_->Family(kTextFamily, false);
  boldFace_ = fonts_->Family(kTextFamily, true);
  if (!regularFace_)
    LogError(std::string("the font ") + kTextFamily +
             " is not installed (package fonts-dejavu-core); texts fall back to a plain font "
             "without accents");
  BuildFonts();

  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowRounding = 18;
  style.FrameRounding = 14;
  style.WindowPadding = ImVec2(24, 20);
  style.FramePadding = ImVec2(18, 10);
  style.ItemSpacing = ImVec2(12, 14);
  style.Colors[ImGuiCol_WindowBg] = ImVec4(0.12f, 0.14f, 0.22f, 0.97f);
  style.Colors[ImGuiCol_TitleBg] = ImVec4(0.18f, 0.36f, 0.75f, 1);
  style.Colors[ImGuiCol_TitleBgActive] = ImVec4(0.18f, 0.36f, 0.75f, 1);
  style.Colors[ImGuiCol_Button] = ImVec4(0.2f, 0.5f, 0.9f, 1);
  style.Colors[ImGuiCol_ButtonHovered] = ImVec4(0.3f, 0.6f, 1.0f, 1);
  style.Colors[ImGuiCol_ButtonActive] = ImVec4(0.15f, 0.4f, 0.8f, 1);

  ImGui_ImplOpenGL3_Init("#version 330 core");
  // Now, not lazily at the first frame: a rebuilt atlas replaces this texture.
  ImGui_ImplOpenGL3_CreateDeviceObjects();
  renderer_ = std::make_unique<UiRenderer>();
}

// Makes the atlas anew from the characters noted so far. Every ImFont pointer from before is
// invalid afterwards, so regular_, bold_ and FontDefault are all set again here.
void UiDrawer::BuildFonts() {
  ImGuiIO& io = ImGui::GetIO();
  io.Fonts->Clear();
  // ImGui reads the ranges until the atlas is built anew: they live in members.
  auto add = [&](const std::optional<FontFace>& face, bool bold, const GlyphsInUse& glyphs,
                 FontRanges& ranges) -> ImFont* {
    if (!face) return nullptr;
    ranges.all = ToImGuiRanges(glyphs.AllRanges());
    ImFontConfig cfg;
    // One sample per pixel keeps the atlas small, which matters once many characters have joined
    // it.
    cfg.OversampleH = 1;
    cfg.OversampleV = 1;
    // A font file can hold several faces; this picks the one that was found.
    cfg.FontNo = face->index;
    ImFont* font =
        io.Fonts->AddFontFromFileTTF(face->file.c_str(), baseSize_, &cfg, ranges.all.data());
    if (!font) return nullptr;
    // Each character in use that the first font lacks comes from the installed
    // font that fontconfig ranks first among those that have it.
    std::map<FontFace, std::vector<char32_t>> byFace;
    // Grouped by face so that each fallback font is added once with all its characters. A
    // character that no installed font has is left out and shows as the replacement mark.
    for (char32_t c : glyphs.extra()) {
      if (fonts_->Has(*face, c)) continue;
      if (auto from = fonts_->For(c, bold)) byFace[*from].push_back(c);
    }
    ranges.fallbacks.clear();
    for (const auto& [from, chars] : byFace) {
      // The list is stored before its address is passed on, because ImGui keeps the pointer until
      // Build.
      ranges.fallbacks.push_back(ToImGuiRanges(RangesOf(chars)));
      ImFontConfig merge = cfg;
      // Merging adds the glyphs to the font added last, so the fallbacks must directly follow
      // their main font.
      merge.MergeMode = true;
      merge.FontNo = from.index;
      io.Fonts->AddFontFromFileTTF(from.file.c_str(), baseSize_, &merge,
                                   ranges.fallbacks.back().data());
    }
    return font;
  };
  regular_ = add(regularFace_, false, textGlyphs_, regularRanges_);
  bold_ = add(boldFace_, true, captionGlyphs_, boldRanges_);
  // Noted before the default font steps in, so it tells whether the real text font was loaded.
  accented_ = regular_ != nullptr;
  if (!regular_) regular_ = io.Fonts->AddFontDefault();
  // Needs regular_ to be settled first, so that bold_ is never null either.
  if (!bold_) bold_ = regular_;
  io.FontDefault = regular_;
  io.Fonts->Build();
}

// Collects the characters of all texts about to be drawn and rebuilds the atlas if any is new. It
// must run before ImGui's NewFrame, since the atlas may not change during a frame.
void UiDrawer::NoteTexts(Engine& engine, const Layout& layout) {
  bool added = false;
  for (const auto& pc : layout.controls) {
    const Control* c = pc.control.Get();
    if (!c) continue;
    // The characters must go to the font that will draw them, so DrawnAsCaption has to agree with
    // the fonts DrawControl picks: bold for buttons, regular for toggles and text fields.
    GlyphsInUse& glyphs = DrawnAsCaption(*c) ? captionGlyphs_ : textGlyphs_;
    if (auto* b = dynamic_cast<const Button*>(c)) added |= glyphs.Note(b->caption);
    if (auto* t = dynamic_cast<const Toggle*>(c)) added |= glyphs.Note(t->caption);
    if (auto* l = dynamic_cast<const TextLabel*>(c)) added |= glyphs.Note(l->text);
    if (auto* in = dynamic_cast<const TextInput*>(c)) {
      added |= glyphs.Note(in->text);
      added |= glyphs.Note(in->placeholder);
    }
  }
  // Only the top overlay is drawn, and in the regular font, so its texts go to that set.
  if (const ModalOverlay* top = engine.overlays().Top()) {
    added |= textGlyphs_.Note(top->Title());
    added |= textGlyphs_.Note(top->Text());
  }
  // Frames that bring no new character stop here and skip the costly rebuild.
  if (!added) return;
  BuildFonts();
  // The texture on the graphics card still holds the old atlas, whose glyph positions no longer
  // apply, so it is replaced before the renderer is told.
  ImGui_ImplOpenGL3_DestroyFontsTexture();
  ImGui_ImplOpenGL3_CreateFontsTexture();
  renderer_->Forget();
}

UiDrawer::~UiDrawer() {
  // Taken down in reverse order of creation; the OpenGL backend must shut down while ImGui's
  // context still exists.
  renderer_.reset();
  for (auto& [path, t] : textures_) glDeleteTextures(1, &t.id);
  ImGui_ImplOpenGL3_Shutdown();
  ImGui::DestroyContext();
}

// Returns the texture of a picture and its size, uploading it on the first request. The result of
// that first request is kept, a failed one included, so the lookup and check are not repeated
// every frame.
GLuint UiDrawer::Texture(const Engine& engine, const std::string& path, int* w, int* h) {
  auto it = textures_.find(path);
  if (it == textures_.end()) {
    Tex t;
    const Picture* pic = engine.resources().FindPicture(path);
    // The byte count must match the size, or the upload would read past the data: 64 x 32 pixels
    // need 8192 bytes.
    if (pic && pic->width > 0 && pic->height > 0 &&
        pic->rgba.size() == static_cast<std::size_t>(pic->width) * pic->height * 4) {
      glGenTextures(1, &t.id);
      glBindTexture(GL_TEXTURE_2D, t.id);
      // OpenGL's default filter expects mipmaps, and a texture without them would count as
      // incomplete.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pic->width, pic->height, 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, pic->rgba.data());
      glBindTexture(GL_TEXTURE_2D, 0);
      t.w = pic->width;
      t.h = pic->height;
    }
    it = textures_.emplace(path, t).first;
  }
  *w = it->second.w;
  *h = it->second.h;
  return it->second.id;
}

// Draws one control on the background list, below every ImGui window. The type tests run in order
// and the first match draws and returns; a control of none of these types draws nothing.
void UiDrawer::DrawControl(const Engine& engine, const PlacedControl& pc, const UiPointer& ptr,
                           float scale, double time) {
  // The control may be gone since the layout was made.
  Control* c = pc.control.Get();
  if (!c) return;
  ImDrawList* dl = ImGui::GetBackgroundDrawList();
  const PixelRect r = pc.rect;
  const ImVec2 p0(r.x, r.y), p1(r.x + r.w, r.y + r.h);
  const float fontPx = TextPx(*c, scale);

  if (auto* b = dynamic_cast<Button*>(c)) {
    const bool hovered = ptr.hovered == c;
    // Sliding off a held button releases its look, and sliding back presses it again.
    const bool pressed = ptr.pressed == c && hovered && ptr.down;
    const float rounding = ButtonRounding(r, scale);
    // A pressed button sinks by this much while its shadow stays, which closes the gap between
    // them.
    const float lift = pressed ? 2 * scale : 0;
    Color body = b->background;
    if (hovered) body = Shade(body, 0.10f);
    // Starts from the plain background, so the darker press replaces the hover tint instead of
    // mixing with it.
    if (pressed) body = Shade(b->background, -0.12f);
    // Drop shadow, body, a darker rim, a glossy upper half.
    AddCompact(dl, [&] {
      dl->AddRectFilled(ImVec2(p0.x, p0.y + 5 * scale), ImVec2(p1.x, p1.y + 5 * scale),
                        ToU32(Color{0, 0, 0, 0.30f * body.a}), rounding);
    });
    const ImVec2 q0(p0.x, p0.y + lift), q1(p1.x, p1.y + lift);
    AddCompact(dl, [&] { dl->AddRectFilled(q0, q1, ToU32(Shade(body, -0.25f)), rounding); });
    // The rim is the darker rectangle left visible around the body, whose corner radius shrinks by
    // the same width so that both curves stay parallel.
    const float rim = std::max(2.0f, 3 * scale);
    AddCompact(dl, [&] {
      dl->AddRectFilled(ImVec2(q0.x + rim, q0.y + rim), ImVec2(q1.x - rim, q1.y - rim), ToU32(body),
                        std::max(0.0f, rounding - rim));
    });
    // At height 100 and scale 1 the gloss runs from 4.5 to 48 pixels below the top, with only its
    // upper corners round.
    AddCompact(dl, [&] {
      dl->AddRectFilled(ImVec2(q0.x + rim * 2, q0.y + rim * 1.5f),
                        ImVec2(q1.x - rim * 2, q0.y + r.h * 0.48f),
                        ToU32(Color{1, 1, 1, 0.16f * body.a}), std::max(0.0f, rounding - rim * 2),
                        ImDrawFlags_RoundCornersTop);
    });
    PixelRect box = TextBoxOf(*c, r, scale);
    // The caption sinks with the body.
    box.y += lift;
    BoxText(dl, bold_, fontPx, b->caption, box, TextLabel::Align::Center, ToU32(c->color), true,
            scale);
    return;
  }
  if (auto* t = dynamic_cast<Toggle*>(c)) {
    const float th = ToggleHeight(r, scale);
    const float tw = th * kToggleAspect;
    const ImVec2 t0(r.x, r.y + (r.h - th) * 0.5f), t1(r.x + tw, t0.y + th);
    const Color track = t->isOn ? Color{0.30f, 0.78f, 0.42f, 1} : Color{0.55f, 0.58f, 0.64f, 1};
    AddCompact(dl, [&] {
      dl->AddRectFilled(t0, t1, ToU32(ptr.hovered == c ? Shade(track, 0.1f) : track), th * 0.5f);
    });
    // The knob leaves 3 scaled pixels of track around it: a track 40 high at scale 1 gives radius
    // 17, centred 20 from the end.
    const float kr = th * 0.5f - 3 * scale;
    const float kx = t->isOn ? t1.x - th * 0.5f : t0.x + th * 0.5f;
    AddCompact(dl, [&] {
      dl->AddCircleFilled(ImVec2(kx, t0.y + th * 0.5f + 1.5f * scale), kr, IM_COL32(0, 0, 0, 60),
                          32);
    });
    AddCompact(dl, [&] {
      dl->AddCircleFilled(ImVec2(kx, t0.y + th * 0.5f), kr, IM_COL32(255, 255, 255, 255), 32);
    });
    const PixelRect box = TextBoxOf(*c, r, scale);
    BoxText(dl, regular_, fontPx, t->caption, box, TextLabel::Align::Left, ToU32(c->color), true,
            scale);
    return;
  }
  if (auto* in = dynamic_cast<TextInput*>(c)) {
    const float rounding = std::min(r.h * 0.3f, 18 * scale);
    AddCompact(dl, [&] { dl->AddRectFilled(p0, p1, IM_COL32(10, 14, 30, 110), rounding); });
    const Color border = in->focused ? Color{1.0f, 0.85f, 0.3f, 1} : Color{1, 1, 1, 0.55f};
    dl->AddRect(p0, p1, ToU32(border), rounding, 0, std::max(2.0f, 3 * scale));
    const PixelRect box = TextBoxOf(*c, r, scale);
    const bool empty = in->text.empty();
    const std::string& shown = empty ? in->placeholder : in->text;
    const Color col =
        empty ? Color{c->color.r, c->color.g, c->color.b, c->color.a * 0.5f} : c->color;
    // One line that never wraps: shrink until it fits beside the caret.
    const float caretW = std::max(2.0f, 2.5f * scale);
    const float gap = caretW + 3 * scale;
    float size = fontPx;
    auto width = [&](float s) { return regular_->CalcTextSizeA(s, FLT_MAX, 0, shown.c_str()).x; };
    // At most 12 steps, down to about 37% of the size (0.92 to the 12th); a text still too long
    // then runs on past the box.
    for (int i = 0; i < 12 && width(size) > box.w - gap; ++i) size *= 0.92f;
    const float w = width(size);
    const FieldPlacement at = PlaceFieldText(box.x, w, empty, gap);
    const float y = r.y + (r.h - size) * 0.5f;
    if (!shown.empty()) dl->AddText(regular_, size, ImVec2(at.textX, y), ToU32(col), shown.c_str());
    // The caret blinks once a second: shown at time 12.3, hidden at 12.7.
    if (in->focused && std::fmod(time, 1.0) < 0.55)
      dl->AddLine(ImVec2(at.caretX, y), ImVec2(at.caretX, y + size), ToU32(c->color), caretW);
    return;
  }
  if (auto* img = dynamic_cast<Image*>(c)) {
    // The control's colour and the picture's tint multiply, alpha included, so either can fade the
    // image.
    const Color tint{c->color.r * img->tint.r, c->color.g * img->tint.g, c->color.b * img->tint.b,
                     c->color.a * img->tint.a};
    int tw = 0, th = 0;
    // Texture 0 stands for no picture and leads to the plain tinted box below.
    const GLuint tex = img->picture.empty() ? 0 : Texture(engine, img->picture, &tw, &th);
    if (tex) {
      // Keep the picture's shape (flags must not stretch), centred in the box.
      const float k = std::min(r.w / static_cast<float>(tw), r.h / static_cast<float>(th));
      // A 200 x 100 picture in a 100 x 100 box gets k = 0.5 and is drawn 100 x 50, with 25 pixels
      // free above and below.
      const float w = static_cast<float>(tw) * k, h = static_cast<float>(th) * k;
      const ImVec2 a(r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f), z(a.x + w, a.y + h);
      AddCompact(dl, [&] {
        dl->AddRectFilled(ImVec2(a.x + 2 * scale, a.y + 3 * scale),
                          ImVec2(z.x + 2 * scale, z.y + 3 * scale),
                          IM_COL32(0, 0, 0, static_cast<int>(70 * tint.a)), 4 * scale);
      });
      AddCompact(dl, [&] {
        dl->AddImageRounded(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(tex)), a, z,
                            ImVec2(0, 0), ImVec2(1, 1), ToU32(tint), 4 * scale);
      });
    } else {
      AddCompact(dl,
                 [&] { dl->AddRectFilled(p0, p1, ToU32(tint), std::min(r.h * 0.2f, 12 * scale)); });
    }
    return;
  }
  if (auto* label = dynamic_cast<TextLabel*>(c)) {
    BoxText(dl, DrawnAsCaption(*c) ? bold_ : regular_, fontPx, label->text, r, label->align,
            ToU32(c->color), true, scale);
    return;
  }
  if (dynamic_cast<PanelBackground*>(c)) {
    // A panel over the whole screen is a backdrop: square corners, no shadow.
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    // The 2% of tolerance lets a panel that misses the edges by a few pixels count as full screen:
    // on 1280 x 720, from 1254.4 x 705.6 up.
    const bool backdrop = r.w >= screen.x * 0.98f && r.h >= screen.y * 0.98f;
    const float rounding = backdrop ? 0.0f : std::min({r.w * 0.06f, r.h * 0.06f, 28 * scale});
    // The shadow is a filled rectangle under the whole panel and would show through a more
    // transparent one.
    if (c->color.a > 0.5f && !backdrop)
      AddCompact(dl, [&] {
        dl->AddRectFilled(ImVec2(p0.x, p0.y + 6 * scale), ImVec2(p1.x, p1.y + 6 * scale),
                          IM_COL32(0, 0, 0, 50), rounding);
      });
    AddCompact(dl, [&] { dl->AddRectFilled(p0, p1, ToU32(c->color), rounding); });
    return;
  }
}

// Dims the screen and builds the overlay's box as an ImGui window, leaving the places of the box
// and its Close button in overlayBox_ and overlayClose_.
void UiDrawer::DrawOverlay(ModalOverlay& overlay, float width, float height, float scale) {
  ImGui::GetBackgroundDrawList()->AddRectFilled(ImVec2(0, 0), ImVec2(width, height),
                                                IM_COL32(0, 0, 0, 150));
  // Everything in the box follows its text size: from the screens' scale, no
  // smaller than stays legible, and shrunk until the whole box (title, text,
  // Close) fits the window with a margin.
  const float margin = std::max(8.0f, 16 * scale);
  // At width 1280 and scale 1 the box is 900 wide, the larger of 900 and 896; a narrow window
  // limits it to its width less both margins.
  const float boxW = std::min(width - 2 * margin, std::max(900 * scale, width * 0.7f));
  const std::string text = overlay.Text();
  float px = std::max(28 * scale, kSmallestTextPx);
  // Predicts the height of the window built below, so its shares of the text size must change
  // together with the paddings, spacers and button there. Without the text itself a closable box
  // takes 6.7 text sizes, or 187.6 pixels at size 28.
  auto boxHeight = [&](float size) {
    const float pad = size * 0.8f;
    const float title = size + size * 0.7f;
    const float wrapped = regular_->CalcTextSizeA(size, FLT_MAX, boxW - 2 * pad, text.c_str()).y;
    const float close = overlay.Closable() ? size * 2 + size * 0.6f : 0;
    return title + pad + size * 0.4f + wrapped + size * 0.4f + close + pad;
  };
  // Fitting the window comes before legibility: these steps may go below kSmallestTextPx.
  for (int i = 0; i < 20 && boxHeight(px) > height - 2 * margin; ++i) px *= 0.92f;
  const float pad = px * 0.8f;

  ImGuiIO& io = ImGui::GetIO();
  // The font was rasterised at its own FontSize, so the scale is a ratio: 28 pixels from a font of
  // 60 gives 0.467.
  io.FontGlobalScale = px / regular_->FontSize;  // read by PushFont
  ImGui::PushFont(regular_);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(pad, pad));
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(px * 0.6f, px * 0.35f));
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(px * 0.4f, px * 0.3f));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, px * 0.6f);
  ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, px * 0.5f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  // Opaque: nothing of the screen behind may show through the video.
  ImVec4 bg = ImGui::GetStyle().Colors[ImGuiCol_WindowBg];
  bg.w = 1;
  ImGui::PushStyleColor(ImGuiCol_WindowBg, bg);
  ImGui::SetNextWindowPos(ImVec2(width * 0.5f, height * 0.5f), ImGuiCond_Always,
                          ImVec2(0.5f, 0.5f));
  ImGui::SetNextWindowSize(ImVec2(boxW, 0), ImGuiCond_Always);
  // ImGui takes the window's identity from the part after ###, so a changing title does not make a
  // new window.
  const std::string title = overlay.Title() + "###overlay";
  ImGui::Begin(title.c_str(), nullptr,
               ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize |
                   ImGuiWindowFlags_NoScrollbar);
  ImGui::Dummy(ImVec2(0, px * 0.4f));
  // Passed as an argument, not as the format, so percent signs in the text are printed as they
  // are.
  ImGui::TextWrapped("%s", text.c_str());
  ImGui::Dummy(ImVec2(0, px * 0.4f));
  // An overlay that cannot be closed leaves this rectangle empty.
  overlayClose_ = {};
  if (overlay.Closable()) {
    const float bw = std::min(px * 8, boxW - 2 * pad);
    ImGui::SetCursorPosX((ImGui::GetWindowWidth() - bw) * 0.5f);
    // The overlay is not read after this call; title and text are copies taken earlier.
    if (ImGui::Button("Close", ImVec2(bw, px * 2))) overlay.Close();
    const ImVec2 a = ImGui::GetItemRectMin(), z = ImGui::GetItemRectMax();
    overlayClose_ = {a.x, a.y, z.x - a.x, z.y - a.y};
  }
  // These calls refer to the current window, so they must come before End.
  const ImVec2 at = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
  overlayBox_ = {at.x, at.y, size.x, size.y};
  // Under the box's soft edges too: an opaque fill on the list drawn before
  // every window.
  ImGui::GetBackgroundDrawList()->AddRectFilled(
      at, ImVec2(at.x + size.x, at.y + size.y),
      ImGui::ColorConvertFloat4ToU32(ImVec4(bg.x, bg.y, bg.z, 1)), px * 0.6f);
  ImGui::End();
  ImGui::PopStyleColor();
  // Must equal the number of PushStyleVar calls above.
  ImGui::PopStyleVar(6);
  ImGui::PopFont();
  // Set back so that the overlay's scale does not reach later frames.
  io.FontGlobalScale = 1;
}

// Draws one frame. ww and wh are the window's size, in which the layout and pointer are given; fbw
// and fbh are the framebuffer's, in real pixels.
void UiDrawer::Draw(Engine& engine, const Layout& layout, const UiPointer& ptr, int ww, int wh,
                    int fbw, int fbh, double dt) {
  ImGuiIO& io = ImGui::GetIO();
  // At least 1, because a window of size zero would otherwise divide by zero below.
  const float w = static_cast<float>(std::max(ww, 1)), h = static_cast<float>(std::max(wh, 1));
  io.DisplaySize = ImVec2(w, h);
  // A 1280 wide window with a 2560 wide framebuffer gives 2.
  io.DisplayFramebufferScale = ImVec2(static_cast<float>(fbw) / w, static_cast<float>(fbh) / h);
  // ImGui requires a time step above zero, so a first or repeated frame counts as a sixtieth of a
  // second.
  io.DeltaTime = dt > 0 ? static_cast<float>(dt) : 1.0f / 60.0f;
  // A negative x means no pointer, which ImGui expects as -FLT_MAX.
  io.MousePos = ptr.x >= 0 ? ImVec2(ptr.x, ptr.y) : ImVec2(-FLT_MAX, -FLT_MAX);
  io.MouseDown[0] = ptr.down;

  NoteTexts(engine, layout);
  ImGui_ImplOpenGL3_NewFrame();
  ImGui::NewFrame();
  const float scale = layout.scale > 0 ? layout.scale : h / kUiReferenceHeight;
  for (const auto& pc : layout.controls) DrawControl(engine, pc, ptr, scale, engine.Time());
  // Fades follow the controls on the same list and so cover them, but the overlay comes later and
  // stays clear of them.
  for (const auto& f : layout.fades)
    ImGui::GetBackgroundDrawList()->AddRectFilled(ImVec2(0, 0), ImVec2(w, h), ToU32(f.color));
  // Cleared each frame, so that no rectangle of a closed overlay remains.
  overlayBox_ = overlayClose_ = {};
  if (ModalOverlay* top = engine.overlays().Top()) DrawOverlay(*top, w, h, scale);
  ImGui::Render();
  // The draw data is valid only until the next NewFrame, so it is rendered right away.
  renderer_->Render(*ImGui::GetDrawData());
}

}  // namespace engine::desktop
