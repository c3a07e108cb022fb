/*
 * Assembles the player: a capsule that moves, jumps, crouches and climbs, with a head, camera and
 * guns on top. AddWalker creates the body, then adds movement, footsteps, health and stamina, and
 * last the head, below which the eye and the hands hang. The head's animator moves the eye and the
 * hands by name, so those names must match between clips and objects. Stride and speeds are shared
 * constants, which keeps the bobbing of the head in time with the sound of the steps.
 */
#include "altcontroller/footsteps/pelvrin_footstep_sfx.h"
#include "altcontroller/footsteps/step_data.h"
#include "altcontroller/movement/abilities.h"
#include "altcontroller/movement/head.h"
#include "altcontroller/movement/ladders.h"
#include "altcontroller/stats/player_stats.h"
#include "content/player/clips/act.h"
#include "content/player/player_sounds.h"
#include "content/player/rig/character_rig.h"
#include "content/trail/trail.h"
#include "content/trail/trail_sounds.h"
#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/assets.h"

namespace content::trail {
namespace {

constexpr float kHeight = 1.8f, kCrouchedHeight = 1.1f;
constexpr float kWalkSpeed = 4.2f, kRunSpeed = 7.5f;
constexpr float kStride = 1.9f;  // metres to a step
// Shared by the body and the head, so that turning and tilting respond alike.
constexpr float kLookSmoothing = 24;

// Two steps. The hands swing against the head.
Asset<AnimationClip> Bob(float seconds, float depth) {
  // Across swings once in a cycle while down dips twice, at 0.25 and 0.75, one dip for each step.
  const auto figureOfEight = [](float across, float down) {
    return Keys{{0, kZero}, {0.25f, {across, -down, 0}}, {0.5f, kZero}, {0.75f, {-across, -down, 0}}, {1, kZero}};
  };
  return Act("Bob", seconds, /*loops=*/true)
      .Move("Eye", figureOfEight(depth / 2, depth))
      .Move("Hands", figureOfEight(-depth / 4, depth / 4))
      .Clip();
}

// The head dips and nods, and the hands lag behind.
AnimatorGraph::State Jolt(std::string name, float seconds, float dip, float nod) {
  // The peak comes after a quarter of the time and the rest is a slower return to zero.
  const auto thereAndBack = [](Vec3 peak) { return Keys{{0, kZero}, {0.25f, peak}, {1, kZero}}; };
  return Act(std::move(name), seconds)
      .Move("Eye", thereAndBack(kDown * dip))
      .Turn("Eye", thereAndBack({nod, 0, nod / 4}))
      .Move("Hands", thereAndBack(kDown * 0.035f))
      .State();
}

Asset<AnimatorGraph> HeadGraph() {
  using Names = PelvrinCameraAnimation;
  static const auto graph = [] {
    const AnimatorGraph::State moving{.name = "Moving",
                                      .blendParameter = Names::move,
                                      .blend = {{0, Bob(1.6f, 0.003f)},
                                                {0.5f, Bob(2 * kStride / kWalkSpeed, 0.035f)},
                                                {1, Bob(2 * kStride / kRunSpeed, 0.07f)}}};
    return MakeAsset(
        AnimatorGraph{{{.name = "Head",
                        .states = {moving, Jolt(Names::jump, 0.45f, 0.04f, -2), Jolt(Names::fell, 0.6f, 0.5f, 9)},
                        .transitions = {{.from = Names::jump, .to = moving.name, .exitTime = 1},
                                        {.from = Names::fell, .to = moving.name, .exitTime = 1}}}}});
  }();
  return graph;
}

void AddHead(SceneObject& walker) {
  // The walker's origin is the middle of the capsule, so half the height puts the head at its top.
  // The eye, 0.14 lower, ends up 1.66 above the feet.
  SceneObject& head = walker.AddChild("Head", kUp * kHeight / 2.f);
  head.Add<PelvrinCameraRotation>().rotateSpeedSmooth = kLookSmoothing;
  head.Add<Animator>(HeadGraph());
  auto& animation = head.Add<PelvrinCameraAnimation>();
  animation.changeAnimationSpeed = 8;
  animation.timeToFallAnimation = 0.68f;  // longer than a jump on the level

  // Far enough under the top of the capsule that a low ceiling is never cut open.
  SceneObject& eye = head.AddChild("Eye", kDown * 0.14f);
  AddCameraPair(eye);
  // AddHands puts a component on the root above the eye, so the eye must already hang under the
  // walker.
  AddHands(eye);
}

void AddMovement(SceneObject& walker) {
  walker.Add<CharacterController>(0.35f, kHeight).slopeLimit = 48;
  auto& movement = walker.Add<PelvrinMovement>();
  movement.walkSpeed = kWalkSpeed;
  movement.runSpeed = kRunSpeed;
  movement.gravity = 20;
  movement.sensivity = 10;
  movement.rotateSpeedSmooth = kLookSmoothing;

  auto& jump = walker.Add<PelvrinJump>();
  // Taken as a launch speed against a gravity of 20, this gives 2 * 6.2 / 20 = 0.62 seconds in the
  // air, just under timeToFallAnimation. Raise one and check the other.
  jump.jumpForce = 6.2f;
  jump.jumpSFX = Hop();

  auto& crouch = walker.Add<PelvrinSit>();
  crouch.sitHeight = kCrouchedHeight;
  // Covers the 0.7 gained by standing up and 0.05 more, 0.75 in all.
  crouch.rayDistance = kHeight - kCrouchedHeight + 0.05f;
  crouch.sitSpeed = 2.3f;
  crouch.changeSitSpeed = 5;
  crouch.sitSFX = sounds::Rustle();

  auto& climb = walker.Add<PelvrinLadderMovement>();
  climb.climbSpeed = 3;
  climb.normalizationSpeed = 5;
  climb.climbSFX = Rung();

  walker.Add<PelvrinPushObject>().forcePush = 1;
}

void AddFootsteps(SceneObject& walker) {
  auto& steps = walker.Add<PelvrinFootstepSFX>();
  steps.stepInterval = kStride;
  // Finds the sets that RegisterSteps has put in this folder, so that must have run before.
  steps.stepsData = assets::LoadAll<StepData>(kStepsFolder);
  steps.baseStepData = PlainSteps();
  for (const Asset<StepData>& set : steps.stepsData) set->ReportRepeatedTextures();
}

}  // namespace

SceneObject& AddWalker(Scene& scene, Vec3 feet) {
  // The position is the middle of the capsule. The extra 0.02 lets it start just clear of the
  // ground.
  SceneObject& walker = scene.Add("Walker", feet + kUp * (kHeight / 2 + 0.02f));
  walker.tag = tag::kPlayer;
  walker.SetLayer(layer::kIgnoreRays);  // its own rays all start on its skin
  AddSound(walker).positional = false;
  AddMovement(walker);
  AddFootsteps(walker);
  // AddScreens fetches both of these from the walker to give them their bars.
  walker.Add<PlayerHealth>();
  walker.Add<PlayerStamina>();
  AddHead(walker);
  return walker;
}

}  // namespace content::trail
