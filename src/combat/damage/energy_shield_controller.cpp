/*
 * Keeps a fixed set of ripple slots and plays them through the shield's shader. Contacts, and in
 * the derived class the damageable's damage and healing, end in ShowEffect, which stores a local
 * position and a colour in a slot. UpdateEffects then fades the colours and uploads them frame by
 * frame. Once all have faded, atRest stops that work, so code that fills a slot or changes the
 * mesh must clear the flag.
 */
#include "combat/damage/energy_shield_controller.h"

#include "combat/damage/damageable.h"
#include "engine/physics/contact.h"
#include "engine/render/renderer.h"

namespace game::Ulvard::Terrolan {
namespace {

constexpr float kFaded = 0.0001f;
constexpr float kRimGlowPerStrength = 0.1f;

// Alpha counts as well, so opaque white has a magnitude of 2.
float Magnitude(Color color) { return glm::length(Vec4{color.r, color.g, color.b, color.a}); }

}  // namespace

void EnergyShieldController::FillFromHierarchy() { energyShieldMeshRenderer = Get<MeshRenderer>(); }

void EnergyShieldController::WhenCreated() {
  effectInstances.resize(std::max(numEffectSlots, 0));
  if (detectCollisions && !Get<Body>()) {
    log::Warning(
        "Energy Shield Controller must be on the same gameobject as a Rigidbody to detect collisions. Add one or "
        "disable collision detection.");
  }
  // Sends the empty slots to the shader, so that no ripple shows before the first hit.
  UpdateEffects();
}

void EnergyShieldController::SetMeshRenderer(Ref<MeshRenderer> renderer) {
  // Nobody would fade the ripples that it leaves on the old mesh.
  std::ranges::fill(effectInstances, EffectInstance{});
  // This must run while the old renderer is still set, since it uploads the cleared slots there.
  // If atRest is set it returns early, as that shader has been cleared already.
  UpdateEffects();
  energyShieldMeshRenderer = renderer;
  atRest = false;
}

void EnergyShieldController::WhenContactBegins(const Contact& contact) {
  if (!detectCollisions) return;
  // At a factor of 0.1, a relative speed of 30 multiplies the colour by 3.
  const float strength = collisionVelocityBasedEffectStrength
                             ? collisionRelativeVelocityToEffectStrength * Length(contact.relativeVelocity)
                             : 1;
  for (const ContactPoint& point : contact.points) ShowEffect(point.point, collisionEffectColor * strength);
}

void EnergyShieldController::ShowEffect(Vec3 worldPosition, Color color) {
  if (!energyShieldMeshRenderer) return;
  const Vec3 position = energyShieldMeshRenderer->Object().PointToLocal(worldPosition);
  EffectInstance* slot = SlotFor(position);
  if (!slot) return;
  // The slot moves towards the hit by the hit's share of the joint strength: a hit of 3 on a
  // ripple of 1 moves it three quarters of the way. A faded slot has next to no strength, so the
  // hit takes it over. The test also avoids dividing by zero when both are clear.
  if (const float combined = Magnitude(slot->color) + Magnitude(color); combined > kFaded) {
    const float share = Magnitude(color) / combined;
    slot->position = Lerp(slot->position, position, share);
    slot->color = Lerp(slot->color, color, share);
  }
  slot->startTime = clocks::Now();
  atRest = false;
}

// A free slot comes first, then the first one in order, not the best, that is near or faint
// enough. With both thresholds at 0 nothing qualifies in the second pass, so a hit is dropped
// while all slots are busy.
EnergyShieldController::EffectInstance* EnergyShieldController::SlotFor(Vec3 localPosition) {
  for (EffectInstance& effect : effectInstances) {
    if (Magnitude(effect.color) < kFaded) return &effect;
  }
  for (EffectInstance& effect : effectInstances) {
    const bool near = Distance(effect.position, localPosition) < mergeEffectDistance;
    if (near || Magnitude(effect.color) < overrideEffectThreshold) return &effect;
  }
  return nullptr;
}

void EnergyShieldController::UpdateEffects() {
  if (!energyShieldMeshRenderer || atRest) return;
  float strongest = 0;
  for (int slot = 0; slot < Count(effectInstances); ++slot) {
    EffectInstance& effect = effectInstances[slot];
    // Measured before this frame's fade, so atRest is set one update after the last ripple
    // vanished, when its faded colour has already been uploaded.
    strongest = std::max(strongest, Magnitude(effect.color));
    // The curve's value multiplies what earlier frames left, so the fade compounds: 0.9 and then
    // 0.8 leave 0.72 of the colour.
    effect.color =
        effect.color * effectFadeCurve.Evaluate(Clamp01(Progress(clocks::Now() - effect.startTime, effectFadeTime)));
    // Slots beyond the shader's still fade and become free again, but they are not drawn.
    if (slot >= kShaderSlots) continue;
    energyShieldMeshRenderer->Set(fmt::format("_EffectPosition{}", slot), Vec4(effect.position, 0));
    energyShieldMeshRenderer->Set(fmt::format("_EffectColor{}", slot), effect.color);
  }
  atRest = strongest < kFaded;
  if (!hitAnimatedRimGlow) return;
  // A strength of 5 gives half of hitAnimatedRimGlowAmount, and from 10 upwards the glow stays at
  // the full amount.
  energyShieldMeshRenderer->Set("_RimOpacity",
                                hitAnimatedRimGlowAmount * std::min(1.f, strongest * kRimGlowPerStrength));
  energyShieldMeshRenderer->SetEnabled(!atRest);
}

void TRNEnergyShieldController::FillFromHierarchy() {
  EnergyShieldController::FillFromHierarchy();
  damageable = Get<Damageable>();
  if (!damageable) damageable = Object().Root().GetInChildren<Damageable>();
}

void TRNEnergyShieldController::WhenCreated() {
  EnergyShieldController::WhenCreated();
  damageable->onDamaged.Listen(*this, &TRNEnergyShieldController::OnDamaged);
  damageable->onHealed.Listen(*this, &TRNEnergyShieldController::OnHealed);
}

void TRNEnergyShieldController::OnDamaged(const HealthChange& damage) {
  const Color color = overrideDamageEffectColor ? damageEffectColorOverride : HealthColor();
  // Damage of 20 at a factor of 0.1 doubles the colour; with the option off the colour is used as
  // it is.
  ShowEffect(damage.hitPoint, color * (damageBasedEffectStrength ? damageToEffectStrength * damage.amount : 1));
}

void TRNEnergyShieldController::OnHealed(const HealthChange& healing) {
  const Color color = overrideHealEffectColor ? healEffectColorOverride : HealthColor();
  ShowEffect(healing.hitPoint, color * (healBasedEffectStrength ? healToEffectStrength * healing.amount : 1));
}

void TRNEnergyShieldController::UpdateEffects() {
  EnergyShieldController::UpdateEffects();
  // This runs even when the base returns early at rest, so the rim also follows health that
  // changes without a hit, as through SetHealth.
  if (healthBasedRimColor && energyShieldMeshRenderer && damageable)
    energyShieldMeshRenderer->Set("_RimColor", HealthColor());
}

Color TRNEnergyShieldController::HealthColor() const {
  return healthBasedColor.Evaluate(damageable->CurrentHealthFraction());
}

}  // namespace game::Ulvard::Terrolan
