#pragma once

#include "altcontroller/movement/walker_part.h"

namespace game {

// The trigger volume of a ladder: a scaled unit box with a renderer, whose right points away from the wall. A walker
// that enters it starts to climb. Its ends are compared with the middle of the climber's capsule.
class LadderArea : public Component {
 public:
  // Worked out when it is created.
  Ref<SceneObject> LadderTransform;
  Vec3 BottomLadderPosition;  // on the ground, under the line along which it is climbed
  Vec3 StartLadderPosition, EndLadderPosition;
  Vec3 EndCenterCornerPosition;  // the top of that line

  void FindBottomPosition();
  bool IsBottomPosition(Vec3 position) const;
  bool IsStartLadderPosition(Vec3 position) const { return position.y <= StartLadderPosition.y; }
  bool IsEndLadderPosition(Vec3 position) const { return position.y >= EndLadderPosition.y; }

 protected:
  void WhenCreated() override;
  void WhenOverlapBegins(Collider& other) override;
};

// Takes the walker's place on a ladder: the stick climbs, and the view turns only so far from the rungs. It is
// enabled exactly while the walker is not.
class PelvrinLadderMovement : public WalkerPart {
 public:
  float climbSpeed = 0;               // m/s
  float normalizationSpeed = 0;       // 1 over the seconds that it takes to be pulled in line with the ladder
  Vec2 rangeCameraRotation{-60, 60};  // degrees to either side
  Asset<SoundClip> climbSFX;

  // Takes hold of a ladder.
  void ClimbUp(LadderArea& ladder);
  // Lets go, with that velocity in the body's space.
  void ClimbDown(Vec3 direction);
  void FindCameraAngleToLadder();
  void PlayClimbSFX(float vertical);

 protected:
  void WhenCreated() override;
  void EachFrame() override;

 private:
  void Climb(float vertical);
  void LeaveAtTheEnds(float vertical);

  Ref<LadderArea> ladderArea;
  float clingPlayerRotation = 0;  // the yaw that faces the ladder
  Vec2 rotateAngle;               // Y is the turn away from that
  Vec3 moveDiraction;
  Vec3 playerStartClimbUpPosition;
  float t = 0;  // how far it has been pulled in line
};

}  // namespace game
