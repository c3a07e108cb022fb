#pragma once

#include "content/cars/recipes/vehicle_recipe.h"
#include "content/catalogue/kind.h"
#include "sandbox/catalogue/game_object_type.h"

namespace content {

// One of the kinds from CarDrag to AirBoard.
struct CarModel {
  GameObjectType type;
  std::string_view label;
  Bodywork (*body)(const Livery&);
  Livery livery;  // the one that the catalogue offers
  Handling handling;
  EngineVoice voice;
  Lock lock = Lock::Free;
};

std::span<const CarModel> CarModels();
// The kind's design in its own livery, or in another, which has a name of its own.
const CarDesign& DesignOf(GameObjectType type);
const CarDesign& DesignOf(GameObjectType type, const std::string& name, const Livery& livery);
const CarDesign& TrailerDesign();

}  // namespace content
