#pragma once

#include "combat/combat.h"
#include "engine/core/curve.h"

namespace engine {
class Body;
}  // namespace engine

namespace game::Ulvard::Terrolan {

// Keeps a practice target sliding to and fro along X, at a new speed after each turn.
class DynamicAirTargetController : public Component {
 public:
  float minSpeed = 50, maxSpeed = 150;  // m/s
  float minX = -250, maxX = 250;        // in its parent's space

 protected:
  void WhenCreated() override;
  void EachFrame() override;

 private:
  float NewSpeed() const;

  Ref<Body> rBody;
  float posY = 0, posZ = 0;
};

// Keeps a practice target bobbing on the spot.
class StaticAirTargetController : public Component {
 public:
  float bobLength = 1;
  Curve bobCurve;                          // over one cycle
  float minBobSpeed = 0, maxBobSpeed = 0;  // cycles per second

 protected:
  void WhenCreated() override;
  void WhenStarted() override;
  void EachFrame() override;

 private:
  Ref<Body> rBody;
  float currentBobSpeed = 0;
  Vec3 startingLocalPos;
};

}  // namespace game::Ulvard::Terrolan
