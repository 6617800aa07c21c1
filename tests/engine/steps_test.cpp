// The frame order of the engine layer: creation, first-frame, physics and
// per-frame steps, routines and delayed calls.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/headless/runner.h"
#include "engine/prefs/preference_store.h"

using namespace engine;

namespace {

// Records every step it gets into a shared journal.
struct Probe : Component {
  // Borrowed from the test. The tests declare the vector after the runner, so it dies first; a
  // Probe must therefore write to it only from steps and calls, not while it is being torn down.
  std::vector<std::string>* journal;
  std::string tag;
  // Optional hook, called after the ":first" entry is written, so the entry stands even when the
  // hook throws.
  std::function<void(Probe&)> onFirst;
  Probe(std::vector<std::string>* j, std::string t) : journal(j), tag(std::move(t)) {
    // CallLater finds the operation by this string, so the delayed-call tests must use the same
    // spelling.
    RegisterOperation("Ping", [this] { journal->push_back(tag + ":ping"); });
  }
  void OnCreate() override { journal->push_back(tag + ":create"); }
  void OnFirstFrame() override {
    journal->push_back(tag + ":first");
    if (onFirst) onFirst(*this);
  }
  void OnFrame() override { journal->push_back(tag + ":frame"); }
  void OnPhysicsStep() override { journal->push_back(tag + ":physics"); }
};

// Keeps the matching entries whole and in order. The size test must come first: for an entry
// shorter than the suffix the unsigned subtraction would wrap. "a:ping" with ":ping" compares from
// position 6 - 5 = 1.
std::vector<std::string> Only(const std::vector<std::string>& j, const std::string& suffix) {
  std::vector<std::string> out;
  for (auto& s : j)
    if (s.size() >= suffix.size() &&
        s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0)
      out.push_back(s);
  return out;
}

}  // namespace

TEST(Steps, SceneLoadRunsEveryCreationStepBeforeAnyFirstFrameStep) {
  headless::Runner r;
  std::vector<std::string> j;
  r.engine().RegisterScene("S", [&](Engine& e) {
    e.CreateObject("a").AddComponent<Probe>(&j, "a");
    e.CreateObject("b").AddComponent<Probe>(&j, "b");
    // Creation steps wait for the whole scene: nothing ran yet.
    EXPECT_TRUE(j.empty());
  });
  ASSERT_TRUE(r.Load("S"));
  EXPECT_EQ(j, (std::vector<std::string>{"a:create", "b:create"}));
  // 0.03 passes the step at 0.02 but not the one at 0.04. The expected list shows that each phase
  // covers both objects before the next phase begins.
  r.Step(1, 0.03);  // one physics step in this frame
  EXPECT_EQ(j, (std::vector<std::string>{"a:create", "b:create", "a:first", "b:first", "a:physics",
                                         "b:physics", "a:frame", "b:frame"}));
}

TEST(Steps, ObjectMadeDuringFirstFrameStepStartsInTheSameFrame) {
  headless::Runner r;
  std::vector<std::string> j;
  r.engine().RegisterScene("S", [&](Engine& e) {
    auto& p = e.CreateObject("a").AddComponent<Probe>(&j, "a");
    // Set while the scene is built, before the first-frame step that reads it.
    p.onFirst = [&](Probe& self) {
      self.engine().CreateObject("late").AddComponent<Probe>(&j, "late");
    };
  });
  r.Load("S");
  r.Step(1, 0.01);  // no physics step
  // "late" catches up on creation and first-frame steps before "a" gets its per-frame step, so
  // both share the same per-frame phase.
  EXPECT_EQ(j, (std::vector<std::string>{"a:create", "a:first", "late:create", "late:first",
                                         "a:frame", "late:frame"}));
}

