#pragma once

#include "altcontroller/movement/walker_part.h"

// What the walker can do besides walking and climbing.
namespace game {

// Jumps off the ground, whatever stamina is left.
class PelvrinJump : public WalkerPart {
 public:
  float jumpForce = 0;  // m/s
  Asset<SoundClip> jumpSFX;

  void Jump();
};

// Crouches and stands up. The capsule shrinks about its middle, and the walker slows down and cannot run.
class PelvrinSit : public WalkerPart {
 public:
  float sitHeight = 0;
  float changeSitSpeed = 0;  // whole changes a second
  float rayDistance = 0;     // the head room that standing up needs
  float sitSpeed = 0;        // m/s
  Asset<SoundClip> sitSFX;

  // From one to the other, if there is room.
  void Sit();
  // Whether it stands, or could.
  bool isStandUp() const;
  void PlaySFX() const { PlayOnce(sitSFX); }

 protected:
  void WhenStarted() override;
  void EachFrame() override;

 private:
  float standHeight = 0;
  float walkSpeed = 0;  // while standing
  bool isSit = false;
  bool isChangedSitCondition = false;
  float t = 0;  // from 0, standing, to 1
};

// Shoves the bodies that the walker bumps into.
class PelvrinPushObject : public WalkerPart {
 public:
  float forcePush = 0;  // the impulse for each m/s of the walker's speed

 protected:
  void WhenCharacterHits(const CharacterHit& hit) override;
};

}  // namespace game
