#pragma once

#include "sandbox/elements/pool.h"

namespace game {

// Sits on the water gun's jet. Water puts out the things and the fires that it touches, and gathers in puddles on
// ground that is not burning.
class Water : public Component {
 public:
  Ref<Pool> puddlesPool;
  Ref<ParticleSystem> particleSystem;
  float frequency = 1;  // only every so many hits count

  // Splashes the fires near the point, and says whether there were any.
  static bool CheckFire(Vec3 point);
  void MakePuddle(Vec3 point, Vec3 normal);

 protected:
  void WhenStarted() override;
  void WhenParticlesHit(SceneObject& other) override;

 private:
  float radius = 0;  // of a puddle
  int i = 0;         // hits since the last one that counted
};

// A puddle, in a sphere trigger. It spreads, keeps fire off the ground for a while, then dries up into its pool.
class Puddle : public Pooled {
 public:
  float lifeTime = 10;  // scaled seconds
  float growSpeed = 1;  // share of the remaining growth, per second

  void Die();

 protected:
  void WhenEnabled() override;
  void EachFrame() override;

 private:
  float t = 0;  // its age
  bool dying = false;
};

}  // namespace game
