// The board and its bubbles: set-up, colours, popping, and the board content.
#include <gtest/gtest.h>

#include <set>

#include "content/match/sounds.h"
#include "content/scenes/scenes.h"
#include "engine/core/audio.h"
#include "engine/core/math.h"
#include "engine/core/render.h"
#include "engine/core/scene_object.h"
#include "game/feedback/audio_manager.h"
#include "game/feedback/bounce_marker.h"
#include "game/feedback/fov_zoom.h"
#include "match_test_support.h"

using namespace matchtest;
using engine::Color;
using engine::Vec3;

namespace {

// Sets up boards inside a running match scene and checks their numbering, colours, pops, placement
// on screen and sounds. Colour checks read the drawn material, which may be a renderer's own copy,
// and compare it with the shared one where the difference matters. The content tests go the other
// way: they load a board, template, scene or clip with one fault, and ErrorOf turns the exception
// into text to search. Bubbles are addressed by line and number, both counted from 0.
Color CapColour(game::PopButton& b) {
  return b.PopperObject()->GetComponent<engine::Renderer>()->DrawnMaterial().GetColor("_Color");
}

// A board of three lines of 5, 7 and 5 whose caps start at (0.2, 0.4, 0.6, 1).
GameSetup FiveSevenFive() {
  GameSetup s;
  s.board = Rows({5, 7, 5});
  s.board->capColours = {{0.2f, 0.4f, 0.6f, 1.0f}};
  return s;
}

// Only fills in the shape and checks nothing, so a fault comes to light when ValidateShape
// receives it.
content::BoardShape Shape(std::vector<content::LineShape> lines) {
  content::BoardShape s;
  s.name = "Faulty";
  s.lines = std::move(lines);
  return s;
}

// Runs f and returns the text of what it throws. A call that throws nothing yields a marker text,
// so a missing error fails the search for the expected message. Exceptions not derived from
// std::exception pass through.
template <class F>
std::string ErrorOf(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(no error)";
}

}  // namespace

TEST(MatchBoard, SetUpCountsNumbersAndTintsEveryBubble) {
  Game g(FiveSevenFive());
  game::Board& board = g.board();
  EXPECT_EQ(board.TotalButtons, 17);
  for (int l = 0; l < 3; ++l)
    for (int i = 0; i < board.LineLength(l); ++i) {
      EXPECT_EQ(g.bubble(l, i).Line, l);
      EXPECT_EQ(g.bubble(l, i).Number, i);
      EXPECT_FALSE(g.bubble(l, i).Popped);
    }
  game::PopButton& fifthOfThird = g.bubble(2, 4);
  EXPECT_EQ(fifthOfThird.Line, 2);
  EXPECT_EQ(fifthOfThird.Number, 4);
  // 15% toward opaque white on a copy of its own; the shared material keeps its colour.
  auto* cap = fifthOfThird.PopperObject()->GetComponent<engine::Renderer>();
  EXPECT_TRUE(cap->HasOwnMaterial());
  // Each channel moves 0.15 of its distance to 1: 0.2 + 0.8 * 0.15 = 0.32, 0.4 + 0.6 * 0.15 =
  // 0.49, 0.6 + 0.4 * 0.15 = 0.66; alpha is already 1.
  EXPECT_EQ(CapColour(fifthOfThird), Color(0.32f, 0.49f, 0.66f, 1.0f));
  EXPECT_EQ(cap->SharedMaterial()->GetColor("_Color"), Color(0.2f, 0.4f, 0.6f, 1.0f));
}

TEST(MatchBoard, BoardColourComesFromThePaletteAndLeavesTheCaps) {
  Game g(FiveSevenFive());
  game::Board& board = g.board();
  auto* model = board.object().FindChild("Board Model")->GetComponent<engine::Renderer>();
  const auto& palette = game::EffectsManager::Instance->boardColours;
  const Color first = model->SharedMaterial()->GetColor("_Color");
  EXPECT_NE(std::find(palette.begin(), palette.end(), first), palette.end());

  const Color capBefore = CapColour(g.bubble(1, 3));
  // SetColour changes the shared material, so the model and the rings follow without a call for
  // each. A cap drawn with the shared material would be recoloured as well.
  board.SetColour({0.1f, 0.9f, 0.1f, 1});
  EXPECT_EQ(model->SharedMaterial()->GetColor("_Color"), Color(0.1f, 0.9f, 0.1f, 1));
  // The socket rings share the board material; the caps own theirs.
  auto* ring = g.bubble(0, 0).object().GetComponent<engine::Renderer>();
  EXPECT_EQ(ring->DrawnMaterial().GetColor("_Color"), Color(0.1f, 0.9f, 0.1f, 1));
  EXPECT_EQ(CapColour(g.bubble(1, 3)), capBefore);
}

