#pragma once

#include "content/space/modules/ship_kit.h"
#include "content/space/ships/ship_looks.h"

namespace game::Ulvard::inline CameraSystem {
struct CameraView;
class CameraViewTarget;
}  // namespace game::Ulvard::inline CameraSystem

namespace game::Ulvard::Terrolan {
class VehicleEnterExitManager;
}  // namespace game::Ulvard::Terrolan

namespace content::space {

// Each function always gives the same asset, as they are compared by identity.

namespace vehicle_classes {
Asset<VehicleClass> Pilot();  // on foot
Asset<VehicleClass> Fighter();
Asset<VehicleClass> CapitalShip();
}  // namespace vehicle_classes

namespace views {
Asset<CameraView> Chase();
Asset<CameraView> Cockpit();  // or a bridge, or a pilot's own eyes
Asset<CameraView> Overhead();
}  // namespace views

struct Handling {
  float speed, boostSpeed;  // m/s
  Vec3 turnRates;           // degrees per second of pitch, yaw and roll
  float mass = 1;           // a fighter's is 1
};

struct ShipDesign {
  const ShipLook& look;
  std::string label, description;
  Asset<VehicleClass> vehicleClass;
  HullDesign hull;
  Handling handling;
  std::vector<MountDesign> mounts{};  // one of them may be for a shield
  bool hasReactor = false;            // whose power its pilot shares out
};

// Where the player watches a ship from, in its own space.
struct Viewpoints {
  Vec3 eye, chase;
  std::optional<Color> cockpitTrim{};  // none on a ship with a bridge
};

// A ship for an AI pilot. `team` is its side until it has one.
Vehicle& BuildShip(SceneObject& ship, const ShipDesign& design, Asset<Team> team);
// A ship for the player: it has views, a boost tank and a hatch as well, and a fighter can land.
Vehicle& BuildFlyableShip(SceneObject& ship, const ShipDesign& design, const Viewpoints& viewpoints,
                          Asset<Team> team = nullptr);

// Only the hull and the lamps. Gives the hull.
MeshRenderer& AddShipModel(SceneObject& object, const ShipLook& look);

// An anchor that the camera trails after, or for the cockpit view rides on.
CameraViewTarget& AddView(SceneObject& parent, Asset<CameraView> view, int sortingIndex, Vec3 position,
                          Vec3 angles = {});
// A spot from which a pilot on foot can get in, and onto which they step out.
void AddBoardingSpot(VehicleEnterExitManager& manager, Vec3 position, float heading, Vec3 reachCenter, float reach);

}  // namespace content::space
