/*
 * Passes searches of the world to the current Population. Component searches use its lists by
 * class, while names and tags are compared object by object. FindNamed and FindTagged gather the
 * full result and take its first element, so they cost as much as finding all.
 */
#include "engine/scene/find.h"

#include "engine/scene/population.h"

namespace engine {
namespace {

Refs<SceneObject> FindBy(std::string SceneObject::*field, std::string_view wanted, Search search) {
  return Population::Current().FindObjects([&](const SceneObject& object) {
    return object.*field == wanted && (search == Search::WithInactive || object.IsActive());
  });
}

}  // namespace

std::vector<Handle> FindComponents(const ComponentType::Query& query, Search search, bool firstOnly) {
  return Population::Current().FindComponents(query, search, firstOnly);
}

Ref<SceneObject> FindNamed(std::string_view name, Search search) {
  return ElementOr(FindBy(&SceneObject::name, name, search), 0);
}

Ref<SceneObject> FindTagged(std::string_view tag, Search search) { return ElementOr(FindAllTagged(tag, search), 0); }

Refs<SceneObject> FindAllTagged(std::string_view tag, Search search) { return FindBy(&SceneObject::tag, tag, search); }

}  // namespace engine
