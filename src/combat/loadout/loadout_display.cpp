/*
 * Runs the loadout menu's showroom: copies of the vehicles on a turntable, and a camera that
 * frames them. AddDisplayVehicles must come first, as the selection methods address its copies by
 * index. Selecting a vehicle swaps the active copy and plays a drop; focusing a mount stores an
 * object that the camera controller reads on each frame. Both controllers take the menu state from
 * the LoadoutManager, which switches between a turning vehicle and a still one seen close up.
 */
#include "combat/loadout/loadout_display.h"

#include "combat/loadout/loadout_manager.h"
#include "combat/loadout/player_data.h"
#include "combat/modules/module_mount.h"
#include "combat/vehicles/vehicle.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace game::Ulvard::Terrolan {
namespace {

bool IsChoosingModules(const LoadoutManager& loadout) {
  return loadout.MenuState() == LoadoutManager::LoadoutMenuState::ModuleSelection;
}

// Without a stored module, the first that fits is mounted.
void Stock(ModuleMount& mount, const Refs<Module>& prefabs, Ref<Module> stored) {
  mount.createDefaultModulesAtStart = false;
  mount.UnmountAllModules();
  for (Module& prefab : Alive(prefabs)) {
    // Skipping what does not fit means that a module's place in the mount can differ from its
    // place among the prefabs.
    if (Contains(mount.mountableTypes, prefab.moduleType))
      mount.AddModule(Instantiate<Module>(prefab, {.parent = mount.Object()}), false);
  }
  if (stored) {
    // By ID, since the stored choice was an index into all prefabs. If the second of three prefabs
    // does not fit, the third has index 2 there but is the second module here.
    mount.MountModule(stored->m_ID);
  } else {
    mount.MountModule(0);
  }
}

}  // namespace

const Refs<Vehicle>& LoadoutDisplayManager::AddDisplayVehicles(const Refs<Vehicle>& prefabs,
                                                               const PlayerItemManager& itemManager) {
  // Copies are appended, so a vehicle has the same index as its prefab only if the list was empty
  // before.
  for (int index = 0; index < Count(prefabs); ++index) {
    Vehicle& copy = *vehicles.emplace_back(MakeItem(prefabs[index], vehicleDisplayParent));
    // Kinematic, so that gravity and collisions do not move the copy off its stand.
    if (const Ref<Body> body = copy.CachedRigidbody()) body->SetKinematic(true);
    const std::vector<int> loadout = PlayerData::GetModuleLoadout(index, itemManager);
    const Refs<ModuleMount> mounts = copy.ModuleMounts();
    for (int slot = 0; slot < Count(mounts); ++slot) {
      const Refs<Module>& modules = itemManager.modulePrefabs;
      // A slot that the loadout does not cover becomes kNoItem, which finds no module, and Stock
      // falls back to the first that fits.
      Stock(*mounts[slot], modules, ElementOr(modules, ElementOr(loadout, slot, kNoItem)));
    }
    // Copies stay hidden until OnVehicleSelection shows one.
    copy.Object().SetActive(false);
  }
  return vehicles;
}

void LoadoutDisplayManager::OnVehicleSelection(int index, int previousIndex) {
  const Ref<Vehicle> chosen = ElementOr(vehicles, index);
  if (!chosen) return;
  // Hidden before the chosen one is shown, so selecting the same index twice still leaves it
  // visible.
  if (const Ref<Vehicle> previous = ElementOr(vehicles, previousIndex)) previous->Object().SetActive(false);
  chosen->Object().SetActive(true);
  DropVehicle();
  focusedVehicleTransform = chosen->Object();
}

void LoadoutDisplayManager::OnModuleSelection(int vehicleIndex, int mountIndex, int moduleIndex) {
  const Ref<Vehicle> vehicle = ElementOr(vehicles, vehicleIndex);
  const Ref<ModuleMount> mount = vehicle ? ElementOr(vehicle->ModuleMounts(), mountIndex) : nullptr;
  // An index without a vehicle or mount, or kNoItem, changes nothing.
  if (mount && moduleIndex != kNoItem) mount->MountModule(moduleIndex);
}

void LoadoutDisplayManager::FocusModuleMount(Ref<ModuleMount> mount) {
  // An empty mount clears the focus, and the camera then stays put during module selection.
  focusedMount = mount ? &mount->Object() : nullptr;
}

