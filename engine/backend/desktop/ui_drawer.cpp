#include "engine/backend/desktop/ui_drawer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "backends/imgui_impl_opengl3.h"
#include "engine/core/log.h"
#include "engine/core/ui.h"
#include "imgui.h"

namespace engine::desktop {

namespace {

// Latin with every extension block that names use (Vietnamese included),
// general punctuation and currency signs.
const ImWchar kTextRanges[] = {
    0x0020, 0x024F,  // Basic Latin .. Latin Extended-B
    0x0300, 0x036F,  // combining accents
    0x1E00, 0x1EFF,  // Latin Extended Additional
    0x2000, 0x206F,  // General Punctuation
    0x20A0, 0x20CF,  // currency
    0x2190, 0x21FF,  // arrows
    0x2600, 0x26FF,  // symbols (stars, hearts)
    0x2700, 0x27BF,  // dingbats (check marks)
    0,
};
const ImWchar kCaptionRanges[] = {0x0020, 0x017F, 0x2000, 0x206F, 0x2190, 0x21FF, 0};

std::string FontPath(const char* file) {
  const std::filesystem::path p = std::filesystem::path(BP_FONT_DIR) / file;
  return std::filesystem::exists(p) ? p.string() : std::string();
}

ImU32 ToU32(const Color& c, float alphaScale = 1) {
  auto ch = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return IM_COL32(ch(c.r), ch(c.g), ch(c.b), ch(c.a * alphaScale));
}

Color Shade(const Color& c, float k) {  // k > 0 lighter, k < 0 darker
  if (k >= 0) return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a};
  return {c.r * (1 + k), c.g * (1 + k), c.b * (1 + k), c.a};
}

struct Line {
  const char* begin;
  const char* end;
};

// Breaks text into lines that fit `width` at `size` (words kept whole where
// they fit; explicit line breaks kept).
std::vector<Line> Wrap(ImFont* font, float size, const std::string& text, float width) {
  std::vector<Line> lines;
  const char* s = text.c_str();
  const char* end = s + text.size();
  const float scale = size / font->FontSize;
  while (s < end) {
    const char* nl = std::find(s, end, '\n');
    const char* p = s;
    while (p < nl) {
      const char* brk = font->CalcWordWrapPositionA(scale, p, nl, std::max(width, 1.0f));
      if (brk == p) {  // a glyph wider than the box: take that one character anyway
        brk = p + 1;
        while (brk < nl && (static_cast<unsigned char>(*brk) & 0xC0) == 0x80) ++brk;
      }
      const char* e = brk;
      while (e > p && (e[-1] == ' ')) --e;
      lines.push_back({p, e});
      p = brk;
      while (p < nl && *p == ' ') ++p;
    }
    if (nl == s) lines.push_back({s, s});
    s = nl < end ? nl + 1 : end;
  }
  return lines;
}

// Draws text inside a box, wrapped, shrunk (down to half size) until it fits
// the box's height, aligned and centred vertically, with a soft shadow.
void BoxText(ImDrawList* dl, ImFont* font, float size, const std::string& text, PixelRect box,
             TextLabel::Align align, ImU32 color, bool shadow, float scale) {
  if (text.empty() || !font) return;
  std::vector<Line> lines;
  float lineH = 0;
  for (float s = size; s >= size * 0.5f; s *= 0.9f) {
    size = s;
    lines = Wrap(font, s, text, box.w);
    lineH = s * 1.15f;
    float widest = 0;
    for (const auto& l : lines)
      widest = std::max(widest, font->CalcTextSizeA(s, FLT_MAX, 0, l.begin, l.end).x);
    if (lineH * static_cast<float>(lines.size()) <= box.h + 0.5f && widest <= box.w + 0.5f) break;
  }
  const float total = lineH * static_cast<float>(lines.size());
  float y = box.y + (box.h - total) * 0.5f + (lineH - size) * 0.5f;
  const ImU32 shadowCol =
      IM_COL32(0, 0, 0, static_cast<int>(((color >> IM_COL32_A_SHIFT) & 0xFF) * 0.35f));
  for (const auto& l : lines) {
    const float w = font->CalcTextSizeA(size, FLT_MAX, 0, l.begin, l.end).x;
    float x = box.x;
    if (align == TextLabel::Align::Center) x = box.x + (box.w - w) * 0.5f;
    if (align == TextLabel::Align::Right) x = box.x + box.w - w;
    if (shadow)
      dl->AddText(font, size, ImVec2(x + 1.5f * scale, y + 2 * scale), shadowCol, l.begin, l.end);
    dl->AddText(font, size, ImVec2(x, y), color, l.begin, l.end);
    y += lineH;
  }
}

}  // namespace

