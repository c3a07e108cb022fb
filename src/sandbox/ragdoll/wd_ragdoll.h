#pragma once

#include <string>

#include "app/game.h"
#include "engine/physics/physics.h"

namespace engine {
class Animator;
class RagdollJoint;
}  // namespace engine

namespace game::Aldrevo::Sorvath::Scripts::Charachter {

enum class RagdollState : int32_t { Animated, WaitStablePosition, Ragdolled, BlendToAnim };

// What a ragdoll needs of the character that it belongs to.
class IWdRagdollCharacter {
 public:
  virtual Vec3 CharacterVelocity() const = 0;
  // Switches the character's own movement and collision.
  virtual void CharacterEnable(bool enable) = 0;

 protected:
  ~IWdRagdollCharacter() = default;
};

class IWdRagdoll {
 public:
  // The first hit on one of its own parts.
  virtual std::optional<RayHit> Raycast(const Ray& ray, float distance) const = 0;
  // Nudges it sideways while it is limp.
  virtual void AddExtraMove(Vec3 move) = 0;
  virtual bool IsRagdolled() const = 0;
  virtual void SetIsRagdolled(bool ragdolled) = 0;

 protected:
  ~IWdRagdoll() = default;
};

// Hands a figure's bones from its animator to physics and back. Getting up waits for the hips to lie still, brings
// the root under them, and blends from the fallen pose into a clip for rising from the back or from the belly.
class WdRagdoll : public Component, public IWdRagdoll {
 public:
  static constexpr float AirSpeed = 5;

  std::string _animationGetUpFromBelly = "GetUp.GetUpFromBelly";
  std::string _animationGetUpFromBack = "GetUp.GetUpFromBack";
  Ref<SceneObject> _hipsTransform, head, leftUpperLeg, rightUpperLeg;

  RagdollState State() const { return _state; }
  void RagdollIn();
  // It gets up as soon as it lies still.
  void RagdollOut();
  void GetUp();

  std::optional<RayHit> Raycast(const Ray& ray, float distance) const override;
  void AddExtraMove(Vec3 move) override;
  bool IsRagdolled() const override {
    return _state == RagdollState::Ragdolled || _state == RagdollState::WaitStablePosition;
  }
  void SetIsRagdolled(bool ragdolled) override;
  // Its joints turn freely while it is held, and rub again once it has been let go and lies still.
  void SetHeld(bool held);

 protected:
  void WhenStarted() override;
  void EachStep() override;
  void AfterMovement() override;

 private:
  struct RigidComponent {
    Ref<Body> RigidBody;
    Ref<RagdollJoint> Joint;
    Vec3 ConnectedAnchorDefault;
    float Friction = 0;  // N·m, once it lies still
  };
  // Local poses: `Stored` is how it lay, and `Priv` what the blend last wrote.
  struct TransformComponent {
    Ref<SceneObject> Transform;
    Quat PrivRotation, StoredRotation;
    Vec3 PrivPosition, StoredPosition;

    void Store();
    void Blend(float towardsStored);
  };

  void FindParts();
  void ActivateRagdollParts(bool active);
  Routine EaseJointShut(RigidComponent part);
  void RubJoints(bool rub);
  Routine RubJointsOnceStill();
  bool LiesOnBack() const;
  float FloorHeight() const;
  void BringRootUnderHips(bool onBack);

  Ref<Animator> _anim;
  Ref<IWdRagdollCharacter> _wdRagdollCharacter;
  Ref<Body> _hipsTransformRigid;
  std::vector<RigidComponent> _rigids;
  std::vector<TransformComponent> _transforms;
  RoutineHandle _rubbing;
  bool _held = false;
  RagdollState _state = RagdollState::Animated;
  float _ragdollingEndTime = 0;
  Vec3 _storedHipsPosition, _storedHipsPositionPrivAnim, _storedHipsPositionPrivBlend;
};

}  // namespace game::Aldrevo::Sorvath::Scripts::Charachter

namespace game {
using Aldrevo::Sorvath::Scripts::Charachter::IWdRagdollCharacter;
using Aldrevo::Sorvath::Scripts::Charachter::RagdollState;
using Aldrevo::Sorvath::Scripts::Charachter::WdRagdoll;
}  // namespace game
