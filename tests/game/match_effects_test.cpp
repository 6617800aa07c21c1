// Background fade, pop markers, the opening zoom and the pop sounds.
#include <gtest/gtest.h>

#include <set>

#include "content/match/match_content.h"
#include "content/match/sounds.h"
#include "content/scenes/scenes.h"
#include "engine/core/math.h"
#include "engine/core/render.h"
#include "engine/core/scene_object.h"
#include "game/feedback/audio_manager.h"
#include "game/feedback/bounce_marker.h"
#include "game/feedback/fov_zoom.h"
#include "game/screens/unlock_manager.h"
#include "match_test_support.h"

using namespace matchtest;
using engine::Color;
using engine::Vec3;

namespace {

const Color kStart{0.2f, 0.2f, 0.2f, 1};

// The effects alone: a sky material and an EffectsManager aiming at kStart.
struct Effects {
  Runner r;
  game::EffectsManager* fx = nullptr;
  Effects() {
    content::RegisterMatchResources(r.engine());
    r.engine().RegisterScene("Effects", [this](engine::Engine& e) {
      e.skyMaterial = std::make_shared<engine::Material>("Sky");
      e.skyMaterial->SetColor("_Color2", kStart);
      fx = &e.CreateObject("Effects").AddComponent<game::EffectsManager>(kStart);
      fx->boardColours = {{1, 1, 1, 1}};
      fx->Duration = 5;
      fx->popEffect = e.resources().FindTemplate("Effects/Pop Marker");
      e.CreateObject("Confetti").AddComponent<engine::ParticleEffect>();
    });
    r.Load("Effects");
  }
  Color Sky() { return r.engine().skyMaterial->GetColor("_Color2"); }
  float& t() { return Access::t(*fx); }
};

Color Toward(Color c, Color d, float t) {
  return c + (d - c) * t;
}

}  // namespace

TEST(MatchEffects, BackgroundFadesByAGrowingFactorAndKeepsItAcrossTargets) {
  Effects fx;
  const float dt = 0.1f;  // t grows by 0.02 a frame with Duration 5
  // At the target: the colour stays and t is one frame's worth.
  fx.r.Step(1, dt);
  EXPECT_EQ(fx.Sky(), kStart);
  EXPECT_FLOAT_EQ(fx.t(), 0.02f);

  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  fx.fx->SetBackgroundColour(red);
  Color expected = kStart;
  float t = 0.02f;
  for (int i = 0; i < 20; ++i) {  // two seconds of fading
    expected = Toward(expected, red, t);
    t += 0.02f;
    fx.r.Step(1, dt);
  }
  EXPECT_EQ(fx.Sky(), expected);
  EXPECT_NEAR(fx.t(), 0.42f, 1e-5f);
  // A new target mid-fade is approached with the factor reached so far.
  fx.fx->SetBackgroundColour(blue);
  fx.r.Step(1, dt);
  EXPECT_EQ(fx.Sky(), Toward(expected, blue, 0.42f));
  // Within the duration (and a frame) it arrives exactly, then t starts over.
  ASSERT_TRUE(fx.r.StepUntil([&] { return fx.Sky() == blue; }, 50, dt));
  fx.r.Step(1, dt);
  EXPECT_FLOAT_EQ(fx.t(), 0.02f);
  // With t at 1 or more one frame sets the target exactly.
  fx.fx->SetBackgroundColour(red);
  fx.t() = 1.5f;
  fx.r.Step(1, dt);
  EXPECT_EQ(fx.Sky().r, 1.0f);
  EXPECT_EQ(fx.Sky().b, 0.0f);
  EXPECT_FLOAT_EQ(fx.t(), 1.5f);
}

TEST(MatchEffects, MatchAimsTheFadeAtTheColourOfTheSideToMove) {
  GameSetup s;
  s.totalGames = 0;
  s.board = Rows({3, 3});
  s.prefs = [](engine::PreferenceStore& p) { p.SetInt("BGColour", 2); };
  Game g(s);
  auto& gm = g.gm();
  const auto& palette = game::UnlockManager::Instance->BGColours;
  EXPECT_EQ(gm.PlayerColour, palette[2]);
  EXPECT_EQ(game::EffectsManager::Instance->DesiredColour(), palette[2]);
  g.Start();
  Access::NextTurn(gm);
  EXPECT_EQ(game::EffectsManager::Instance->DesiredColour(), Access::colourAI(gm));
  Access::NextTurn(gm);
  EXPECT_EQ(game::EffectsManager::Instance->DesiredColour(), palette[2]);
  // By palette index, as a control may call it; an index outside is refused.
  game::EffectsManager::Instance->SetBackgroundColour(1);
  EXPECT_EQ(game::EffectsManager::Instance->DesiredColour(), palette[1]);
  EXPECT_NO_THROW(game::EffectsManager::Instance->SetBackgroundColour(99));
  EXPECT_EQ(game::EffectsManager::Instance->DesiredColour(), palette[1]);
}