UiDrawer::UiDrawer(float pixelRatio) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;

  const float base = std::clamp(60.0f * pixelRatio, 32.0f, 96.0f);
  ImFontConfig cfg;
  cfg.OversampleH = 1;
  cfg.OversampleV = 1;
  const std::string reg = FontPath("DejaVuSans.ttf");
  const std::string bold = FontPath("DejaVuSans-Bold.ttf");
  if (!reg.empty()) regular_ = io.Fonts->AddFontFromFileTTF(reg.c_str(), base, &cfg, kTextRanges);
  if (!bold.empty()) bold_ = io.Fonts->AddFontFromFileTTF(bold.c_str(), base, &cfg, kCaptionRanges);
  accented_ = regular_ != nullptr;
  if (!regular_) {
    LogError("the font DejaVuSans.ttf was not found in " + std::string(BP_FONT_DIR) +
             " (package fonts-dejavu-core); texts fall back to a plain font without accents");
    regular_ = io.Fonts->AddFontDefault();
  }
  if (!bold_) bold_ = regular_;
  io.FontDefault = regular_;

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
}

UiDrawer::~UiDrawer() {
  for (auto& [path, t] : textures_) glDeleteTextures(1, &t.id);
  ImGui_ImplOpenGL3_Shutdown();
  ImGui::DestroyContext();
}

