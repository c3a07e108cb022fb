/*
 * Runs a beam as a state machine that turns trigger input into a level between 0 and maxBeamLevel.
 * StartTriggering and StopTriggering only set a flag; AfterMovement acts on it through Advance,
 * then scans for a hit and sets the volume of the running sound. The inherited HitScan calls back
 * into OnHit or OnNoHit, which place the line and switch the hit effect. lineRenderer and
 * spawnPoint must be set before the first scan, because they are used unchecked.
 */
#include "combat/units/beam_weapon_unit.h"

#include "combat/units/beam_hit_effect_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/physics.h"
#include "engine/render/lines.h"
#include "engine/scene/assets.h"
#include "engine/scene/template.h"

namespace game::Ulvard::Terrolan {
namespace {

// The first T under the unit, or else that of a new child, made from the asset if there is one.
template <class T>
T& FindOrCreate(SceneObject& unit, std::string_view asset, const std::string& name) {
  // Inactive ones count because the hit effect is deactivated while the beam is off; filling again
  // would otherwise add a second one.
  if (const Ref<T> found = unit.GetInChildren<T>(Search::WithInactive)) return *found;
  SceneObject& child =
      assets::Has(asset) ? *Instantiate(assets::LoadTemplate(asset), {.parent = unit}) : unit.AddChild(name);
  child.name = name;
  return child.GetOrAdd<T>();
}

void Play(Ref<SoundSource> sound) {
  if (sound) sound->Play();
}

}  // namespace

void BeamWeaponUnit::FillFromHierarchy() {
  lineRenderer = FindOrCreate<LineRenderer>(Object(), "BeamLineRenderer", "BeamLineRenderer");
  // UpdateBeamPositions stores the points in the line's own space.
  lineRenderer->inWorldSpace = false;
  spawnPoint = lineRenderer->Object();
  hitEffect = FindOrCreate<BeamHitEffectController>(Object(), "BeamHitEffect", "HitEffect");
  effectsRenderers.clear();
  for (const SceneObject* part : {&lineRenderer->Object(), &hitEffect->Object()}) {
    for (Renderer& renderer : Alive(part->GetAllInChildren<Renderer>())) effectsRenderers.push_back({renderer});
  }
}

void BeamWeaponUnit::WhenStarted() {
  SetBeamLevel(0);
  if (!beamActiveAudio) return;
  // The loop plays silently from the start, and AfterMovement only moves its volume with the
  // level.
  beamActiveAudio->volume = 0;
  beamActiveAudio->loops = true;
  beamActiveAudio->playsWhenEnabled = true;
  beamActiveAudio->Play();
}

void BeamWeaponUnit::WhenDisabled() {
  if (beamState == BeamState::Off) return;
  // SetBeamState does not touch the level, so it has to be cleared separately.
  SetBeamLevel(0);
  SetBeamState(BeamState::Off);
}

void BeamWeaponUnit::TriggerOnce() {
  if (isPulsed && beamState != BeamState::Pulsing) SetBeamState(BeamState::Pulsing);
}

void BeamWeaponUnit::SetBeamState(BeamState state) {
  beamState = state;
  beamStateStartTime = clocks::Now();
  // A fade is backdated, so that it goes on from the level that the beam has.
  if (state == BeamState::FadingIn) beamStateStartTime -= beamLevel * beamFadeInTime;
  // At level 0.5 with the default times, a fade in starts 0.075 s back and a fade out 0.165 s
  // back, so both resume at 0.5.
  if (state == BeamState::FadingOut) beamStateStartTime -= (1 - beamLevel) * beamFadeOutTime;

  if (state == BeamState::FadingIn || state == BeamState::Pulsing) {
    Play(beamStartedAudio);
    onBeamStarted.Raise();
  } else if (state == BeamState::FadingOut) {
    // The stop sound marks the start of the fade, while onBeamStopped waits for Off. A beam lit
    // again during its fade raises onBeamStarted a second time with no stop between.
    Play(beamStoppedAudio);
  } else if (state == BeamState::Off) {
    if (hitEffect) hitEffect->SetActivation(false);
    onBeamStopped.Raise();
  }
}

void BeamWeaponUnit::AfterMovement() {
  Advance();
  // Set ahead of HitScan, so that RaycastHitDamage scales this frame's damage by the frame time.
  timeBasedDamageHealing = true;
  if (beamState != BeamState::Off) {
    onBeamActive.Raise();
    // While time stands still so does the beam: the sandbox's actors are hurt by the frame.
    if (beamState != BeamState::FadingOut && clocks::Delta() > 0) HitScan();
  }
  if (beamActiveAudio) beamActiveAudio->volume = beamLevel * maxBeamActiveAudioVolume;
}

// Release is checked before lighting, and a frame that changes state here leaves the level alone
// until the next one. Pulsing belongs to neither group, so releasing the trigger does not cut a
// pulse short.
void BeamWeaponUnit::Advance() {
  const bool burning = beamState == BeamState::FadingIn || beamState == BeamState::Sustaining;
  const bool canLight = beamState == BeamState::FadingOut || (beamState == BeamState::Off && !isPulsed);
  if (burning && !triggered) return SetBeamState(BeamState::FadingOut);
  if (canLight && triggered) return SetBeamState(BeamState::FadingIn);
  switch (beamState) {
    case BeamState::Off:
      return SetBeamLevel(0);
    case BeamState::FadingIn:
      return Fade(beamFadeInTime, 0, 1, BeamState::Sustaining);
    case BeamState::Sustaining:
      return SetBeamLevel(1);
    case BeamState::FadingOut:
      return Fade(beamFadeOutTime, 1, 0, BeamState::Off);
    case BeamState::Pulsing:
      return Pulse();
  }
}

void BeamWeaponUnit::Fade(float duration, float from, float to, BeamState next) {
  const float elapsed = clocks::Now() - beamStateStartTime;
  // The level is set before the state changes, because entering Off would not set it.
  SetBeamLevel(Lerp(from, to, Progress(elapsed, duration)));
  if (elapsed > duration) SetBeamState(next);
}

void BeamWeaponUnit::Pulse() {
  const float elapsed = clocks::Now() - beamStateStartTime;
  if (elapsed > pulseDuration) SetBeamState(BeamState::Off);
  // The state is read after the possible switch to Off, so the level ends at 0 even when the curve
  // does not, as with the default constant 1.
  SetBeamLevel(beamState == BeamState::Off ? 0 : pulseCurve.Evaluate(Progress(elapsed, pulseDuration)));
}

void BeamWeaponUnit::SetBeamLevel(float level) {
  // With a maxBeamLevel of 0.6, a request for 1 becomes 0.6 for the renderers, the hit effect and
  // the listeners alike.
  beamLevel = Clamp(level, 0.f, maxBeamLevel);
  for (const AnimatedRenderer& effect : effectsRenderers) {
    if (overrideEffectsColors) effect.SetColor(effectsColorOverride);
    effect.SetAlpha(beamLevel);
  }
  if (hitEffect) hitEffect->SetLevel(beamLevel);
  onBeamLevelSet.Raise(beamLevel);
}

void BeamWeaponUnit::OnHit(const RayHit& hit) {
  HitScanWeaponUnit::OnHit(hit);
  UpdateBeamPositions(spawnPoint->Position(), hit.point);
  if (!hitEffect) return;
  hitEffect->SetActivation(true);
  hitEffect->OnHit(hit);
}

void BeamWeaponUnit::OnNoHit() {
  HitScanWeaponUnit::OnNoHit();
  const SceneObject& line = lineRenderer->Object();
  UpdateBeamPositions(line.Position(), line.Position() + line.Forward() * range);
  if (hitEffect) hitEffect->SetActivation(false);
}

void BeamWeaponUnit::UpdateBeamPositions(Vec3 start, Vec3 end) {
  const SceneObject& line = lineRenderer->Object();
  lineRenderer->points = {line.PointToLocal(start), line.PointToLocal(end)};
}

}  // namespace game::Ulvard::Terrolan
