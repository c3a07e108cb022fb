#pragma once

#include "combat/effects/effects_color_manager.h"
#include "combat/units/hit_scan_weapon_unit.h"
#include "engine/core/curve.h"

namespace engine {
class LineRenderer;
class SoundSource;
}  // namespace engine

namespace game::Ulvard::Terrolan {

class BeamHitEffectController;

enum class BeamState { Off, FadingIn, FadingOut, Sustaining, Pulsing };

// A beam that burns while it is triggered, or for one pulse at each action. Its damage is per second. Times are
// seconds.
class BeamWeaponUnit : public HitScanWeaponUnit {
 public:
  float maxBeamLevel = 1;
  Ref<LineRenderer> lineRenderer;
  Ref<BeamHitEffectController> hitEffect;
  std::vector<AnimatedRenderer> effectsRenderers;  // their alpha follows the level
  bool overrideEffectsColors = false;
  Color effectsColorOverride = kWhite;

  // Fades are straight, whatever their curves.
  float beamFadeInTime = 0.15f;
  Curve beamFadeInCurve{{0, 0}, {1, 1}};
  float beamFadeOutTime = 0.33f;
  Curve beamFadeOutCurve{{0, 1}, {1, 0}};
  bool isPulsed = false;
  float pulseDuration = 0.75f;
  Curve pulseCurve = Curve::Constant(1);

  Ref<SoundSource> beamActiveAudio, beamStartedAudio, beamStoppedAudio;
  float maxBeamActiveAudioVolume = 1;

  Signal<> onBeamStarted, onBeamStopped, onBeamActive;
  Signal<float> onBeamLevelSet;

  // Finds its line and its hit effect, or makes them from the assets "BeamLineRenderer" and "BeamHitEffect".
  void FillFromHierarchy() override;

  void StartTriggering() override { triggered = true; }
  void StopTriggering() override { triggered = false; }
  bool CanTrigger() const override { return !isPulsed || beamState != BeamState::Pulsing; }
  void TriggerOnce() override;

  BeamState State() const { return beamState; }
  float BeamLevel() const { return beamLevel; }

 protected:
  void WhenStarted() override;
  void WhenDisabled() override;
  void AfterMovement() override;
  void OnHit(const RayHit& hit) override;
  void OnNoHit() override;

  virtual void SetBeamLevel(float level);
  virtual void SetBeamState(BeamState state);
  virtual void UpdateBeamPositions(Vec3 start, Vec3 end);

 private:
  void Advance();
  void Fade(float duration, float from, float to, BeamState next);
  void Pulse();

  BeamState beamState = BeamState::Off;
  float beamStateStartTime = 0;
  float beamLevel = 0;
  bool triggered = false;
};

}  // namespace game::Ulvard::Terrolan
