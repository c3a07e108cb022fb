/*
 * Moves a character on foot, or afloat, from inputs stored between steps. The setters and Jump
 * leave behind a direction, a speed and a flag; EachStep turns these into moveDir, moves by it and
 * advances the footstep cycle. EachFrame reacts to gaining or losing the ground. The height part
 * of moveDir is carried from step to step while walking, since jumps and falls build on it. The
 * input class feeds the setters from the player's keys.
 */
#include "combat/walking/first_person_character.h"

#include "app/extensions.h"
#include "combat/gimbals/gimbal_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"

namespace game::Ulvard::Terrolan {

void FirstPersonCharacterController::WhenCreated() {
  characterController = Get<CharacterController>();
  audioSource = Get<SoundSource>();
  speed = walkSpeed;
  // Without a gimbal the character still walks, and SetRotationInputs does nothing.
  if (gimbalController) return;
  log::Warning("Add a gimbal controller to the first person character to enable looking around and rotating.");
}

void FirstPersonCharacterController::SetMovementInputs(float horizontalMovement, float verticalMovement,
                                                       float forwardMovement) {
  // Clamping keeps diagonals from being faster: (1, 0, 1) has length 1.41 and becomes about (0.71,
  // 0, 0.71). Shorter inputs stay as they are.
  input = ClampLength(Vec3{horizontalMovement, verticalMovement, forwardMovement}, 1);
}

void FirstPersonCharacterController::SetRotationInputs(float horizontalRotationInput, float verticalRotationInput) {
  if (!gimbalController) return;
  gimbalController->Rotate(rotationSensitivityY * horizontalRotationInput,
                           rotationSensitivityX * verticalRotationInput);
}

void FirstPersonCharacterController::SetRunning(bool running) {
  isRunning = running;
  speed = running ? runSpeed : walkSpeed;
}

void FirstPersonCharacterController::EachFrame() {
  const bool grounded = characterController->IsGrounded();
  if (grounded == std::exchange(previouslyGrounded, grounded)) return;
  if (grounded) {
    PlayLandingSound();
    jumping = false;
  }
  // Walking off a ledge would otherwise start the fall at the stickToGroundForce speed, 10 m/s
  // down by default. A jump keeps its upward speed, because Walk sets jumping before the ground is
  // lost.
  if (!jumping) moveDir.y = 0;
}

void FirstPersonCharacterController::EachStep() {
  const Vec3 desired = Object().DirectionToWorld(input);
  if (enableVerticalMovement) {
    moveDir = desired * speed;
  } else {
    Walk(desired);
  }
  characterController->Move(moveDir * clocks::Delta());
  ProgressStepCycle(speed);
}

void FirstPersonCharacterController::Walk(Vec3 desired) {
  // Normalizing gives full speed even for a slight push of the stick. The height of the result is
  // dropped below, so 5 m/s straight up a 30 degree slope leaves about 4.3 m/s on the level.
  const Vec3 alongGround = Normalized(ProjectOnPlane(desired, GroundNormal())) * speed;
  moveDir = {alongGround.x, moveDir.y, alongGround.z};
  if (!characterController->IsGrounded()) {
    moveDir += physics::Gravity() * (gravityMultiplier * clocks::Delta());
  } else if (std::exchange(jump, false)) {
    moveDir.y = jumpSpeed;
    jumping = true;
    PlayjumpSound();
  } else {
    // A steady downward speed holds the character to the ground where it slopes away, so that it
    // does not keep losing contact.
    moveDir.y = -stickToGroundForce;
  }
}

Vec3 FirstPersonCharacterController::GroundNormal() const {
  const auto ground = physics::CastSphere({Position(), kDown}, characterController->Radius(),
                                          characterController->Height() / 2, {kAllLayers, Triggers::Ignore});
  return ground ? ground->normal : kZero;
}

void FirstPersonCharacterController::ProgressStepCycle(float pace) {
  const float actualSpeed = Length(characterController->Velocity());
  if (actualSpeed > 0 && input != kZero) {
    // Walking at an actual 5 m/s adds 5 + 5 = 10 a second, so the default interval of 5 gives a
    // step each half second. Running at 10 m/s adds 10 + 10 * 0.7 = 17, a step about every 0.29 s.
    stepCycle += (actualSpeed + pace * (isRunning ? runstepLengthen : 1)) * clocks::Delta();
  }
  if (stepCycle <= nextStep) return;
  nextStep = stepCycle + stepInterval;
  PlayFootStepAudio();
}

// The clip that has just played waits in the first slot, from which none is drawn.
void FirstPersonCharacterController::PlayFootStepAudio() {
  if (footstepSounds.empty() || !characterController->IsGrounded()) return;
  if (Count(footstepSounds) > 1)
    std::swap(footstepSounds.front(), footstepSounds[Random().Int(1, Count(footstepSounds))]);
  audioSource->PlayOneShot(footstepSounds.front());
}

void FirstPersonCharacterController::PlayLandingSound() {
  constexpr float kStrideAfterLanding = 0.5f;
  audioSource->PlayOneShot(landSound);
  nextStep = stepCycle + kStrideAfterLanding;
}

void FirstPersonCharacterController::PlayjumpSound() { audioSource->PlayOneShot(jumpSound); }

void FirstPersonCharacterController::WhenCharacterHits(const CharacterHit& hit) {
  constexpr float kPushMass = 0.1f;  // kg
  const bool isUnderfoot = Angle(hit.normal, kUp) <= characterController->slopeLimit;
  // Scenery without a body cannot be pushed, and the floor underfoot must not be. Otherwise a
  // level 5 m/s gives an impulse of 0.1 * 5 = 0.5.
  if (isUnderfoot || !hit.body || hit.body->IsKinematic()) return;
  // The speed that it is trying for: against a crate, it has no other.
  hit.body->AddForceAt(VectorExtentions::ZeroHeight(moveDir) * kPushMass, hit.point, ForceMode::Impulse);
}

bool PlayerFirstPersonCharacterInput::Initialize(Vehicle& vehicle) {
  return VehicleInput::Initialize(vehicle) && Require(vehicle, characterController);
}

void PlayerFirstPersonCharacterInput::InputUpdate() {
  characterController->SetMovementInputs(strafeHorizontalAxisInput.FloatValue(),
                                         enableVerticalStrafeInput ? strafeVerticalInput.FloatValue() : 0,
                                         walkForwardBackwardAxisInput.FloatValue());
  // The jump is kept as a flag because the key goes down in a frame, while Walk uses it in a step.
  if (jumpInput.Down()) characterController->Jump();
  characterController->SetRunning(runInput.Pressed());
}

void PlayerFirstPersonCharacterInput::ListBindings(std::vector<ListedBinding>& bindings) const {
  bindings.insert(bindings.end(), {walkForwardBackwardAxisInput.Listed(), strafeHorizontalAxisInput.Listed(),
                                   strafeVerticalInput.Listed(), runInput.Listed(), jumpInput.Listed()});
}

void FirstPersonCharacterWeaponParenter::SetParent(Ref<SceneObject> parent) {
  weaponsParent->SetParent(parent);
  weaponsParent->SetLocalPose(kZero, kNoRotation);
}

}  // namespace game::Ulvard::Terrolan