TEST(Steps, PhysicsStepsFollowAccumulatedTime) {
  headless::Runner r;
  std::vector<std::string> j;
  r.engine().RegisterScene("S",
                           [&](Engine& e) { e.CreateObject("a").AddComponent<Probe>(&j, "a"); });
  r.Load("S");
  // 0.015 per frame: physics steps come at 0.02, 0.04, 0.06 -> frames 2, 3, 4.
  std::vector<int> perFrame;
  for (int f = 0; f < 4; ++f) {
    // Emptied before each frame so that the count covers that frame alone.
    j.clear();
    r.Step(1, 0.015);
    perFrame.push_back(static_cast<int>(Only(j, ":physics").size()));
  }
  // The time left over carries on: 0.015 gives none, 0.030 one with 0.010 left, 0.025 one with
  // 0.005 left, 0.020 one. The fourth frame lands exactly on the boundary, so this check is
  // sensitive to how the engine rounds accumulated time.
  EXPECT_EQ(perFrame, (std::vector<int>{0, 1, 1, 1}));
  j.clear();
  // Time runs from 0.06 to 0.16, which brings the steps at 0.08, 0.10, 0.12, 0.14 and 0.16.
  r.Step(1, 0.1);  // a long frame catches up with five steps
  EXPECT_EQ(Only(j, ":physics").size(), 5u);
  // Physics before per-frame within the frame.
  EXPECT_EQ(j.back(), "a:frame");
}

TEST(Steps, InactiveObjectsGetNoStepsUntilShown) {
  headless::Runner r;
  std::vector<std::string> j;
  SceneObject* panel = nullptr;
  r.engine().RegisterScene("S", [&](Engine& e) {
    panel = &e.CreateObject("panel");
    e.CreateObject("child", panel).AddComponent<Probe>(&j, "c");
    // Hidden before the creation steps run, yet "c:create" is still expected: being inactive holds
    // back the first-frame, physics and per-frame steps, but not creation.
    panel->SetActive(false);
  });
  r.Load("S");
  r.Step(3);
  EXPECT_EQ(j, (std::vector<std::string>{"c:create"}));
  panel->SetActive(true);
  r.Step(1, 0.01);
  // Only the first two entries and the last are checked, which leaves room for a physics step in
  // between from time carried over.
  EXPECT_EQ(j.front(), "c:create");
  EXPECT_EQ(j[1], "c:first");
  EXPECT_EQ(j.back(), "c:frame");
}

namespace {
// Runs `change` in its per-frame step, once, in the frame `when`.
struct Switcher : Component {
  std::function<void()> change;
  int frames = 0;
  int when = 2;
  void OnFrame() override {
    // The counter goes up in every frame, and equality rather than >= makes the change happen
    // once.
    if (++frames == when && change) change();
  }
};
}  // namespace

TEST(Steps, AChangeAboveAnObjectReachesItInTheSameFrame) {
  // root > mid > leaf, and a loose object; a step that runs before the leaf's changes the
  // hierarchy in the second frame, and the leaf must get (or miss) that frame's step at once.
  struct Case {
    const char* what;
    std::function<void(SceneObject& root, SceneObject& mid, SceneObject& loose, Engine& e)> change;
    // 1 means the leaf ran only in the first frame and lost its step in the very frame of the
    // change; a change felt one frame late would give 2.
    int leafFrames;  // over three frames
  };
  const Case cases[] = {
      {"root hidden",
       [](SceneObject& root, SceneObject&, SceneObject&, Engine&) { root.SetActive(false); }, 1},
      {"mid hidden",
       [](SceneObject&, SceneObject& mid, SceneObject&, Engine&) { mid.SetActive(false); }, 1},
      {"mid moved under a hidden object",
       [](SceneObject&, SceneObject& mid, SceneObject& loose, Engine&) {
         // mid itself stays active here, so the leaf can only be stopped through its new ancestor.
         loose.SetActive(false);
         mid.SetParent(&loose);
       },
       1},
      {"root destroyed",
       [](SceneObject& root, SceneObject&, SceneObject&, Engine& e) { e.Destroy(root); }, 1},
      {"hidden and shown again",
       [](SceneObject& root, SceneObject&, SceneObject&, Engine&) {
         // Both calls happen within one step, so the leaf must not lose its turn in that frame.
         root.SetActive(false);
         root.SetActive(true);
       },
       3},
  };
  for (const Case& c : cases) {
    headless::Runner r;
    std::vector<std::string> j;
    r.engine().RegisterScene("S", [&](Engine& e) {
      // Created before the leaf so that its per-frame step comes first. It also sits outside root,
      // so hiding or destroying root doesn't touch the object that is running the change.
      SceneObject& switcher = e.CreateObject("switcher");
      SceneObject& root = e.CreateObject("root");
      SceneObject& mid = e.CreateObject("mid", &root);
      SceneObject& loose = e.CreateObject("loose");
      auto& s = switcher.AddComponent<Switcher>();
      // Runs long after the scene function has returned. The captured names are references to
      // objects that live on, not to locals of that function.
      s.change = [&root, &mid, &loose, &e, &c] { c.change(root, mid, loose, e); };
      e.CreateObject("leaf", &mid).AddComponent<Probe>(&j, "leaf");
    });
    ASSERT_TRUE(r.Load("S"));
    r.Step(3);
    EXPECT_EQ(Only(j, ":frame").size(), static_cast<std::size_t>(c.leafFrames)) << c.what;
  }
}

