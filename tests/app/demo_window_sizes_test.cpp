// The demonstration screens in real windows of several shapes (inside a virtual X server with
// the software renderer): every control inside the window and clear of the others, the tabs
// clear of the window's sides, and in portrait windows captions large enough to read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "content/demo/demo_scenes.h"
#include "engine/backend/desktop/player.h"

namespace {

using namespace engine;

bool Inside(const desktop::PixelRect& r, int w, int h) {
  return r.x >= -0.01f && r.y >= -0.01f && r.x + r.w <= static_cast<float>(w) + 0.01f &&
         r.y + r.h <= static_cast<float>(h) + 0.01f;
}

bool Overlap(const desktop::PixelRect& a, const desktop::PixelRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

struct Shape {
  int width, height;
  float smallestCaption;  // window pixels of a button's caption, at least
};

void PrintTo(const Shape& s, std::ostream* os) {
  *os << s.width << "x" << s.height;
}

class DemoWindowSizes : public ::testing::TestWithParam<Shape> {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (ctest runs it in Xvfb)";
  }
};

TEST_P(DemoWindowSizes, EveryScreenFitsWithMarginsAndReadableCaptions) {
  const Shape shape = GetParam();
  const std::string size = std::to_string(shape.width) + "x" + std::to_string(shape.height);
  desktop::PlayerOptions o;
  o.width = shape.width;
  o.height = shape.height;
  o.fixedStep = true;
  o.multisamples = 0;
  desktop::Player player(o);
  content::demo::RegisterDemoScenes(player.engine());
  const int w = player.windowWidth(), h = player.windowHeight();
  ASSERT_EQ(w, shape.width);
  ASSERT_EQ(h, shape.height);
  // A margin that reads as one: a few pixels, more in a larger window.
  const float margin = 0.012f * static_cast<float>(w);

  for (const content::demo::DemoScene& scene : content::demo::DemoScenes()) {
    SCOPED_TRACE(scene.name + " at " + size);
    ASSERT_TRUE(player.engine().LoadSceneNow(scene.name));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(player.Frame());
    const desktop::Layout& l = player.layout();
    int buttons = 0, tabs = 0;
    for (const auto& pc : l.controls) {
      const std::string& name = pc.control->object().name();
      EXPECT_TRUE(Inside(pc.rect, w, h)) << name << " leaves the window";
      const auto* button = dynamic_cast<const Button*>(pc.control.Get());
      if (!button) continue;
      for (const auto& other : l.controls) {
        if (&other == &pc || !other.interactive) continue;
        EXPECT_FALSE(Overlap(pc.rect, other.rect))
            << name << " overlaps " << other.control->object().name();
      }
      if (name.rfind("Tab ", 0) == 0) {
        ++tabs;
        EXPECT_GE(pc.rect.x, margin) << name << " touches the left side";
        EXPECT_LE(pc.rect.x + pc.rect.w, static_cast<float>(w) - margin)
            << name << " touches the right side";
      } else {
        ++buttons;
      }
      EXPECT_GE(button->fontSize * l.scale, shape.smallestCaption)
          << name << " \"" << button->caption << "\"";
    }
    EXPECT_EQ(tabs, static_cast<int>(content::demo::DemoScenes().size()));
    EXPECT_GT(buttons, 0);
    // The name's panel below every button.
    const auto* panel = player.engine().Find("Panel Name");
    ASSERT_NE(panel, nullptr);
    for (const auto& pc : l.controls) {
      if (&pc.control->object() != panel) continue;
      for (const auto& other : l.controls) {
        EXPECT_FALSE(other.interactive && Overlap(pc.rect, other.rect))
            << other.control->object().name() << " on the name's panel";
      }
    }
  }
}

// Captions of the landscape windows stay as they were (about 15 px at 800x600); the portrait
// ones read at least 16 px.
INSTANTIATE_TEST_SUITE_P(Shapes, DemoWindowSizes,
                         ::testing::Values(Shape{640, 960, 16}, Shape{600, 900, 16},
                                           Shape{800, 1000, 16}, Shape{800, 600, 13},
                                           Shape{1280, 720, 20}, Shape{1920, 1080, 20},
                                           Shape{660, 720, 10}, Shape{480, 480, 8}),
                         [](const auto& p) {
                           return std::to_string(p.param.width) + "x" +
                                  std::to_string(p.param.height);
                         });

}  // namespace
