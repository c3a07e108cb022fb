#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/scene_object.h"

namespace engine {

// Builds and wires an object tree under a dormant root. It runs once for every copy.
using Recipe = std::function<void(SceneObject& root)>;

// A named recipe. Code holds a template as a Ref to its prototype, or to a component on the prototype's root.
struct Template {
  std::string name;
  Recipe recipe;
  Ref<SceneObject> prototype;
};

// The dormant prototype of the template with this name, which is defined by the first call of the run that names it.
SceneObject& Prototype(const std::string& name, const Recipe& recipe);

// Where a copy goes. What is left out stays as the recipe made it, relative to the parent.
struct Placement {
  std::optional<Vec3> position{};  // in the world
  std::optional<Quat> rotation{};
  Ref<SceneObject> parent{};
};

// Runs the recipe of a prototype or of an instance again, places the copy, then wakes it (under a dormant parent, or
// in a scene that is being built, it wakes with the rest). Copying anything else is a logged error and gives nothing.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Placement& placement = {});

// The same for a component on the original's root; gives its counterpart on the copy.
template <class T>
requires(!std::is_same_v<T, SceneObject>) Ref<T> Instantiate(Ref<T> original, const Placement& placement = {}) {
  const Ref<SceneObject> copy = Instantiate(original->Object(), placement);
  return copy ? copy->Get<T>() : nullptr;
}

}  // namespace engine
