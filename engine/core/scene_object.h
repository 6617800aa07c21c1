#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace engine {

class Engine;
class SceneObject;
class Component;

// The optional argument of an operation reached by name (a button's bound
// argument, a message): none, an integer or a text.
using OpArg = std::variant<std::monostate, int, std::string>;

// A held reference to a scene object. It knows when the object was destroyed:
// Get() is null from the moment of destruction, even before memory is freed.
class ObjRef {
 public:
  ObjRef() = default;
  explicit ObjRef(const std::shared_ptr<SceneObject>& p) : p_(p) {}
  SceneObject* Get() const;
  SceneObject* operator->() const { return Get(); }
  SceneObject& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const ObjRef& o) const { return Get() == o.Get(); }

 private:
  std::weak_ptr<SceneObject> p_;
};

// A held reference to a component; null once its object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* c);  // NOLINT: implicit from a component pointer is the common case
  T* Get() const;
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  std::weak_ptr<SceneObject> obj_;
  T* c_ = nullptr;
};

// Position, rotation and scale relative to the parent object.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}
  SceneObject& object() const { return owner_; }

  Vec3 localPosition{0, 0, 0};
  Quat localRotation{1, 0, 0, 0};
  Vec3 localScale{1, 1, 1};

  Vec3 Position() const;
  void SetPosition(const Vec3& world);
  Quat Rotation() const;
  void SetRotation(const Quat& world);
  Vec3 Right() const { return engine::Right(Rotation()); }
  Vec3 Up() const { return engine::Up(Rotation()); }
  Vec3 Forward() const { return engine::Forward(Rotation()); }
  // Turns about `axis` by `degrees`: in world space (axis in world coordinates,
  // applied on the left) or in own space (axis in the object's frame, applied on
  // the right).
  enum class Space { World, Self };
  void Rotate(const Vec3& axis, float degrees, Space space = Space::Self);
  glm::mat4 LocalToWorld() const;
  Vec3 TransformPoint(const Vec3& local) const;
  Transform* Parent() const;

 private:
  SceneObject& owner_;
};

// Base of everything attached to a scene object: behaviours and the engine's
// own parts (renderers, colliders, controls...). The engine calls the steps:
// OnCreate once when the component is created (for a scene or template being
// built, after the whole build); OnFirstFrame before the first OnFrame, while the
// object is active; OnFrame once per frame; OnPhysicsStep at the fixed physics
// rate. Components run in creation order.
class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  Engine& engine() const;
  std::string TypeName() const;

  virtual void OnCreate() {}
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  virtual void OnPhysicsStep() {}

  // Operations reachable by name (delayed calls, messages, bound controls).
  bool HasOperation(const std::string& name) const { return ops_.count(name) > 0; }
  // Runs the operation; an unknown name is a logged error. Returns whether it ran.
  bool Invoke(const std::string& name, const OpArg& arg = {});

  // Delayed calls by name on the frame clock; dropped with the object.
  void CallLater(const std::string& op, double seconds);
  void CancelCalls();  // every pending delayed call of this component
  bool HasPendingCall(const std::string& op) const;

  // Routines: the first step runs inside StartRoutine, then once per frame.
  void StartRoutine(Routine r);
  void StopAllRoutines();

 protected:
  void RegisterOperation(const std::string& name, std::function<void()> fn);
  void RegisterOperation(const std::string& name, std::function<void(const OpArg&)> fn);

 private:
  friend class SceneObject;
  friend class Engine;
  SceneObject* object_ = nullptr;
  std::uint64_t order_ = 0;
  bool created_ = false;
  bool started_ = false;
  std::map<std::string, std::function<void(const OpArg&)>> ops_;
};

class SceneObject : public std::enable_shared_from_this<SceneObject> {
 public:
  SceneObject(Engine& engine, std::string name, std::uint64_t order);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  Engine& engine() const { return engine_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  ObjRef ref() { return ObjRef(shared_from_this()); }

  // Own state, and whether it and every parent are active.
  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  bool Destroyed() const { return destroyed_; }

  SceneObject* Parent() const { return parent_; }
  void SetParent(SceneObject* parent, bool keepWorld = false);
  const std::vector<SceneObject*>& Children() const { return children_; }
  // First descendant (depth first) with that name, or null.
  SceneObject* FindChild(const std::string& name) const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInParent() const;  // this object, then its parents
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Every component of this object that offers the operation runs it; none is a
  // logged error.
  void SendMessage(const std::string& op, const OpArg& arg = {});

  std::uint64_t order() const { return order_; }

 private:
  friend class Engine;
  void Attach(std::unique_ptr<Component> c);
  Engine& engine_;
  std::string name_;
  std::uint64_t order_;
  Transform transform_;
  bool active_ = true;
  bool destroyed_ = false;
  // ActiveInHierarchy as of the engine's hierarchyChanges_ count `activeCheckedAt_`.
  mutable bool activeInHierarchy_ = false;
  mutable std::uint64_t activeCheckedAt_ = 0;
  bool keep_ = false;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// ---- templates ----

inline SceneObject* ObjRef::Get() const {
  auto p = p_.lock();
  if (!p || p->Destroyed()) return nullptr;
  return p.get();
}

template <class T>
Ref<T>::Ref(T* c) : c_(c) {
  if (c) obj_ = c->object().weak_from_this();
}

template <class T>
T* Ref<T>::Get() const {
  auto p = obj_.lock();
  if (!p || p->Destroyed()) return nullptr;
  return c_;
}

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *c;
  Attach(std::move(c));
  return ref;
}

template <class T>
T* SceneObject::GetComponent() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (auto* t = o->GetComponent<T>()) return t;
  return nullptr;
}

}  // namespace engine