// Pop does not refuse a bubble that is already popped: the second round returns true and logs,
// sounds and marks again. A caller that must not count a bubble twice has to look at Popped first.
TEST(MatchBoard, PopHidesTheCapSoundsLogsAndPlacesAMarkerEvenTwice) {
  Game g(FiveSevenFive());
  game::PopButton& b = g.bubble(2, 4);
  const Vec3 at = b.EffectPoint()->transform().Position();
  // The expected facing is taken from the bubble's parent, not from a world axis, so it holds on a
  // tilted board too.
  const Vec3 facing = -b.object().Parent()->transform().Up();
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    // Log and play counts are read afresh each round, because both lists keep growing across
    // rounds.
    const std::size_t log = g.LogSize();
    const std::size_t plays = g.r().audio().plays.size();
    EXPECT_TRUE(b.Pop());
    EXPECT_TRUE(b.Popped);
    EXPECT_FALSE(b.PopperObject()->ActiveSelf());
    EXPECT_EQ(g.r().audio().plays.size(), plays + 1);
    EXPECT_EQ(g.LogSince(log), (std::vector<std::string>{"POPPED! Line: 2 Number 4", "Row 3"}));
    auto markers = g.e().FindComponents<game::BounceMarker>();
    // The marker of round 1 is still there in round 2, so the count equals the round and the
    // newest one is last.
    ASSERT_EQ(markers.size(), static_cast<std::size_t>(round));
    engine::Transform& m = markers.back()->transform();
    EXPECT_NEAR(glm::distance(m.Position(), at), 0.0f, 1e-5f);
    // For unit vectors a dot product of 1 means the same direction; the tolerance absorbs rounding
    // in the rotation.
    EXPECT_NEAR(glm::dot(m.Forward(), facing), 1.0f, 1e-5f);
    EXPECT_EQ(m.object().Parent(), nullptr);
  }
}

TEST(MatchBoard, GameBoardsAreDistinctCompleteAndEveryBubbleCanBeHit) {
  const auto shapes = content::GameBoards();
  ASSERT_EQ(shapes.size(), 4u);
  std::set<std::vector<std::size_t>> signatures;
  std::vector<int> totals;
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE(n);
    Game g;
    engine::Engine& e = g.e();
    // Replace the scene's board by board n, untilted, in the same place.
    g.board().object().SetActive(false);
    // The template is found by name and dereferenced at once, so the names must run from
    // Boards/Board 0 to Boards/Board 3 without a gap.
    auto& root = e.Instantiate(*e.resources().FindTemplate("Boards/Board " + std::to_string(n)));
    auto& board = *root.GetComponent<game::Board>();
    g.Settle();
    // The signature is the list of line lengths, such as 5, 7, 5. Two boards with equal lengths
    // but different spacing count as a repeat.
    std::vector<std::size_t> sig;
    int total = 0;
    for (int l = 0; l < board.LineCount(); ++l) {
      sig.push_back(static_cast<std::size_t>(board.LineLength(l)));
      total += board.LineLength(l);
      for (int i = 0; i < board.LineLength(l); ++i) {
        game::PopButton& b = board.Button(l, i);
        ASSERT_NE(b.object().Parent(), nullptr);
        const auto mesh = b.PopperObject()->GetComponent<engine::Renderer>()->mesh;
        EXPECT_TRUE(mesh == engine::MeshKind::Dome || mesh == engine::MeshKind::Sphere);
        // The ray through the bubble's screen point hits that very bubble.
        const engine::Vec2 p = g.r().ScreenPointOf(b.object().transform().Position());
        const auto ray = e.MainCamera()->ScreenPointToRay(Vec3(p, 0));
        // The ray reaches 100 units and tests just the Interactable layer. The hit has to be the
        // bubble's own object, so a neighbour in front of it fails the check.
        const auto hit = e.Raycast(ray.origin, ray.direction, 100, {"Interactable"});
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->object, &b.object());
        // A bubble outside the 1280 by 720 screen could not be tapped, even though a ray can still
        // be cast through its point.
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, 1280);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.y, 720);
      }
    }
    // insert reports false in second when the set already holds an equal signature.
    EXPECT_TRUE(signatures.insert(sig).second) << "board " << n << " repeats a shape";
    totals.push_back(total);
  }
  // Board 0, the first game's board, is the smallest.
  EXPECT_EQ(*std::min_element(totals.begin(), totals.end()), totals[0]);
  // The minimum check above would accept a tie; this one makes board 0 strictly smaller than board
  // 1.
  EXPECT_LT(totals[0], totals[1]);
}

