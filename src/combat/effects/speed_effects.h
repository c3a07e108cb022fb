#pragma once

#include <string>

#include "combat/combat.h"
#include "engine/core/color.h"

namespace engine {
class Body;
class TrailRenderer;
}  // namespace engine

namespace game {

// Runs a trail's texture backwards at the speed of a body, so that the pattern seems to stay where it was laid.
class TrailRendererScroller : public Component {
 public:
  Ref<Body> m_Rigidbody;
  Ref<TrailRenderer> trailRenderer;
  std::string textureKey = "_MainTex";
  float scrollSpeedX = -5, tiling = 0.005f;  // notes for designers: the body and the material decide

  void FillFromHierarchy();

 protected:
  void EachFrame() override;
};

}  // namespace game

namespace game::Ulvard::Terrolan {

class Vehicle;
class VehicleCamera;

// Streams dust past the camera against the motion of the vehicle that it follows, so that speed shows in empty space.
class FlybyParticleController : public Component {
 public:
  Ref<VehicleCamera> vehicleCamera;
  Ref<ParticleSystem> flybyParticleSystem;
  Color particleColor = kWhite;
  bool velocityBasedSize = true;
  float velocityToSizeCoefficient = 0.005f;
  bool velocityBasedAlpha = true;
  float velocityToAlphaCoefficient = 0.005f;

 protected:
  void WhenCreated() override { SetColorFor(0); }
  void EachFrame() override;
  virtual void UpdateEffect(const Vehicle& vehicle);

 private:
  void SetColorFor(float speed);
};

}  // namespace game::Ulvard::Terrolan
