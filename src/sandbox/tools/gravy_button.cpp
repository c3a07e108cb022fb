/*
 * Passes the fire button's state to the gravity gun, and fades the crosshair's glow and the freeze
 * button. What is held is read from the gun each time and not stored here.
 */
#include "sandbox/tools/gravy_button.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "sandbox/ragdoll/interactable_gravy_object.h"
#include "sandbox/tools/weapon_gravy_gun.h"

namespace game {
namespace {

constexpr float kGlowRange = 20;
constexpr float kFadeRate = 5;  // per real second

}  // namespace

void GravyButton::WhenStarted() { _gravyButton = this; }

// Hidden, it gets no more frames in which to let go.
void GravyButton::WhenDisabled() {
  ShootButton::WhenDisabled();
  gravyGun->Throw();
  glowImg->color = trans;
}

void GravyButton::Raycast() {
  const Ray ray = mainCamera->ScreenRay(Vec2(crossHair->Position()));
  const Color goal = physics::CastRay(ray, kGlowRange, {layerMask}) ? kWhite : trans;
  glowImg->color = Lerp(glowImg->color, goal, clocks::RealDelta() * kFadeRate);
}

void GravyButton::OnButton(bool pressed) {
  // The gun goes first, so that the test below sees any change it makes to what is held.
  gravyGun->GravityGun(pressed, mainCamera);

  const bool offered = HoldsFreezable();
  // At 5 per real second a full fade takes 0.2 s, whatever the speed of game time.
  kinematicButton->alpha = MoveTowards(kinematicButton->alpha, offered ? 1 : 0, clocks::RealDelta() * kFadeRate);
  // Stays active until the fade out reaches 0; going by `offered` alone would cut it short.
  kinematicButton->Object().SetActive(offered || kinematicButton->alpha > 0);

  if (input::WentDown(Key::LeftAlt)) KinematicButtonClick();
}

void GravyButton::KinematicButtonClick() {
  // Needed here too, since the key works without the button, and the button can still be fading
  // after the piece is gone.
  if (!HoldsFreezable()) return;
  InteractableGravyObject& held = *gravyGun->interactableGravyObject;
  // Flips the body's present state and records the result in fixKinematic, so the two agree
  // afterwards.
  held.fixKinematic = !held.rb->IsKinematic();
  held.rb->SetKinematic(held.fixKinematic);
}

bool GravyButton::HoldsFreezable() const {
  const Ref<InteractableGravyObject> held = gravyGun->interactableGravyObject;
  return held && held->isKinematicable;
}

}  // namespace game
