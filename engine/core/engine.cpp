#include "engine/core/engine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/animator.h"
#include "engine/core/log.h"
#include "engine/core/render.h"
#include "engine/core/ui.h"
#include "engine/prefs/preference_store.h"

namespace engine {

namespace {

class NullAudio : public AudioOutput {
 public:
  void PlayOneShot(const std::shared_ptr<const AudioClip>&, float, float) override {}
  void SetPaused(bool p) override { paused_ = p; }
  bool Paused() const override { return paused_; }

 private:
  bool paused_ = false;
};

class RefusingBrowser : public Browser {
 public:
  bool Open(const std::string& url) override {
    Log("BROWSER (not opened): " + url);
    return false;
  }
};

}  // namespace

// ---- Engine ----

Engine::Engine(Services services) : services_(std::move(services)) {
  if (!services_.wallClock) services_.wallClock = std::make_shared<SteadyWallClock>();
  if (!services_.audio) services_.audio = std::make_shared<NullAudio>();
  if (!services_.haptics) services_.haptics = std::make_shared<LoggingHaptics>();
  if (!services_.browser) services_.browser = std::make_shared<RefusingBrowser>();
  if (!services_.prefs) services_.prefs = MakeMemoryPreferenceStore();
}

Engine::~Engine() {
  // Routines refer to components; end them before the objects go.
  routines_.clear();
  delayed_.clear();
  components_.clear();
  unstarted_.clear();
  animators_.clear();
  objects_.clear();
}

SceneObject& Engine::CreateObject(const std::string& name, SceneObject* parent) {
  auto obj = std::make_shared<SceneObject>(*this, name, nextOrder_++);
  SceneObject& ref = *obj;
  objects_.push_back(std::move(obj));
  if (parent) ref.SetParent(parent);
  return ref;
}

void Engine::MarkDestroyed(SceneObject& o) {
  if (o.destroyed_) return;
  o.destroyed_ = true;
  ++hierarchyChanges_;
  for (auto* c : o.children_) MarkDestroyed(*c);
}

void Engine::Destroy(SceneObject& obj) {
  MarkDestroyed(obj);
  hasDestroyed_ = true;
  if (focus_.Get() && focus_.Get()->object().Destroyed()) SetFocus(nullptr);
}

void Engine::KeepAcrossLoads(SceneObject& obj) {
  SceneObject* root = &obj;
  while (root->parent_) root = root->parent_;
  root->keep_ = true;
}

SceneObject* Engine::Find(const std::string& name) const {
  for (auto& o : objects_)
    if (!o->destroyed_ && o->name_ == name && o->ActiveInHierarchy()) return o.get();
  return nullptr;
}

Camera* Engine::MainCamera() const {
  for (auto* c : FindComponents<Camera>())
    if (c->main) return c;
  return nullptr;
}

std::vector<SceneObject*> Engine::Objects() const {
  std::vector<SceneObject*> out;
  for (auto& o : objects_)
    if (!o->destroyed_) out.push_back(o.get());
  return out;
}

void Engine::Register(Component& c) {
  components_.push_back(&c);
  unstarted_.push_back(&c);
  if (auto* a = dynamic_cast<Animator*>(&c)) animators_.push_back(a);
  if (buildDepth_ > 0)
    pendingCreation_.push_back(&c);
  else
    RunCreation(c);
}

void Engine::RunCreation(Component& c) {
  if (c.created_ || c.object().Destroyed()) return;
  c.created_ = true;
  c.OnCreate();
}

void Engine::BeginBuild() {
  ++buildDepth_;
}

void Engine::EndBuild() {
  if (buildDepth_ <= 0) throw std::logic_error("EndBuild without BeginBuild");
  if (--buildDepth_ > 0) return;
  // Creation steps may build more; those queue behind and run in this loop.
  for (std::size_t i = 0; i < pendingCreation_.size(); ++i) RunCreation(*pendingCreation_[i]);
  pendingCreation_.clear();
}

SceneObject& Engine::Instantiate(const Template& t, std::optional<Vec3> position,
                                 std::optional<Quat> rotation) {
  if (!t.build) throw std::invalid_argument("template \"" + t.path + "\" has no builder");
  BeginBuild();
  SceneObject* root = nullptr;
  try {
    root = &t.build(*this);
    if (position) root->transform().SetPosition(*position);
    if (rotation) root->transform().SetRotation(*rotation);
  } catch (...) {
    EndBuild();
    throw;
  }
  EndBuild();
  return *root;
}

void Engine::RegisterScene(const std::string& name, std::function<void(Engine&)> build) {
  scenes_[name] = std::move(build);
}

void Engine::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    LogError("no scene is registered under the name \"" + name + "\"; staying in \"" +
             activeScene_ + "\"");
    return;
  }
  pendingScene_ = name;
}

bool Engine::LoadSceneNow(const std::string& name) {
  if (!HasScene(name)) {
    LogError("no scene is registered under the name \"" + name + "\"; staying in \"" +
             activeScene_ + "\"");
    return false;
  }
  ApplySceneLoad(name);
  return true;
}

void Engine::ApplySceneLoad(const std::string& name) {
  for (auto& o : objects_) {
    if (o->parent_ || o->destroyed_) continue;
    if (!o->keep_) MarkDestroyed(*o);
  }
  SetFocus(nullptr);
  FreeDestroyed();
  activeScene_ = name;
  auto build = scenes_.at(name);
  BeginBuild();
  try {
    build(*this);
  } catch (...) {
    EndBuild();
    throw;
  }
  EndBuild();
}

