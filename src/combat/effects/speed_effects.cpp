/*
 * Makes speed visible by scrolling a trail's texture and by blowing particles past the camera,
 * both driven each frame by a body's velocity.
 */
#include "combat/effects/speed_effects.h"

#include "combat/camera/vehicle_camera.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/render/lines.h"

namespace game {

void TrailRendererScroller::FillFromHierarchy() {
  m_Rigidbody = Object().Root().GetInChildren<Body>();
  trailRenderer = Get<TrailRenderer>();
}

void TrailRendererScroller::EachFrame() {
  const float tiles = Length(m_Rigidbody->Velocity()) * trailRenderer->TextureScale(textureKey).x * clocks::Now();
  // On a repeating texture whole tiles make no difference, so only the fraction is kept: 12.25
  // tiles give -0.25.
  trailRenderer->SetTextureOffset({std::fmod(-tiles, 1.f), 0}, textureKey);
}

}  // namespace game

namespace game::Ulvard::Terrolan {

void FlybyParticleController::EachFrame() {
  if (vehicleCamera && vehicleCamera->TargetVehicle()) UpdateEffect(*vehicleCamera->TargetVehicle());
}

void FlybyParticleController::UpdateEffect(const Vehicle& vehicle) {
  const Ref<Body> body = vehicle.CachedRigidbody();
  // Without a body the speed counts as 0, which also takes a velocity-based size or alpha to 0.
  const Vec3 velocity = body ? body->Velocity() : kZero;
  if (velocityBasedSize) flybyParticleSystem->settings.size = Length(velocity) * velocityToSizeCoefficient;
  SetColorFor(Length(velocity));
  flybyParticleSystem->settings.drift = -velocity;
}

void FlybyParticleController::SetColorFor(float speed) {
  // With the default coefficient, a speed of 100 gives an alpha of 0.5.
  flybyParticleSystem->settings.color =
      velocityBasedAlpha ? particleColor.WithAlpha(speed * velocityToAlphaCoefficient) : particleColor;
}

}  // namespace game::Ulvard::Terrolan
