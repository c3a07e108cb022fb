/*
 * Declares the settings and the state that tie a ship's jets to its engines. Two sets of limits,
 * one for cruising and one for boosting, are mixed each frame by UpdateEffects, which subclasses
 * can replace.
 */
#pragma once

#include <string>

#include "combat/combat.h"
#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/particles/particle_system.h"

namespace engine {
class TrailRenderer;
}  // namespace engine

namespace game::Ulvard::Terrolan {

class Engines;

// Makes the glows, halos, particles and trails of a ship's jets follow its throttle, and flare when it boosts.
class JetExhaustVisualEffectsController : public Component {
 public:
  Ref<Engines> engines;
  Refs<MeshRenderer> exhaustGlowRenderers, exhaustHaloRenderers;
  Refs<ParticleSystem> exhaustParticleSystems;
  Refs<TrailRenderer> exhaustTrailRenderers;
  std::string exhaustGlowShaderColorName = "_Color", exhaustHaloShaderColorName = "_Color";
  std::string exhaustParticleShaderColorName = "_Color", exhaustTrailShaderColorName = "_Color";
  // Applied once, at creation; SetExhaustTrailsEnabled can still switch the trails on later.
  bool disableExhaustTrailsOnAwake = false;

  Curve throttleValueToEffectsCurve{{0, 0}, {1, 1}};
  Gradient exhaustColorGradient;
  // Reached when the curve gives 1 and there is no boost; less throttle scales them down.
  float maxCruisingGlowAlpha = 0.8f, maxCruisingHaloAlpha = 0.3f;
  float maxCruisingParticleAlpha = 0.2f, maxCruisingTrailAlpha = 0.75f;
  float maxCruisingParticleSpeedFactor = 1;
  float cruisingColorMultiplier = 3;

  Color boostColor = kWhite;
  // Reached at full boost, when the cruising values have no weight left.
  float boostGlowAlpha = 1, boostHaloAlpha = 0.4f;
  float boostParticleAlpha = 0.3f, boostTrailAlpha = 1;
  float boostParticleSpeedFactor = 2;
  float boostColorMultiplier = 3;

  virtual void FillFromHierarchy();
  // Clears the trails, as after a jump.
  virtual void ResetExhaust();
  virtual void SetExhaustTrailsEnabled(bool enable);

 protected:
  void WhenCreated() override;
  void EachFrame() override { UpdateEffects(); }
  virtual void UpdateEffects();

 private:
  // Matched by index to exhaustParticleSystems, whose own speeds are overwritten.
  std::vector<Spread> exhaustParticleStartSpeeds;
};

}  // namespace game::Ulvard::Terrolan
