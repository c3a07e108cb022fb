/*
 * Switches weapons at once when the character's hands are free, and otherwise through a routine
 * that checks again on every frame. Both ways in stop latestRequest first, so at most one request
 * waits.
 */
#include "sandbox/tools/equip.h"

#include "player/character/character.h"

namespace game::equip {
namespace {

RunLocal<RoutineHandle> latestRequest;

Routine SwitchWhenFree(int slot, std::function<void()> whenHeld) {
  const Ref<Character> character = Character::Instance();
  while (!character->CanChangeWeapon()) co_await NextFrame();
  // Tested after the wait, during which the weapon in hand may have changed.
  if (!IsHeld(slot)) {
    character->OnTryInventoryNext(slot, whenHeld);
  } else if (whenHeld) {
    whenHeld();
  }
}

}  // namespace

bool IsHeld(int slot) { return Character::Instance()->GetInventory()->GetEquippedIndex() == slot; }

void Draw(int slot) {
  const Ref<Character> character = Character::Instance();
  // A request that has to wait goes by the other rule: a weapon already in hand then stays there.
  if (!character->CanChangeWeapon()) return UnlessHeld(slot);
  latestRequest->Stop();
  character->OnTryInventoryNext(slot);
}

// If an earlier request still waits, its whenHeld is dropped uncalled.
void UnlessHeld(int slot, std::function<void()> whenHeld) {
  latestRequest->Stop();
  *latestRequest = Character::Instance()->Start(SwitchWhenFree(slot, std::move(whenHeld)));
}

}  // namespace game::equip
