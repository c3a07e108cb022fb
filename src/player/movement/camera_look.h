#pragma once

#include "app/game.h"

namespace engine {
class Body;
class CharacterController;
}  // namespace engine

namespace game {

class CharacterBehaviour;

// Turns the whole character for yaw, and only its own object for pitch.
class CameraLook : public Component {
 public:
  Vec2 sensitivity{1, 1};  // degrees for a unit of the look axis
  Vec2 yClamp{-60, 60};    // the limits of pitch
  bool smooth = false;
  float interpolationSpeed = 25;
  Ref<Body> playerCharacterRigidbody;  // not used: it turns the character's object

  // Turns the character to that heading in degrees at once, with the view level.
  void Face(float yaw);

 protected:
  void WhenStarted() override;
  void AfterMovement() override;

 private:
  Quat Pitched(Quat rotation, float degrees) const;

  Ref<CharacterBehaviour> playerCharacter;
  Quat rotationCharacter, rotationCamera;  // where smoothing is heading
};

// Keeps its object at the eye level of a capsule that may crouch.
class CameraHeight : public Component {
 public:
  Ref<CharacterController> characterController;
  float interpolationSpeed = 12;
  float height = 1.8f;

 protected:
  void EachFrame() override;
};

}  // namespace game
