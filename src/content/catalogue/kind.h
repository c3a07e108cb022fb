#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/kit/content.h"
#include "engine/ui/graphic.h"
#include "sandbox/catalogue/game_object_type.h"

namespace content {

// One thing that the spawner can place. Each family of content offers a list of these, and catalogue.cpp joins the
// lists; the type decides on which tab of the sandbox panel it shows.
struct Kind {
  GameObjectType type = GameObjectType::None;
  std::string label;  // under its icon: about fourteen letters fit
  // The template's root stands on the ground at its origin, and faces +Z.
  std::function<SceneObject&()> prototype;
  Asset<Sprite> icon;  // a Portrait of its model
};

using Kinds = std::vector<Kind>;

}  // namespace content
