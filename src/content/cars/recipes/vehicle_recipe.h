#pragma once

#include "content/cars/car_sounds.h"
#include "content/cars/recipes/handling.h"

namespace game {
class CarLighting;
namespace Drosk {
class VehicleController;
}
}  // namespace game

// The recipes that turn a design into a working vehicle, and the steps that they share.
namespace content {

// Made once in the life of the program; every copy of the vehicle shares its meshes and its sound.
struct CarDesign {
  std::string name;
  Livery livery;
  Bodywork body;
  Handling handling;
  Asset<SoundClip> engineSound{};
};

// All three leave the vehicle without a driver, and its control unblocked.
CarController& BuildCar(SceneObject& root, const CarDesign& design);
CarController& BuildBike(SceneObject& root, const CarDesign& design);
void BuildTrailer(SceneObject& root, const CarDesign& design);

// Lets a car couple a trailer there.
void AddHitch(CarController& car, Vec3 position);
// Lets the player walk up and get in. Until then its control is blocked.
void AddEntry(CarController& car, const Bounds& extent, float doorZ);
// A light bar that flashes until it is broken.
void AddBeacon(SceneObject& root, Vec3 position);

// The body, its colliders, its wheels, and everything on it that a crash can harm.
void AddChassis(Drosk::VehicleController& vehicle, const CarDesign& design);
// The shell, the panels, the glass and the lamps; gives the shell.
MeshRenderer& AddBodywork(SceneObject& root, const Bodywork& body);
// Makes a chassis a car: the drive train, the driver, the sounds and effects, and what fire does to it.
void FitOutCar(CarController& car, const CarDesign& design);
void AddCarEffects(CarController& car, const CarDesign& design);
void AddTrailerEffects(SceneObject& root);
void AddFireAndWreck(CarController& car, const CarDesign& design);

// A child that shows the piece. `origin` is where `parent` is in the vehicle's space.
MeshRenderer& AddPiece(SceneObject& parent, std::string name, const Piece& piece, Asset<Material> material = nullptr,
                       Vec3 origin = {});
// A box around the mesh on the object, disabled until the part comes off.
void AddLooseCollider(MeshRenderer& view);
Asset<Material> CarPaint();

}  // namespace content
