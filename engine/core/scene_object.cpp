/*
 * Runs the scene tree: transforms combine local values up the parent chain, components run
 * operations registered by name, and objects own their components. Delayed calls and routines live
 * in the engine's lists, tagged with the component's address, and cancelling goes through those
 * lists. Changing the active flag or the parent raises the engine's hierarchy counter, which
 * outdates the cached active states.
 */
#include "engine/core/scene_object.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"

namespace engine {

// ---- Transform ----

Transform* Transform::Parent() const {
  SceneObject* p = owner_.Parent();
  return p ? &p->transform() : nullptr;
}

glm::mat4 Transform::LocalToWorld() const {
  // Applied right to left: scale, rotation, translation. With scale 2, no rotation and position
  // (5, 0, 0), the local point (1, 0, 0) lands at (7, 0, 0) in the parent's frame.
  glm::mat4 m = glm::translate(glm::mat4(1), localPosition) * glm::mat4_cast(localRotation) *
                glm::scale(glm::mat4(1), localScale);
  if (auto* p = Parent()) m = p->LocalToWorld() * m;
  return m;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
  return Vec3(LocalToWorld() * glm::vec4(local, 1));
}

Vec3 Transform::Position() const {
  if (auto* p = Parent()) return p->TransformPoint(localPosition);
  return localPosition;
}

void Transform::SetPosition(const Vec3& world) {
  if (auto* p = Parent())
    localPosition = Vec3(glm::inverse(p->LocalToWorld()) * glm::vec4(world, 1));
  else
    localPosition = world;
}

Quat Transform::Rotation() const {
  if (auto* p = Parent()) return p->Rotation() * localRotation;
  return localRotation;
}

void Transform::SetRotation(const Quat& world) {
  // Solves parent * local = world for the local rotation; normalising keeps rounding errors from
  // building up.
  if (auto* p = Parent())
    localRotation = glm::normalize(glm::inverse(p->Rotation()) * world);
  else
    localRotation = glm::normalize(world);
}

void Transform::Rotate(const Vec3& axis, float degrees, Space space) {
  const Quat turn = AngleAxis(degrees, axis);
  // A turn in the object's own space multiplies the local rotation on the right and needs no
  // parent. A world turn multiplies the world rotation on the left, and SetRotation maps the
  // result back into the parent's frame.
  if (space == Space::Self)
    localRotation = glm::normalize(localRotation * turn);
  else
    SetRotation(turn * Rotation());
}

// ---- Component ----

Transform& Component::transform() const {
  return object_->transform();
}
Engine& Component::engine() const {
  return object_->engine();
}

std::string Component::TypeName() const {
  int status = 0;
  const char* mangled = typeid(*this).name();
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string out = status == 0 && demangled ? demangled : mangled;
  // The demangler allocates its result with malloc, so it is freed here, after being copied into
  // out; free accepts null.
  std::free(demangled);
  return out;
}

void Component::RegisterOperation(const std::string& name, std::function<void()> fn) {
  ops_[name] = [fn = std::move(fn)](const OpArg&) { fn(); };
}

void Component::RegisterOperation(const std::string& name, std::function<void(const OpArg&)> fn) {
  ops_[name] = std::move(fn);
}

bool Component::Invoke(const std::string& name, const OpArg& arg) {
  // Calls on a destroyed object are dropped without a log line, unlike unknown names.
  if (object_->Destroyed()) return false;
  auto it = ops_.find(name);
  if (it == ops_.end()) {
    LogError("no operation \"" + name + "\" on " + TypeName() + " of \"" + object_->name() + "\"");
    return false;
  }
  auto fn = it->second;  // the operation may register or replace operations
  try {
    fn(arg);
  } catch (const PreferenceError& refused) {
    // The store could not take a write (another program held its lock too long):
    // this one action is refused, the game goes on.
    LogError(std::string(refused.what()) + "; \"" + name + "\" was refused");
    return false;
  }
  return true;
}

void Component::CallLater(const std::string& op, double seconds) {
  Engine& e = engine();
  e.delayed_.push_back({Ref<Component>(this), this, op, e.Time() + seconds, e.nextSeq_++});
}

void Component::CancelCalls() {
  auto& d = engine().delayed_;
  std::erase_if(d, [this](const auto& c) { return c.raw == this; });
}

bool Component::HasPendingCall(const std::string& op) const {
  for (const auto& c : object_->engine().delayed_)
    if (c.raw == this && c.op == op) return true;
  return false;
}

void Component::StartRoutine(Routine r) {
  Engine& e = engine();
  auto entry = std::make_unique<Engine::RoutineEntry>();
  entry->owner = Ref<Component>(this);
  entry->raw = this;
  entry->startFrame = e.FrameCount();
  entry->routine = std::move(r);
  Engine::RoutineEntry* raw = entry.get();
  // Listed before the first step runs, so a StopAllRoutines made inside that step finds the entry.
  // The raw pointer stays good even if the step starts more routines and the list grows.
  e.routines_.push_back(std::move(entry));
  raw->routine.Resume();  // first step at once
}

void Component::StopAllRoutines() {
  // Only marks the entries: a routine may call this from its own body, and destroying a coroutine
  // while it runs is undefined behaviour.
  for (auto& r : engine().routines_)
    if (r->raw == this) r->stopped = true;
}

// ---- SceneObject ----

SceneObject::SceneObject(Engine& engine, std::string name, std::uint64_t order)
    : engine_(engine), name_(std::move(name)), order_(order), transform_(*this) {}

bool SceneObject::ActiveInHierarchy() const {
  // The cached answer holds while the counter stands still. Code that changes an active flag, a
  // destroyed flag or a parent must raise the counter, or this returns a stale state.
  if (activeCheckedAt_ == engine_.hierarchyChanges_) return activeInHierarchy_;
  activeInHierarchy_ = true;
  for (const SceneObject* o = this; o; o = o->parent_) {
    if (!o->active_ || o->destroyed_) {
      activeInHierarchy_ = false;
      break;
    }
  }
  activeCheckedAt_ = engine_.hierarchyChanges_;
  return activeInHierarchy_;
}

void SceneObject::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  ++engine_.hierarchyChanges_;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
  // Read before the parent changes, since afterwards both would be computed in the new parent's
  // frame. The local scale is not adjusted, so the world size can change even with keepWorld.
  const Vec3 wp = transform_.Position();
  const Quat wr = transform_.Rotation();
  if (parent_) {
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
  }
  parent_ = parent;
  ++engine_.hierarchyChanges_;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorld) {
    transform_.SetPosition(wp);
    transform_.SetRotation(wr);
  }
}

SceneObject* SceneObject::FindChild(const std::string& name) const {
  for (auto* c : children_) {
    // Skips a destroyed child with its whole subtree. The search is depth first: a child's
    // descendants come before its next sibling.
    if (c->destroyed_) continue;
    if (c->name_ == name) return c;
    if (auto* d = c->FindChild(name)) return d;
  }
  return nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
  c->object_ = this;
  // Owner and order are set before Register, so the engine receives a component that already knows
  // its object.
  c->order_ = engine_.nextOrder_++;
  Component& ref = *c;
  components_.push_back(std::move(c));
  engine_.Register(ref);
}

void SceneObject::SendMessage(const std::string& op, const OpArg& arg) {
  if (destroyed_) return;
  bool any = false;
  // Copy: an operation may add components.
  std::vector<Component*> list;
  for (auto& c : components_) list.push_back(c.get());
  for (auto* c : list) {
    // An operation may destroy this object, and the remaining components then get no message.
    if (destroyed_) break;
    if (c->HasOperation(op)) {
      any = true;
      c->Invoke(op, arg);
    }
  }
  if (!any) LogError("message \"" + op + "\" has no receiver on \"" + name_ + "\"");
}

}  // namespace engine
