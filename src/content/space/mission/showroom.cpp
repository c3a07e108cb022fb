/*
 * Sets up the scene in which the player looks over the chosen ship. The exhibit comes first,
 * because its hull sets the size of the dais and the distance of the views. The camera rig then
 * takes it as a target, and control of the camera passes between the rig and an orbiter. The
 * buttons switch between these or load another scene.
 */
#include "app/flow/main_menu.h"
#include "combat/camera/camera_inputs.h"
#include "combat/loadout/player_data.h"
#include "combat/states/scene_loader.h"
#include "content/kit/icons.h"
#include "content/kit/materials.h"
#include "content/kit/screen.h"
#include "content/space/loadout/loadout.h"
#include "content/space/mission/heavens.h"
#include "content/space/mission/mission.h"
#include "content/space/mission/mission_camera.h"
#include "content/space/ships/ship_recipe.h"
#include "engine/physics/body.h"

namespace content::space {
namespace {

// A dais under a ship of that radius.
void AddDais(Scene& scene, float radius, float height) {
  using namespace palette;
  SceneObject& dais = scene.Add("Dais", kUp * height);
  // The meshes are made for a radius of 1 and scaled here, so the same pair serves ships of
  // different sizes: for a radius of 13 the ring lies at about 13.3. The plinth's top is at the
  // object's own height, with the rest below it.
  dais.SetLocalScale(Vec3(radius));
  const auto plinth = [] {
    return Model{Lathe({{0, -0.5f}, {0.5f, -0.4f}, {1.2f, -0.1f}, {1.2f, -0.02f}, {1.15f, 0}, {0, 0}}, 24)
                     .Faceted()
                     .Painted(kSlate),
                 Box({0.12f, 0.1f, 0.14f}, 0.02f).At({0, -0.04f, 1.17f}).Ringed(8).Painted(kSignalYellow)};
  };
  AddModel(dais, SharedMesh("Dais", plinth));
  AddModel(dais, SharedMesh("Dais Ring", [] { return Torus(1.02f, 0.01f, 48).Painted(kPlasma); }), materials::Glow());
}

// The hull of the ship that the player has chosen, as a target without a body.
CameraTarget& AddExhibit(Scene& scene, SceneObject& canvas) {
  const PlayerItemManager& catalogue = AddItemManager(scene.Add("Catalogue"));
  // A negative index falls back to the first ship, so the catalogue must hold at least one.
  const Vehicle& chosen = *catalogue.vehicles[std::max(PlayerData::GetSelectedVehicleIndex(catalogue), 0)];
  AddText(canvas, "Name", At(Align::Top, {0, -48}, {700, 56}), chosen.label,
          {.size = 44, .bold = true, .outlined = true});
  AddText(canvas, "Description", At(Align::Top, {0, -92}, {700, 30}), chosen.description,
          {.size = 22, .outlined = true});

  SceneObject& exhibit = scene.Add("Exhibit");
  // Takes only meshes and first materials from the airframe, so the ship's scripts and colliders
  // do not come with them.
  for (const MeshRenderer& part : Alive(chosen.Object().FindChild("Airframe")->GetAll<MeshRenderer>())) {
    AddModel(exhibit, part.mesh, part.materials.front());
  }
  const Bounds hull = exhibit.Get<MeshRenderer>()->mesh->bounds;
  // Half the diagonal of the bounds: half sizes of 3, 4 and 12 give 13, which puts the views 26
  // from the middle.
  const float radius = Length(hull.extents);
  AddDais(scene, radius, hull.Min().y - radius * 0.12f);

  const auto addView = [&](Asset<CameraView> view, int index, Vec3 angles) {
    // The same angles set both the place and the direction: the camera is pushed backwards along
    // its own line of sight, so it looks at the exhibit's origin.
    CameraViewTarget& anchor = AddView(exhibit, std::move(view), index, Euler(angles) * kBack * (radius * 2), angles);
    anchor.parentCameraOnSelected = anchor.lockPosition = anchor.lockRotation = false;
  };
  addView(views::Chase(), 0, {16, 35, 0});
  addView(views::Cockpit(), 1, {10, 145, 0});
  addView(views::Overhead(), 2, {75, 90, 0});
  auto& target = exhibit.Add<CameraTarget>();
  // Must follow the views, which it gathers from the exhibit's children.
  target.FillFromHierarchy();
  return target;
}

CameraEntity& AddShowroomRig(Scene& scene, CameraTarget& exhibit) {
  SceneObject& object = scene.Add("Camera Rig");
  object.Add<StepInterpolation>();
  auto& rig = object.Add<CameraEntity>();
  Camera& camera = AddRigCamera(object);
  rig.FillFromHierarchy();
  rig.secondaryCameras = {AddHeavens(scene, camera)};
  rig.startingCameraTarget = exhibit;
  object.AddChild("Controller").Add<CameraController>();
  object.Add<BasicCameraInput>().cameraEntity = rig;
  object.Add<DemoCameraViewControls>().cameraEntity = rig;
  return rig;
}

}  // namespace

void BuildShowroom(Scene& scene) {
  SceneObject& canvas = AddCanvas(scene, "Showroom Screen");
  CameraTarget& exhibit = AddExhibit(scene, canvas);
  CameraEntity& rig = AddShowroomRig(scene, exhibit);
  auto& orbiter = rig.Object().Add<CameraOrbiter>();
  orbiter.FillFromHierarchy();
  // The exhibit stands at the origin, so a view's position can serve as an offset from it.
  orbiter.orbitOffset = exhibit.GetInChildren<CameraViewTarget>()->Position();
  // Choosing a view takes the rig back from the orbit.
  rig.onCameraViewTargetChanged.Listen(orbiter, [&] {
    orbiter.orbiting = false;
    rig.SetCameraControlEnabled(true);
  });

  auto& loader = canvas.Add<SceneLoader>();
  float x = -390;
  const auto addButton = [&](const std::string& label, Asset<Sprite> icon, std::vector<std::string> shortcuts,
                             auto press) {
    // Each call takes the present x and moves it on by 260, so four buttons 244 wide land at -390,
    // -130, 130 and 390, centred with gaps of 16. A fifth would need a new starting x.
    const Place place = At(Align::Bottom, {std::exchange(x, x + 260), 56}, {244, 66});
    AddButton(canvas, label, place, {.label = label, .icon = std::move(icon), .shortcuts = std::move(shortcuts)})
        .Clicked.Listen(canvas, press);
  };
  addButton("Next View", icons::Eye(), {"<Keyboard>/v", "<Gamepad>/buttonNorth"},
            [&rig] { rig.CycleCameraView(true); });
  addButton("Orbit", icons::Reload(), {"<Keyboard>/o", "<Gamepad>/buttonWest"}, [&orbiter] { orbiter.Orbit(kZero); });
  addButton("Fly", icons::Play(), {"<Keyboard>/enter", "<Gamepad>/buttonSouth"},
            [&loader] { loader.LoadScene(kMissionScene); });
  addButton("Main Menu", icons::Menu(), {"<Keyboard>/escape", "<Gamepad>/buttonEast"},
            [&loader] { loader.LoadScene(kMainMenuScene); });
}

}  // namespace content::space
