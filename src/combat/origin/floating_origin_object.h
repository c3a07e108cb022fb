#pragma once

#include "combat/combat.h"

namespace engine {
class TrailRenderer;
}  // namespace engine

namespace game::Ulvard::inline FloatingOriginSystem {

// Moves its object, with its trails and particles, when the origin shifts. Put one on every root of such a scene; any
// that it finds under itself leave the moving to it.
class FloatingOriginObject : public Component {
 public:
  bool manageTrailRenderers = true;

  Signal<> onPreOriginShift, onPostOriginShift;
  // With the offset, for components beside it that remember a place in the world.
  Signal<Vec3> Shifted;

  void Register();
  void Deregister();
  void SetActivation(bool activate) { activated = activate; }
  // Its position in the unshifted scene, provided that the manager's own object is shifted too.
  Vec3 FloatingPosition() const;

  virtual void OnPreOriginShift();
  virtual void OnPostOriginShift(Vec3 offset);

 protected:
  void WhenCreated() override;
  void WhenEnabled() override { Register(); }
  void WhenDisabled() override { Deregister(); }

 private:
  Refs<TrailRenderer> trailRenderers;
  Refs<ParticleSystem> particleSystems;
  Vec3 storedPosition;
  bool activated = true;
};

// Keeps `place`, a field of `owner`, pointing at the same spot of the scene when the owner's object is shifted.
void FollowOriginShifts(Component& owner, Vec3& place);

}  // namespace game::Ulvard::inline FloatingOriginSystem
