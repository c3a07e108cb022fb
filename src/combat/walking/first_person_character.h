#pragma once

#include "combat/input/custom_input.h"
#include "combat/input/vehicle_input.h"
#include "engine/physics/character_controller.h"

namespace engine {
struct SoundClip;
class SoundSource;
}  // namespace engine

namespace game::Ulvard::Terrolan {

class GimbalController;

// A pilot on foot, as one more vehicle. It walks, runs and jumps the CharacterController beside it, or floats it about
// when vertical movement is on, and turns through a gimbal. Speeds are m/s.
class FirstPersonCharacterController : public Component {
 public:
  Ref<GimbalController> gimbalController;
  float rotationSensitivityX = 0, rotationSensitivityY = 0, rotationSensitivityZ = 0;  // about each axis
  float walkSpeed = 5, runSpeed = 10;
  float runstepLengthen = 0.7f;
  float jumpSpeed = 10;
  float stickToGroundForce = 10;  // the speed at which it presses on the ground
  float gravityMultiplier = 2;
  bool enableVerticalMovement = false;
  float stepInterval = 5;
  std::vector<Asset<SoundClip>> footstepSounds;
  Asset<SoundClip> jumpSound, landSound;

  // In the air the jump waits for the landing.
  void Jump() { jump = true; }
  void SetMovementInputs(float horizontalMovement, float verticalMovement, float forwardMovement);
  void SetRotationInputs(float horizontalRotationInput, float verticalRotationInput);
  void SetRunning(bool running);

 protected:
  void WhenCreated() override;
  void EachFrame() override;
  void EachStep() override;
  void WhenCharacterHits(const CharacterHit& hit) override;

 private:
  void Walk(Vec3 desired);
  Vec3 GroundNormal() const;
  void ProgressStepCycle(float pace);
  void PlayFootStepAudio();
  void PlayLandingSound();
  void PlayjumpSound();

  Ref<CharacterController> characterController;
  Ref<SoundSource> audioSource;
  Vec3 input, moveDir;
  float speed = 0;
  float stepCycle = 0, nextStep = 0;
  bool isRunning = false;
  bool jump = false, jumping = false;
  bool previouslyGrounded = false;
};

// The player's keys for a pilot on foot.
class PlayerFirstPersonCharacterInput : public VehicleInput {
 public:
  bool enableVerticalStrafeInput = false;
  CustomInput walkForwardBackwardAxisInput{"First Person Character", "Walk", "Vertical"};
  CustomInput strafeHorizontalAxisInput{"First Person Character", "Strafe", "Horizontal"};
  CustomInput strafeVerticalInput{"First Person Character", "Strafe", "Vertical"};
  CustomInput runInput{"First Person Character", "Run", Key::LeftShift};
  CustomInput jumpInput{"First Person Character", "Jump", Key::Space};

  void ListBindings(std::vector<ListedBinding>& bindings) const override;

 protected:
  bool Initialize(Vehicle& vehicle) override;
  void InputUpdate() override;

 private:
  Ref<FirstPersonCharacterController> characterController;
};

// Moves what a pilot holds under whichever object the view asks for.
class FirstPersonCharacterWeaponParenter : public Component {
 public:
  Ref<SceneObject> weaponsParent;

  void SetParent(Ref<SceneObject> parent);
};

}  // namespace game::Ulvard::Terrolan
