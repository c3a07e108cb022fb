/*
 * Measures how far a ship is from facing or reaching a point, and feeds the errors to PID
 * controllers. Turning works out yaw and pitch against the horizon, adds a bank that suits the
 * turn, and then converts them to the ship's own axes. Moving uses the point in local space
 * directly.
 */
#include "combat/ai/maneuvring.h"

#include "app/extensions.h"
#include "engine/physics/body.h"

namespace game::Ulvard::Terrolan {
namespace {

using VectorExtentions::ZeroHeight;

constexpr float kFullBankYawError = 45;  // degrees
constexpr float kBankDeadZone = 0.05f;
// The integral terms only act this close to the goal, so that they do not wind up on the way.
constexpr float kIntegralAngle = 25;
constexpr float kIntegralDistance = 100;

// Negative upwards, like a pitch.
float PitchOf(Vec3 direction) { return -std::atan2(direction.y, Length(ZeroHeight(direction))) * kRadToDeg; }

Vec3 SeenAlong(const SceneObject& vehicle, Vec3 forward, Vec3 point) {
  return Ratio(Inverse(LookRotation(forward)) * (point - vehicle.Position()), vehicle.WorldScale());
}

}  // namespace

void Maneuvring::TurnToward(const SceneObject& vehicle, Vec3 target, Vec3 maxRotationAngles,
                            PIDController3D& steering) {
  const Vec3 relative = GetRollAndPitchUnaffectedRelPos(vehicle, target);
  const Vec3 toTarget = target - vehicle.Position();
  const float yawError = Angle(ZeroHeight(relative), kForward) * Sign(relative.x);
  // The limit applies to the pitch aimed for, not to the error. For a target 30 degrees up and a
  // nose 10 up, it is -30 - -10 = -20, so upwards.
  const float pitchError =
      Clamp(PitchOf(toTarget), -maxRotationAngles.x, maxRotationAngles.x) - PitchOf(vehicle.Forward());

  // Negative lowers the right wing: a level target on the right asks for -90 before the limit.
  const float bank =
      Clamp(Angle(Vec3{relative.x, relative.y, 0}, kUp) * Sign(-relative.x), -maxRotationAngles.z, maxRotationAngles.z);
  // Wings stay level for yaw errors up to 2.25 degrees, and the full bank comes at 47.25.
  const float turnWeight = Clamp01(std::abs(yawError) / kFullBankYawError - kBankDeadZone);
  const float roll = GetRollAngleFromHorizon(vehicle);

  // The controls act on the rolled ship's axes. With the right wing straight up, a yaw error of 20
  // turns into a pitch error of 20.
  const Vec3 rolled = AngleAxis(roll, kForward) * Vec3{yawError, pitchError, 0};
  const Vec3 errors{rolled.y, rolled.x, turnWeight * bank - roll};
  steering.SetErrors(errors, -errors);
  steering.SetIntegralInfluence(Angle(vehicle.Forward(), toTarget) > kIntegralAngle ? 0 : 1);
}

void Maneuvring::TranslateToward(const Body& body, Vec3 target, PIDController3D& movement) {
  const Vec3 errors = body.Object().PointToLocal(target);
  const float closing = Dot(Normalized(body.Velocity()), Normalized(target - body.Position()));
  movement.SetErrors(errors, -glm::abs(closing * body.Velocity()));
  // Fades in with nearness: 0 from 100 units out, 0.5 at 50.
  movement.SetIntegralInfluence(Clamp01(1 - Length(errors) / kIntegralDistance));
}

Vec3 Maneuvring::GetRollUnaffectedRelPos(const SceneObject& vehicle, Vec3 point) {
  return SeenAlong(vehicle, vehicle.Forward(), point);
}

Vec3 Maneuvring::GetRollAndPitchUnaffectedRelPos(const SceneObject& vehicle, Vec3 point) {
  // Flattening the nose direction keeps a climb or dive out of the yaw reading.
  return SeenAlong(vehicle, Normalized(ZeroHeight(vehicle.Forward())), point);
}

float Maneuvring::GetRollAngleFromHorizon(const SceneObject& vehicle) {
  const Vec3 levelRight = Cross(kUp, vehicle.Forward());
  return Angle(levelRight, vehicle.Right()) * Sign(vehicle.Right().y);
}

}  // namespace game::Ulvard::Terrolan
