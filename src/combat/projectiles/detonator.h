#pragma once

#include "combat/combat.h"

namespace engine {
struct RayHit;
}  // namespace engine

namespace game::Ulvard::Terrolan {

enum class DetonationState { Reset, Detonating, Detonated };

// Blows its object up in two stages, spawning effects at each. It goes off once, until it is enabled again.
class Detonator : public Component {
 public:
  bool usePoolManager = false;
  Refs<SceneObject> detonatingStateSpawnObjects;
  float detonatingDuration = 0;  // seconds between the stages
  Refs<SceneObject> detonatedStateSpawnObjects;
  bool disableGameObjectOnDetonated = true;
  bool detonateAfterLifetime = false;
  float lifeTime = 1;  // seconds

  Signal<> onDetonating, onDetonated, onReset;

  virtual void Detonate() { Detonate(Position(), Object().Forward(), false); }
  virtual void Detonate(const RayHit& hit);
  // Unless `specifiedPosition`, the effects appear wherever the object is at each stage.
  virtual void Detonate(Vec3 position, Vec3 forward, bool specifiedPosition);
  virtual void BeginDelayedDetonation(float delay) { Start(DetonateAfter(delay)); }
  virtual void ResetDetonator() { SetDetonationState(DetonationState::Reset); }

  DetonationState State() const { return detonationState; }
  void SetDetonationState(DetonationState state);

 protected:
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenStarted() override;
  void WhenDisabled() override { StopRoutines(); }
  void EachFrame() override;

 private:
  Routine RunStages();
  Routine DetonateAfter(float delay);
  void SpawnEffects(const Refs<SceneObject>& effects) const;

  DetonationState detonationState = DetonationState::Reset;
  bool specifiedDetonationPosition = false;
  Vec3 detonationPosition;
  Quat detonationRotation;
  float lifeTimeStartTime = 0;
};

}  // namespace game::Ulvard::Terrolan
