/*
 * Switches a lamp's look, its optional real light and its animator together, on top of breakable
 * glass. A hard lamp swaps materials; a soft one keeps a single material and runs a coroutine that
 * fades its emission. TryInitSoftSwitch has to run before a soft lamp is switched, since Switch
 * leaves the glow alone while MaterialForSoftSwitch is unset.
 */
#include "driving/effects/light_object.h"

#include "engine/animation/animator.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"

namespace game {
namespace {

constexpr std::string_view EmissionColorPropertyID = kEmission;
constexpr AnimatorName AnimatorLightIsOnID = "LightIsOn";
constexpr AnimatorName kIsBroken = "IsBroken";

}  // namespace

void LightObject::InitDamageObject() {
  GlassDO::InitDamageObject();
  LightsAnimator = Get<Animator>();
}

void LightObject::TryInitSoftSwitch() {
  if (!IsSoftSwitch) return;
  if (!IsInited) InitDamageObject();
  if (!Renderer) return;
  MaterialForSoftSwitch = OnLightMaterial;
  ShowMaterial(MaterialForSoftSwitch);
}

void LightObject::Switch(bool on, bool instantly) {
  on = on && !IsDead();
  if (std::exchange(LightIsOn, on) == on) return;
  if (Renderer && !IsDead()) {
    SoftSwitchCoroutine.Stop();
    if (!IsSoftSwitch) {
      HardSwitch();
    } else if (MaterialForSoftSwitch) {
      SoftSwitchCoroutine = Start(SoftSwitch(on, instantly));
    }
  }
  if (LightGO) LightGO->Object().SetActive(on);
  if (LightsAnimator && !IsDead()) LightsAnimator->SetBool(AnimatorLightIsOnID, on);
}

void LightObject::HardSwitch() { ShowMaterial(LightIsOn ? OnLightMaterial : DefaultGlassMaterial); }

void LightObject::WhenStarted() {
  // The opposite of the wanted state, so that Switch sees a change and applies it instead of
  // returning early.
  LightIsOn = !EnableOnStart;
  Switch(EnableOnStart, true);
}

void LightObject::DoDeath() {
  GlassDO::DoDeath();
  // The glow belongs to the renderer, and would otherwise shine on through the broken glass.
  SoftSwitchCoroutine.Stop();
  // This material is set only where there is a Renderer, which ShowGlow needs.
  if (MaterialForSoftSwitch) ShowGlow(0);
  if (LightsAnimator) LightsAnimator->SetBool(kIsBroken, true);
  if (LightGO) LightGO->Object().SetActive(false);
}

Routine LightObject::SoftSwitch(bool on, bool instantly) {
  const float speed = on ? OnSwitchSpeed : OffSwitchSpeed;
  // An instant switch starts at 1 and skips the loop. At the default speeds a fade takes 0.1 s on
  // and 0.5 s off.
  for (float t = instantly ? 1 : 0; t < 1; t += speed * clocks::Delta()) {
    ShowGlow(on ? t : 1 - t);
    co_await NextFrame();
  }
  ShowGlow(on ? 1 : 0);
}

void LightObject::ShowGlow(float share) {
  Renderer->Set(EmissionColorPropertyID, Lerp(kBlack, kWhite * Intensity, share), GlassMaterialIndex);
}

}  // namespace game