GLuint UiDrawer::Texture(const Engine& engine, const std::string& path, int* w, int* h) {
  auto it = textures_.find(path);
  if (it == textures_.end()) {
    Tex t;
    const Picture* pic = engine.resources().FindPicture(path);
    if (pic && pic->width > 0 && pic->height > 0 &&
        pic->rgba.size() == static_cast<std::size_t>(pic->width) * pic->height * 4) {
      glGenTextures(1, &t.id);
      glBindTexture(GL_TEXTURE_2D, t.id);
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

void UiDrawer::DrawControl(const Engine& engine, const PlacedControl& pc, const UiPointer& ptr,
                           float scale, double time) {
  Control* c = pc.control.Get();
  if (!c) return;
  ImDrawList* dl = ImGui::GetBackgroundDrawList();
  const PixelRect r = pc.rect;
  const ImVec2 p0(r.x, r.y), p1(r.x + r.w, r.y + r.h);
  const float fontPx = c->fontSize * scale;

  if (auto* b = dynamic_cast<Button*>(c)) {
    const bool hovered = ptr.hovered == c;
    const bool pressed = ptr.pressed == c && hovered && ptr.down;
    const float rounding = std::min(r.h * 0.42f, 40 * scale);
    const float lift = pressed ? 2 * scale : 0;
    Color body = b->background;
    if (hovered) body = Shade(body, 0.10f);
    if (pressed) body = Shade(b->background, -0.12f);
    // Drop shadow, body, a darker rim, a glossy upper half.
    dl->AddRectFilled(ImVec2(p0.x, p0.y + 5 * scale), ImVec2(p1.x, p1.y + 5 * scale),
                      ToU32(Color{0, 0, 0, 0.30f * body.a}), rounding);
    const ImVec2 q0(p0.x, p0.y + lift), q1(p1.x, p1.y + lift);
    dl->AddRectFilled(q0, q1, ToU32(Shade(body, -0.25f)), rounding);
    const float rim = std::max(2.0f, 3 * scale);
    dl->AddRectFilled(ImVec2(q0.x + rim, q0.y + rim), ImVec2(q1.x - rim, q1.y - rim), ToU32(body),
                      std::max(0.0f, rounding - rim));
    dl->AddRectFilled(ImVec2(q0.x + rim * 2, q0.y + rim * 1.5f),
                      ImVec2(q1.x - rim * 2, q0.y + r.h * 0.48f),
                      ToU32(Color{1, 1, 1, 0.16f * body.a}), std::max(0.0f, rounding - rim * 2),
                      ImDrawFlags_RoundCornersTop);
    PixelRect box{r.x + rounding * 0.5f + 6 * scale, r.y + lift, r.w - rounding - 12 * scale, r.h};
    BoxText(dl, bold_, fontPx, b->caption, box, TextLabel::Align::Center, ToU32(c->color), true,
            scale);
    return;
  }
  if (auto* t = dynamic_cast<Toggle*>(c)) {
    const float th = std::min(r.h * 0.7f, 44 * scale);
    const float tw = th * 1.8f;
    const ImVec2 t0(r.x, r.y + (r.h - th) * 0.5f), t1(r.x + tw, t0.y + th);
    const Color track = t->isOn ? Color{0.30f, 0.78f, 0.42f, 1} : Color{0.55f, 0.58f, 0.64f, 1};
    dl->AddRectFilled(t0, t1, ToU32(ptr.hovered == c ? Shade(track, 0.1f) : track), th * 0.5f);
    const float kr = th * 0.5f - 3 * scale;
    const float kx = t->isOn ? t1.x - th * 0.5f : t0.x + th * 0.5f;
    dl->AddCircleFilled(ImVec2(kx, t0.y + th * 0.5f + 1.5f * scale), kr, IM_COL32(0, 0, 0, 60), 32);
    dl->AddCircleFilled(ImVec2(kx, t0.y + th * 0.5f), kr, IM_COL32(255, 255, 255, 255), 32);
    PixelRect box{r.x + tw + 14 * scale, r.y, r.w - tw - 14 * scale, r.h};
    BoxText(dl, regular_, fontPx, t->caption, box, TextLabel::Align::Left, ToU32(c->color), true,
            scale);
    return;
  }
  if (auto* in = dynamic_cast<TextInput*>(c)) {
    const float rounding = std::min(r.h * 0.3f, 18 * scale);
    dl->AddRectFilled(p0, p1, IM_COL32(10, 14, 30, 110), rounding);
    const Color border = in->focused ? Color{1.0f, 0.85f, 0.3f, 1} : Color{1, 1, 1, 0.55f};
    dl->AddRect(p0, p1, ToU32(border), rounding, 0, std::max(2.0f, 3 * scale));
    PixelRect box{r.x + 16 * scale, r.y, r.w - 32 * scale, r.h};
    const bool empty = in->text.empty();
    const std::string shown = empty ? in->placeholder : in->text;
    const Color col =
        empty ? Color{c->color.r, c->color.g, c->color.b, c->color.a * 0.5f} : c->color;
    // One line that never wraps: shrink until it fits.
    float size = fontPx;
    while (size > fontPx * 0.4f &&
           regular_->CalcTextSizeA(size, FLT_MAX, 0, shown.c_str()).x > box.w - 6 * scale)
      size *= 0.92f;
    const float w = regular_->CalcTextSizeA(size, FLT_MAX, 0, shown.c_str()).x;
    const float x = box.x + (box.w - w) * 0.5f;
    const float y = r.y + (r.h - size) * 0.5f;
    dl->AddText(regular_, size, ImVec2(x, y), ToU32(col), shown.c_str());
    if (in->focused && std::fmod(time, 1.0) < 0.55) {
      const float cx = empty ? box.x + box.w * 0.5f : x + w + 2 * scale;
      dl->AddLine(ImVec2(cx, y), ImVec2(cx, y + size), ToU32(c->color),
                  std::max(2.0f, 2.5f * scale));
    }
    return;
  }
  if (auto* img = dynamic_cast<Image*>(c)) {
    const Color tint{c->color.r * img->tint.r, c->color.g * img->tint.g, c->color.b * img->tint.b,
                     c->color.a * img->tint.a};
    int tw = 0, th = 0;
    const GLuint tex = img->picture.empty() ? 0 : Texture(engine, img->picture, &tw, &th);
    if (tex) {
      // Keep the picture's shape (flags must not stretch), centred in the box.
      const float k = std::min(r.w / static_cast<float>(tw), r.h / static_cast<float>(th));
      const float w = static_cast<float>(tw) * k, h = static_cast<float>(th) * k;
      const ImVec2 a(r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f), z(a.x + w, a.y + h);
      dl->AddRectFilled(ImVec2(a.x + 2 * scale, a.y + 3 * scale),
                        ImVec2(z.x + 2 * scale, z.y + 3 * scale),
                        IM_COL32(0, 0, 0, static_cast<int>(70 * tint.a)), 4 * scale);
      dl->AddImageRounded(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(tex)), a, z,
                          ImVec2(0, 0), ImVec2(1, 1), ToU32(tint), 4 * scale);
    } else {
      dl->AddRectFilled(p0, p1, ToU32(tint), std::min(r.h * 0.2f, 12 * scale));
    }
    return;
  }
  if (auto* label = dynamic_cast<TextLabel*>(c)) {
    BoxText(dl, regular_, fontPx, label->text, r, label->align, ToU32(c->color), true, scale);
    return;
  }
  if (dynamic_cast<PanelBackground*>(c)) {
    // A panel over the whole screen is a backdrop: square corners, no shadow.
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    const bool backdrop = r.w >= screen.x * 0.98f && r.h >= screen.y * 0.98f;
    const float rounding = backdrop ? 0.0f : std::min({r.w * 0.06f, r.h * 0.06f, 28 * scale});
    if (c->color.a > 0.5f && !backdrop)
      dl->AddRectFilled(ImVec2(p0.x, p0.y + 6 * scale), ImVec2(p1.x, p1.y + 6 * scale),
                        IM_COL32(0, 0, 0, 50), rounding);
    dl->AddRectFilled(p0, p1, ToU32(c->color), rounding);
    return;
  }
}

void UiDrawer::DrawOverlay(ModalOverlay& overlay, float width, float height, float scale) {
  ImGui::GetBackgroundDrawList()->AddRectFilled(ImVec2(0, 0), ImVec2(width, height),
                                                IM_COL32(0, 0, 0, 150));
  ImGui::SetNextWindowPos(ImVec2(width * 0.5f, height * 0.5f), ImGuiCond_Always,
                          ImVec2(0.5f, 0.5f));
  ImGui::SetNextWindowSize(ImVec2(std::min(width * 0.7f, 900 * scale), 0), ImGuiCond_Always);
  ImGui::PushFont(regular_);
  const std::string title = overlay.Title() + "###overlay";
  ImGui::Begin(title.c_str(), nullptr,
               ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize);
  ImGui::SetWindowFontScale(std::clamp(scale * 28.0f / regular_->FontSize, 0.3f, 3.0f));
  ImGui::Dummy(ImVec2(0, 10 * scale));
  ImGui::TextWrapped("%s", overlay.Text().c_str());
  ImGui::Dummy(ImVec2(0, 10 * scale));
  if (overlay.Closable()) {
    const float bw = 220 * scale;
    ImGui::SetCursorPosX((ImGui::GetWindowWidth() - bw) * 0.5f);
    if (ImGui::Button("Close", ImVec2(bw, 56 * scale))) overlay.Close();
  }
  ImGui::End();
  ImGui::PopFont();
}

void UiDrawer::Draw(Engine& engine, const Layout& layout, const UiPointer& ptr, int ww, int wh,
                    int fbw, int fbh, double dt) {
  ImGuiIO& io = ImGui::GetIO();
  const float w = static_cast<float>(std::max(ww, 1)), h = static_cast<float>(std::max(wh, 1));
  io.DisplaySize = ImVec2(w, h);
  io.DisplayFramebufferScale = ImVec2(static_cast<float>(fbw) / w, static_cast<float>(fbh) / h);
  io.DeltaTime = dt > 0 ? static_cast<float>(dt) : 1.0f / 60.0f;
  io.MousePos = ptr.x >= 0 ? ImVec2(ptr.x, ptr.y) : ImVec2(-FLT_MAX, -FLT_MAX);
  io.MouseDown[0] = ptr.down;

  ImGui_ImplOpenGL3_NewFrame();
  ImGui::NewFrame();
  const float scale = h / 720.0f;
  for (const auto& pc : layout.controls) DrawControl(engine, pc, ptr, scale, engine.Time());
  for (const auto& f : layout.fades)
    ImGui::GetBackgroundDrawList()->AddRectFilled(ImVec2(0, 0), ImVec2(w, h), ToU32(f.color));
  if (ModalOverlay* top = engine.overlays().Top()) DrawOverlay(*top, w, h, scale);
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine::desktop
