#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/kit/content.h"
#include "engine/ui/graphic.h"
#include "sandbox/catalogue/game_object_type.h"

namespace content {

// The tabs of the sandbox panel that offer kinds.
enum class Tab { Monsters, Vehicles, Allies, Enemies, Buildings };

// Whether the player may pick a kind at once, or only after a rewarded ad: the showpieces are a reward.
enum class Lock { Free, ForAd };

// One thing that the spawner can place. Each family of content offers a list of these, and catalogue.cpp joins the
// lists. A family decides the tab of its kinds; each kind's row in it gives its type, which is its name, its label,
// its lock and what makes it.
struct Kind {
  GameObjectType type = GameObjectType::None;
  std::string label;  // under its icon: about fourteen letters fit
  Tab tab = Tab::Buildings;
  Lock lock = Lock::Free;
  // The template's root stands on the ground at its origin, and faces +Z.
  std::function<SceneObject&()> prototype;
  Asset<Sprite> icon;  // a Portrait of its model
};

using Kinds = std::vector<Kind>;

}  // namespace content
