#pragma once

#include "engine/physics/character_controller.h"
#include "engine/physics/simulation/casts.h"
#include "engine/physics/simulation/registry.h"

namespace engine::physics {

// One move of a character's capsule. It steps out of whatever it overlaps, then goes up, sideways and down in turn,
// sliding along what it meets. It changes nothing in the world.
class Walk {
 public:
  struct Gait {
    float stepHeight;
    float slopeLimit;
    bool wasGrounded;
    float footing;
  };
  struct Bump {
    Hit hit;
    btVector3 direction;
  };
  struct Progress {
    btVector3 position;  // of the capsule's middle
    CharacterTouch touch;
    btScalar footing = 0;  // the height of the ground's touch above its feet
    std::vector<Bump> bumps;
  };

  Walk(const Registry& registry, const ColliderState& character, Gait gait, const btVector3& offset);

  const Progress& Result() const { return progress; }
  // Not counting the way out of overlaps.
  btVector3 Covered() const { return progress.position - start; }

 private:
  void LeaveOverlaps();
  void Rise(Progress& walker, btScalar height) const;
  void Stride(Progress& walker, btVector3 offset) const;
  void Descend(Progress& walker, btScalar depth) const;
  // The same stride over the top of a low obstacle, if there is somewhere to stand.
  std::optional<Progress> StepUp(Progress walker, const btVector3& offset) const;
  // Goes down at most so far, but only if that ends on walkable ground.
  bool Land(Progress& walker, btScalar depth) const;

  // Goes as far as it can, and leaves in `offset` what it could not.
  std::optional<Hit> Advance(Progress& walker, btVector3& offset) const;
  std::optional<Hit> Probe(const btVector3& from, const btVector3& offset) const;
  bool IsWalkable(const Hit& hit) const;
  void Stand(Progress& walker, const Hit& ground) const;
  bool IsBlockedBy(const ColliderState& other) const;
  Convex CapsuleAt(const btVector3& position) const;

  const Registry& registry;
  const ColliderState& character;
  const Gait gait;
  const Wanted solids;
  const btScalar leastUpness;  // of the normal of walkable ground
  btVector3 start;
  Progress progress;
};

}  // namespace engine::physics
