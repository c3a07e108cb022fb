/*
 * Takes a part from fixed, through hanging, to fallen off. SetDamageForce decides when it comes
 * loose, SetAsLoose gives it a body and perhaps a hinge, and EachFrame watches that hinge until
 * Detach. WhenStarted has to run first, since it finds the car's body and the colliders that the
 * later steps use.
 */
#include "driving/damage/detachable_object.h"

#include "app/extensions.h"
#include "driving/damage/damageable_object.h"
#include "driving/damage/vehicle_damage_controller.h"
#include "driving/vehicles/vehicle_controller.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"

namespace game {
namespace {

constexpr float kLongestHingeDrift = 0.5f;  // metres

}  // namespace

void DetachableObject::SetDamageForce(float force) {
  if (IsLoose || LooseForce <= 0) return;
  if (UseLoseHealth) LooseHealth -= force;
  // With LooseForce 1, blows of 0.6 and 0.5 add up and loosen the part if UseLoseHealth is set;
  // otherwise neither is enough alone.
  if (UseLoseHealth ? LooseHealth <= 0 : force >= LooseForce) SetAsLoose();
}

void DetachableObject::SetAsLoose() {
  // Setting the flag first ensures that the body is added, and the car's mass reduced, only once.
  if (std::exchange(IsLoose, true)) return;
  RB = Object().Add<Body>(BodySettings{.mass = Mass, .drag = Drag, .angularDrag = AngularDrag});
  for (Collider& collider : Alive(Colliders)) collider.SetEnabled(true);
  if (!ParentBody) {
    Object().SetParent(nullptr);
    return;
  }
  RB->SetInterpolated(ParentBody->IsInterpolated());
  // The part's mass was counted in the car's, so it is taken out: a car of 10 with a part of 0.1
  // goes on at 9.9.
  ParentBody->SetMass(ParentBody->Mass() - Mass);
  // The velocity at the part's own place includes the car's spin, so the part starts out moving
  // with the car.
  RB->SetVelocity(ParentBody->VelocityAt(Position()));
  RB->SetAngularVelocity(ParentBody->AngularVelocity());
  if (!Joints.empty()) HangOn(Random().Pick(Joints));
}

void DetachableObject::WhenStarted() {
  DestroyableChilds = GetAllInChildren<DamageableObject>();
  Colliders = GetAllInChildren<Collider>();
  ParentBody = TransformExtensions::GetTopmostParentComponent<Body>(Object());
  VehicleDamageController = GetInParents<game::VehicleDamageController>();
  if (VehicleDamageController) Vehicle = VehicleDamageController->Get<Drosk::VehicleController>();
  InitialPos = Object().LocalPosition();
  LooseHealth = LooseForce;
  if (LooseForce == 0) SetAsLoose();
}

void DetachableObject::EachFrame() {
  if (!IsLoose) return;
  if (!std::exchange(ChildsIsDestroyed, true)) {
    for (DamageableObject& child : Alive(DestroyableChilds)) child.Kill();
  }
  // No hinge means that none was made or that it is gone; a part without Joints therefore detaches
  // here on its next frame.
  if (!Hinge || HasTornAway()) Detach();
}

void DetachableObject::WhenContactBegins(const Contact& contact) {
  if (!IsLoose || IsDetached) return;
  if (VehicleDamageController) VehicleDamageController->WhenContactBegins(contact);
  if (Vehicle) Vehicle->WhenContactBegins(contact);
}

void DetachableObject::HangOn(const PartJoint& choice) {
  Hinge = Object().AddConfigured<HingeJoint>([&](HingeJoint& hinge) {
    hinge.connectedBody = ParentBody;
    hinge.anchor = choice.hingeAnchor;
    hinge.axis = choice.hingeAxis;
    hinge.automaticConnectedAnchor = false;
    // InitialPos carries the anchor from the part's space to the car's, which holds for a part
    // directly under the body, without rotation or scale of its own.
    hinge.connectedAnchor = InitialPos + choice.hingeAnchor;
    hinge.breakForce = BreakForce;
    if (choice.useLimits) hinge.limits = {choice.minLimit, choice.maxLimit, choice.bounciness};
    if (choice.useSpring) hinge.spring = {choice.springForce, choice.springDamper, choice.springTargetPosition};
  });
  if (Object().Parent()) OnStartJointPos = Object().Parent()->PointToLocal(Object().PointToWorld(Hinge->anchor));
}

bool DetachableObject::HasTornAway() const {
  const Ref<SceneObject> parent = Object().Parent();
  return parent &&
         Distance(Object().PointToWorld(Hinge->anchor), parent->PointToWorld(OnStartJointPos)) > kLongestHingeDrift;
}

void DetachableObject::Detach() {
  // Disabling the component ends the frame checks, so Detach is not repeated from there.
  SetEnabled(false);
  IsDetached = true;
  if (Hinge) Hinge->DestroyComponent();
  if (SetNewLayerAfterDetach) Object().SetLayer(LayerAfterDetach);
  Object().SetParent(nullptr);
}

}  // namespace game
