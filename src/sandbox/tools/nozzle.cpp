#include "sandbox/tools/nozzle.h"

#include "sandbox/catalogue/game_object_manager.h"

namespace game {
namespace {

constexpr float kMeetingDistance = 10;  // from the eye to where it crosses the line of sight

}  // namespace

void Nozzle::AfterMovement() { Object().LookAt(GameObjectManager::Instance()->AimingRay().At(kMeetingDistance)); }

}  // namespace game
