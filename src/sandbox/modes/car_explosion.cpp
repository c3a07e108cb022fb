/*
 * Turns a car into scattered, burning wreckage as soon as this object is enabled. Explosive cuts
 * the wreck loose, destroys the car, then has BlowOff free, blacken and throw each part that is
 * still alive.
 */
#include "sandbox/modes/car_explosion.h"

#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace game {
namespace {

constexpr float kBlastSpeed = 10;  // m/s, at the centre
constexpr float kBlastRadius = 10;
constexpr float kBlastLift = 1.3f;
constexpr float kLeastTorque = 5;
constexpr float kMostTorque = 10;

}  // namespace

void CarExplosion::Explosive() {
  car = Object().Parent();
  // Must come before Destroy: as a child of the car, the wreck would be destroyed along with it.
  Object().SetParent(nullptr);
  if (car) car->Destroy();
  for (Body& part : Alive(rigidbodies)) BlowOff(part);
  if (fireFx) fireFx->SetActive(true);
}

void CarExplosion::BlowOff(Body& part) {
  part.Object().SetLayer(layer::kGarbage);
  part.Object().SetParent(Object());
  part.SetKinematic(false);

  // A renderer without materials still draws one slot.
  std::vector<Asset<Material>>& materials = part.Get<MeshRenderer>()->materials;
  materials.assign(std::max<size_t>(materials.size(), 1), blackmaterial);

  // VelocityChange leaves mass out, so heavy and light parts at the same distance start equally
  // fast.
  part.AddExplosionForce(kBlastSpeed, Position(), kBlastRadius, kBlastLift, ForceMode::VelocityChange);
  const Vec3 axis = Random().InSphere();
  part.AddTorque(axis * Random().Range(kLeastTorque, kMostTorque));
  part.Get<Collider>()->SetEnabled(true);
}

}  // namespace game
