#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/component_type.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"

namespace engine {

class Component;
class Scene;
struct Template;

// Whether a search looks at inactive objects too.
enum class Search { ActiveOnly, WithInactive };
// What stays the same when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

// A named place in the world that carries components and children. The world owns it; hold it by Ref. Where a
// behaviour speaks of "a transform", it holds the object.
class SceneObject final : public Transform {
 public:
  std::string name;
  std::string tag;

  // A new root: in the scene being built, or else live in the active scene.
  static SceneObject& Create(std::string name);
  SceneObject& AddChild(std::string name, Vec3 localPosition = {}, Vec3 localAngles = {});
  ~SceneObject() override;

  // At the end of the frame, after `delay` scaled seconds. Twice is harmless.
  void Destroy(float delay = 0);
  // Moves this root out of its scene, so that no load destroys it.
  void KeepAcrossLoads();

  int Layer() const { return layer; }
  void SetLayer(int layer);
  void SetLayerOfTree(int layer);

  // Its own flag.
  bool IsActiveSelf() const { return activeSelf; }
  // Awake, with its own flag and those of all its ancestors set.
  bool IsActive() const { return active; }
  void SetActive(bool active);
  // Part of a template's prototype: never awake, and unseen by world-wide searches.
  bool IsPrototype() const { return life == Life::Prototype; }

  Ref<SceneObject> Parent() const { return static_cast<SceneObject*>(parent); }
  SceneObject& Root() const;
  void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
  // Whether it is `ancestor` or lies somewhere under it.
  bool IsWithin(Ref<SceneObject> ancestor) const;
  int ChildCount() const { return static_cast<int>(children.size()); }
  // Empty when out of range.
  Ref<SceneObject> Child(int index) const;
  Refs<SceneObject> Children() const;
  // Itself and all descendants, parents first.
  Refs<SceneObject> Tree() const;
  // Follows names separated by '/' down from here.
  Ref<SceneObject> FindChild(std::string_view path) const;
  // The first of that name in Tree().
  Ref<SceneObject> FindInTree(std::string_view name) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  std::string Path() const;
  std::string Describe() const override { return Path(); }
  // Null for a prototype.
  Scene* OwningScene() const { return Root().scene; }

  // Walks the children without a copy; `visit` must not add, remove or reorder them.
  template <class Visit>
  void ForEachChild(Visit visit) const {
    for (Transform* child : children) visit(static_cast<SceneObject&>(*child));
  }

  // On an active object the component is created and enabled inside this call; in a recipe, when the tree wakes.
  template <class T, class... Args>
  T& Add(Args&&... arguments) {
    T& component = Attach<T>(std::forward<Args>(arguments)...);
    Welcome(component);
    return component;
  }

  // Lets `configure` fill the fields before the component is told anything.
  template <class T, class Configure>
  T& AddConfigured(Configure configure) {
    T& component = Attach<T>();
    configure(component);
    Welcome(component);
    return component;
  }

  template <class T>
  T& GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? *found : Add<T>();
  }

  // Searches match base classes and interfaces, disabled components included. They look at this object first,
  // whether or not it is active, then depth first at its descendants or upwards at its ancestors. In a tree that is
  // not awake (a recipe's or a prototype) the objects' own flags decide what is active.
  template <class T>
  Ref<T> Get() const {
    return Ref<T>::FromHandle(First(ComponentType::QueryFor<T>(), Reach::Self, Search::WithInactive));
  }
  template <class T>
  Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
    return Ref<T>::FromHandle(First(ComponentType::QueryFor<T>(), Reach::Children, search));
  }
  template <class T>
  Ref<T> GetInParents(Search search = Search::WithInactive) const {
    return Ref<T>::FromHandle(First(ComponentType::QueryFor<T>(), Reach::Parents, search));
  }
  template <class T>
  Refs<T> GetAll() const {
    return AsRefs<T>(All(ComponentType::QueryFor<T>(), Reach::Self, Search::WithInactive));
  }
  template <class T>
  Refs<T> GetAllInChildren(Search search = Search::ActiveOnly) const {
    return AsRefs<T>(All(ComponentType::QueryFor<T>(), Reach::Children, search));
  }
  template <class T>
  Refs<T> GetAllInParents(Search search = Search::WithInactive) const {
    return AsRefs<T>(All(ComponentType::QueryFor<T>(), Reach::Parents, search));
  }

  // In order of adding. Adding one invalidates the span.
  std::span<const std::unique_ptr<Component>> Components() const { return components; }
  // Their types, in the same order: what a notice reads to pass over those that ignore it.
  std::span<ComponentType* const> ComponentTypes() const { return componentTypes; }
  // The template that it is an instance or the prototype of, or null.
  const Template* Origin() const { return origin; }
  // Grows whenever any object is switched on or off, or gains or loses a component, so that what was worked out
  // about who is told of what may be kept until then.
  static uint32_t CastChanges() { return castChanges; }
  // One bit for each Callback that every one of its components is known to ignore, or is left out of for now.
  uint32_t IgnoredCallbacks() const {
    if (ignoredLesson != ComponentType::lessons) LearnIgnoredCallbacks();
    return ignoredByAll;
  }
  // The same, or nothing while they have to be learned again; it changes nothing, so any thread may ask.
  std::optional<uint32_t> KnownIgnoredCallbacks() const {
    if (ignoredLesson != ComponentType::lessons) return std::nullopt;
    return ignoredByAll;
  }

  template <class T>
  static Refs<T> AsRefs(const std::vector<Handle>& handles) {
    Refs<T> refs(handles.size());
    for (size_t i = 0; i < handles.size(); ++i) refs[i] = Ref<T>::FromHandle(handles[i]);
    return refs;
  }

 private:
  friend class Component;
  friend class Population;

  enum class Life : uint8_t { Prototype, Dormant, Awake, Dying };
  enum class Reach { Self, Children, Parents };

  SceneObject(std::string name, Life life);

  template <class T, class... Args>
  T& Attach(Args&&... arguments) {
    auto component = std::make_unique<T>(std::forward<Args>(arguments)...);
    T& attached = *component;
    Adopt(component.release(), ComponentType::Of<T>());
    return attached;
  }
  void Adopt(Component* component, ComponentType& type);
  void Welcome(Component& component);
  template <class Visit>
  bool Walk(const ComponentType::Query& query, Reach reach, Search search, Visit& visit) const;
  Handle First(const ComponentType::Query& query, Reach reach, Search search) const;
  std::vector<Handle> All(const ComponentType::Query& query, Reach reach, Search search) const;
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void RestoreWorldScale(Vec3 scale);
  void TellParentChanged();
  void Moved() override;
  void LearnIgnoredCallbacks() const;
  // One of its components has begun or ceased to be left out of a callback of contacts or overlaps.
  void ForgetWhoHears() {
    ignoredLesson = 0;
    ++castChanges;
  }

  std::vector<std::unique_ptr<Component>> components;
  std::vector<ComponentType*> componentTypes;
  // Those that asked to be told of moves, each through WhenMoved or else its own function.
  struct Watcher {
    Component* component;
    void (*tell)(void* about);
    void* about;
  };
  std::vector<Watcher> watchers;
  Scene* scene = nullptr;  // of a root
  const Template* origin = nullptr;
  uint64_t serial = 0;
  int layer = kDefaultLayer;
  Life life;
  bool activeSelf = true;
  bool active = false;
  static inline uint32_t castChanges = 0;
  // Worked out as of that many lessons; a new component makes it unknown again.
  mutable uint32_t ignoredByAll = 0;
  mutable uint32_t ignoredLesson = 0;
};

}  // namespace engine
