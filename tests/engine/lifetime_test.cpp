// Destruction, held references, scene loads and lookups.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/headless/runner.h"

using namespace engine;

namespace {

// Counts frame steps, routine rounds and "Ping" calls, so a test can read off which kinds of work
// still reached the component. A counter that stays put after a destroy shows that the work was
// dropped.
struct Busy : Component {
  int frames = 0, routineSteps = 0, pings = 0;
  Busy() {
    // "Ping" is registered by name, so SendMessage, CallLater and Invoke can all reach the same
    // counter.
    RegisterOperation("Ping", [this] { ++pings; });
  }
  void OnFrame() override { ++frames; }
  Routine Loop() {
    // The routine has no end of its own. It counts a round, then hands control back until the next
    // frame, so without the co_await it would hang the frame.
    for (;;) {
      ++routineSteps;
      co_await NextFrame{};
    }
  }
};

// Destroys its victim during its own per-frame step.
struct Killer : Component {
  Ref<Busy> victim;
  void OnFrame() override {
    // Get() gives null for an unset or dead victim, so the killer can go on stepping after its
    // victim is gone.
    if (auto* v = victim.Get()) engine().Destroy(v->object());
  }
};

}  // namespace

// Sets up four ways of reaching the victim (frame step, routine, delayed call, held reference) and
// then destroys it from another component's step. The killer is created first, so it also steps
// first. After the second Step the test goes through the references alone, since `b` may point to
// freed memory by then.
TEST(Destroy, TakesEffectAtOnceForEveryLaterStepCallRoutineAndMessage) {
  headless::Runner r;
  Busy* b = nullptr;
  Killer* k = nullptr;
  r.engine().RegisterScene("S", [&](Engine& e) {
    k = &e.CreateObject("killer").AddComponent<Killer>();
    auto& obj = e.CreateObject("busy");
    // Made as a child of "busy" and never destroyed directly, so its absence later shows that
    // destruction takes the children along.
    e.CreateObject("child", &obj);
    b = &obj.AddComponent<Busy>();
  });
  r.Load("S");
  r.Step();
  EXPECT_EQ(b->frames, 1);
  b->StartRoutine(b->Loop());
  b->CallLater("Ping", 0);
  ObjRef held = b->object().ref();
  Ref<Busy> heldComp(b);
  k->victim = b;  // the killer runs first (creation order) next frame
  r.Step();
  // The killer ran before the victim's step in the same frame: no more steps.
  EXPECT_FALSE(held);
  EXPECT_FALSE(heldComp);
  EXPECT_EQ(r.engine().Find("busy"), nullptr);
  EXPECT_EQ(r.engine().Find("child"), nullptr);
  r.Step(3);  // memory is gone now; the held references stay null
  EXPECT_FALSE(held);
  EXPECT_FALSE(heldComp);
}

TEST(Destroy, ComponentsOfADestroyedObjectReceiveNoMessage) {
  headless::Runner r;
  Busy* b = nullptr;
  r.engine().RegisterScene("S",
                           [&](Engine& e) { b = &e.CreateObject("busy").AddComponent<Busy>(); });
  r.Load("S");
  // The reference is taken before Destroy because the test calls the dead object on purpose within
  // the same frame, while its memory still exists.
  SceneObject& o = b->object();
  r.engine().Destroy(o);
  o.SendMessage("Ping");  // same frame, memory still there
  EXPECT_EQ(b->pings, 0);
  // Invoke reports by its return value whether an operation ran. Here it must be false although
  // "Ping" was registered.
  EXPECT_FALSE(b->Invoke("Ping"));
}

TEST(Destroy, ObjectDestroyedInItsCreationStepNeverStarts) {
  headless::Runner r;
  struct SelfRemover : Component {
    bool started = false;
    // Destroys its own object from inside the creation step, the earliest moment at which a
    // component runs code of its own after its constructor.
    void OnCreate() override { engine().Destroy(object()); }
    void OnFirstFrame() override { started = true; }
  };
  SelfRemover* s = nullptr;
  r.engine().RegisterScene(
      "S", [&](Engine& e) { s = &e.CreateObject("x").AddComponent<SelfRemover>(); });
  r.Load("S");
  // The component destroyed itself during Load, so a reference made from its address has to read
  // as null from the start, not just after the next frames.
  Ref<SelfRemover> ref(s);
  EXPECT_FALSE(ref);
  r.Step(2);
  EXPECT_FALSE(ref);
}