TEST(MatchEffects, AControlCanSetTheBackgroundByPaletteIndex) {
  Game g;
  auto* fx = game::EffectsManager::Instance;
  const auto& palette = game::UnlockManager::Instance->BGColours;
  struct Case {
    int index;
    std::size_t expected;  // the palette entry aimed at afterwards
    const char* error;
  };
  const Case cases[] = {
      {3, 3, nullptr},
      {static_cast<int>(palette.size()), 3, "no background colour 10 in the palette of 10"},
      {-1, 3, "no background colour -1 in the palette of 10"},
      {0, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    const std::string name = "Swatch Control " + std::to_string(c.index);
    auto& button = g.e().CreateObject(name).AddComponent<engine::Button>();
    button.rect = {0, 0, 50, 50};
    button.onClick =
        engine::Binding{engine::Ref<engine::Component>(fx), "SetBackgroundColour", c.index};
    g.r().Step();
    engine::DebugLog::Get().Clear();
    EXPECT_NO_THROW(EXPECT_TRUE(g.r().Click(name)));
    EXPECT_EQ(fx->DesiredColour(), palette[c.expected]);
    if (c.error)
      EXPECT_EQ(g.LogCount(std::string("ERROR: ") + c.error), 1u);
    else
      EXPECT_TRUE(engine::DebugLog::Get().Lines().empty());
    g.e().Destroy(button.object());
  }
}

TEST(MatchEffects, OddStoredColoursAndPalettesStillGiveBothSidesAColour) {
  // A stored colour outside the palette falls back to colour 0.
  for (int stored : {-1, 10, 99}) {
    SCOPED_TRACE(stored);
    GameSetup s;
    s.prefs = [stored](engine::PreferenceStore& p) { p.SetInt("BGColour", stored); };
    Game g(s);
    EXPECT_EQ(g.gm().PlayerColour, game::UnlockManager::Instance->BGColours[0]);
  }
  // A palette of nothing but the player's colour gives the opponent that colour.
  Runner r;
  content::RegisterAll(r.engine());
  const Color only{0.5f, 0.1f, 0.9f, 1};
  r.engine().RegisterScene("Mono", [&](engine::Engine& e) {
    content::BuildGameScene(e);
    e.FindComponent<game::UnlockManager>()->BGColours = {only, only};
  });
  ASSERT_TRUE(r.Load("Mono"));
  r.Step(1);
  EXPECT_EQ(game::GameManager::Instance->PlayerColour, only);
  EXPECT_EQ(Access::colourAI(*game::GameManager::Instance), only);
}

TEST(MatchEffects, OpponentsColourDiffersFromThePlayersAndItsFlagIsAFlag) {
  std::set<bool> lowFlag;
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    GameSetup s;
    s.seed = seed;
    s.prefs = [seed](engine::PreferenceStore& p) {
      p.SetInt("BGColour", static_cast<int>(seed % 3));
    };
    Game g(s);
    auto& gm = g.gm();
    EXPECT_FALSE(Access::colourAI(gm) == gm.PlayerColour);
    const auto& palette = game::UnlockManager::Instance->BGColours;
    EXPECT_NE(std::find(palette.begin(), palette.end(), Access::colourAI(gm)), palette.end());
    EXPECT_GE(gm.aiFlag, 0);
    EXPECT_LE(gm.aiFlag, game::UnlockManager::MAX_FLAG);
    lowFlag.insert(gm.aiFlag <= 8);
  }
  EXPECT_EQ(lowFlag, (std::set<bool>{false, true}));
}

