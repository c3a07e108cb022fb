/*
 * Blends a cruising look and a boosting look into the colour, alpha and particle speed of a ship's
 * jets. UpdateEffects takes the throttle and the forward boost from the engines, turns them into
 * two weights, and writes the mixed values to the renderers. It scales the particle speeds that
 * WhenCreated recorded, so that must run first.
 */
#include "combat/effects/jet_exhaust.h"

#include "combat/engines/engines.h"
#include "engine/render/lines.h"

namespace game::Ulvard::Terrolan {
namespace {

template <class Kind>
void Paint(const Refs<Kind>& renderers, std::string_view property, Color color) {
  for (const Ref<Kind>& renderer : renderers) {
    if (renderer) renderer->Set(property, color);
  }
}

}  // namespace

void JetExhaustVisualEffectsController::FillFromHierarchy() {
  engines = Get<Engines>();
  exhaustColorGradient = {{0, kWhite}};
}

void JetExhaustVisualEffectsController::WhenCreated() {
  for (const Ref<ParticleSystem>& jet : exhaustParticleSystems)
    exhaustParticleStartSpeeds.push_back(jet->settings.speed);
  if (disableExhaustTrailsOnAwake) SetExhaustTrailsEnabled(false);
}

void JetExhaustVisualEffectsController::ResetExhaust() {
  for (TrailRenderer& trail : Alive(exhaustTrailRenderers)) trail.Clear();
}

void JetExhaustVisualEffectsController::SetExhaustTrailsEnabled(bool enable) {
  for (TrailRenderer& trail : Alive(exhaustTrailRenderers)) trail.SetEnabled(enable);
}

void JetExhaustVisualEffectsController::UpdateEffects() {
  // When the engines are missing or off, both weights are 0, and so are the alphas and the
  // particle speed.
  const bool running = engines && engines->EnginesActivated();
  const float throttle = running ? throttleValueToEffectsCurve.Evaluate(engines->MovementInputs().z) : 0;
  const float boost = running ? engines->BoostInputs().z : 0;
  // Boost takes its weight from cruising. At full throttle a boost of 0.25 leaves 0.75, so the
  // default glow alpha is 0.25 * 1 + 0.75 * 0.8 = 0.85.
  const float cruise = (1 - boost) * throttle;
  const auto mixed = [&](float boosting, float cruising) { return boost * boosting + cruise * cruising; };
  const Color color = boostColor * (boost * boostColorMultiplier) +
                      exhaustColorGradient.Evaluate(throttle) * (cruise * cruisingColorMultiplier);

  Paint(exhaustHaloRenderers, exhaustHaloShaderColorName, color.WithAlpha(mixed(boostHaloAlpha, maxCruisingHaloAlpha)));
  Paint(exhaustGlowRenderers, exhaustGlowShaderColorName, color.WithAlpha(mixed(boostGlowAlpha, maxCruisingGlowAlpha)));
  Paint(exhaustParticleSystems, exhaustParticleShaderColorName,
        color.WithAlpha(mixed(boostParticleAlpha, maxCruisingParticleAlpha)));
  Paint(exhaustTrailRenderers, exhaustTrailShaderColorName,
        color.WithAlpha(mixed(boostTrailAlpha, maxCruisingTrailAlpha)));

  const float speedFactor = mixed(boostParticleSpeedFactor, maxCruisingParticleSpeedFactor);
  for (int index = 0; index < Count(exhaustParticleStartSpeeds); ++index) {
    const Spread speed = exhaustParticleStartSpeeds[index];
    if (const auto jet = ElementOr(exhaustParticleSystems, index)) {
      // Scaling the recorded speed rather than the current one matters: a factor of 2 would
      // otherwise double the speed again each frame.
      jet->settings.speed = {speed.min * speedFactor, speed.max * speedFactor};
    }
  }
}

}  // namespace game::Ulvard::Terrolan
