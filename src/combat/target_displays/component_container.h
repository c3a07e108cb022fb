#pragma once

#include "combat/combat.h"
#include "engine/scene/template.h"

namespace game::Ulvard::Terrolan {

template <class T>
struct CachedComponent {
  Ref<SceneObject> gameObject;
  Ref<T> component;
};

// Copies of one HUD element, handed out afresh on every frame: Begin, then GetNextAvailable for each that is needed,
// then Finish, which switches the rest off.
template <class T>
class ComponentContainer {
 public:
  Ref<T> prefab;

  virtual ~ComponentContainer() = default;

  void Begin() { lastUsedIndex = -1; }

  // Empty without a template.
  Ref<T> GetNextAvailable(SceneObject& parent) {
    if (!prefab) return nullptr;
    if (!HasIndex(cachedComponents, ++lastUsedIndex)) CreateNew(parent);
    const CachedComponent<T>& next = cachedComponents.at(lastUsedIndex);
    next.gameObject->SetActive(true);
    return next.component;
  }

  void Finish() {
    for (int index = lastUsedIndex + 1; index < Count(cachedComponents); ++index)
      cachedComponents[index].gameObject->SetActive(false);
  }

 protected:
  virtual Ref<T> CreateNew(SceneObject& parent) {
    const Ref<T> copy = Instantiate(prefab, {.parent = parent});
    copy->Object().SetLocalScale(kOne);
    cachedComponents.push_back({copy->Object(), copy});
    return copy;
  }

 private:
  int lastUsedIndex = -1;
  std::vector<CachedComponent<T>> cachedComponents;
};

}  // namespace game::Ulvard::Terrolan
