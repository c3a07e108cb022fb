/*
 * Firing runs through Fire and Place, while holding starts in CastSphere, passes through Grab and
 * Hold, and is then renewed by GravityGun in each frame until Throw. Hold writes the whole grip at
 * once: object, body, grabbed point and distance from the camera that CastSphere stored, so a grab
 * has to begin there. PosObject then moves the object, directly or by its body's velocity, and
 * updates the point at which the beam ends. A fast swing can replace the grip on a whole actor
 * with one on a single bone.
 */
#include "sandbox/tools/weapon_gravy_gun.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/lines.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_rect.h"
#include "player/character/character.h"
#include "sandbox/actors/actors_controller.h"
#include "sandbox/actors/combat_actor_base.h"
#include "sandbox/catalogue/game_object_manager.h"
#include "sandbox/ragdoll/interactable_gravy_object.h"
#include "sandbox/ragdoll/wd_ragdoll.h"
#include "sandbox/tools/laser.h"

namespace game {
namespace {

constexpr float kPlacementRange = 40;
// For a unit normal this is the cosine of the slope, so ground tilted by less than about 37
// degrees passes.
constexpr float kLeastGroundNormal = 0.8f;  // upward part; anything steeper is a wall
constexpr float kGrabRadius = 1;            // forgives a near miss
constexpr float kLimpSpeed = 10;            // m/s; an actor that is swung faster goes limp
constexpr float kBoneReach = 1.5f;
constexpr QueryFilter kBones{LayerMask::Of(layer::kRagdoll)};

Quat UprightTowards(Vec3 from, Vec3 to) { return Euler(0, EulerAngles(LookRotation(Normalized(to - from))).y, 0); }

}  // namespace

void WeaponGravyGun::Fire(float /*spreadMultiplier*/) {
  const GameObjectManager& manager = *GameObjectManager::Instance();
  const std::optional<RayHit> hit = physics::CastRay(manager.AimingRay(), kPlacementRange, {layerMask});
  if (!hit || hit->normal.y <= kLeastGroundNormal) {
    log::Info("No target within 40 units");
    return;
  }
  // Place gives null for a null template, and then there is neither a flash nor a Placed signal.
  if (!Place(manager.CurrentGoForSpawn(), hit->point)) return;
  laser->Object().SetActive(true);
  Placed.Raise(hit->point);
}

Ref<SceneObject> WeaponGravyGun::Place(Ref<SceneObject> original, Vec3 point) {
  if (!original) return nullptr;
  const Quat facing = UprightTowards(point, Character::Instance()->Position());
  const Ref<SceneObject> placed = Instantiate(original, {.position = point, .rotation = facing});
  RegisterActor(placed->Get<CombatActorBase>());
  return placed;
}

void WeaponGravyGun::RegisterActor(Ref<CombatActorBase> actor) {
  if (actor) ActorsController::Instance()->Register(*actor);
}

void WeaponGravyGun::CastSphere(Ref<Camera> camera, Ref<UiRect> crossHair, LayerMask grabMask) {
  // Ends any earlier grip first, so that Release is called and gravity comes back before Hold
  // overwrites the references.
  Throw();
  _camera = camera;

  const Ray ray = camera->ScreenRay(Vec2(crossHair->Position()));
  const QueryFilter filter{grabMask, Triggers::Ignore};
  std::optional<RayHit> hit = physics::CastRay(ray, kInfinity, filter);
  // Tried only after the thin ray fails, so a thing exactly under the crosshair wins over a nearer
  // one beside it.
  if (!hit) hit = physics::CastSphere(ray, kGrabRadius, kInfinity, filter);
  if (hit) Grab(*hit);
}

void WeaponGravyGun::Grab(const RayHit& hit) {
  const Ref<InteractableGravyObject> object = hit.Object().GetInParents<InteractableGravyObject>();
  if (!object || object->block) return;

  // An animated actor is held whole, by the body that Grab returns, and a ragdolled one by the
  // part that was struck; one in any other state is refused. Without a ragdoll both flags are
  // false and the struck body is held.
  const bool onItsFeet = object->wdRagdoll && object->wdRagdoll->State() == RagdollState::Animated;
  const bool gettingUp = object->wdRagdoll && !onItsFeet && object->wdRagdoll->State() != RagdollState::Ragdolled;
  if (gettingUp) return;

  interactableGravyObject = object;
  const Ref<Body> wholeBody = object->Grab();
  if (onItsFeet) {
    Hold(object->Object(), wholeBody, hit.point);
  } else {
    Hold(hit.body ? hit.body->Object() : hit.Object(), hit.body, hit.point);
  }
  // Kinematic, so that the simulation does not work against the position that PosObject writes.
  if (interactMode == InteractMode::Transform && interactRb) interactRb->SetKinematic(true);
}

void WeaponGravyGun::Hold(Ref<SceneObject> object, Ref<Body> body, Vec3 point) {
  interactObject = object;
  interactRb = body;
  objectHitPoint = point;
  // Kept in world axes. A point (2, 1, 5) on an object at (2, 0, 5) gives (0, 1, 0), so a target
  // of (3, 2, 5) later asks for the position (3, 1, 5).
  hitPointDir = point - object->Position();
  distToObject = Distance(_camera->Position(), point);
}

void WeaponGravyGun::GravityGun(bool pressed, Ref<Camera> camera) {
  if (!pressed || HasSlippedAway()) return Throw();
  if (!interactObject) return;

  gravityLaser->Object().SetActive(true);
  PosObject(camera->Position() + camera->Object().Forward() * (distToObject * distMult));
  DrawArcLine(lineStart->Position(), objectHitPoint, *gravityLaser);
}

// What it holds may burn down or be erased, and an actor that dies leaves the body by which it was held whole.
bool WeaponGravyGun::HasSlippedAway() const {
  if (interactObject.IsStale()) return true;
  // A limp actor held by a bone has an interactRb other than rb, and so stays in the grip.
  return interactableGravyObject && interactableGravyObject->IsLimp() && interactRb == interactableGravyObject->rb;
}

void WeaponGravyGun::PosObject(Vec3 target) {
  const Vec3 wanted = target - hitPointDir;
  if (interactMode == InteractMode::Transform) {
    interactObject->SetPosition(Lerp(interactObject->Position(), wanted, clocks::Delta() * moveObjectSpeed));
  } else if (interactRb) {
    SteerBody(wanted);
  }
  objectHitPoint = interactObject->Position() + hitPointDir;
}

void WeaponGravyGun::SteerBody(Vec3 wantedPosition) {
  Body& body = *interactRb;
  if (!interactableGravyObject->fixKinematic) body.SetKinematic(false);
  body.SetUsesGravity(false);
  body.SetAngularVelocity(Lerp(body.AngularVelocity(), kZero, clocks::StepDelta()));
  // The speed grows with the distance left. At 10 per second, a body 0.5 m away gets 5 m/s, and
  // one 1.2 m away gets 12, which is enough to make an actor go limp.
  const Vec3 velocity = (wantedPosition - body.SolverPose().position) * moveObjectSpeed;
  body.SetVelocity(velocity);

  const bool heldWhole = body.Object().Layer() != layer::kRagdoll;
  if (interactableGravyObject->wdRagdoll && heldWhole && Length(velocity) > kLimpSpeed) TryToActivateRagdoll();
}

// Moves the grip from the whole body to a bone near the grabbed point. The lookups all come before
// the first change, so a failed one leaves the actor held whole and a later fast swing can try
// again.
void WeaponGravyGun::TryToActivateRagdoll() {
  const Ref<Collider> bone = ElementOr(physics::OverlapSphere(objectHitPoint, kBoneReach, kBones), 0);
  if (!bone || !bone->Object().IsWithin(interactRb->Object())) return;
  const std::optional<RayHit> hit = physics::CastLine(objectHitPoint, bone->Position(), kBones);
  if (!hit) return;

  // The whole body gets its gravity back here, because after Hold the grip, and with it Throw,
  // knows only the bone's body.
  interactRb->SetKinematic(true);
  interactRb->SetUsesGravity(true);
  interactableGravyObject->ActivatRagdoll();
  Hold(hit->Object(), hit->body, hit->point);
}

// The beam leaves the muzzle straight ahead, and bends more and more towards its end.
void WeaponGravyGun::DrawArcLine(Vec3 startPos, Vec3 endPos, LineRenderer& line) const {
  // A beam of 5 m at 0.25 m gives 20 points; point 10 lies halfway between a spot 2.5 m straight
  // ahead and the end. Below half a step the count is 0, so the loop never divides by it.
  const int count = RoundToInt(Ratio(Distance(startPos, endPos), lineResolution));
  const Vec3 step = lineStart->Forward() * lineResolution;
  line.points.clear();
  for (int i = 0; i < count; ++i) {
    line.points.push_back(Lerp(startPos + step * float(i), endPos, float(i) / float(count)));
  }
}

void WeaponGravyGun::Throw() {
  gravityLaser->Object().SetActive(false);
  distMult = 1;
  if (interactableGravyObject) {
    interactableGravyObject->Release();
    // Must run before the references are cleared, since HasSlippedAway compares them.
    if (interactRb && !interactableGravyObject->fixKinematic && !HasSlippedAway()) interactRb->SetKinematic(false);
  }
  if (interactRb) interactRb->SetUsesGravity(true);
  interactableGravyObject = nullptr;
  interactRb = nullptr;
  interactObject = nullptr;
}

}  // namespace game