void Engine::FreeDestroyed() {
  std::erase_if(delayed_, [](const DelayedCall& d) { return !d.target; });
  std::erase_if(routines_, [](const auto& r) { return !r->owner || r->stopped; });
  const auto gone = [](const Component* c) { return c->object().Destroyed(); };
  std::erase_if(components_, gone);
  std::erase_if(pendingCreation_, gone);
  std::erase_if(unstarted_, gone);
  std::erase_if(animators_, gone);
  // Detach destroyed children from live parents, then drop the objects.
  for (auto& o : objects_) {
    std::erase_if(o->children_, [](const SceneObject* c) { return c->destroyed_; });
  }
  std::erase_if(objects_, [](const auto& o) { return o->destroyed_; });
  hasDestroyed_ = false;
}

void Engine::Post(std::function<void()> work) {
  std::lock_guard lock(postMutex_);
  posted_.push_back(std::move(work));
}

TextInput* Engine::Focused() const {
  return focus_.Get();
}

void Engine::SetFocus(TextInput* in) {
  if (auto* old = focus_.Get()) old->focused = false;
  focus_ = Ref<TextInput>(in);
  if (in) in->focused = true;
  input_.SetTextFocused(in != nullptr);
}

void Engine::Frame(double dt) {
  ++frame_;
  dt_ = dt;
  time_ += dt;

  // 2. work from other threads; most frames have none, and then no queue is made for it
  {
    std::unique_lock lock(postMutex_);
    if (!posted_.empty()) {
      std::deque<std::function<void()>> work;
      work.swap(posted_);
      lock.unlock();
      for (auto& w : work) w();
    }
  }

  // Typed text goes to the focused input before behaviours look at it.
  if (auto* in = focus_.Get()) {
    if (!in->object().ActiveInHierarchy()) {
      SetFocus(nullptr);
    } else {
      in->Type(input_.TypedText());
      if (input_.RawKeyPressed(Key::Backspace)) in->Backspace();
    }
  }

  auto runnable = [](Component* c) {
    return c->created_ && !c->object().Destroyed() && c->object().ActiveInHierarchy();
  };

  // 3. first-frame steps, until none is left. Components made during a step
  // join the end of the list and start in the same pass; another pass catches
  // the ones that a step showed.
  for (bool again = true; again;) {
    again = false;
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
      Component* c = unstarted_[i];
      if (!c->started_ && runnable(c)) {
        c->started_ = true;
        try {
          c->OnFirstFrame();
        } catch (const PreferenceError& refused) {
          // As for a per-frame step: one refused write does not end the game.
          LogError(std::string(refused.what()) + "; the first step of " + c->TypeName() + " of \"" +
                   c->object().name() + "\" was cut short");
        }
        again = true;
      }
    }
    std::erase_if(unstarted_, [](const Component* c) { return c->started_; });
  }

  // 4. physics-rate steps
  physicsAcc_ += dt;
  while (physicsAcc_ >= kPhysicsStep - 1e-9) {
    physicsAcc_ -= kPhysicsStep;
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Component* c = components_[i];
      if (c->started_ && runnable(c)) c->OnPhysicsStep();
    }
  }

  // 5. per-frame steps
  {
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Component* c = components_[i];
      if (!c->started_ || !runnable(c)) continue;
      try {
        c->OnFrame();
      } catch (const PreferenceError& refused) {
        // As for an operation: the store refused a write; the frame goes on.
        LogError(std::string(refused.what()) + "; the step of " + c->TypeName() + " of \"" +
                 c->object().name() + "\" was cut short");
      }
    }
  }

  // 6. delayed calls that are due. One at a time, earliest first, so that a call
  // cancelled by an earlier one in the same frame does not run; calls made
  // during this phase wait for the next frame.
  {
    const std::uint64_t batch = nextSeq_;
    for (;;) {
      auto best = delayed_.end();
      for (auto it = delayed_.begin(); it != delayed_.end(); ++it) {
        if (it->seq >= batch || it->due > time_ + 1e-9) continue;
        if (best == delayed_.end() || it->due < best->due ||
            (it->due == best->due && it->seq < best->seq))
          best = it;
      }
      if (best == delayed_.end()) break;
      DelayedCall call = *best;
      delayed_.erase(best);
      if (Component* c = call.target.Get()) c->Invoke(call.op);
    }
  }

  // 7. routines
  {
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
      RoutineEntry* r = routines_[i].get();
      if (r->stopped || !r->owner || r->startFrame >= frame_) continue;
      r->routine.Resume();
      if (r->routine.Done()) r->stopped = true;
    }
    std::erase_if(routines_, [](const auto& r) { return r->stopped || !r->owner; });
  }

  // 8. animators
  // Also hidden ones: their end events always fire. An end event may make new
  // animators; they start next frame.
  for (std::size_t i = 0, n = animators_.size(); i < n; ++i) animators_[i]->Advance(dt);

  // 9. input edges
  input_.EndFrame();

  // 10. scene load, then free what was destroyed
  if (pendingScene_) {
    std::string name = *pendingScene_;
    pendingScene_.reset();
    ApplySceneLoad(name);
  } else if (hasDestroyed_) {
    FreeDestroyed();
  }
}

std::optional<RayHit> Engine::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                      const std::vector<std::string>& layers) const {
  return engine::Raycast(FindComponents<Collider>(), origin, direction, maxDistance, layers);
}

}  // namespace engine
