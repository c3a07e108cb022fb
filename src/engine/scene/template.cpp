/*
 * Makes a copy by running its template's recipe afresh on a new root, not by duplicating the
 * original, so later changes to the original are not carried over, except its name.
 */
#include "engine/scene/template.h"

#include <map>

#include "engine/scene/population.h"

namespace engine {
namespace {

RunLocal<std::map<std::string, Template>> templates;

}  // namespace

SceneObject& Prototype(const std::string& name, const Recipe& recipe) {
  // Objects keep a pointer to their Template, and the entries of a map do not move as others are
  // added.
  Template& entry = (*templates)[name];
  if (!entry.prototype) {
    // It is known before its recipe runs, so that a recipe may refer to its own template.
    entry = {name, recipe};
    entry.prototype = Population::Current().NewPrototype(name, entry);
    Guarded(entry.prototype.TryGet(), [&] { entry.recipe(*entry.prototype); });
  }
  return *entry.prototype;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Placement& placement) {
  const Template* origin = original->Origin();
  if (!origin) {
    log::Error("{} cannot be copied: it was not made from a template", original->Path());
    return nullptr;
  }

  SceneObject& copy = Population::Current().NewCopy(*origin, placement.parent);
  Guarded(&copy, [&] { origin->recipe(copy); });
  copy.name = original->name;
  // The parent comes first, since world placement is converted through it: under an unturned,
  // unscaled parent at x = 10, a position of x = 12 is stored as 2.
  copy.SetParent(placement.parent, Keep::LocalPose);
  if (placement.position) copy.SetPosition(*placement.position);
  if (placement.rotation) copy.SetRotation(*placement.rotation);
  Population::Current().Wake({copy});
  return copy;
}

}  // namespace engine