TEST(MatchBoard, FaultyContentIsAClearErrorWhenItLoads) {
  using content::ValidateShape;
  // message is only a part of the expected text, so the full error may add names and context
  // around it.
  struct Case {
    const char* what;
    std::function<void()> load;
    const char* message;
  };
  // Wraps a scene builder in a load with no frame stepped, so the error has to come out of Load
  // itself. build is captured by copy because the returned function runs after sceneWith has
  // ended.
  auto sceneWith = [](std::function<void(engine::Engine&)> build) {
    return [build] {
      Runner r;
      content::RegisterAll(r.engine());
      r.engine().RegisterScene("Faulty", build);
      r.Load("Faulty");
    };
  };
  // Sets up an EffectsManager with a palette and a marker template first, then lets spoil break
  // one thing, so that the reported error can be tied to that one fault.
  auto effects = [](std::function<void(game::EffectsManager&, engine::Engine&)> spoil) {
    return [spoil](engine::Engine& e) {
      auto& fx = e.CreateObject("Effects").AddComponent<game::EffectsManager>();
      fx.boardColours = {{1, 1, 1, 1}};
      fx.popEffect = e.resources().FindTemplate("Effects/Pop Marker");
      spoil(fx, e);
    };
  };
  // The game scene with a fault of its content, up to its first frame.
  auto gameSceneWith = [](std::function<void(engine::Engine&)> spoil) {
    return [spoil] {
      Runner r;
      content::RegisterAll(r.engine());
      // spoil runs after RegisterAll and before Load: it replaces content registered under the
      // same name, and the scene must not be built before that.
      spoil(r.engine());
      r.Load("Game Scene");
      r.Step();
    };
  };
  auto markerWithout = [](bool noRenderer, bool noMarker) {
    // The flags are copied, since the template builder is stored and called long after
    // markerWithout has returned.
    return [=](engine::Engine& e) {
      e.resources().AddTemplate(
          "Effects/Pop Marker", [=](engine::Engine & eng) -> auto& {
            auto& root = eng.CreateObject("Pop Marker");
            root.SetActive(false);
            if (!noRenderer)
              root.AddComponent<engine::Renderer>(engine::MeshKind::Disc,
                                                  std::make_shared<engine::Material>("M"));
            if (!noMarker) root.AddComponent<game::BounceMarker>();
            return root;
          });
    };
  };
  const Case cases[] = {
      {"marker template without a BounceMarker", gameSceneWith(markerWithout(false, true)),
       "the pop-marker template \"Effects/Pop Marker\" has no BounceMarker"},
      {"marker template without a renderer", gameSceneWith(markerWithout(true, false)),
       "the pop-marker template \"Effects/Pop Marker\" has no renderer"},
      {"no confetti", gameSceneWith([](engine::Engine& e) {
         e.RegisterScene("Game Scene", [](engine::Engine& eng) {
           content::BuildGameScene(eng);
           eng.Destroy(*eng.Find("Confetti"));
         });
       }),
       "the scene needs an object \"Confetti\" with a particle effect"},
      {"confetti without particles", gameSceneWith([](engine::Engine& e) {
         e.RegisterScene("Game Scene", [](engine::Engine& eng) {
           content::BuildGameScene(eng);
           // The real confetti gives up its name, so looking up Confetti finds the bare object,
           // which has no particle effect.
           eng.Find("Confetti")->SetName("Confetti Spent");
           eng.CreateObject("Confetti");
         });
       }),
       "the scene needs an object \"Confetti\" with a particle effect"},
      {"board without lines", [] { ValidateShape(Shape({})); }, "no lines"},
      {"line without bubbles",
       [] {
         ValidateShape(Shape({{"Row 1", {}}}));
       },
       "has no bubbles"},
      {"line without parent",
       [] {
         ValidateShape(Shape({{"", {{0, 0}}}}));
       },
       "no parent name"},
      {"overlapping bubbles",
       [] {
         // The two centres are 0.3 apart, too close for two bubbles.
         ValidateShape(Shape({{"Row 1", {{0, 0}, {0.3f, 0}}}}));
       },
       "overlap"},
      {"row of no bubbles",
       [] {
         content::RowsShape("B", {3, 0});
       },
       "at least one bubble"},
      {"empty board palette", sceneWith(effects([](game::EffectsManager& fx, engine::Engine&) {
         fx.boardColours.clear();
       })),
       "board palette is empty"},
      {"zero fade duration",
       sceneWith(effects([](game::EffectsManager& fx, engine::Engine&) { fx.Duration = 0; })),
       "Duration must be above 0"},
      {"no marker template", sceneWith(effects([](game::EffectsManager& fx, engine::Engine&) {
         fx.popEffect = nullptr;
       })),
       "no pop-marker template"},
      {"no pop clips", sceneWith([](engine::Engine& e) {
         auto& a = e.CreateObject("Audio").AddComponent<game::AudioManager>();
         a.success = content::MakeSuccessClip();
       }),
       "no pop clips"},
      {"empty pop clip", sceneWith([](engine::Engine& e) {
         auto& a = e.CreateObject("Audio").AddComponent<game::AudioManager>();
         // The list is not empty but its one entry is null, so the error must name clip 0 instead
         // of reporting that there are no clips.
         a.popClips = {nullptr};
         a.success = content::MakeSuccessClip();
       }),
       "pop clip 0 is empty"},
      {"no success clip", sceneWith([](engine::Engine& e) {
         auto& a = e.CreateObject("Audio").AddComponent<game::AudioManager>();
         a.popClips = content::MakePopClips();
       }),
       "no success clip"},
      {"zero zoom rate", sceneWith([](engine::Engine& e) {
         // rate becomes 0 after AddComponent has returned, so the check must run later during the
         // load, not when the component is added.
         e.CreateObject("Camera").AddComponent<game::FOVZoom>().rate = 0;
       }),
       "rate must be above 0"},
      {"zero marker speed", sceneWith([](engine::Engine& e) {
         e.CreateObject("Marker").AddComponent<game::BounceMarker>().speed = 0;
       }),
       "speed must be above 0"},
      {"clip without rate",
       [] {
         engine::AudioClip c{"Silent", 0, {0.1f}};
         content::ValidateClip(c);
       },
       "sample rate 0"},
      {"clip without samples",
       [] {
         engine::AudioClip c{"Silent", 44100, {}};
         content::ValidateClip(c);
       },
       "no samples"},
      {"bubble in two lines",
       [] {
         Runner r;
         auto& root = content::BuildBoard(r.engine(), content::RowsShape("B", {2, 2}));
         auto& board = *root.GetComponent<game::Board>();
         board.Lines[1].PopButtons.push_back(board.Lines[0].PopButtons[0]);
         board.Validate();
       },
       "bubble 2 of line 1: listed twice"},
      {"bubble off the board",
       [] {
         Game g;
         g.board().Button(0, 99);
       },
       "has no bubble 99"},
      {"line off the board",
       [] {
         Game g;
         g.board().LineLength(-1);
       },
       "has no line -1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The streamed ErrorOf is evaluated only when the check fails, and then runs load a second
    // time; a case must therefore build its state anew on each call.
    EXPECT_NE(ErrorOf(c.load).find(c.message), std::string::npos) << ErrorOf(c.load);
  }
}

TEST(MatchBoard, SoundsAreDistinctShortPopsAndALongerChime) {
  const auto pops = content::MakePopClips();
  ASSERT_GE(pops.size(), 3u);
  std::set<std::size_t> lengths;
  for (const auto& p : pops) {
    content::ValidateClip(*p);
    EXPECT_LT(p->Duration(), 0.2);
    lengths.insert(p->samples.size());
  }
  // Clips are told apart by sample count, so two pops of equal length fail here even if they sound
  // different.
  EXPECT_EQ(lengths.size(), pops.size());
  const auto chime = content::MakeSuccessClip();
  content::ValidateClip(*chime);
  EXPECT_GT(chime->Duration(), 0.5);
}
