/*
 * Turns the held object while a button is down. The buttons only record themselves in the shared
 * manager, whose step on each frame does the turning, so one button is in force at a time and the
 * latest press wins.
 */
#include "player/controls/rotate_buttons.h"

#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "player/controls/sandbox_link.h"
#include "sandbox/ragdoll/interactable_gravy_object.h"
#include "sandbox/tools/weapon_gravy_gun.h"

namespace game {

void RotateButton::WhenPressed(const Pointer&) { (*RotateButtonsManager::instance)->currentButtton = this; }

void RotateButton::WhenReleased(const Pointer&) { (*RotateButtonsManager::instance)->currentButtton = nullptr; }

void RotateButton::WhenDisabled() {
  const Ref<RotateButtonsManager> manager = *RotateButtonsManager::instance;
  // Clears only its own entry, so hiding this button leaves a press on another in force.
  if (manager && manager->currentButtton == this) manager->currentButtton = nullptr;
}

void RotateButtonsManager::WhenCreated() {
  *instance = this;
  camera = Camera::Main();
}

void RotateButtonsManager::SetLenght(float value) {
  // In the order of `buttons`: with a length of 80, the second goes to (80, 0).
  constexpr Vec2 kDirections[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
  lenght = value;
  for (int i = 0; i < Count(kDirections); ++i) {
    if (const Ref<UiRect> button = ElementOr(buttons, i)) button->SetAnchoredPosition(kDirections[i] * lenght);
  }
}

void RotateButtonsManager::EachFrame() {
  // The held object must be tested on every frame, because the next line dereferences it.
  if (!currentButtton || !sandbox_link::IsHolding(gravyGun)) return;
  gravyGun->interactableGravyObject->Rotating(currentButtton->dir, speed, *camera);
}

}  // namespace game
