/*
 * Reads and steers the PelvrinMovement walker, which each function looks up anew. Yaw belongs to
 * the walker's object and pitch to that of PelvrinCameraRotation, so a scene with a walker needs
 * both. Without a walker the state is null and the two setters change nothing and return false,
 * which tells the caller to turn to the Character instead.
 */
#include "playtest/walker.h"

#include "altcontroller/controls/joystick.h"
#include "altcontroller/controls/run_field.h"
#include "altcontroller/movement/head.h"
#include "altcontroller/stats/player_stats.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/find.h"

namespace playtest {

using namespace game;

Json WalkerState() {
  // Indexed by the number behind GetMoveCondition, so the order here must follow that enumeration
  // and grow with it.
  constexpr const char* kConditions[] = {"Idle", "Walk", "Run", "Jump", "Fell", "Fall", "Climb", "Sit"};
  const Ref<PelvrinMovement> walker = Find<PelvrinMovement>();
  if (!walker) return nullptr;
  return {
      {"position", ToJson(walker->Position())},
      {"yaw", DeltaAngle(0, walker->Object().Angles().y)},
      {"pitch", DeltaAngle(0, Find<PelvrinCameraRotation>()->Object().LocalAngles().x)},
      {"height", walker->controller->Height()},
      {"state", kConditions[static_cast<int>(walker->GetMoveCondition())]},
      {"health", walker->Get<PlayerHealth>()->health},
      {"stamina", walker->Get<PlayerStamina>()->stamina},
      {"may_run", RunField::IsActiveRunField()},
      {"sensitivity", walker->sensivity},
      {"stick", {{"fixed", walker->joystickInput->fixedJoystick}, {"fading", walker->joystickInput->fadingJoystick}}}};
}

bool PutWalker(Vec3 feet) {
  const Ref<PelvrinMovement> walker = Find<PelvrinMovement>();
  // The position lies half a height above the feet: for a height of 2, feet at y = 0 put the
  // object at y = 1, and that is what "/walker/position" reports.
  if (walker) walker->Object().SetPosition(feet + kUp * (walker->controller->Height() / 2));
  return static_cast<bool>(walker);
}

bool TurnWalker(float yaw, float pitch) {
  const Ref<PelvrinMovement> walker = Find<PelvrinMovement>();
  if (!walker) return false;
  // The angle goes to the component as well as to the object, so that the two agree; the head
  // below is treated likewise.
  walker->SetRotation(yaw);
  walker->Object().SetAngles({0, yaw, 0});
  PelvrinCameraRotation& head = *Find<PelvrinCameraRotation>();
  head.SetRotation(pitch);
  head.Object().SetLocalAngles({pitch, 0, 0});
  return true;
}

}  // namespace playtest
