/*
 * Stretches a laser beam to whatever it hits, and decides when the beam shows. LaserToggleInput
 * looks up the equipped weapon's laser on each frame, then hides or reapplies it as the animator's
 * aiming and running flags change. The laser's own `active` flag remembers the player's choice, so
 * hiding the beam doesn't lose it.
 */
#include "player/weapons/laser_sight.h"

#include "engine/animation/animator.h"
#include "engine/input/input_actions.h"
#include "engine/physics/physics.h"
#include "player/character/animator_names.h"
#include "player/services/log.h"
#include "player/weapons/attachment_manager.h"
#include "player/weapons/inventory.h"

namespace game {

namespace Tolvane::Karvesk {

void Laser::WhenCreated() {
  if (laserTransform) beamParent = laserTransform->Parent();
}

void Laser::EachFrame() {
  if (!laserTransform) return;
  constexpr float kLengthPerMetre = 5;
  const auto hit = physics::CastRay({laserTransform->Position(), beamParent->Forward()}, beamMaxDistance);
  // A hit 20 metres away gives a Z scale of 20 * 5 = 100.
  beamParent->SetLocalScale({beamThickness, beamThickness, hit ? hit->distance * kLengthPerMetre : beamMaxDistance});
}

void Laser::Toggle() {
  active = !active;
  Reapply();
  AudioService().PlayOneShot(toggleClip, toggleAudioSettings);
}

void Laser::Show(bool shown) {
  if (laserTransform) laserTransform->SetActive(shown);
}

}  // namespace Tolvane::Karvesk

void LaserToggleInput::EachFrame() {
  if (!Log::HasReferences(*this, animator, inventoryBehaviour)) return;
  const Ref<WeaponBehaviour> weapon = inventoryBehaviour->GetEquipped();
  // Looked up anew because the weapon in hand may have changed since the last frame.
  laserBehaviour = weapon ? weapon->GetAttachmentManager()->GetEquippedLaser() : nullptr;
  if (!laserBehaviour) return;

  const bool aiming = animator->GetBool(AHashes::Aim), running = animator->GetBool(AHashes::Running);
  // exchange stores this frame's value and passes on the previous one, which is how Follow sees a
  // change.
  Follow(aiming, std::exchange(wasAiming, aiming), laserBehaviour->GetTurnOffWhileAiming());
  Follow(running, std::exchange(wasRunning, running), laserBehaviour->GetTurnOffWhileRunning());
}

void LaserToggleInput::Follow(bool now, bool before, bool turnsOff) {
  // Acting on changes alone means that a toggle made while aiming or running isn't undone on the
  // next frame.
  if (now == before || !turnsOff) return;
  if (now) {
    laserBehaviour->Hide();
  } else {
    laserBehaviour->Reapply();
  }
}

void LaserToggleInput::Input(const ActionContext& context) {
  if (context.phase == ActionPhase::Performed) Toggle();
}

void LaserToggleInput::Toggle() {
  // This is the laser found by the last EachFrame; with none fitted, the input does nothing.
  if (laserBehaviour) laserBehaviour->Toggle();
}

}  // namespace game
