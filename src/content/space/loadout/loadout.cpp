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
#include "engine/ui/ui_rect.h"

namespace content::space {
namespace {

// Where a camera must stand, along `forward`, so that every point falls inside a window on its screen. Points are
// relative to what the window's middle shows; the window's middle and half size are tangents of angles off the view.
float FittingDistance(std::span<const Vec3> points, Quat view, Vec2 middle, Vec2 halfSize) {
  const Vec3 forward = view * kForward, right = view * kRight, up = view * kUp;
  float distance = 0;
  for (const Vec3& point : points) {
    const float ahead = Dot(point, forward);
    const float across = std::abs(Dot(point, right) - middle.x * ahead);
    const float along = std::abs(Dot(point, up) - middle.y * ahead);
    distance = std::max(distance, std::max(Ratio(across, halfSize.x), Ratio(along, halfSize.y)) - ahead);
  }
  return distance;
}

// Fits the pad, the drop and the camera to the chosen ship, as a capital ship is many times a fighter's size, and
// keeps the whole ship in each page's stage, clear of the panels, whatever the shape of the screen. The pad makes way
// while the camera is at the mounts, some of which are underneath.
class HangarFraming : public Component {
 public:
  Ref<LoadoutCameraPositionController> view;
  Ref<SceneObject> pad;

 protected:
  void AfterMovement() override {
    const LoadoutManager& loadout = *view->loadoutManager;
    const bool choosingShips = loadout.MenuState() == LoadoutManager::LoadoutMenuState::VehicleSelection;
    pad->SetActive(choosingShips);
    const Ref<Vehicle> chosen = loadout.SelectedVehicle();
    if (!chosen) return;
    const bool changed = std::exchange(framed, chosen) != chosen;
    if (changed) Fit(*chosen);
    if (choosingShips) {
      FrameTurning(*chosen, *loadout.shipSelectionUI->FindChild(kStageName)->Get<UiRect>(), changed);
    } else if (const Ref<SceneObject> mount = view->displayManager->FocusedMount()) {
      FrameFromMount(*chosen, *mount, *loadout.moduleSelectionUI->FindChild(kStageName)->Get<UiRect>());
    }
  }

 private:
  static constexpr int kRimPoints = 16;

  void Fit(const Vehicle& ship) {
    const Bounds& bounds = ship.Get<Trackable>()->trackingBounds;
    const float radius = std::max(bounds.extents.x, bounds.extents.z);
    pad->SetLocalScale(Vec3(radius * 0.95f));
    pad->SetLocalPosition(kUp * (bounds.Min().y - radius * 0.14f));
    view->displayManager->maxVehicleDropDistance = radius * 0.12f;
  }

  // The stage's middle and half size, as tangents of angles off the camera's view.
  void StageOnScreen(const UiRect& stage, Vec2& middle, Vec2& halfSize) const {
    const Rect local = stage.LocalRect();
    const Vec2 low = stage.LocalToScreen(local.min), high = stage.LocalToScreen(local.Max());
    const Vec2 pixels = view->m_Camera->PixelSize();
    const float perPixel = 2 * view->m_Camera->View().spread.y / pixels.y;
    middle = ((low + high) / 2.f - pixels / 2.f) * perPixel;
    halfSize = glm::max((high - low) / 2.f * kInset, Vec2(1)) * perPixel;
  }

  // The ship turns on its pad, so the camera frames the drum that it sweeps, pad included.
  void FrameTurning(const Vehicle& ship, const UiRect& stage, bool snap) {
    const Bounds& bounds = ship.Get<Trackable>()->trackingBounds;
    const float reach =
        Length(Vec2(bounds.extents.x, bounds.extents.z)) + Length(Vec2(bounds.center.x, bounds.center.z));
    const float bottom = pad->LocalPosition().y - pad->LocalScale().y * kPadDepth, top = bounds.Max().y;
    std::array<Vec3, 2 * kRimPoints> rim;
    for (int i = 0; i < kRimPoints; ++i) {
      const float angle = 360.f * static_cast<float>(i) / kRimPoints * kDegToRad;
      const Vec3 out = Vec3(std::cos(angle), 0, std::sin(angle)) * reach;
      rim[2 * i] = out + kUp * bottom;
      rim[2 * i + 1] = out + kUp * top;
    }
    Vec2 middle, halfSize;
    StageOnScreen(stage, middle, halfSize);
    const Quat facing = view->vehicleViewAnchor->Rotation();
    const float distance = FittingDistance(rim, facing, middle, halfSize);
    const Vec3 anchor = ship.Position() - facing * Vec3(middle, 1) * distance;
    view->vehicleViewAnchor->SetPosition(anchor);
    if (snap) view->Object().SetPose(anchor, facing);
  }

  // At a mount the camera looks at the mount from beyond it, so the stage's window is centred on the screen.
  void FrameFromMount(const Vehicle& ship, const SceneObject& mount, const UiRect& stage) {
    const Bounds& bounds = ship.Get<Trackable>()->trackingBounds;
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
      const Vec3 sign{i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f};
      corners[i] = ship.Object().PointToWorld(bounds.center + sign * bounds.extents) - mount.Position();
    }
    Vec2 middle, halfSize;
    StageOnScreen(stage, middle, halfSize);
    const Vec2 centred = glm::max(halfSize - glm::abs(middle), Vec2(kFewPixels));
    const Vec3 outward = Normalized(mount.Position() - ship.Position());
    view->moduleMountViewDistance = FittingDistance(corners, LookRotation(-outward), {}, centred);
  }

  static constexpr float kInset = 0.96f;      // of the stage, as the camera only ever nears where it is going
  static constexpr float kPadDepth = 0.3f;    // for each unit of the pad's scale
  static constexpr float kFewPixels = 0.01f;  // as a tangent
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
