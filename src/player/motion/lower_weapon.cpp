/*
 * Decides on each frame whether the weapon is lowered, from a sphere cast ahead of the camera and
 * a toggle on an input action. WallAvoidance stores the result of its cast, LowerWeapon combines
 * it with the character's state, and the outcome goes to the animator and to callers of IsLowered.
 */
#include "player/motion/lower_weapon.h"

#include "engine/animation/animator.h"
#include "engine/input/input_actions.h"
#include "engine/physics/physics.h"
#include "player/character/animator_names.h"
#include "player/character/character_behaviour.h"
#include "player/motion/motion_data.h"
#include "player/services/log.h"
#include "player/weapons/inventory.h"

namespace game {

void WallAvoidance::EachFrame() {
  if (!Log::HasReferences(*this, playerCamera)) return;
  const Ray ahead{playerCamera->Position(), playerCamera->Forward()};
  hasWall = physics::CastSphere(ahead, radius, distance, {layerMask, Triggers::Ignore}).has_value();
}

bool LowerWeapon::IsCharacterAtEase() const {
  const CharacterBehaviour& character = *characterBehaviour;
  return !character.IsAiming() && !character.IsRunning() && !character.IsInspecting() && !character.IsHolstered();
}

void LowerWeapon::EachFrame() {
  if (!Log::HasReferences(*this, characterAnimator, wallAvoidance, inventoryBehaviour, characterBehaviour)) return;
  const Ref<ItemAnimationDataBehaviour> data = EquippedItemData(*inventoryBehaviour);
  const bool firing = stopWhileFiring && characterBehaviour->IsHoldingButtonFire();
  // Blocking does not clear the toggle: a weapon lowered on request comes up for aiming and goes
  // down again afterwards. A weapon without lower data is never lowered.
  lowered =
      (loweredPressed || wallAvoidance->HasWall()) && IsCharacterAtEase() && !firing && data && data->GetLowerData();
  characterAnimator->SetBool(AHashes::Lowered, lowered);
}

void LowerWeapon::Lower(const ActionContext& context) {
  if (context.phase == ActionPhase::Performed && characterBehaviour->IsCursorLocked() && IsCharacterAtEase()) {
    loweredPressed = !loweredPressed;
  }
}

}  // namespace game
