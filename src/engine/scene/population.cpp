/*
 * Creates scene objects in slots that match their handles, wakes them, finds them and destroys
 * them in batches. Wake turns whole trees on, then lets their components catch up in call order.
 * DestroyLater stores a sentence, and DestroyDue carries it out through DestroyNow, which
 * condemns, says farewell, unlinks, retires and frees, in that order. Components are also listed
 * by concrete class in `kinds`, so that a search can test one member for its whole class.
 */
#include "engine/scene/population.h"

#include "engine/scene/scenes.h"
#include "engine/scene/schedule.h"
#include "engine/scene/template.h"

namespace engine {

Population& Population::Current() {
  static RunLocal<Population> population;
  return *population;
}

SceneObject& Population::NewObject(std::string name, SceneObject::Life life) {
  std::unique_ptr<SceneObject> object(new SceneObject(std::move(name), life));
  object->serial = ++lastSerial;
  // DestroyEverything loops until this count is zero, using FindObjects, which leaves prototypes
  // out; counting them here would keep that loop from ending.
  liveObjects += !object->IsPrototype();
  const uint32_t index = object->Identity().index;
  // Growing may leave null slots: index 7 in a list of 5 makes it 8 long, with 5 and 6 empty.
  // Walks over `objects` must test for null.
  if (index >= objects.size()) objects.resize(index + 1);
  return *(objects[index] = std::move(object));
}

SceneObject& Population::NewDormantRoot(std::string name, Scene& scene) {
  SceneObject& root = NewObject(std::move(name), SceneObject::Life::Dormant);
  root.scene = &scene;
  return root;
}

SceneObject& Population::NewPrototype(std::string name, const Template& origin) {
  SceneObject& root = NewObject(std::move(name), SceneObject::Life::Prototype);
  root.origin = &origin;
  return root;
}

SceneObject& Population::NewCopy(const Template& origin, Ref<SceneObject> parent) {
  if (parent && parent->IsPrototype()) return NewPrototype(origin.name, origin);
  SceneObject& root = NewDormantRoot(origin.name, building ? *building : scenes::Active());
  root.origin = &origin;
  return root;
}

SceneObject& Population::NewChild(std::string name, SceneObject& parent) {
  using enum SceneObject::Life;
  // A child added to a dying parent starts Awake, because Condemn skips what is already Dying and
  // the child would never enter a batch. Free finds it by this difference.
  SceneObject& child = NewObject(std::move(name), parent.life == Dying ? Awake : parent.life);
  child.parent = &parent;
  child.active = parent.active;
  parent.children.push_back(&child);
  return child;
}

void Population::Register(Component& component) {
  component.serial = ++lastSerial;
  if (component.object->IsPrototype()) return;
  if (component.type->index >= kinds.size()) kinds.resize(component.type->index + 1);
  Kind& kind = kinds[component.type->index];
  kind.type = component.type;
  kind.members.push_back(&component);
}

void Population::NoteCreated(const Component& component) { kinds[component.type->index].everCreated = true; }

void Population::Wake(const Refs<SceneObject>& trees) {
  std::vector<Component*> woken;
  for (const Ref<SceneObject> tree : trees) {
    const Ref<SceneObject> parent = tree->Parent();
    // A child of a dormant parent is woken later with that parent, through WakeTree. A root waits
    // while its own scene is the one being built.
    const bool waits = parent ? parent->life == SceneObject::Life::Dormant : tree->scene == building;
    if (waits || tree->IsPrototype()) continue;
    WakeTree(*tree);
    tree->SpreadActivity(woken);
  }
  // Sorted across the trees together, so call order holds between trees and not just within one.
  Component::SortByCallOrder(woken);
  for (Component* component : woken) component->CatchUp();
}

void Population::WakeTree(SceneObject& object) {
  if (object.life == SceneObject::Life::Dormant) object.life = SceneObject::Life::Awake;
  object.ForEachChild([this](SceneObject& child) { WakeTree(child); });
}

void Population::DestroyLater(const Entity& entity, float delay) {
  // A delay of 2 asked for at clock 10 falls due at 12. Without a positive delay the due time is
  // 0, and the sentence goes with the next DestroyDue.
  sentences.push_back({entity.Identity(), delay > 0 ? clocks::PreciseNow() + delay : 0});
}

void Population::DestroyDue() {
  // What is destroyed may destroy more.
  while (true) {
    Refs<SceneObject> trees;
    Refs<Component> components;
    std::erase_if(sentences, [&, now = clocks::PreciseNow()](const Sentence& sentence) {
      const auto condemned = Ref<Entity>::FromHandle(sentence.condemned);
      // A sentence whose target is already gone is dropped at once, even if its time has not come.
      if (condemned && sentence.due > now) return false;
      if (const auto tree = condemned.As<SceneObject>()) trees.push_back(tree);
      if (const auto component = condemned.As<Component>()) components.push_back(component);
      return true;
    });
    if (trees.empty() && components.empty()) return;
    DestroyNow(trees, components);
  }
}

void Population::DestroyNow(const Refs<SceneObject>& trees, const Refs<Component>& components) {
  Batch batch;
  for (const Ref<SceneObject> tree : trees) Condemn(*tree, batch);
  for (const Ref<Component> component : components) Condemn(*component, batch);
  // These loops may run handlers that add components to dying objects. Such additions enter the
  // batch only in Free, so the vector does not grow while it is walked.
  for (Component* component : batch.components) component->CatchUp();
  for (Component* component : batch.components) {
    if (component->created) Guarded(component, [&] { component->WhenDestroyed(); });
  }
  Free(batch);
}

void Population::Condemn(SceneObject& object, Batch& batch) {
  // A tree and one of its children may both be sentenced; this puts the child in the batch once.
  if (object.life == SceneObject::Life::Dying) return;
  object.life = SceneObject::Life::Dying;
  object.active = false;
  batch.objects.push_back(&object);
  for (const auto& component : object.components) Condemn(*component, batch);
  object.ForEachChild([&](SceneObject& child) { Condemn(child, batch); });
}

void Population::Condemn(Component& component, Batch& batch) {
  if (std::exchange(component.dying, true)) return;
  component.StopRoutines();
  kinds[component.type->index].hasDying = true;
  batch.components.push_back(&component);
}

// Cuts every link from the living to the batch.
void Population::Unlink(const Batch& batch) {
  const auto isDying = [](const Transform* object) {
    return static_cast<const SceneObject*>(object)->life == SceneObject::Life::Dying;
  };

  std::vector<SceneObject*> bereaved;
  for (SceneObject* object : batch.objects) {
    if (object->parent && !isDying(object->parent)) bereaved.push_back(static_cast<SceneObject*>(object->parent));
  }
  // Serials are unique, so sorting by them brings equal pointers together for `unique`. A parent
  // that lost three children then has its list swept once.
  std::ranges::sort(bereaved, {}, &SceneObject::serial);
  bereaved.erase(std::unique(bereaved.begin(), bereaved.end()), bereaved.end());
  for (SceneObject* parent : bereaved) std::erase_if(parent->children, isDying);

  for (Kind& kind : kinds) {
    // Condemn sets the flag, so lists of classes that lost nobody are not swept.
    if (std::exchange(kind.hasDying, false))
      std::erase_if(kind.members, [](Component* member) { return member->dying; });
  }
  Schedule::Current().DropDying();
}

void Population::Free(Batch& batch) {
  // The farewells may have added components or children to what is dying; those go too.
  for (size_t i = 0; i < batch.objects.size(); ++i) {
    SceneObject& object = *batch.objects[i];
    // Components already condemned are skipped. One added during the farewells joins the batch
    // here, after the loop that calls WhenDestroyed, and so gets no farewell.
    for (const auto& component : object.components) Condemn(*component, batch);
    if (std::ranges::all_of(object.children, [](Transform* child) {
          return static_cast<SceneObject*>(child)->life == SceneObject::Life::Dying;
        })) {
      continue;
    }
    for (SceneObject& child : Alive(object.Children())) {
      if (child.life == SceneObject::Life::Dying) continue;
      // A late child does not join this batch. It is switched off, made a root so that it outlives
      // its parent, and sentenced for a later pass.
      child.SetActive(false);
      child.SetParent(nullptr);
      child.Destroy();
    }
  }
  // Must come before anything is freed, as it reads `life` and `dying` from the objects and
  // components of the batch.
  Unlink(batch);

  for (Component* component : batch.components) component->Retire();
  for (SceneObject* object : batch.objects) object->Retire();
  for (Component* component : batch.components) {
    SceneObject& object = *component->object;
    std::erase_if(object.watchers, [&](const SceneObject::Watcher& watcher) { return watcher.component == component; });
    if (object.watchers.empty()) object.tellMoved = nullptr;
    const auto owned = std::ranges::find(object.components, component, &std::unique_ptr<Component>::get);
    if (owned != object.components.end()) {
      // The two lists run in parallel, so the same position goes from both. The type goes first,
      // while `owned` is still valid for working out the position.
      object.componentTypes.erase(object.componentTypes.begin() + (owned - object.components.begin()));
      object.components.erase(owned);
    }
    // `lessons` starts at 1, so 0 marks the object's combined bits as out of date.
    object.ignoredLesson = 0;
    ++SceneObject::castChanges;
  }
  // Objects go last, since the loop above reaches them through their components.
  for (SceneObject* object : batch.objects) objects[object->Identity().index].reset();
  liveObjects -= Count(batch.objects);
}

// Roots are enough, as Condemn goes down to the children. It repeats because farewells may create
// new objects.
void Population::DestroyEverything() {
  while (liveObjects > 0) DestroyNow(FindObjects([](const SceneObject& object) { return !object.parent; }));
  objects.clear();
}

std::vector<Handle> Population::FindComponents(const ComponentType::Query& query, Search search, bool firstOnly) const {
  std::vector<const Component*> found;
  for (const Kind& kind : kinds) {
    if (kind.members.empty() || !kind.type->Matches(query, *kind.members.front())) continue;
    for (const Component* member : kind.members) {
      if (search == Search::ActiveOnly && !member->object->active) continue;
      found.push_back(member);
      // Leaves this class only. Members are oldest first, so this is the oldest match of its
      // class, but another class may hold an older one: with serials 9 and 4 found, the sort puts
      // 4 first.
      if (firstOnly) break;
    }
  }
  std::ranges::sort(found, {}, &Component::serial);

  std::vector<Handle> handles(found.size());
  std::ranges::transform(found, handles.begin(), &Component::Identity);
  return handles;
}

Refs<SceneObject> Population::FindObjects(const std::function<bool(const SceneObject&)>& test) const {
  std::vector<SceneObject*> found;
  for (const auto& object : objects) {
    if (object && !object->IsPrototype() && test(*object)) found.push_back(object.get());
  }
  // Slots follow handle indexes, not age, so the order has to be made here.
  std::ranges::sort(found, {}, &SceneObject::serial);
  return {found.begin(), found.end()};
}

std::vector<std::string> Population::CreatedTypes() const {
  std::vector<std::string> names;
  for (const Kind& kind : kinds) {
    // The flag outlives the members, so classes whose components are all gone are still named.
    if (kind.everCreated) names.push_back(kind.type->name);
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace engine
