#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// Owns every scene object, and sees objects and components into and out of life. The engine's own; game code never
// sees it. Nothing is freed but in DestroyNow, so within a frame plain pointers are safe.
class Population {
 public:
  // The scene whose recipe is running, if any.
  Scene* building = nullptr;

  static Population& Current();

  SceneObject& NewDormantRoot(std::string name, Scene& scene);
  SceneObject& NewPrototype(std::string name, const Template& origin);
  // A dormant root that is about to be built from `origin` and put under `parent`.
  SceneObject& NewCopy(const Template& origin, Ref<SceneObject> parent);
  SceneObject& NewChild(std::string name, SceneObject& parent);
  void Register(Component& component);
  void NoteCreated(const Component& component);

  // Wakes the trees together, except those whose parent or scene is still being built.
  void Wake(const Refs<SceneObject>& trees);

  void DestroyLater(const Entity& entity, float delay);
  void DestroyDue();
  void DestroyNow(const Refs<SceneObject>& trees, const Refs<Component>& components = {});
  void DestroyEverything();

  std::vector<Handle> FindComponents(const ComponentType::Query& query, Search search, bool firstOnly) const;
  // Those that pass the test, oldest first. Prototypes are left out.
  Refs<SceneObject> FindObjects(const std::function<bool(const SceneObject&)>& test) const;
  int ObjectCount() const { return liveObjects; }
  std::vector<std::string> CreatedTypes() const;

 private:
  struct Kind {
    ComponentType* type = nullptr;
    std::vector<Component*> members;  // oldest first
    bool everCreated = false;
    bool hasDying = false;
  };
  struct Sentence {
    Handle condemned;
    double due;
  };
  struct Batch {
    std::vector<SceneObject*> objects;
    std::vector<Component*> components;
  };

  SceneObject& NewObject(std::string name, SceneObject::Life life);
  void WakeTree(SceneObject& object);
  void Condemn(SceneObject& object, Batch& batch);
  void Condemn(Component& component, Batch& batch);
  void Unlink(const Batch& batch);
  void Free(Batch& batch);

  std::vector<std::unique_ptr<SceneObject>> objects;  // at their handles' indexes
  std::vector<Kind> kinds;                            // at their types' indexes
  std::vector<Sentence> sentences;
  uint64_t lastSerial = 0;
  int liveObjects = 0;
};

}  // namespace engine
