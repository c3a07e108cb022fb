#pragma once

#include "app/game.h"

namespace engine {
class Animator;
class Body;
class Camera;
class CharacterController;
class MeshCollider;
class NavigationAgent;
}  // namespace engine

namespace game {

namespace Aldrevo::Sorvath::Scripts::Charachter {
class WdRagdoll;
}
using Aldrevo::Sorvath::Scripts::Charachter::WdRagdoll;
class CombatActorBase;

// Whatever the gravity gun can grab. Once it is let go and has come to rest, a prop may turn kinematic again and an
// actor goes back to walking. It is also the switch of an actor's ragdoll.
class InteractableGravyObject : public Component {
 public:
  bool setRbKinematicOnCollision = false;  // it turns kinematic once it rests on something
  bool setVelocityZero = false;            // it stops dead when it lands
  bool isKinematicable = false;            // it can be frozen in mid-air
  Ref<SceneObject> cm;                     // marks the centre of mass
  Ref<WdRagdoll> wdRagdoll;

  // Found when it is created; `rb` and `animator` only if they are not set.
  Ref<Body> rb;
  Ref<Animator> animator;
  Ref<NavigationAgent> agent;
  Ref<MeshCollider> meshCollider;  // convex while the body is dynamic

  bool holded = false;
  bool block = false;          // a fighting actor cannot be grabbed
  bool fixKinematic = false;   // frozen by the player
  bool waitKinematic = false;  // it is settling, or has settled

  // The body to hold; nothing while `block` is set.
  Ref<Body> Grab();
  // Clears `holded`, and lets a flier fly again.
  void Release();
  // Turns it about `direction`, given in the camera's frame, at `speed` degrees a real second.
  void Rotating(Vec3 direction, float speed, const Camera& camera);

  void ActivatRagdoll();
  // Lets a limp actor get up, unless it is dead.
  void GettingUp();
  bool IsLimp() const;

 protected:
  void WhenCreated() override;
  void EachFrame() override;
  void WhileInContact(const Contact& contact) override;

 private:
  Routine SetKinematic();
  void Settle();
  void SetConvex(bool convex);

  Ref<CharacterController> characterController;
  Ref<CombatActorBase> combatActorBase;
  RoutineHandle settling;
};

}  // namespace game
