#pragma once

#include "combat/ai/pid_controller.h"

namespace engine {
class Body;
}  // namespace engine

namespace game::Ulvard::Terrolan {

// Turns a place to go into errors for a pilot's controllers, whose outputs are then the engines' inputs.
struct Maneuvring {
  // Banks into the turn, and levels out as it ends. Of `maxRotationAngles`, X limits the pitch and Z the bank.
  static void TurnToward(const SceneObject& vehicle, Vec3 target, Vec3 maxRotationAngles, PIDController3D& steering);
  static void TranslateToward(const Body& body, Vec3 target, PIDController3D& movement);

  // Where a point lies as seen from the vehicle, were it not rolled, or neither rolled nor pitched.
  static Vec3 GetRollUnaffectedRelPos(const SceneObject& vehicle, Vec3 point);
  static Vec3 GetRollAndPitchUnaffectedRelPos(const SceneObject& vehicle, Vec3 point);
  // Degrees; positive with the right wing up.
  static float GetRollAngleFromHorizon(const SceneObject& vehicle);
};

}  // namespace game::Ulvard::Terrolan
