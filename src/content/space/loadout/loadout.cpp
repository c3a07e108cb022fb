#include "content/space/loadout/loadout.h"

#include "combat/loadout/loadout_display.h"
#include "combat/loadout/loadout_manager.h"
#include "combat/tracking/trackable.h"
#include "content/kit/materials.h"
#include "content/kit/model.h"
#include "content/space/loadout/loadout_screen.h"
#include "content/space/modules/modules.h"
#include "content/space/modules/ship_kit.h"
#include "content/space/ships/ships.h"
#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace content::space {
namespace {

// Fits the pad, the drop and the camera to the chosen ship, as a capital ship is many times a fighter's size. The pad
// makes way while the camera is at the mounts, some of which are underneath.
class HangarFraming : public Component {
 public:
  Ref<LoadoutCameraPositionController> view;
  Ref<SceneObject> pad;

 protected:
  void AfterMovement() override {
    const LoadoutManager& loadout = *view->loadoutManager;
    pad->SetActive(loadout.MenuState() == LoadoutManager::LoadoutMenuState::VehicleSelection);
    const Ref<Vehicle> chosen = loadout.SelectedVehicle();
    if (std::exchange(framed, chosen) != chosen) Frame(*chosen);
  }

 private:
  void Frame(const Vehicle& ship) {
    const Bounds& bounds = ship.Get<Trackable>()->trackingBounds;
    const float radius = std::max(bounds.extents.x, bounds.extents.z);
    pad->SetLocalScale(Vec3(radius * 0.95f));
    pad->SetLocalPosition(kUp * (bounds.Min().y - radius * 0.14f));
    view->displayManager->maxVehicleDropDistance = radius * 0.12f;
    view->moduleMountViewDistance = 7.5f + radius * 0.5f;
    view->Object().SetRotation(view->vehicleViewAnchor->Rotation());
    view->DynamicZoomPosition(ship);
    view->vehicleViewAnchor->SetPosition(view->Position());
  }

  Ref<Vehicle> framed;
};

// Of radius 1, with its top at the origin.
Model PadModel() {
  const std::vector<Vec2> profile{{0, -0.3f}, {0.55f, -0.28f}, {1.04f, -0.08f}, {1.04f, -0.02f}, {1, 0}, {0, 0}};
  return {Lathe(profile, 36).Faceted().Painted(palette::kSlate), Cylinder(0.62f, 0.012f, 36).Painted(palette::kSteel),
          Box({0.11f, 0.012f, 0.05f}, 0).Painted(palette::kSignalYellow).At({0, 0, 0.91f}).Ringed(24)};
}

Model PadLights() {
  return Model{Torus(0.76f, 0.009f, 40), Torus(1.045f, 0.012f, 40).At({0, -0.05f, 0})}.Painted(palette::kPlasma);
}

void FurnishPad(SceneObject& pad) {
  AddModel(pad, SharedMesh("Hangar Pad", PadModel));
  AddModel(pad.AddChild("Lights"), SharedMesh("Hangar Pad Lights", PadLights), materials::Glow());
}

void AddSurroundings(Scene& scene) {
  auto& air = scene.Add("Space").Add<Atmosphere>();
  air.zenith = palette::kInk.Shaded(0.5f);
  air.horizon = palette::kNavy.Shaded(0.55f);
  air.nadir = palette::kPlum.Shaded(0.2f);
  air.clouds = 0;
  air.stars = 1;
  air.fogEnd = kInfinity;
  air.shadowDistance = 300;
  scene.Add("Sun", {}, {48, 25, 0}).Add<Light>(Light::Kind::Sun).color = palette::kSunlight;
}

LoadoutDisplayManager& AddTurntable(Scene& scene, LoadoutManager& loadout) {
  SceneObject& turntable = scene.Add("Turntable", {}, {0, 130, 0});
  auto& display = turntable.Add<LoadoutDisplayManager>();
  display.loadoutManager = loadout;
  display.vehicleDisplayParent = turntable.AddChild("Cradle");
  display.vehicleDisplayRotationSpeed = 14;
  display.vehicleDropInCurve = Curve::Smooth({{0, 1}, {0.5f, -0.2f}, {0.8f, 0.05f}, {1, 0}});
  return display;
}

LoadoutCameraPositionController& AddCamera(Scene& scene, LoadoutManager& loadout) {
  SceneObject& eye = scene.Add("Camera");
  eye.tag = kMainCameraTag;
  eye.Add<SoundListener>();
  auto& view = eye.Add<LoadoutCameraPositionController>();
  view.m_Camera = eye.Add<Camera>();
  view.m_Camera->fieldOfView = 40;
  view.m_Camera->nearClip = 0.5f;
  view.m_Camera->farClip = 2000;
  view.m_Camera->layers = ~LayerMask::Of({layer::kHologram});
  view.vehicleViewAnchor = scene.Add("Ship View", {}, {20, 0, 0});
  view.targetCenterViewportPosition = {0.5f, 0.58f};
  view.maxViewportVehicleDiameter = 0.46f;
  view.considerMeshPositions = false;
  view.loadoutManager = loadout;
  view.displayManager = loadout.displayManager;
  return view;
}

}  // namespace

PlayerItemManager& AddItemManager(SceneObject& object) {
  auto& items = object.Add<PlayerItemManager>();
  items.vehicles = ShipCatalogue();
  items.modulePrefabs = ModuleCatalogue();
  return items;
}

void BuildLoadout(Scene& scene) {
  AddCombatManagers(scene, false);
  AddSurroundings(scene);
  SceneObject& desk = scene.Add("Loadout");
  auto& loadout = desk.Add<LoadoutManager>();
  loadout.itemManager = AddItemManager(desk);
  loadout.displayManager = AddTurntable(scene, loadout);
  auto& framing = desk.Add<HangarFraming>();
  framing.view = AddCamera(scene, loadout);
  framing.pad = loadout.displayManager->Object().AddChild("Pad");
  FurnishPad(*framing.pad);
  AddLoadoutScreen(scene, loadout);
}

}  // namespace content::space
