#pragma once

#include "sandbox/elements/flammable.h"
#include "sandbox/elements/pool.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class BurnableObject;
class CarController;
class CharacterHealth;
class CombatActorBase;

// A patch of fire on the ground, in a sphere trigger. It grows, sets alight what stands in it, hurts the player, and
// goes back to its pool when its time is up or water has worn it down.
class FireField : public Pooled {
 public:
  float lifeTime = 10;                   // scaled seconds
  float growSpeed = 1;                   // of its scale, per second
  Refs<ParticleSystem> particleSystems;  // the flames; all under it when empty
  Ref<ParticleSystem> steam;

  // One splash of water; ten put it out.
  void PutOutFire();
  void Die();

 protected:
  void WhenEnabled() override;
  void EachFrame() override;
  void WhenOverlapBegins(Collider& other) override;
  void WhileOverlapping(Collider& other) override;
  void WhenOverlapEnds(Collider& other) override;

 private:
  static constexpr float kFullHp = 100;

  float t = 0;  // its age
  float hp = kFullHp;
  // What stands in it.
  Refs<CombatActorBase> combatActors;
  Refs<CarController> carControllers;
  Refs<BurnableObject> burnableObjects;

  Ref<CharacterHealth> characterHealth;
  float waitATtack = 0;  // seconds that the player has stood in it since the last hurt
};

// A fire that is part of a map, such as a camp fire. Its first child is its steam.
class FireVfx : public Component {
 public:
  bool canPutOutFire = false;

  // One splash is enough.
  void PutOutFire();

 private:
  Ref<SceneObject> steamFx;
};

}  // namespace game
