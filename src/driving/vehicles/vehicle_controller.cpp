/*
 * Turns the body's velocity into a speed and a slide angle on each step, and answers questions
 * about speed and direction from those stored values, so an answer is as old as the latest step.
 * Creation has to run first, because it finds the body that stepping and resetting use. Contacts
 * and resets go out to listeners through signals.
 */
#include "driving/vehicles/vehicle_controller.h"

#include <glm/ext/matrix_transform.hpp>

#include "app/extensions.h"
#include "driving/common/action_extentions.h"
#include "driving/common/driving_settings.h"
#include "driving/wheels/wheel.h"
#include "engine/render/renderer.h"

namespace game::Drosk {
namespace {

using ActionExtentions::SafeInvoke;
using VectorExtentions::ZeroHeight;

constexpr float kVisibilityPeriod = 0.5f;  // scaled seconds
constexpr float kResetLift = 2;

}  // namespace

bool VehicleController::VehicleIsVisible() {
  // Between looks the stored answer is returned, so callers may ask on every frame without walking
  // the views again.
  if (clocks::Now() - LastCheckVisibleTime > kVisibilityPeriod) {
    _VehicleIsVisible = std::ranges::any_of(BaseViews, [](Ref<Renderer> view) { return view && view->IsVisible(); });
    LastCheckVisibleTime = clocks::Now();
  }
  return _VehicleIsVisible;
}

bool VehicleController::VehicleIsGrounded() const { return AnyGrounded(Wheels); }

float VehicleController::SpeedInHour() const {
  return CurrentSpeed * (B::GameSettings().EnumMeasurementSystem == MeasurementSystem::KM ? C::KPHMult : C::MPHMult);
}

int VehicleController::VehicleDirection() const {
  if (CurrentSpeed < kStandingSpeed) return 0;
  // The angle's sign only tells the side, so its size decides: a slide of 120 degrees either way
  // counts as backwards.
  return std::abs(VelocityAngle) < kSideways ? 1 : -1;
}

void VehicleController::ResetVehicle() {
  RB->SetVelocity(kZero);
  RB->SetAngularVelocity(kZero);
  // Only the heading is kept: angles of (10, 75, 180) become (0, 75, 0). Listeners are called
  // after this, so they find the vehicle already moved.
  Object().SetPose(Position() + kUp * kResetLift, Euler(0, Object().Angles().y, 0));
  SafeInvoke(ResetVehicleAction);
}

void VehicleController::WhenContactBegins(const Contact& contact) { SafeInvoke(CollisionAction, *this, contact); }

void VehicleController::WhileInContact(const Contact& contact) { SafeInvoke(CollisionStayAction, *this, contact); }

void VehicleController::WhenCreated() {
  RB = Get<Body>();
  if (BaseViews.empty()) BaseViews = {GetInChildren<Renderer>()};
  if (COM) RB->SetCenterOfMass(COM->LocalPosition());
  MeasureBounds();
}

void VehicleController::EachStep() {
  const Vec3 velocity = RB->Velocity();
  CurrentSpeed = Length(velocity);
  // Both vectors are flattened first, so climbing or falling does not count as sliding.
  VelocityAngle = SignedAngle(ZeroHeight(Object().Forward()), ZeroHeight(velocity), kUp);
}

void VehicleController::MeasureBounds() {
  // Undoes the position first and then the rotation, but not the scale, so the boxes are measured
  // at world size.
  const Mat4 unturned = glm::translate(glm::mat4_cast(Inverse(Rotation())), -Position());
  std::optional<engine::Bounds> all;
  for (const MeshRenderer& view : Alive(GetAllInChildren<MeshRenderer>())) {
    if (!view.mesh) continue;
    const engine::Bounds box = view.mesh->bounds.Transformed(unturned * view.Object().LocalToWorld());
    if (!all) all = box;
    all->Include(box);
  }
  if (!all) return;
  // Only the centre is divided by the scale: at a scale of 2, a centre 1 up is stored as 0.5,
  // while the extents stay as measured.
  Bounds = {Ratio(all->center, Object().WorldScale()), all->extents};
  Size = std::max({Bounds.Size().x, Bounds.Size().y, Bounds.Size().z});
}

}  // namespace game::Drosk
