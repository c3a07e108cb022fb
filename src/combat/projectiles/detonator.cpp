/*
 * A detonation runs as a routine through two states, and entering each one spawns its effects and
 * then raises its signal. Hits, an expired lifetime and delayed calls all lead to the Detonate
 * that takes a position, which starts the routine only from Reset. Enabling the object returns it
 * to Reset and restarts its lifetime.
 */
#include "combat/projectiles/detonator.h"

#include "combat/origin/floating_origin_object.h"
#include "combat/pooling/pool_manager.h"
#include "engine/physics/physics.h"

namespace game::Ulvard::Terrolan {

void Detonator::WhenCreated() { FollowOriginShifts(*this, detonationPosition); }

void Detonator::WhenEnabled() {
  ResetDetonator();
  lifeTimeStartTime = clocks::Now();
}

void Detonator::WhenStarted() {
  CheckPooling(usePoolManager,
               "Cannot pool explosions or hit effects as there isn't a PoolManager in the scene. Please add one to use "
               "pooling, or set the usePoolManager field on this component to False.");
}

void Detonator::EachFrame() {
  // This stays true on each frame after the lifetime has run out; the check of the state in
  // Detonate keeps it from starting again.
  if (detonateAfterLifetime && clocks::Now() - lifeTimeStartTime > lifeTime) Detonate(Position(), Object().Up(), false);
}

void Detonator::Detonate(const RayHit& hit) { Detonate(hit.point, hit.normal, true); }

void Detonator::Detonate(Vec3 position, Vec3 forward, bool specifiedPosition) {
  detonationPosition = position;
  specifiedDetonationPosition = specifiedPosition;
  detonationRotation = LookRotation(forward, Object().Up());
  if (detonationState != DetonationState::Reset) return;
  Object().SetPosition(position);
  // On an inactive object no routine starts, and the state stays Reset.
  if (Object().IsActive()) Start(RunStages());
}

Routine Detonator::RunStages() {
  SetDetonationState(DetonationState::Detonating);
  // With a duration of 0 there is no wait, and the second stage follows the first at once.
  if (detonatingDuration > 0) co_await Seconds(detonatingDuration);
  SetDetonationState(DetonationState::Detonated);
}

Routine Detonator::DetonateAfter(float delay) {
  co_await Seconds(delay);
  // Something else, such as a hit, may have set it off during the wait, and then the delayed call
  // does nothing.
  if (detonationState == DetonationState::Reset) Detonate();
}

void Detonator::SetDetonationState(DetonationState state) {
  // Stored before anyone is told, so that a listener cannot set it off again.
  detonationState = state;
  switch (state) {
    case DetonationState::Reset:
      onReset.Raise();
      break;
    case DetonationState::Detonating:
      SpawnEffects(detonatingStateSpawnObjects);
      onDetonating.Raise();
      break;
    case DetonationState::Detonated:
      SpawnEffects(detonatedStateSpawnObjects);
      onDetonated.Raise();
      // Comes last, since disabling stops this component's routines; by now the effects are out
      // and the listeners have been told.
      if (disableGameObjectOnDetonated) Object().SetActive(false);
      break;
  }
}

void Detonator::SpawnEffects(const Refs<SceneObject>& effects) const {
  // A hit pins the effects to the point struck, facing along its normal. Otherwise they take the
  // object's pose of the moment, which may differ between the two stages.
  const Pose pose =
      specifiedDetonationPosition ? Pose{detonationPosition, detonationRotation} : Pose{Position(), Rotation()};
  for (SceneObject& effect : Alive(effects)) SpawnCopy(effect, pose.position, pose.rotation, usePoolManager);
}

}  // namespace game::Ulvard::Terrolan
