#pragma once

#include <string_view>

#include "engine/scene/component.h"

// Searches of the whole world. Results come in the order of building, and never hold a prototype.
namespace engine {

std::vector<Handle> FindComponents(const ComponentType::Query& query, Search search, bool firstOnly);

// By class or interface, disabled components included. It costs what it finds, not what the world holds.
template <class T>
Refs<T> FindAll(Search search = Search::ActiveOnly) {
  return SceneObject::AsRefs<T>(FindComponents(ComponentType::QueryFor<T>(), search, false));
}

template <class T>
Ref<T> Find(Search search = Search::ActiveOnly) {
  return Ref<T>::FromHandle(ElementOr(FindComponents(ComponentType::QueryFor<T>(), search, true), 0));
}

// These walk the world: call them at set-up, not on every frame.
Ref<SceneObject> FindNamed(std::string_view name, Search search = Search::ActiveOnly);
Ref<SceneObject> FindTagged(std::string_view tag, Search search = Search::ActiveOnly);
Refs<SceneObject> FindAllTagged(std::string_view tag, Search search = Search::ActiveOnly);

}  // namespace engine