TEST(MatchEffects, MarkersGrowHideAndFadeOnCopiesOfTheirOwn) {
  Effects fx;
  engine::Engine& e = fx.r.engine();
  const Vec3 at{1, 2, 3}, facing{0, 0, -1};
  fx.fx->PlayPop(at, facing);
  auto markers = e.FindComponents<game::BounceMarker>();
  ASSERT_EQ(markers.size(), 1u);
  game::BounceMarker& m = *markers[0];
  engine::Transform& tr = m.transform();
  EXPECT_EQ(tr.Position(), at);
  EXPECT_NEAR(glm::dot(tr.Forward(), facing), 1.0f, 1e-6f);
  engine::Renderer* r = m.MarkerRenderer();
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->enabled);
  const Vec3 start = tr.localScale;
  EXPECT_EQ(r->DrawnMaterial().GetColor("_Color"), m.startColour);
  // It grows toward expandAmount times its size, then hides; the fade goes on.
  ASSERT_TRUE(fx.r.StepUntil([&] { return !r->enabled; }, 600));
  EXPECT_GE(tr.localScale.x, start.x * m.expandAmount - 0.1f);
  ASSERT_TRUE(
      fx.r.StepUntil([&] { return r->DrawnMaterial().GetColor("_Color") == m.endColour; }, 2000));
  // The template's material is untouched: a new marker starts from its colour.
  fx.fx->PlayPop(at, facing);
  auto* second = e.FindComponents<game::BounceMarker>().back();
  EXPECT_NE(second, &m);
  EXPECT_EQ(second->MarkerRenderer()->SharedMaterial()->GetColor("_Color"), Color(1, 1, 1, 0.9f));

  // Again on the same marker, elsewhere: from the start scale and colour, moved
  // only across; both routines take their first step inside the call.
  m.AnimateAt({5, 9, 7});
  const float f = static_cast<float>(e.DeltaTime()) * m.speed;
  const Vec3 grown = start + (start * m.expandAmount - start) * f;
  EXPECT_NEAR(glm::distance(tr.localScale, grown), 0.0f, 1e-6f);
  EXPECT_TRUE(r->enabled);
  EXPECT_EQ(r->DrawnMaterial().GetColor("_Color"),
            m.startColour + (m.endColour - m.startColour) * f);
  EXPECT_EQ(tr.Position(), Vec3(5, 2, 7));
}

TEST(MatchEffects, AMarkerTooSmallToGrowIsHiddenAtOnce) {
  Effects fx;
  engine::Engine& e = fx.r.engine();
  auto& o = e.CreateObject("Tiny");
  auto mat = std::make_shared<engine::Material>("Tiny");
  mat->SetColor("_Color", {1, 1, 1, 1});
  o.AddComponent<engine::Renderer>(engine::MeshKind::Disc, mat);
  o.transform().localScale = Vec3(0.025f);
  auto& m = o.AddComponent<game::BounceMarker>();
  m.AnimateAt({0, 0, 0});
  EXPECT_FALSE(m.MarkerRenderer()->enabled);
  EXPECT_EQ(o.transform().localScale, Vec3(0.025f));
}

TEST(MatchEffects, OpeningZoomEasesBackExactlyToTheCamerasOwnView) {
  Game g;  // the game scene's camera: 60 degrees, zoomed out to 90
  engine::Camera* cam = g.e().MainCamera();
  EXPECT_LT(cam->fieldOfView, 90.0f);
  EXPECT_GT(cam->fieldOfView, 60.1f);
  float last = cam->fieldOfView;
  ASSERT_TRUE(g.r().StepUntil([&] {
    EXPECT_LE(cam->fieldOfView, last);
    last = cam->fieldOfView;
    return cam->fieldOfView == 60.0f;
  }));
  g.r().Step(5);
  EXPECT_EQ(cam->fieldOfView, 60.0f);

  // A camera already as wide as the zoom sees none: the view is set back at once.
  Runner r;
  r.engine().RegisterScene("Wide", [](engine::Engine& e) {
    auto& o = e.CreateObject("Camera");
    o.AddComponent<engine::Camera>().fieldOfView = 89.95f;
    o.AddComponent<game::FOVZoom>();
  });
  r.Load("Wide");
  r.Step(1);
  EXPECT_EQ(r.engine().MainCamera()->fieldOfView, 89.95f);
}

TEST(MatchEffects, PopsVaryInPitchAndClipTheChimePlaysAtPitchOne) {
  Game g;
  auto& audio = *game::AudioManager::Instance;
  for (int i = 0; i < 40; ++i) audio.PlayPop();
  audio.PlaySuccess();
  const auto& plays = g.r().audio().plays;
  ASSERT_EQ(plays.size(), 41u);
  std::set<std::string> clips;
  std::set<float> pitches;
  for (int i = 0; i < 40; ++i) {
    clips.insert(plays[static_cast<std::size_t>(i)].clip);
    pitches.insert(plays[static_cast<std::size_t>(i)].pitch);
    EXPECT_GE(plays[static_cast<std::size_t>(i)].pitch, 0.8f);
    EXPECT_LE(plays[static_cast<std::size_t>(i)].pitch, 1.2f);
  }
  EXPECT_EQ(clips.size(), audio.popClips.size());
  EXPECT_GT(pitches.size(), 30u);
  EXPECT_EQ(plays.back().clip, "Success");
  EXPECT_EQ(plays.back().pitch, 1.0f);
}
