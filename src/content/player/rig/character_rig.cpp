/*
 * Assembles the player as one tree of objects, and separately the marker that shows where the
 * player died. Down from the root, the head carries the height, the neck the look, and the objects
 * below them the camera's motions, the animated arms, both cameras and the chain that holds the
 * weapon. Character is the hub: its fields are filled step by step, and AddWired copies them into
 * each new component. A part must therefore exist before the components that ask for it are added,
 * which fixes the order of the calls in AddCharacter.
 */
#include "content/player/rig/character_rig.h"

#include "app/services/pause_manager.h"
#include "content/kit/materials.h"
#include "content/player/guns/ammunition.h"
#include "content/player/player_sounds.h"
#include "content/player/rig/arms.h"
#include "content/player/rig/feel.h"
#include "content/player/rig/rig_parts.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "player/character/animation_event_handlers.h"
#include "player/character/character.h"
#include "player/character/character_health.h"
#include "player/character/character_target_ray.h"
#include "player/motion/item_motions.h"
#include "player/motion/lower_weapon.h"
#include "player/motion/stance_motions.h"
#include "player/movement/camera_look.h"
#include "player/movement/crouching_input.h"
#include "player/movement/footstep_player.h"
#include "player/movement/movement.h"
#include "player/weapons/laser_sight.h"

