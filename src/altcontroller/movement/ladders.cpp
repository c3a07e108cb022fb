/*
 * Works out the line along which a ladder is climbed, and moves the walker along it in place of
 * its usual movement. Entering the trigger hands control from the walker to the climber, and
 * ClimbDown hands it back. In between, each frame climbs by the stick, draws the body into line,
 * checks the ends and turns the view.
 */
#include "altcontroller/movement/ladders.h"

#include "altcontroller/controls/joystick.h"
#include "altcontroller/controls/run_field.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"

namespace game {
namespace {

constexpr Vec3 kTopOfFace{0.5f, 0.5f, 0};  // of the unit box
constexpr float kStandOff = 0.1f;          // of the climber's middle from that face
constexpr float kBottomTolerance = 0.05f;
constexpr float kThrowOffTheTop = 3;  // m/s

}  // namespace

void LadderArea::WhenCreated() {
  const Bounds bounds = Get<Renderer>()->WorldBounds();
  StartLadderPosition = bounds.Min();
  EndLadderPosition = bounds.Max();
  LadderTransform = Object();
  // The point is scaled with the box, but the stand-off is added afterwards in world space, so a
  // wide ladder doesn't stretch it.
  EndCenterCornerPosition = LadderTransform->PointToWorld(kTopOfFace) + LadderTransform->Right() * kStandOff;
  FindBottomPosition();
}

// Needs EndCenterCornerPosition and both ends, so it runs last in WhenCreated. If the ray finds no
// ground, the bottom of the box's bounds serves instead.
void LadderArea::FindBottomPosition() {
  const Vec3 top{EndCenterCornerPosition.x, EndLadderPosition.y, EndCenterCornerPosition.z};
  const std::optional<RayHit> ground = physics::CastRay({top, -LadderTransform->Up()});
  BottomLadderPosition = ground ? ground->point : Vec3{top.x, StartLadderPosition.y, top.z};
}

bool LadderArea::IsBottomPosition(Vec3 position) const {
  return std::abs(position.y - BottomLadderPosition.y) <= kBottomTolerance;
}

void LadderArea::WhenOverlapBegins(Collider& other) {
  if (const Ref<PelvrinLadderMovement> climber = other.Get<PelvrinLadderMovement>()) climber->ClimbUp(*this);
}

void PelvrinLadderMovement::WhenCreated() {
  WalkerPart::WhenCreated();
  // Starts disabled, as the walker starts on its feet. ClimbUp enables it.
  SetEnabled(false);
}

void PelvrinLadderMovement::ClimbUp(LadderArea& ladder) {
  ladderArea = ladder;
  SetEnabled(true);
  // Stops the walker's own frames, and with them gravity and steering, which would fight the
  // climb.
  controller->SetEnabled(false);
  controller->moveDirection = kZero;
  RunField::SetActiveRunField(false);
  t = 0;
  // Climb blends from this point, so it is taken together with setting t back to 0.
  playerStartClimbUpPosition = Position();
  FindCameraAngleToLadder();
}

void PelvrinLadderMovement::ClimbDown(Vec3 direction) {
  SetEnabled(false);
  // On being enabled the walker takes its yaw from the body, so the view doesn't spring back to
  // where it faced before the climb.
  controller->SetEnabled(true);
  controller->moveDirection = Object().DirectionToWorld(direction);
  RunField::SetActiveRunField(true);
  audioSource->Stop();
}

void PelvrinLadderMovement::FindCameraAngleToLadder() {
  const Vec3 toWall = -ladderArea->LadderTransform->Right();
  // X comes before Z because yaw is measured from +Z: a wall towards +X gives 90 degrees, and one
  // towards +Z gives 0.
  clingPlayerRotation = std::atan2(toWall.x, toWall.z) * kRadToDeg;
}

void PelvrinLadderMovement::PlayClimbSFX(float vertical) {
  if (vertical == 0) {
    audioSource->Stop();
  } else if (!audioSource->IsPlaying()) {
    PlayOnce(climbSFX);
  }
}

void PelvrinLadderMovement::EachFrame() {
  const float vertical = controller->joystickInput->Vertical();
  PlayClimbSFX(vertical);
  Climb(vertical);
  LeaveAtTheEnds(vertical);
  // This also runs in the frame that lets go, so the condition stays Climb until the walker's next
  // frame sets its own.
  controller->ChangeMoveCondition(MoveConditions::Climb);

  rotateAngle.y = Clamp(rotateAngle.y + controller->LookTurn().x, rangeCameraRotation.x, rangeCameraRotation.y);
  controller->FaceYaw(rotateAngle.y + clingPlayerRotation);
}

void PelvrinLadderMovement::Climb(float vertical) {
  moveDiraction = Object().Up() * vertical * climbSpeed;
  Capsule().Move(moveDiraction * clocks::Delta());
  // With a normalizationSpeed of 2, t reaches 1 after half a second.
  t += clocks::Delta() * normalizationSpeed;
  const Vec3 inLine = Lerp(playerStartClimbUpPosition, ladderArea->BottomLadderPosition, t);
  // Just X and Z are pulled into line. The height stays as the capsule's move left it, so
  // collisions can still stop the climb.
  Object().SetPosition({inLine.x, Position().y, inLine.z});
}

void PelvrinLadderMovement::LeaveAtTheEnds(float vertical) {
  // Forward is the body's, so a climber who looks aside is thrown that way. The walker can't steer
  // in the air and keeps this velocity until it lands.
  if (ladderArea->IsEndLadderPosition(Position())) ClimbDown(kForward * kThrowOffTheTop);
  const bool isDown = ladderArea->IsBottomPosition(Position()) || ladderArea->IsStartLadderPosition(Position());
  // Something may have rolled under the ladder. Until it is in line, what it stands on is the ledge at the top.
  const bool isPerched = t >= 1 && Capsule().IsGrounded();
  // Leaving at the bottom needs the stick pulled down, or a walker who has just stepped on at the
  // foot would be dropped at once.
  if (vertical < 0 && (isDown || isPerched)) ClimbDown(kZero);
}

}  // namespace game