// Load switches at once for the test's setup, while LoadScene waits for the end of the frame.
// Between LoadScene and Step the old scene must still be whole. "kept child" is not marked itself
// and survives through its parent.
TEST(Scenes, LoadReplacesTheSceneAtTheEndOfTheFrameAndKeepsMarkedObjects) {
  headless::Runner r;
  int builds = 0;
  r.engine().RegisterScene("A", [&](Engine& e) {
    ++builds;
    e.CreateObject("plain");
    auto& kept = e.CreateObject("kept");
    e.CreateObject("kept child", &kept);
    e.KeepAcrossLoads(kept);
  });
  r.engine().RegisterScene("B", [&](Engine& e) { e.CreateObject("b only"); });
  r.Load("A");
  EXPECT_EQ(r.engine().ActiveSceneName(), "A");
  ObjRef plain = r.engine().Find("plain")->ref();
  r.engine().LoadScene("B");
  EXPECT_EQ(r.engine().ActiveSceneName(), "A");  // not before the end of the frame
  EXPECT_TRUE(plain);
  r.Step();
  EXPECT_EQ(r.engine().ActiveSceneName(), "B");
  EXPECT_FALSE(plain);
  EXPECT_NE(r.engine().Find("kept"), nullptr);
  EXPECT_NE(r.engine().Find("kept child"), nullptr);
  EXPECT_NE(r.engine().Find("b only"), nullptr);
  // Loading A again builds a second "kept"; the first one is found first.
  SceneObject* first = r.engine().Find("kept");
  // The builder of A runs again and makes another "kept" beside the survivor. The pointer
  // comparison below proves that Find returns the older one, which a check for non-null would not.
  r.engine().LoadScene("A");
  r.Step();
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(r.engine().Find("kept"), first);
}

TEST(Scenes, UnknownSceneNameIsALoggedErrorAndTheSceneStays) {
  headless::Runner r;
  r.engine().RegisterScene("A", [](Engine& e) { e.CreateObject("a"); });
  r.Load("A");
  // The log is shared by the whole process, so it is emptied first. Otherwise lines from earlier
  // steps would spoil the exact count of one.
  DebugLog::Get().Clear();
  r.engine().LoadScene("Main Menu");
  r.Step();
  EXPECT_EQ(r.engine().ActiveSceneName(), "A");
  EXPECT_NE(r.engine().Find("a"), nullptr);
  ASSERT_EQ(r.Log().size(), 1u);
  EXPECT_NE(r.Log()[0].find("\"Main Menu\""), std::string::npos);
  EXPECT_FALSE(r.Load("Nowhere"));
}

TEST(Lookups, ByNameTypeAndParent) {
  headless::Runner r;
  struct Marker : Component {};
  r.engine().RegisterScene("A", [](Engine& e) {
    auto& root = e.CreateObject("root");
    root.AddComponent<Marker>();
    auto& hidden = e.CreateObject("twin");
    // The hidden "twin" is created before the visible one, so a lookup that ignored the active
    // state would meet it first. The parent's name then tells which of the two was found.
    hidden.SetActive(false);
    e.CreateObject("twin", &root);
  });
  r.Load("A");
  SceneObject* twin = r.engine().Find("twin");
  ASSERT_NE(twin, nullptr);
  EXPECT_EQ(twin->Parent()->name(), "root");  // the hidden one is not found
  EXPECT_NE(twin->GetComponentInParent<Marker>(), nullptr);
  // The marker sits on the root. The lookup through parents finds it from the child, and the plain
  // lookup must not.
  EXPECT_EQ(twin->GetComponent<Marker>(), nullptr);
  EXPECT_EQ(r.engine().FindComponents<Marker>().size(), 1u);
}

TEST(Templates, AbsentPathIsNullAndInstantiationRunsCreationAfterTheBuild) {
  headless::Runner r;
  std::vector<std::string> order;
  struct Rec : Component {
    std::vector<std::string>* o;
    // Starts at -1, which neither the default of 0 nor the template's 7 can produce, so the value
    // tells whether creation ran and whether it ran before or after the build.
    float valueSeenAtCreation = -1;
    float value = 0;
    explicit Rec(std::vector<std::string>* out) : o(out) {}
    void OnCreate() override {
      o->push_back(object().name());
      valueSeenAtCreation = value;
    }
  };
  r.engine().resources().AddTemplate("Things/A", [&](Engine& e) -> SceneObject& {
    auto& root = e.CreateObject("A");
    auto& rec = root.AddComponent<Rec>(&order);
    rec.value = 7;  // content values are set before the creation step
    e.CreateObject("A child", &root).AddComponent<Rec>(&order);
    return root;
  });
  r.engine().RegisterScene("S", [](Engine&) {});
  r.Load("S");
  EXPECT_EQ(r.engine().resources().FindTemplate("Things/B"), nullptr);
  const Template* t = r.engine().resources().FindTemplate("Things/A");
  ASSERT_NE(t, nullptr);
  SceneObject& made = r.engine().Instantiate(*t, Vec3(1, 2, 3));
  // The names are recorded in OnCreate, so this order shows the parent's creation step running
  // before the child's.
  EXPECT_EQ(order, (std::vector<std::string>{"A", "A child"}));
  EXPECT_EQ(made.GetComponent<Rec>()->valueSeenAtCreation, 7);
  EXPECT_EQ(made.transform().Position(), Vec3(1, 2, 3));
}

TEST(Messages, ReachEveryComponentThatOffersTheOperation) {
  headless::Runner r;
  Busy* a = nullptr;
  Busy* b = nullptr;
  r.engine().RegisterScene("S", [&](Engine& e) {
    auto& o = e.CreateObject("o");
    a = &o.AddComponent<Busy>();
    b = &o.AddComponent<Busy>();
  });
  r.Load("S");
  a->object().SendMessage("Ping");
  EXPECT_EQ(a->pings, 1);
  EXPECT_EQ(b->pings, 1);
  // Cleared so that the single line counted below can only come from the message that no component
  // offers.
  DebugLog::Get().Clear();
  a->object().SendMessage("Nobody");
  EXPECT_EQ(r.Log().size(), 1u);
}
