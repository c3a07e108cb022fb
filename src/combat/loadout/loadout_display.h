#pragma once

#include "combat/combat.h"
#include "engine/core/curve.h"

namespace engine {
class Camera;
}

namespace game::Ulvard::Terrolan {

class LoadoutManager;
class ModuleMount;
class PlayerItemManager;
class Vehicle;

// The turntable of the loadout screen. It holds a copy of every vehicle, each with every module that fits it, and
// shows one of them. It turns while a vehicle is being chosen, and stands still while modules are.
class LoadoutDisplayManager : public Component {
 public:
  Ref<LoadoutManager> loadoutManager;
  Ref<SceneObject> vehicleDisplayParent;
  float vehicleDisplayRotationSpeed = 0;  // degrees per second
  // A newly chosen vehicle drops onto it.
  float vehicleDropTime = 0.5f;  // seconds
  float maxVehicleDropDistance = 0.175f;
  float maxVehicleDropRotation = 3;  // degrees
  Curve vehicleDropInCurve;          // over 0..1; it should end at 0

  // The copies are switched off, and wear their stored loadouts.
  const Refs<Vehicle>& AddDisplayVehicles(const Refs<Vehicle>& prefabs, const PlayerItemManager& itemManager);
  void OnVehicleSelection(int index, int previousIndex);
  // `moduleIndex` counts among the modules that the mount holds.
  void OnModuleSelection(int vehicleIndex, int mountIndex, int moduleIndex);
  void FocusModuleMount(Ref<ModuleMount> mount);
  void DropVehicle();

  Ref<SceneObject> FocusedVehicleTransform() const { return focusedVehicleTransform; }
  Ref<SceneObject> FocusedMount() const { return focusedMount; }

 protected:
  void EachFrame() override;

 private:
  Routine Drop();

  Refs<Vehicle> vehicles;
  RoutineHandle dropvehicleCoroutine;
  Ref<SceneObject> focusedVehicleTransform, focusedMount;
};

// Glides the camera, on whose object it sits, between the whole vehicle and the mount being worked on.
class LoadoutCameraPositionController : public Component {
 public:
  Ref<Camera> m_Camera;
  float moduleMountViewDistance = 4;
  float moveSpeed = 4;  // per second
  Ref<SceneObject> vehicleViewAnchor;
  // How DynamicZoomPosition frames a vehicle.
  Vec2 targetCenterViewportPosition{0.5f, 0.6f};
  float maxViewportVehicleDiameter = 0.33f;
  bool considerMeshPositions = true;
  Ref<LoadoutManager> loadoutManager;
  Ref<LoadoutDisplayManager> displayManager;

  // Jumps to where the vehicle fills its share of the view, without turning.
  void DynamicZoomPosition(const Vehicle& vehicle);

 protected:
  void EachFrame() override;

 private:
  float SizeOf(const Vehicle& vehicle) const;
};

}  // namespace game::Ulvard::Terrolan
