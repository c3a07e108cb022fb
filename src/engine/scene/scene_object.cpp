/*
 * Keeps the tree of scene objects and tells components when activity, layer, parent or position
 * changes. `parent` and `children` are two sides of one link and must change together, as must
 * `components` and `componentTypes`. `active` is worked out from the object's life, its own switch
 * and its parent; SpreadActivity carries a change down the tree before components catch up.
 * Component searches share Walk, which First stops at the first match and All lets run to the end.
 * The objects themselves are made and freed by Population.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/population.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

void Gather(const SceneObject& object, Refs<SceneObject>& tree) {
  tree.push_back(Ref<SceneObject>::FromHandle(object.Identity()));
  object.ForEachChild([&](SceneObject& child) { Gather(child, tree); });
}

}  // namespace

SceneObject::SceneObject(std::string name, Life life) : name(std::move(name)), life(life) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name) {
  Scene* building = Population::Current().building;
  return (building ? *building : scenes::Active()).Add(std::move(name));
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition, Vec3 localAngles) {
  SceneObject& child = Population::Current().NewChild(std::move(childName), *this);
  child.SetLocalPosition(localPosition);
  if (localAngles != kZero) child.SetLocalAngles(localAngles);
  return child;
}

void SceneObject::Destroy(float delay) {
  if (IsPrototype()) return log::Error("{} is part of a template and cannot be destroyed", Path());
  Population::Current().DestroyLater(*this, delay);
}

void SceneObject::KeepAcrossLoads() {
  // Only the root's scene is set, since SetParent clears the scene of whatever becomes a child.
  // Called on a child, this therefore keeps the whole tree.
  if (!IsPrototype()) Root().scene = &scenes::Lasting();
}

void SceneObject::SetLayer(int newLayer) {
  // The exchange comes last, so a number out of range leaves the layer as it was, and setting the
  // same layer again tells nobody.
  if (newLayer < 0 || newLayer >= kLayerCount || std::exchange(layer, newLayer) == newLayer) return;
  for (size_t i = 0; i < components.size(); ++i) {
    Component& component = *components[i];
    if (component.created) Guarded(&component, [&] { component.WhenLayerChanges(); });
  }
}

void SceneObject::SetLayerOfTree(int newLayer) {
  for (const Ref<SceneObject> object : Tree()) object->SetLayer(newLayer);
}

void SceneObject::SetActive(bool activate) {
  if (std::exchange(activeSelf, activate) != activate) RefreshActivity();
}

// The whole tree has its new state before any component is told.
void SceneObject::RefreshActivity() {
  std::vector<Component*> affected;
  SpreadActivity(affected);
  Component::SortByCallOrder(affected);
  for (Component* component : affected) component->CatchUp();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
  const bool nowActive = life == Life::Awake && activeSelf && (!parent || Parent()->active);
  // Children depend on this object only through `active`, so if that stays the same, nothing below
  // can change. When a parent is switched on, a child that is itself switched off ends the descent
  // there.
  if (std::exchange(active, nowActive) == nowActive) return;
  ++castChanges;
  for (const auto& component : components) {
    if (!active) component->StopRoutines();
    affected.push_back(component.get());
  }
  ForEachChild([&](SceneObject& child) { child.SpreadActivity(affected); });
}

SceneObject& SceneObject::Root() const {
  auto* root = const_cast<SceneObject*>(this);
  while (root->parent) root = static_cast<SceneObject*>(root->parent);
  return *root;
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
  if (newParent.TryGet() == parent) return;
  // IsWithin counts the object itself, so this refuses both a loop in the tree and an object as
  // its own parent. Prototypes and real objects may not be mixed in one tree.
  if (newParent && (newParent->IsWithin(*this) || newParent->IsPrototype() != IsPrototype())) {
    return log::Error("{} cannot become a child of {}", Path(), newParent->Path());
  }

  // Read before the links change, because the world pose and scale depend on the old parent.
  const Pose pose{Position(), Rotation()};
  const Vec3 scale = WorldScale();
  // A child keeps no scene of its own. One that becomes a root takes the scene it belonged to,
  // which is asked for while the old parent is still linked.
  scene = newParent ? nullptr : OwningScene();
  if (parent) std::erase(Parent()->children, this);
  parent = newParent.TryGet();
  if (parent) newParent->children.push_back(this);
  MarkMoved();

  if (keep == Keep::WorldPose) {
    SetPose(pose.position, pose.rotation);
    RestoreWorldScale(scale);
  }
  // Dormant objects and prototypes are not told, and their activity is not worked out here; a
  // dormant tree gets that in Population::Wake.
  if (life == Life::Prototype || life == Life::Dormant) return;
  TellParentChanged();
  RefreshActivity();
}

// An axis that the parent flattens keeps its own scale.
void SceneObject::RestoreWorldScale(Vec3 scale) {
  Vec3 own = LocalScale();
  // With its own scale at one, WorldScale gives what the parents contribute. For a wanted world
  // scale of 6 and an inherited 2, the object's own becomes 3.
  SetLocalScale(kOne);
  const Vec3 inherited = WorldScale();
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(inherited[axis]) > kTinyLength) own[axis] = scale[axis] / inherited[axis];
  }
  SetLocalScale(own);
}

void SceneObject::TellParentChanged() {
  for (Component& component : Alive(GetAllInChildren<Component>(Search::WithInactive))) {
    if (component.created) Guarded(&component, [&] { component.WhenParentChanges(); });
  }
}

void SceneObject::Moved() {
  for (size_t i = 0; i < watchers.size(); ++i) {
    // Copied, because a watcher may change the list while it is being told, which could leave a
    // reference dangling.
    const Watcher watcher = watchers[i];
    if (watcher.tell) {
      watcher.tell(watcher.about);
    } else {
      watcher.component->WhenMoved();
    }
  }
}

bool SceneObject::IsWithin(Ref<SceneObject> ancestor) const {
  const SceneObject* wanted = ancestor.TryGet();
  // Starts at this object, so an object is within itself. A null ancestor is never matched and
  // gives false.
  for (const SceneObject* object = this; object; object = static_cast<SceneObject*>(object->parent)) {
    if (object == wanted) return true;
  }
  return false;
}

Ref<SceneObject> SceneObject::Child(int index) const { return static_cast<SceneObject*>(ElementOr(children, index)); }

Refs<SceneObject> SceneObject::Children() const {
  Refs<SceneObject> all;
  all.reserve(children.size());
  ForEachChild([&](SceneObject& child) { all.push_back(child); });
  return all;
}

Refs<SceneObject> SceneObject::Tree() const {
  Refs<SceneObject> tree;
  Gather(*this, tree);
  return tree;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Transform* transform : children) {
    auto& child = static_cast<SceneObject&>(*transform);
    if (child.name != path.substr(0, slash)) continue;
    // For "arm/hand", the child "arm" is asked for "hand". The first child of a matching name
    // decides; a later sibling with the same name is not tried.
    return slash == std::string_view::npos ? child : child.FindChild(path.substr(slash + 1));
  }
  return nullptr;
}

// Goes depth first, so a match deep under an earlier child comes before a later sibling.
Ref<SceneObject> SceneObject::FindInTree(std::string_view wanted) const {
  if (name == wanted) return Ref<SceneObject>::FromHandle(Identity());
  for (Transform* child : children) {
    if (const auto found = static_cast<SceneObject*>(child)->FindInTree(wanted)) return found;
  }
  return nullptr;
}

int SceneObject::SiblingIndex() const { return parent ? IndexOf(Parent()->children, this) : 0; }

void SceneObject::SetSiblingIndex(int index) {
  if (!parent) return;
  std::vector<Transform*>& siblings = Parent()->children;
  std::erase(siblings, this);
  // The object was taken out first, so the index counts among the others. With four siblings, an
  // index of 9 is clamped to 3, which puts it last.
  siblings.insert(siblings.begin() + Clamp(index, 0, Count(siblings)), this);
}

std::string SceneObject::Path() const { return parent ? Parent()->Path() + '/' + name : name; }

void SceneObject::LearnIgnoredCallbacks() const {
  // Starts with all bits set and keeps those that every component ignores: 011 and 110 leave 010.
  // An object without components ignores everything.
  ignoredByAll = ~0u;
  constexpr uint32_t kStays = 1u << static_cast<int>(Callback::OverlapStays);
  for (const auto& component : components) {
    ignoredByAll &= component->type->ignoredCallbacks | (component->PassesOver(Callback::OverlapStays) ? kStays : 0);
  }
  // Once any class learns more, `lessons` moves on and this no longer matches it.
  ignoredLesson = ComponentType::lessons;
}

void SceneObject::Adopt(Component* component, ComponentType& type) {
  ignoredLesson = 0;
  ++castChanges;
  components.emplace_back(component);
  componentTypes.push_back(&type);
  // `object` and `type` must be set before Register, which reads both. The list above already owns
  // the component.
  component->object = this;
  component->type = &type;
  Population::Current().Register(*component);
}

void SceneObject::Welcome(Component& component) {
  // On an inactive object the component waits until SpreadActivity gathers it with the others.
  if (active) component.CatchUp();
}

// Stops, and says so, as soon as `visit` returns true.
template <class Visit>
bool SceneObject::Walk(const ComponentType::Query& query, Reach reach, Search search, Visit& visit) const {
  // The starting object is searched even when it is switched off; `search` filters the others, by
  // their own switch and not by `active`.
  for (const auto& component : components) {
    if (component->type->Matches(query, *component) && visit(*component)) return true;
  }
  const auto isSeen = [&](const SceneObject& other) { return search == Search::WithInactive || other.activeSelf; };

  if (reach == Reach::Children) {
    for (const Transform* transform : children) {
      const auto& child = static_cast<const SceneObject&>(*transform);
      // A child that is switched off hides its whole subtree from an ActiveOnly search.
      if (isSeen(child) && child.Walk(query, reach, search, visit)) return true;
    }
  } else if (reach == Reach::Parents) {
    for (auto* above = static_cast<SceneObject*>(parent); above; above = static_cast<SceneObject*>(above->parent)) {
      // Reach::Self keeps each ancestor to its own components. One that is switched off is
      // skipped, but the climb goes on above it.
      if (isSeen(*above) && above->Walk(query, Reach::Self, search, visit)) return true;
    }
  }
  return false;
}

Handle SceneObject::First(const ComponentType::Query& query, Reach reach, Search search) const {
  Handle first;
  auto take = [&](const Component& component) {
    first = component.Identity();
    return true;
  };
  Walk(query, reach, search, take);
  return first;
}

std::vector<Handle> SceneObject::All(const ComponentType::Query& query, Reach reach, Search search) const {
  std::vector<Handle> all;
  auto collect = [&](const Component& component) {
    all.push_back(component.Identity());
    return false;
  };
  Walk(query, reach, search, collect);
  return all;
}

}  // namespace engine
