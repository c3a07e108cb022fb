#pragma once

#include "combat/vehicles/vehicle.h"
#include "engine/core/curve.h"

namespace engine {
class SoundSource;
}  // namespace engine

namespace game::Ulvard::Terrolan {

// Brings a vehicle in from far away, with a sound and a rumble. Its two points do not follow a floating origin.
class Warp : public Component {
 public:
  Ref<Vehicle> vehicle;
  float warpDelay = 0, warpTime = 0.5f;  // seconds
  Curve warpPositionCurve{{0, 0}, {1, 1}};
  Vec3 startPosition{0, 0, 20000}, endPosition;
  Ref<SoundSource> warpAudio;
  float audioPosition = 0;  // the share of the time after which it sounds
  bool addRumble = false;   // on the way, instead of on arrival
  float rumblePosition = 1;
  float rumbleLevel = 0;
  float rumbleDuration = 0.5f;  // seconds
  Curve rumbleCurve{{0, 1}, {1, 0}};

  void StartWarp();

 protected:
  void EachFrame() override;

 private:
  void SoundOnce();
  void RumbleOnce();

  bool warping = false;
  bool audioPlayed = false, rumbleAdded = false;
  float warpStartTime = 0;
};

}  // namespace game::Ulvard::Terrolan
