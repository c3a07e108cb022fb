#pragma once

#include "driving/damage/glass_do.h"

namespace engine {
class Animator;
class Light;
}  // namespace engine

namespace game {

enum class CarLightType { Main, Brake, TurnLeft, TurnRight, Reverse };

// A lamp: glass that lights up, by swapping its material or by fading its glow. Once broken it never lights again.
class LightObject : public GlassDO {
 public:
  game::CarLightType CarLightType = game::CarLightType::Main;
  Ref<Light> LightGO;  // a real light, whose object is switched with the lamp; optional
  Asset<Material> OnLightMaterial;
  bool EnableOnStart = false;

  bool IsSoftSwitch = false;  // it always wears OnLightMaterial, and fades the emission
  float OnSwitchSpeed = 10;   // per second
  float OffSwitchSpeed = 2;
  float Intensity = 2;

  bool LightIsOn = false;

  void InitDamageObject() override;
  void TryInitSoftSwitch();
  void Switch() { Switch(!LightIsOn); }
  void Switch(bool on, bool instantly = false);
  // Shows LightIsOn by the material.
  void HardSwitch();

 protected:
  void WhenStarted() override;
  void DoDeath() override;

 private:
  Routine SoftSwitch(bool on, bool instantly);
  void ShowGlow(float share);

  Asset<Material> MaterialForSoftSwitch;
  Ref<Animator> LightsAnimator;
  RoutineHandle SoftSwitchCoroutine;
};

}  // namespace game
