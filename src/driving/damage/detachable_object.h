#pragma once

#include "app/game.h"
#include "driving/common/value_types.h"

namespace engine {
class Body;
class HingeJoint;
}  // namespace engine

namespace game {

class DamageableObject;
class VehicleDamageController;
namespace Drosk {
class VehicleController;
}

// A hinge on which a loose part may hang, in the part's space. Angles are degrees.
struct PartJoint {
  Vec3 hingeAnchor{};
  Vec3 hingeAxis{};
  bool useLimits = false;
  float minLimit = 0, maxLimit = 0, bounciness = 0;
  bool useSpring = false;
  float springTargetPosition = 0, springForce = 0, springDamper = 0;
};

// A door, a bonnet or a bumper, directly under its car. Enough damage leaves it swinging on a hinge with its glass
// broken, and when the hinge gives way it falls off. Its colliders start disabled.
class DetachableObject : public Component {
 public:
  // Of the part once it is loose.
  float Mass = 0.1f;
  float Drag = 0;
  float AngularDrag = 0.05f;

  float LooseForce = 1;           // the damage that knocks it loose; at 0 it starts loose
  bool UseLoseHealth = true;      // whether that may add up over several blows
  float BreakForce = 25;          // of its hinge
  std::vector<PartJoint> Joints;  // one is chosen at random; with none it falls straight off
  std::vector<Vec3> DamageCheckPoints{kZero};
  bool SetNewLayerAfterDetach = false;
  Layer LayerAfterDetach;

  bool IsLoose = false;
  bool IsDetached = false;

  void SetDamageForce(float force);
  void SetAsLoose();

 protected:
  void WhenStarted() override;
  void EachFrame() override;
  void WhenContactBegins(const Contact& contact) override;
  void WhenJointBreaks(Joint&) override { Detach(); }

 private:
  void HangOn(const PartJoint& choice);
  bool HasTornAway() const;
  void Detach();

  Refs<DamageableObject> DestroyableChilds;
  bool ChildsIsDestroyed = false;
  Refs<Collider> Colliders;
  Ref<Body> RB;
  Ref<Body> ParentBody;
  Ref<game::VehicleDamageController> VehicleDamageController;
  Ref<Drosk::VehicleController> Vehicle;
  Ref<HingeJoint> Hinge;
  Vec3 InitialPos;
  Vec3 OnStartJointPos;  // where the hinge was made, in the parent's space
  float LooseHealth = 0;
};

}  // namespace game