namespace content {

namespace {

constexpr float kHeight = 1.8f;
// Both cameras share it, so that a beam drawn in the world leaves the muzzle that is drawn over it.
constexpr float kFieldOfView = 62;
constexpr LayerMask kSolid = LayerMask::Of({layer::kGround, layer::kGravyGunObject});
// The world camera and the death camera draw everything but this layer, and the weapon camera
// draws nothing else.
constexpr LayerMask kInHand = LayerMask::Of(layer::kViewModel);

// The capsule's centre is half its height up, so the root's origin lies at the feet. This has to
// run before AddHead, which fetches the controller, and before any AddWired that hands out the
// Movement.
Movement& AddMovement(SceneObject& root) {
  auto& controller = root.Add<CharacterController>(0.35f, kHeight, kUp * kHeight / 2.f);
  controller.stepHeight = 0.42f;
  controller.slopeLimit = 50;

  auto& movement = root.Add<Movement>();
  movement.acceleration = 12;
  movement.deceleration = 14;
  movement.accelerationInAir = 1.2f;
  movement.airControl = 0.6f;
  movement.speedWalking = 5;
  movement.speedCrouching = 2.6f;
  movement.speedRunning = 8.5f;
  movement.walkingMultiplierBackwards = 0.85f;
  movement.gravity = 22;
  movement.jumpGravity = 18;
  movement.jumpForce = 1.25f;
  movement.stickToGroundForce = 0.1f;
  movement.crouchHeight = 1.15f;
  movement.crouchOverlapsMask = kSolid;
  movement.rigidbodyPushForce = 45;
  return movement;
}

// Gives the object that the motions of the camera move.
SceneObject& AddHead(SceneObject& root) {
  // The eyes are at nine tenths of the height, 1.62 above the feet. Height, look and motions each
  // get an object of their own, so that they add up instead of overwriting one another's
  // transform.
  SceneObject& head = root.AddChild("Head", kUp * kHeight * 0.9f);
  auto& height = head.Add<CameraHeight>();
  height.characterController = root.Get<CharacterController>();
  // Read back from the object, so that the standing height and the place where the head was put
  // cannot drift apart.
  height.height = head.LocalPosition().y;
  SceneObject& neck = head.AddChild("Neck");
  // Stopping short of 90 degrees keeps the view from tipping over straight up or down.
  neck.Add<CameraLook>().yClamp = {-88, 88};
  return neck.AddChild("Camera Motion");
}

void AddCameras(Character& character, SceneObject& view) {
  const CameraPair cameras = AddCameraPair(view);
  character.cameraWorld = cameras.world;
  character.cameraDepth = cameras.weapon;
  // The same value that AddCameraPair gives to both cameras, so the character and its cameras
  // start in agreement.
  character.fieldOfView = character.fieldOfViewWeapon = kFieldOfView;
  character.fieldOfViewRunningMultiplier = 1.1f;
}

// Gives it whichever of the character's parts it asks for.
template <class T>
T& AddWired(SceneObject& object, Character& character, MotionType type = MotionType::Camera) {
  // Each line below compiles to nothing if T has no member of that name. A component whose field
  // is called something else gets no error and must be given it by hand, as LaserToggleInput is.
  // The values are copied now, so a field of the character that is filled later does not reach
  // components added earlier.
  T& added = object.Add<T>();
  if constexpr (requires { added.motionType; }) added.motionType = type;
  if constexpr (requires { added.characterBehaviour; }) added.characterBehaviour = character;
  if constexpr (requires { added.characterAnimator; }) added.characterAnimator = character.characterAnimator;
  if constexpr (requires { added.inventoryBehaviour; }) added.inventoryBehaviour = character.inventory;
  if constexpr (requires { added.movementBehaviour; }) added.movementBehaviour = character.Get<Movement>();
  if constexpr (requires { added.feelManager; }) added.feelManager = character.Get<FeelManager>();
  return added;
}

void AddMotions(SceneObject& object, Character& character, MotionType type) {
  object.Add<MotionApplier>();
  AddWired<SwayMotion>(object, character, type);
  AddWired<JumpMotion>(object, character, type);
  AddWired<LandMotion>(object, character, type);
  AddWired<RecoilMotion>(object, character, type);
  AddWired<LeaningMotion>(object, character, type);
  // Only the item has offsets for each stance and can be lowered. By now `character.lowerWeapon`
  // must be set, which AddHabits does.
  if (type == MotionType::Item) {
    AddWired<OffsetMotion>(object, character, type);
    AddWired<LoweredMotion>(object, character).lowerWeapon = character.lowerWeapon;
  }
}

// Needs the cameras, the animator, the inventory, the Movement and the FeelManager in place, and
// leaves `lowerWeapon` behind for AddMotions.
void AddHabits(Character& character) {
  SceneObject& root = character.Object();
  auto& walls = root.Add<WallAvoidance>();
  walls.playerCamera = character.cameraWorld->Object();
  walls.distance = 0.55f;
  walls.radius = 0.15f;
  // Only the ground layer counts as a wall here, so a loose object in front of the player is left
  // out of the check.
  walls.layerMask = LayerMask::Of(layer::kGround);
  character.lowerWeapon = AddWired<LowerWeapon>(root, character);
  character.lowerWeapon->wallAvoidance = walls;

  AddWired<CrouchingInput>(root, character).holdToCrouch = true;
  AddWired<LeaningInput>(root, character);
  // Its field is named `animator`, which AddWired does not look for.
  AddWired<LaserToggleInput>(root, character).animator = character.characterAnimator;

  auto& footsteps = AddWired<FootstepPlayer>(root, character);
  footsteps.audioSource = root.Add<SoundSource>();
  // The player's own steps come from no direction.
  footsteps.audioSource->positional = false;
  footsteps.audioClipWalking = sounds::Footsteps(false);
  footsteps.audioClipRunning = sounds::Footsteps(true);
}

void AddGroundMarker(Character& character) {
  // The ray starts half a metre above the feet, so that its origin is clear of the floor they
  // stand on.
  auto& ray = character.Object().AddChild("Ground Ray", kUp * 0.5f).Add<CharacterTargetRay>();
  ray.targetObj = character.Object().AddChild("Ground Marker");
  ray.checkLayer = LayerMask::Of(layer::kGround);
  character.characterTargetRay = ray;
}

// A hard hat on a pair of boots.
Model Remains() {
  using namespace palette;
  const Model boot = Box({0.16f, 0.1f, 0.34f}).At({0, 0.05f, 0.06f}) + Box({0.15f, 0.3f, 0.17f}).At({0, 0.17f, -0.02f});
  // The profile lists radius and height, from the axis out to the brim at 0.3 and back to the axis
  // at the crown, which closes the shape.
  const Model hat{Lathe({{0, 0}, {0.3f, 0}, {0.3f, 0.03f}, {0.23f, 0.04f}, {0.21f, 0.15f}, {0.13f, 0.24f}, {0, 0.27f}}),
                  Box({0.07f, 0.1f, 0.36f}).At({0, 0.23f, 0})};
  // The boot is moved aside before it is mirrored, which gives the pair, toes turned out. The
  // shafts end at 0.17 + 0.15 = 0.32, the height at which the hat is set down.
  return {boot.Turned({0, 14, 0}).At({0.13f, 0, 0}).Mirrored().Painted(kWalnut),
          hat.Turned({-10, 0, 12}).At({0, 0.32f, 0}).Painted(kSignalYellow)};
}

}  // namespace

// Each layer is drawn by exactly one of the two cameras. The weapon camera comes second by its
// depth and keeps the picture already there, so the hands and the weapon lie over the world even
// when they reach into a wall.
CameraPair AddCameraPair(SceneObject& view) {
  SceneObject& eye = view.AddChild("World Camera");
  eye.tag = kMainCameraTag;
  eye.Add<SoundListener>();
  Camera& world = eye.Add<Camera>();
  world.layers = ~kInHand;

  Camera& overlay = view.AddChild("Weapon Camera").Add<Camera>();
  overlay.layers = kInHand;
  overlay.background = Camera::Background::Keep;
  overlay.depth = 1;
  // Hands and sights come very close to the eye, and a larger distance would cut them open.
  overlay.nearClip = 0.02f;
  overlay.farClip = 60;
  world.fieldOfView = overlay.fieldOfView = kFieldOfView;
  return {world, overlay};
}

Character& AddCharacter(Scene& scene) {
  SceneObject& root = scene.Add("Character");
  root.tag = tag::kPlayer;
  root.SetLayer(layer::kCharacter);
  auto& character = root.Add<Character>();
  character.weaponIndexEquippedAtStart = slot::kSpawner;
  character.dampTimeAiming = 0.07f;
  character.dampTimeLocomotion = 0.1f;
  character.grenadePrefab = Grenade();
  character.grenadeSpawnOffset = 0.3f;
  character.audioClipsMelee = {sounds::KnifeSwing()};
  character.audioClipsGrenadeThrow = {sounds::GrenadeThrow()};
  AddMovement(root);
  root.Add<CharacterHealth>();
  root.Add<PauseManager>();
  root.Add<FeelManager>().preset = PlayerFeel();

  SceneObject& cameraMotion = AddHead(root);
  SceneObject& arms = cameraMotion.AddChild("Arms");
  // The animator sits above the view kick and the weapon's chain, whose parts the clips find by
  // name. It has to be stored before the first AddWired below, which passes it on.
  character.characterAnimator = arms.Add<Animator>();
  character.characterAnimator->realTime = true;  // slow motion does not slow the player
  arms.Add<CharacterAnimationEventHandler>();
  // Cameras and weapon both hang under this object, so its clips shake them together, while the
  // weapon's own chain moves it against the view.
  SceneObject& view = arms.AddChild(part::kViewKick);
  AddCameras(character, view);

  SceneObject& itemMotion = view.AddChild("Item Motion");
  SceneObject& holder =
      itemMotion.AddChild(part::kBob).AddChild(part::kDraw).AddChild(part::kAction).AddChild(part::kKick);
  character.knife = AddArms(view, holder, AddWired<CharacterKinematics>(arms, character));
  character.inventory = holder.AddChild("Inventory").Add<Inventory>();
  // Made in order, so that a child's place under the inventory is the number of its slot.
  for (int index = 0; index < slot::kCount; ++index)
    character.inventory->Object().AddChild(fmt::format("Slot {}", index));

  // Habits come before motions, because the item's LoweredMotion takes the LowerWeapon that is
  // made there.
  AddHabits(character);
  AddMotions(cameraMotion, character, MotionType::Camera);
  AddMotions(itemMotion, character, MotionType::Item);
  AddGroundMarker(character);
  return character;
}

SceneObject& AddDeathMarker(Scene& scene) {
  // One clip serves all markers. The orbit turns by 40 degrees about the remains while the camera,
  // its child, climbs and backs away. The clip finds both by name, so the names must match those
  // of the children below.
  static const auto drift = MakeAsset(AnimationClip{.length = 6}
                                          .Move("Death Camera", {{0, kZero}, {6, {0, 0.9f, -1.3f}}})
                                          .Turn("Death Orbit", {{0, kZero}, {6, {0, 40, 0}}}));
  SceneObject& marker = scene.Add("Death Marker");
  // Switched off before anything is added, so that the clip and the sound, which play when
  // enabled, wait until the marker is activated.
  marker.SetActive(false);
  marker.Add<DeathObject>();
  AddModel(marker, SharedMesh("Remains", Remains));

  SceneObject& eye = marker.AddChild("Death Orbit").AddChild("Death Camera", {0, 1.6f, -1.5f}, {24, 0, 0});
  // It has the tag, the layers and the ears of the player's world camera, so that it can take that
  // camera's place.
  eye.tag = kMainCameraTag;
  eye.Add<Camera>().layers = ~kInHand;
  eye.Add<SoundListener>();
  auto& clips = marker.Add<ClipPlayer>(std::vector{drift});
  clips.playsWhenEnabled = clips.realTime = true;
  auto& sound = marker.Add<SoundSource>(sounds::Defeat());
  sound.playsWhenEnabled = true;
  sound.positional = false;
  return marker;
}

}  // namespace content
