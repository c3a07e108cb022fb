/*
 * Builds the rig that goes with a driven car: a PlayerController at the root, with the input, the
 * chase camera and the dashboard below it. The table of views becomes camera presets, each with
 * two marker objects for the nearest and furthest camera positions. The desktop and mobile
 * templates share BuildRig and differ only in where the dashboard sits and how large it is.
 */
#include "app/layers.h"
#include "content/driving/driving.h"
#include "content/driving/panels.h"
#include "content/kit/synth.h"
#include "driving/input/user_input.h"
#include "driving/rig/camera_controller.h"
#include "driving/rig/car_state_ui.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"

namespace content {
namespace {

using Drosk::CameraController;

// Where the view is, from the middle of a vehicle 4 m long and of one 20 m long, and how far it looks down.
struct View {
  const char* name;
  Vec3 small, large;
  float pitch;
  float fieldOfView;
};

constexpr View kViews[] = {
    {"Chase", {0, 2, -6.6f}, {0, 7.5f, -27}, 9, 60},
    {"High", {0, 5.2f, -9.5f}, {0, 14, -28}, 20, 56},
    {"Low", {0, 1.1f, -4.4f}, {0, 4.5f, -20}, 3, 70},
};

// Noise held between a high pass at 90 and a low pass at 700. The clip is made once and shared by
// all rigs.
Asset<SoundClip> Wind() {
  static const auto clip = Synthesize({.name = "Speed Wind",
                                       .length = 2,
                                       .tones = {{.wave = Wave::Noise,
                                                  .lowPass = Curve::Constant(700),
                                                  .highPass = 90,
                                                  .resonance = 0.3f,
                                                  .wobbleRate = 1.5f,
                                                  .tremolo = 0.2f}},
                                       .loudness = 0.4f,
                                       .loops = true});
  return clip;
}

Drosk::CameraPreset PresetFor(const View& view, SceneObject& holder) {
  const Vec3 angles{view.pitch, 0, 0};
  // The markers hang from the pitch pivot, so they swing round the vehicle with it. Their names
  // repeat for each view, so reach them through the preset and not by name. The sizes 4 and 20 are
  // the vehicle lengths for which `small` and `large` were given, and must change along with them.
  return {.PresetName = view.name,
          .MinCameraLocalPosition = holder.AddChild("Nearest", view.small, angles),
          .MaxCameraLocalPosition = holder.AddChild("Furthest", view.large, angles),
          .MinTargetVehicleSize = 4,
          .MaxTargetVehicleSize = 20,
          .EnableGForceOffset = true,
          .AccelerationGForceMultiplier = 4,
          .BrakeGForceMultiplier = 2,
          .GForceLerp = 0.03f,
          .SetPositionSpeed = 22,
          .EnableRotation = true,
          .MinVerticalAngle = -20,
          .MinDistanceForRotation = 0.14f,
          .SetRotationSpeed = 6,
          .StandardFOV = view.fieldOfView,
          .BoostFOV = view.fieldOfView + 15,
          .ShakeCameraRadius = {0.025f, 0.025f},
          .ShakeSpeed = 0.4f,
          .MinSpeedForStartShake = 32,
          .MaxSpeedForMaxShake = 70};
}

CameraController& AddChaseCamera(SceneObject& rig) {
  auto& chase = rig.AddChild("Chase Camera").Add<CameraController>();
  // Yaw, pitch, view offset and shake each have a transform of their own, nested in that order, so
  // that setting one does not overwrite another. The camera itself sits at the end of the chain.
  chase.HorizontalRotation = chase.Object().AddChild("Yaw");
  chase.VerticalRotation = chase.HorizontalRotation->AddChild("Pitch");
  chase.CameraViewTransform = chase.VerticalRotation->AddChild("View");
  chase.CameraShakeTransform = chase.CameraViewTransform->AddChild("Shake");
  SceneObject& eye = chase.CameraShakeTransform->AddChild("Driving Camera");
  eye.tag = kMainCameraTag;
  chase.MainCamera = eye.Add<Camera>();
  // Everything but the view model layer is drawn.
  chase.MainCamera->layers = ~LayerMask::Of(layer::kViewModel);
  for (const View& view : kViews) chase.CameraPresets.push_back(PresetFor(view, *chase.VerticalRotation));

  // Walls that the player has placed share a layer with the cars.
  chase.ObstacleMask = LayerMask::Of({layer::kGround, layer::kGravyGunObject});
  chase.DistanceToObstacle = 0.4f;
  chase.SpeedWindSource = AddSound(eye, Wind());
  chase.SpeedWindSource->loops = true;
  // The wind is heard evenly, not as coming from a point in the scene.
  chase.SpeedWindSource->positional = false;
  chase.WindSoundMaxSpeed = 70;
  return chase;
}

void BuildRig(SceneObject& root, Place dashboard) {
  auto& rig = root.Add<PlayerController>();
  auto& input = root.AddChild("Input").Add<UserInput>();
  CameraController& chase = AddChaseCamera(root);
  rig.baseCamera = chase.MainCamera;
  // The dashboard is built here, inside the list. A new part of the rig has to be listed too, or
  // the PlayerController is not handed it.
  rig.InitializeObjects = {input, chase, AddDashboard(root, dashboard)};
}

}  // namespace

SceneObject& DesktopRig() {
  // The rev counter has a radius of 95 and so ends 17 above the bottom edge. The turbo gauge
  // reaches 167 to the right of the middle, which leaves 29 to the screen's edge.
  return Prototype("Desktop Rig", [](SceneObject& root) { BuildRig(root, At(Align::BottomRight, {-196, 112}, {})); });
}

// The corners belong to the thumbs.
SceneObject& MobileRig() {
  return Prototype("Mobile Rig", [](SceneObject& root) {
    BuildRig(root, At(Align::Bottom, {0, 80}, {}));
    // The dashboard must exist before it can be found here. Scaling its object shrinks all the
    // dials about their common middle: the rev counter's radius goes from 95 to about 70, which
    // fits above the edge at a height of 80.
    root.GetInChildren<CarStateUI>()->Object().SetLocalScale(Vec3(0.74f));
  });
}

}  // namespace content
