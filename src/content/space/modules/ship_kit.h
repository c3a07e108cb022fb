#pragma once

#include <string>
#include <vector>

#include "combat/modules/module_mount.h"
#include "combat/vehicles/vehicle.h"
#include "content/space/modules/identities.h"

namespace game::Ulvard::Terrolan {
class AimController;
class Damageable;
class Weapons;
}  // namespace game::Ulvard::Terrolan

namespace content::space {

// The kit that makes a model fight. Give the ship's root a Body, its model and its solid colliders, then call
// AddVehicle, AddHull, AddTrackable, AddWeapons and the mounts, in that order.

// Shields meet only blasts and rays. Leave them out of casts that look for obstacles.
inline constexpr LayerMask kSolidLayers = kRayLayers & ~LayerMask::Of({layer::kShield, layer::kProjectile});

// Sets up the layers and registers the assets that vehicle combat needs, once a run.
void InstallCombat();

// The managers of agents, trackables, pools and rumble. A floating origin needs a FloatingOriginObject on every root
// of the scene; the ships and shots of this kit bring their own.
void AddCombatManagers(Scene& scene, bool floatingOrigin);
// For a scene that only fires guns.
void AddPools(Scene& scene);

Vehicle& AddVehicle(SceneObject& ship, std::string label, std::string description,
                    Asset<VehicleClass> vehicleClass = nullptr);

struct HullDesign {
  float health = 300;
  float explosionSize = 9;        // metres
  float collisionDamage = 0.25f;  // for each m/s and each point of contact
};

// Makes every solid collider so far take damage; keep them on one object, or a blast counts once for each object. At
// no health the vehicle is destroyed, explodes, and its whole object is switched off until Vehicle::Restore.
Damageable& AddHull(SceneObject& ship, const HullDesign& design = {});

// Puts it on radars, with bounds that fit its model and the variables of identities.h. `team` is its side while it has
// no pilot, and `hologram` an optional template. With `targetableTurrets` its turrets become its subsystems.
Trackable& AddTrackable(SceneObject& ship, Asset<TrackableType> type, Asset<Team> team,
                        Ref<SceneObject> hologram = nullptr, bool targetableTurrets = false);

// A Tracker, a selector of enemies, Weapons and a TriggerablesManager, all on the root. Sounds and selection events
// are on only while the player is aboard.
Weapons& AddWeapons(SceneObject& ship);
// Converges its guns where it points, or on the lead of its target. For the player, also set its `cameraTarget`,
// `cursor` and `hudCursorColorManager`.
AimController& AddAiming(SceneObject& ship);

struct MountDesign {
  std::string label;  // also its ID
  Asset<ModuleType> type;
  Vec3 position{};
  Vec3 angles{};
  Ref<SceneObject> defaultModule{};  // a template of modules.h
  bool armedAtStart = true;          // off on a ship that a stored loadout arms
};

// Mounts are sorted in the order in which they are added.
ModuleMount& AddMount(SceneObject& ship, const MountDesign& design);
// A mount for a shield generator, and the bubble, an ellipsoid with these radii, that it keeps up around the hull.
ModuleMount& AddShieldMount(SceneObject& ship, const MountDesign& design, Vec3 radii, Vec3 center = {});

}  // namespace content::space
