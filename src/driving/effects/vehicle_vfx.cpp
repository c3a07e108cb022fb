/*
 * Shows a vehicle's dust, skid marks and impact sparks. Each frame every wheel may emit a particle
 * and either extends its trail or lets it go. Trails circulate: one is taken from FreeTrails or
 * copied from the template, rides on the wheel while it slides, then stays under ParentForEffects
 * until it has faded and can be used again. Impacts come from the vehicle's collision signals and
 * share one time limit.
 */
#include "driving/effects/vehicle_vfx.h"

#include "driving/vehicles/vehicle_controller.h"
#include "driving/wheels/wheel.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/lines.h"
#include "engine/scene/template.h"

namespace game {
namespace {

constexpr float kFullDustSpeed = 30;  // m/s
constexpr float kSmallestDust = 1;
constexpr float kLeastScrapingSpeed = 1;  // m/s

}  // namespace

void VehicleVFX::WhenCreated() {
  // The template itself must not draw; DrawTrail activates the copies.
  if (TrailRef) TrailRef->Object().SetActive(false);
  Vehicle = GetInParents<Drosk::VehicleController>();
  if (!Vehicle) {
    GiveUp();
    return;
  }
  Vehicle->ResetVehicleAction.Listen(*this, [this] {
    for (Ref<TrailRenderer>& trail : ActiveTrails) ReleaseTrail(trail);
  });
  Vehicle->CollisionAction.Listen(*this, [this](auto&, const Contact& contact) { ShowImpact(contact); });
  Vehicle->CollisionStayAction.Listen(*this, [this](auto& vehicle, const Contact& contact) {
    if (vehicle.CurrentSpeed >= kLeastScrapingSpeed) ShowImpact(contact);
  });
  // A separate object, so that released marks do not move with the vehicle. WhenDestroyed has to
  // remove it for the same reason.
  ParentForEffects = SceneObject::Create(fmt::format("Effects for {0}", Vehicle->Object().name));
  ActiveTrails.resize(Vehicle->Wheels.size());
}

void VehicleVFX::EachFrame() {
  // One value for the whole frame, so the wheels vary together.
  const float variation = Random().Value();
  for (int i = 0; i < Count(ActiveTrails); ++i) {
    const Ref<Drosk::Wheel> wheel = ElementOr(Vehicle->Wheels, i);
    if (wheel && !wheel->IsDead() && Vehicle->VehicleIsVisible()) ThrowDust(*wheel, variation);
    if (wheel && wheel->IsGrounded() && wheel->IsSliding() && !wheel->StopEmitFX) {
      DrawTrail(ActiveTrails[i], *wheel);
    } else {
      ReleaseTrail(ActiveTrails[i]);
    }
  }
}

void VehicleVFX::WhenDestroyed() {
  if (ParentForEffects) ParentForEffects->Destroy();
}

void VehicleVFX::GiveUp() {
  log::Error("[{0}] VehicleVFX without VehicleController in parent", Object().name);
  SetEnabled(false);
}

void VehicleVFX::ThrowDust(const Drosk::Wheel& wheel, float variation) const {
  const GroundConfig* surface = wheel.CurrentGroundConfig().get();
  if (!surface) return;
  const Ref<ParticleSystem> dust = wheel.IsSliding() ? surface->SlipParticles : surface->IdleParticles;
  if (!dust) return;

  float amount = variation;
  if (surface->TemperatureDependent) amount *= wheel.WheelTemperature;
  if (surface->SpeedDependent && !wheel.IsSliding()) amount *= Clamp01(Vehicle->CurrentSpeed / kFullDustSpeed);
  const WheelHit& hit = wheel.GetHit();
  // The height comes from the ground contact, the rest from the wheel. Only the size has a lower
  // limit: with variation 0.5 on a speed-dependent surface at 15 m/s, a rolling wheel gets an
  // amount of 0.25, and its dust lives a quarter of the longest lifetime.
  dust->Emit(1, {.position = Vec3{wheel.Position().x, hit.point.y, wheel.Position().z},
                 .velocity = hit.sideways * hit.sidewaysSlip - hit.forward * hit.forwardSlip,
                 .size = std::max(amount * dust->settings.size.max, kSmallestDust),
                 .lifetime = amount * dust->settings.lifetime.max});
}

void VehicleVFX::DrawTrail(Ref<TrailRenderer>& trail, Drosk::Wheel& wheel) {
  // Goes down the wheel's own axis to just above its lowest point: a radius of 0.35 gives an
  // offset of -0.3.
  const Vec3 position = wheel.WheelView->Position() + wheel.Object().Up() * (OffsetHitHeightForTrail - wheel.Radius());
  if (trail) {
    trail->Object().SetPosition(position);
    return;
  }
  trail = TakeTrail();
  trail->Object().SetPose(position, wheel.Rotation());
  trail->Object().SetActive(true);
  // A reused trail has just jumped here from its last place. Clearing it before it emits keeps a
  // streak from joining the two.
  trail->Clear();
  trail->emitting = true;
  trail->Object().SetParent(wheel.Object());
}

Ref<TrailRenderer> VehicleVFX::TakeTrail() {
  if (FreeTrails.empty()) return Instantiate(TrailRef, {.parent = ParentForEffects});
  const Ref<TrailRenderer> trail = FreeTrails.front();
  FreeTrails.pop_front();
  return trail;
}

void VehicleVFX::ReleaseTrail(Ref<TrailRenderer>& trail) {
  if (!trail) return;
  // A reset has just lifted the wheel, and the mark must not follow it into the air.
  trail->emitting = false;
  trail->Object().SetParent(ParentForEffects);
  // The exchange empties the wheel's slot at once, so a new slide takes another trail while this
  // one fades.
  Start(RecycleOnceFaded(std::exchange(trail, nullptr)));
}

Routine VehicleVFX::RecycleOnceFaded(Ref<TrailRenderer> trail) {
  // The last points need a full lifetime to fade; recycling sooner would make a visible mark
  // vanish.
  co_await Seconds(trail->lifetime);
  trail->Clear();
  trail->Object().SetActive(false);
  FreeTrails.push_back(trail);
}

void VehicleVFX::ShowImpact(const Contact& contact) {
  if (!Vehicle->VehicleIsVisible() || clocks::Now() - LastCollisionTime < MinTimeBetweenCollisions) return;
  LastCollisionTime = clocks::Now();
  // Only the part of the speed along the normal counts: 10 m/s at 60 degrees from it gives 5, so a
  // long graze stays weak.
  const float strength = std::abs(Dot(contact.relativeVelocity, contact.points.front().normal));
  const auto match = std::ranges::find_if(CollisionParticlesList, [&](const CollissionParticles& entry) {
    return entry.CollisionLayer.Has(contact.object->Layer()) && strength >= entry.MinMagnitudeCollision &&
           strength < entry.MaxMagnitudeCollision;
  });
  ParticleSystem& effect = match == CollisionParticlesList.end() ? *DefaultCollisionParticles : *match->Particles;
  for (const ContactPoint& at : contact.points) {
    // One system serves every contact point, moved and played at each in turn.
    effect.Object().SetPosition(at.point);
    effect.Play();
  }
}

}  // namespace game
