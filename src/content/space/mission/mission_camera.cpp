/*
 * Builds the camera rig as a chain of objects: rig, Yaw, Pitch, Shake and Main Camera. The gimbal,
 * the CameraShaker and the RumbleShaker each get a different link, so their movements add up
 * instead of overwriting one another. Controllers hang on the rig as children, each limited to
 * certain vehicle classes. The dust is a separate object that copies only the rig's position.
 */
#include "content/space/mission/mission_camera.h"

#include "combat/camera/vehicle_camera_controllers.h"
#include "combat/effects/speed_effects.h"
#include "combat/gimbals/gimbal_controller.h"
#include "combat/origin/floating_origin_object.h"
#include "combat/rumble/rumble_manager.h"
#include "combat/rumble/shaker.h"
#include "combat/utilities/placement.h"
#include "content/kit/effects.h"
#include "content/kit/materials.h"
#include "content/space/deck_gun.h"
#include "content/space/mission/heavens.h"
#include "content/space/ships/ship_recipe.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"

namespace content::space {
namespace {

// `classes` must not be empty, as its first entry names the child. That name is read before the
// vector is moved away.
template <class Controller>
void AddController(SceneObject& rig, std::vector<Asset<VehicleClass>> classes) {
  auto& controller = rig.AddChild(classes.front()->name + " Controller").Add<Controller>();
  controller.specifyCompatibleVehicleClasses = true;
  controller.compatibleVehicleClasses = std::move(classes);
}

void AddShaking(Scene& scene, Camera& camera) {
  // Relies on the chain from AddRigCamera: the camera's parent is Shake, and the parent of that is
  // Pitch, which carries the shaker. Another object put between them would be shaken instead.
  SceneObject& shaken = *camera.Object().Parent();
  auto& shaker = shaken.Parent()->Add<CameraShaker>();
  shaker.cameraTransform = shaken;
  shaker.maxShakeVectorLength = 0.012f;
  OnRoots<RumbleManager>(scene).onRumble.Listen(shaker, &CameraShaker::SingleFrameShake);
  auto& jitter = camera.Object().Add<RumbleShaker>();
  jitter.FillFromHierarchy();
  jitter.maxShake = 0.004f;
}

// The motes live in a box that goes with the camera but does not turn with it, and only their drift moves them.
void AddDust(Scene& scene, VehicleCamera& rig) {
  SceneObject& holder = scene.Add("Space Dust");
  auto& follow = holder.Add<CopyTransform>();
  follow.copyTarget = rig.Object();
  follow.copyRotation = false;
  follow.callOrder = 1;
  auto& dust = holder.Add<FlybyParticleController>();
  dust.vehicleCamera = rig;
  dust.particleColor = palette::kIce;
  dust.velocityToSizeCoefficient = 0.0017f;
  dust.velocityToAlphaCoefficient = 0.005f;
  // At 500 motes a second, each living half a second, about 250 are in the box at once. They fade
  // in and out, so none pops into view.
  dust.flybyParticleSystem =
      AddParticles(holder, "Motes",
                   {.loops = true,
                    .rate = 500,
                    .shape = ParticleSettings::Shape::Box,
                    .box = Vec3(110),
                    .lifetime = 0.5f,
                    .speed = 0,
                    .colorOverLife = {{0, kWhite.WithAlpha(0)}, {0.3f, kWhite}, {1, kWhite.WithAlpha(0)}},
                    .stretch = 0.035f,
                    .inWorldSpace = false},
                   materials::Flare());
}

void AddDeathOrbit(VehicleCamera& rig) {
  auto& orbit = rig.Object().Add<VehicleDeathCameraController>();
  orbit.FillFromHierarchy();
  // Twice as far out as the target's first view, so that the wreck fits whatever its size.
  rig.onCameraTargetChanged.Listen(orbit, [&orbit](Ref<CameraTarget> target) {
    // If the first view is 30 away, the factor is 2 * 30 + 20 = 80 and the offset (0, 24, 80). The
    // 20 keeps the orbit off the wreck even when that view sits at the target's centre.
    const float distance = Distance(target->Position(), target->CameraViewTargets().front()->Position());
    orbit.orbitOffset = Vec3{0, 0.3f, 1} * (2 * distance + 20);
  });
}

}  // namespace

Camera& AddRigCamera(SceneObject& rig) {
  auto& gimbal = rig.Add<GimbalController>();
  gimbal.horizontalPivot = rig.AddChild("Yaw");
  gimbal.verticalPivot = gimbal.horizontalPivot->AddChild("Pitch");
  SceneObject& object = gimbal.verticalPivot->AddChild("Shake").AddChild("Main Camera");
  object.tag = kMainCameraTag;
  object.Add<SoundListener>();
  auto& camera = object.Add<Camera>();
  camera.nearClip = 0.25f;
  camera.farClip = 6000;
  // Everything but holograms. AddHeavens later takes out the backdrop as well.
  camera.layers = ~LayerMask::Of(layer::kHologram);
  return camera;
}

VehicleCamera& AddMissionCamera(Scene& scene) {
  SceneObject& object = scene.Add("Camera Rig");
  object.Add<StepInterpolation>();
  object.Add<FloatingOriginObject>();
  auto& rig = object.Add<VehicleCamera>();
  Camera& camera = AddRigCamera(object);
  // Comes after AddRigCamera, so that the camera and gimbal are there to be found.
  rig.FillFromHierarchy();
  // The backdrop camera takes its depth from the main one, so any change to that depth belongs
  // before this call.
  rig.secondaryCameras = {AddHeavens(scene, camera)};
  // A ship may be left in mid-boost.
  rig.onCameraTargetChanged.Listen(rig, [&rig] { rig.SetFieldOfView(rig.defaultFieldOfView); });

  AddController<Space::SpaceFighterCameraController>(object, {vehicle_classes::Fighter()});
  AddController<CapitalShipCameraController>(object, {vehicle_classes::CapitalShip()});
  // The deck gun shares the first-person view of the pilot on foot.
  AddController<FirstPersonCharacterCameraController>(object, {vehicle_classes::Pilot(), DeckGunClass()});
  AddShaking(scene, camera);
  AddDust(scene, rig);
  AddDeathOrbit(rig);
  return rig;
}

}  // namespace content::space