namespace {
struct Counter : Component {
  int steps = 0;
  // Counts before it waits, so the first count needs no frame. With n = 3 it counts at the start
  // and on two later frames, and a further resume leaves the loop and ends it.
  Routine Count(int n) {
    for (int i = 0; i < n; ++i) {
      ++steps;
      co_await NextFrame{};
    }
  }
};
}  // namespace

TEST(Routines, FirstStepInlineThenOncePerFrameUntilDoneOrStopped) {
  headless::Runner r;
  Counter* c = nullptr;
  r.engine().RegisterScene("S",
                           [&](Engine& e) { c = &e.CreateObject("o").AddComponent<Counter>(); });
  r.Load("S");
  c->StartRoutine(c->Count(3));
  EXPECT_EQ(c->steps, 1);  // inside the call
  r.Step();
  EXPECT_EQ(c->steps, 2);
  // Five frames are more than enough: the first makes the third count, the next ends the routine,
  // and the rest must change nothing.
  r.Step(5);
  EXPECT_EQ(c->steps, 3);  // ended by itself

  c->steps = 0;
  c->StartRoutine(c->Count(100));
  // Two runs of the same routine are independent, so each frame adds two, and StopAllRoutines must
  // end both.
  c->StartRoutine(c->Count(100));
  EXPECT_EQ(c->steps, 2);
  r.Step();
  EXPECT_EQ(c->steps, 4);
  c->StopAllRoutines();
  r.Step(3);
  EXPECT_EQ(c->steps, 4);
}

TEST(Routines, RoutineStartedDuringAFrameFirstResumesNextFrame) {
  headless::Runner r;
  struct Starter : Counter {
    bool once = false;
    void OnFrame() override {
      // Without this guard every frame would start another routine and the counts would no longer
      // show when the first one resumes.
      if (!once) {
        once = true;
        StartRoutine(Count(10));
      }
    }
  };
  Starter* s = nullptr;
  r.engine().RegisterScene("S",
                           [&](Engine& e) { s = &e.CreateObject("o").AddComponent<Starter>(); });
  r.Load("S");
  r.Step();
  // A value of 2 would mean that the routine was resumed again in the frame that started it.
  EXPECT_EQ(s->steps, 1);
  r.Step();
  EXPECT_EQ(s->steps, 2);
}

TEST(DelayedCalls, RunInDueOrderThenCallOrderAndCanBeCancelled) {
  headless::Runner r;
  std::vector<std::string> j;
  Probe* a = nullptr;
  Probe* b = nullptr;
  r.engine().RegisterScene("S", [&](Engine& e) {
    a = &e.CreateObject("a").AddComponent<Probe>(&j, "a");
    b = &e.CreateObject("b").AddComponent<Probe>(&j, "b");
  });
  r.Load("S");
  // Gets the creation and first-frame steps out of the way before the delays are measured.
  r.Step();
  j.clear();
  // b calls before a although a was created first, so the expected order can come only from the
  // order of the calls.
  b->CallLater("Ping", 0.5);
  a->CallLater("Ping", 0.5);
  a->CallLater("Ping", 0.25);
  r.Step(14, 0.02);  // 0.28 s
  EXPECT_EQ(Only(j, ":ping"), (std::vector<std::string>{"a:ping"}));
  r.Step(12, 0.02);  // 0.52 s: same due time keeps the order of the calls
  EXPECT_EQ(Only(j, ":ping"), (std::vector<std::string>{"a:ping", "b:ping", "a:ping"}));

  j.clear();
  a->CallLater("Ping", 0.1);
  b->CallLater("Ping", 0.1);
  EXPECT_TRUE(a->HasPendingCall("Ping"));
  // Cancels the calls of this component only; b's call with the same name and delay must still
  // run.
  a->CancelCalls();
  EXPECT_FALSE(a->HasPendingCall("Ping"));
  r.Step(10, 0.02);
  EXPECT_EQ(Only(j, ":ping"), (std::vector<std::string>{"b:ping"}));
}

