#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/math.h"
#include "engine/core/overlay.h"
#include "engine/core/physics.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/core/services.h"

namespace engine {

class Animator;
class Camera;
class Material;
class TextInput;

struct ScreenSize {
  int width = 1280;
  int height = 720;
};

// The world: scene objects, the frame loop, scenes, clocks, input and services.
//
// Order of one frame (Frame(dt)):
//   1. the frame clock advances by dt;
//   2. work posted from other threads runs, in order;
//   3. first-frame steps of every created, active, not yet started component,
//      repeated until none is left (so objects instantiated during a first-frame
//      step get theirs in the same frame);
//   4. physics-rate steps, zero or more times, one per 0.02 s of accumulated time;
//   5. per-frame steps, in creation order (components created during this phase
//      start next frame);
//   6. delayed calls that are due, by due time, then in the order they were made;
//   7. routines started before this frame resume once, in start order;
//   8. animators advance; end-of-clip events fire;
//   9. the input's per-frame edges are cleared;
//  10. a requested scene load happens; destroyed objects are freed.
class Engine {
 public:
  explicit Engine(Services services = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static constexpr double kPhysicsStep = 0.02;

  // --- objects ---
  SceneObject& CreateObject(const std::string& name, SceneObject* parent = nullptr);
  // Destruction takes effect at once for every later step, routine, delayed call,
  // message and lookup; memory is freed at the end of the frame.
  void Destroy(SceneObject& obj);
  void KeepAcrossLoads(SceneObject& obj);  // the root object of `obj` survives loads
  // First active object with the name, in creation order.
  SceneObject* Find(const std::string& name) const;
  template <class T>
  T* FindComponent() const;  // first active one
  template <class T>
  std::vector<T*> FindComponents() const;  // every active one
  Camera* MainCamera() const;

  // --- templates ---
  SceneObject& Instantiate(const Template& t, std::optional<Vec3> position = {},
                           std::optional<Quat> rotation = {});
  // Groups object creation: creation steps of everything created inside run in
  // creation order when the outermost group ends.
  void BeginBuild();
  void EndBuild();

  // --- scenes ---
  void RegisterScene(const std::string& name, std::function<void(Engine&)> build);
  bool HasScene(const std::string& name) const { return scenes_.count(name) > 0; }
  // Loads at the end of the frame. An unknown name is a logged error and the
  // current scene stays.
  void LoadScene(const std::string& name);
  // Loads at once (start-up, tests).
  bool LoadSceneNow(const std::string& name);
  const std::string& ActiveSceneName() const { return activeScene_; }

  // --- frame ---
  void Frame(double dt);
  double DeltaTime() const { return dt_; }
  double Time() const { return time_; }  // frame clock, seconds
  std::uint64_t FrameCount() const { return frame_; }
  double NowMs() const { return services_.wallClock->NowMs(); }  // wall clock

  // Hands work to the main thread; safe from any thread. Runs at the start of the
  // next frame at the latest.
  void Post(std::function<void()> work);

  // --- physics ---
  // Nearest collider hit within maxDistance whose layer is one of `layers`
  // (empty = every layer).
  std::optional<RayHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                const std::vector<std::string>& layers = {}) const;

  // --- services ---
  Random& random() { return random_; }
  Input& input() { return input_; }
  const Input& input() const { return input_; }
  Resources& resources() { return resources_; }
  const Resources& resources() const { return resources_; }
  ScreenSize& screen() { return screen_; }
  const ScreenSize& screen() const { return screen_; }
  AudioOutput& audio() { return *services_.audio; }
  Haptics& haptics() { return *services_.haptics; }
  Browser& browser() { return *services_.browser; }
  PreferenceStore& prefs() { return *services_.prefs; }
  WallClock& wallClock() { return *services_.wallClock; }
  Services& services() { return services_; }

  // Modal overlays of platform services (drawn by the desktop player).
  OverlayStack& overlays() { return overlays_; }

  // The scene's sky material (its "_Color" and "_Color2" are drawn as a gradient).
  std::shared_ptr<Material> skyMaterial;

  // Text input focus (one at a time).
  void SetFocus(TextInput* input);
  TextInput* Focused() const;

  // All live objects in creation order (for drawing and tests).
  std::vector<SceneObject*> Objects() const;

 private:
  friend class Component;
  friend class SceneObject;
  void Register(Component& c);
  void RunCreation(Component& c);
  void ApplySceneLoad(const std::string& name);
  void FreeDestroyed();
  void MarkDestroyed(SceneObject& o);

  struct DelayedCall {
    Ref<Component> target;
    Component* raw;
    std::string op;
    double due;
    std::uint64_t seq;
  };
  struct RoutineEntry {
    Ref<Component> owner;
    Component* raw;
    Routine routine;
    std::uint64_t startFrame;
    bool stopped = false;
  };

  Services services_;
  Random random_;
  Input input_;
  Resources resources_;
  ScreenSize screen_;
  std::vector<std::shared_ptr<SceneObject>> objects_;
  std::vector<Component*> components_;  // creation order
  std::vector<Component*> pendingCreation_;
  std::vector<Component*> unstarted_;  // creation order, still without a first-frame step
  std::vector<Animator*> animators_;
  int buildDepth_ = 0;
  std::uint64_t nextOrder_ = 1;
  // Counts changes to any object's own state, parent or destruction, so that an object can keep
  // whether it is active in its hierarchy until the next change instead of walking its parents
  // on every question.
  std::uint64_t hierarchyChanges_ = 1;
  std::uint64_t nextSeq_ = 1;
  std::map<std::string, std::function<void(Engine&)>> scenes_;
  std::string activeScene_;
  std::optional<std::string> pendingScene_;
  std::vector<DelayedCall> delayed_;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  double dt_ = 0, time_ = 0, physicsAcc_ = 0;
  std::uint64_t frame_ = 0;
  std::mutex postMutex_;
  std::deque<std::function<void()>> posted_;
  Ref<TextInput> focus_;
  OverlayStack overlays_;
  bool hasDestroyed_ = false;
};

template <class T>
T* Engine::FindComponent() const {
  for (auto* c : components_) {
    if (c->object().Destroyed() || !c->object().ActiveInHierarchy()) continue;
    if (auto* t = dynamic_cast<T*>(c)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Engine::FindComponents() const {
  std::vector<T*> out;
  for (auto* c : components_) {
    if (c->object().Destroyed() || !c->object().ActiveInHierarchy()) continue;
    if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  }
  return out;
}

}  // namespace engine