void LoadoutDisplayManager::DropVehicle() {
  dropvehicleCoroutine.Stop();
  // A drop that was stopped midway leaves the parent raised and tilted. This also sets the final
  // pose when vehicleDropTime is 0 and the loop in Drop does not run.
  vehicleDisplayParent->SetLocalPose(kZero, kNoRotation);
  dropvehicleCoroutine = Start(Drop());
}

Routine LoadoutDisplayManager::Drop() {
  const float startTime = clocks::Now();
  while (clocks::Now() - startTime < vehicleDropTime) {
    // The curve gives a share of the greatest height and tilt: 0 is the resting pose, and 0.5 with
    // a distance of 10 lifts the vehicle by 5.
    const float height = vehicleDropInCurve.Evaluate(Progress(clocks::Now() - startTime, vehicleDropTime));
    vehicleDisplayParent->SetLocalPose(kUp * (height * maxVehicleDropDistance),
                                       Euler(height * maxVehicleDropRotation, 0, 0));
    co_await NextFrame();
  }
}

void LoadoutDisplayManager::EachFrame() {
  constexpr float kFacingTheCamera = 180;
  if (IsChoosingModules(*loadoutManager)) {
    // Held at a fixed angle, so that the mount under the camera does not turn away.
    Object().SetAngles({0, kFacingTheCamera, 0});
  } else {
    Object().TurnBy(AngleAxis(vehicleDisplayRotationSpeed * clocks::Delta(), kUp));
  }
}

void LoadoutCameraPositionController::EachFrame() {
  const Ref<Vehicle> vehicle = loadoutManager->SelectedVehicle();
  if (!vehicle) return;
  // A share of the way still to go, so the camera slows as it arrives: speed 3 at 0.02 s covers 6%
  // in that frame.
  const float ease = moveSpeed * clocks::Delta();
  if (!IsChoosingModules(*loadoutManager)) {
    Object().SetPose(Lerp(Position(), vehicleViewAnchor->Position(), ease),
                     Slerp(Rotation(), LookRotation(vehicleViewAnchor->Forward()), ease));
  } else if (const Ref<SceneObject> mount = displayManager->FocusedMount()) {
    // Points from the vehicle through the mount, to view it from outside. With the vehicle at the
    // origin, a mount at x = 2 and a view distance of 3, the camera heads for x = 5.
    const Vec3 outward = Normalized(mount->Position() - vehicle->Position());
    Object().SetPosition(Lerp(Position(), mount->Position() + outward * moduleMountViewDistance, ease));
    // The position eases but the aim does not, so the mount is centred from the first frame.
    Object().LookAt(mount->Position());
  }
}

float LoadoutCameraPositionController::SizeOf(const Vehicle& vehicle) const {
  // The floor of 1 also serves a vehicle without meshes, and keeps the zoom distance above zero.
  float size = 1;
  for (const MeshRenderer& part : Alive(vehicle.GetAllInChildren<MeshRenderer>())) {
    if (!part.mesh) continue;
    const Vec3 extents = part.mesh->bounds.extents * part.Object().WorldScale();
    const Vec3 offset = vehicle.Position() - part.Object().PointToWorld(part.mesh->bounds.center);
    const float spread = considerMeshPositions ? 2 * Length(vehicle.Object().PointToLocal(offset)) : 0;
    size = std::max(size, std::max({extents.x, extents.y, extents.z}) + spread);
  }
  return size;
}

void LoadoutCameraPositionController::DynamicZoomPosition(const Vehicle& vehicle) {
  const Vec2 spread = m_Camera->View().spread;
  // The narrower direction of the view decides, so the vehicle fits both ways. Size 8, diameter
  // 0.5 and spread 0.5 give 4 / 0.5 / 0.5 = 16.
  const float distance = Ratio(SizeOf(vehicle) / 2, maxViewportVehicleDiameter) / std::min(spread.x, spread.y);
  const float sideways = std::tan(m_Camera->fieldOfView * m_Camera->Aspect() / 2 * kDegToRad);
  // Maps the viewport's 0 to 1 onto -1 to 1, so a target of 0.5 gives no shift on that axis.
  const Vec2 shift = Vec2{sideways, spread.y} * (2.f * targetCenterViewportPosition - 1.f);
  // Keeps the camera's rotation and backs it away from the vehicle along the ray through the
  // target point.
  Object().SetPosition(vehicle.Position() - Rotation() * Vec3(shift, 1) * distance);
}

}  // namespace game::Ulvard::Terrolan
