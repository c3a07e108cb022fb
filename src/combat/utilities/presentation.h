#pragma once

#include "combat/combat.h"
#include "engine/core/curve.h"

namespace engine {
class CanvasGroup;
class LineRenderer;
class MeshRenderer;
class SoundSource;
}  // namespace engine

namespace game::Ulvard::Terrolan {

// Makes a beam's texture repeat at a fixed size in the world, and flow along it.
class LineRendererScroller : public Component {
 public:
  Ref<LineRenderer> lineRenderer;
  float scrollSpeedX = -5;  // tiles per second
  float tiling = 0.005f;    // tiles per metre

  void FillFromHierarchy();

 protected:
  void EachFrame() override;
};

// Scrolls the shimmer that marks a way into or out of a vehicle, through its shader's "_UVOffsetY". It runs on real
// time, so all of them move as one.
class EnterExitEffectController : public Component {
 public:
  Ref<MeshRenderer> enterExitRenderer;
  float effectSpeed = 1;

 protected:
  void EachFrame() override;
};

// Maps amounts from 0 to 1 onto the volume and the pitch of the sound beside it, which starts silent.
class AudioController : public Component {
 public:
  float minVolume = 0, maxVolume = 1;
  float minPitch = 0, maxPitch = 1;

  void SetVolumeAmount(float amount);
  void SetPitchAmount(float amount);

 protected:
  void WhenCreated() override;

 private:
  Ref<SoundSource> audioSource;
};

// Plays a curve on the alpha of a canvas group.
class CanvasGroupFader : public Component {
 public:
  Ref<CanvasGroup> canvasGroup;
  bool loop = false;
  bool startOnEnable = false;
  Curve alphaCurve = Curve::Smooth({{0, 1}, {1, 0}});
  float animationLength = 3;  // scaled seconds
  float startAlpha = 0;

  void FillFromHierarchy();
  void StartAnimation();

 protected:
  void WhenCreated() override;
  void WhenEnabled() override;
  void EachFrame() override;

 private:
  bool animating = false;
  float animationStartTime = 0;
};

}  // namespace game::Ulvard::Terrolan