TEST(DelayedCalls, UnknownOperationIsALoggedErrorNotACrash) {
  headless::Runner r;
  std::vector<std::string> j;
  Probe* a = nullptr;
  r.engine().RegisterScene(
      "S", [&](Engine& e) { a = &e.CreateObject("a").AddComponent<Probe>(&j, "a"); });
  r.Load("S");
  // The log is shared by the whole process, so lines from earlier tests are removed before the
  // search.
  DebugLog::Get().Clear();
  // The search comes after the next step, so it accepts an error logged either here or when the
  // call falls due.
  a->CallLater("NoSuchThing", 0);
  r.Step();
  bool found = false;
  for (auto& l : r.Log()) found |= l.find("NoSuchThing") != std::string::npos;
  EXPECT_TRUE(found);
}

TEST(MainThreadQueue, PostedWorkRunsOnTheNextFrameInOrder) {
  headless::Runner r;
  r.engine().RegisterScene("S", [](Engine&) {});
  r.Load("S");
  std::vector<int> done;
  std::thread t([&] {
    // i is copied because each piece of work runs after its loop turn, and the thread, are over.
    for (int i = 0; i < 100; ++i) r.engine().Post([&done, i] { done.push_back(i); });
  });
  // After the join all the work has been posted, so an empty list proves that Post doesn't run it
  // on the spot.
  t.join();
  EXPECT_TRUE(done.empty());
  r.Step();
  ASSERT_EQ(done.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(done[i], i);
}

TEST(DebugLog, KeepsABoundedTailOfTheNewestLines) {
  DebugLog& log = DebugLog::Get();
  log.Clear();
  const std::size_t extra = 25;
  // Writes 25 lines too many: "0" to "24" must fall out and "25" becomes the oldest line kept.
  for (std::size_t i = 0; i < DebugLog::kKeptLines + extra; ++i) log.Write(std::to_string(i));
  const auto lines = log.Lines();
  ASSERT_EQ(lines.size(), DebugLog::kKeptLines);
  EXPECT_EQ(lines.front(), std::to_string(extra));
  EXPECT_EQ(lines.back(), std::to_string(DebugLog::kKeptLines + extra - 1));
  // Kept lines such as "30" contain this digit, so the check relies on Contains comparing whole
  // lines.
  EXPECT_FALSE(log.Contains("0"));
  EXPECT_EQ(log.Count(std::to_string(extra)), 1u);
  log.Clear();
  EXPECT_TRUE(log.Lines().empty());
}

TEST(Steps, AWriteRefusedInAFirstFrameStepIsLoggedAndTheFrameGoesOn) {
  headless::Runner r;
  std::vector<std::string> j;
  DebugLog::Get().Clear();
  r.engine().RegisterScene("S", [&](Engine& e) {
    // The throw comes after Probe has written "a:first", which is why that entry is still expected
    // below.
    e.CreateObject("refused").AddComponent<Probe>(&j, "a").onFirst = [](Probe&) {
      throw PreferenceError(
          "Cannot write \"SeenRate\" in the preference store: database is locked");
    };
    e.CreateObject("next").AddComponent<Probe>(&j, "b");
  });
  ASSERT_TRUE(r.Load("S"));
  ASSERT_NO_THROW(r.Step(2));
  EXPECT_EQ(Only(j, ":first"), (std::vector<std::string>{"a:first", "b:first"}));
  // Two objects over two frames make four, so the cut-short step costs the object none of its
  // per-frame steps.
  EXPECT_EQ(Only(j, ":frame").size(), 4u) << "both go on with their per-frame steps";
  // One line after two frames shows that the failed step isn't tried again. The text names the
  // object, "refused", not the tag "a", and includes the full type name, so renaming Probe or
  // moving it out of its namespace changes it.
  EXPECT_EQ(DebugLog::Get().Count(
                "ERROR: Cannot write \"SeenRate\" in the preference store: database is locked; the "
                "first step of (anonymous namespace)::Probe of \"refused\" was cut short"),
            1u);
}
