#pragma once

#include "combat/combat.h"
#include "engine/core/curve.h"

namespace game::Ulvard::Terrolan {

// Keeps a sphere around itself clear of what a MassObjectSpawner scatters.
class MassObjectSpawnBlocker : public Component {
 public:
  float clearanceRadius = 300;

  virtual bool IsBlocked(Vec3 point) const { return Distance(point, Position()) < clearanceRadius; }
};

// Keeps a box clear instead. It lies along the world's axes, however the blocker is turned.
class BoxSpawnBlocker : public MassObjectSpawnBlocker {
 public:
  float length = 200, height = 200, width = 200;

  bool IsBlocked(Vec3 point) const override;
};

// Scatters copies of a template around itself when it starts, as for an asteroid field: one near each point of a grid,
// turned and sized at random.
class MassObjectSpawner : public Component {
 public:
  Ref<SceneObject> prefab;
  int numX = 20, numY = 2, numZ = 20;
  float spacingX = 300, spacingY = 300, spacingZ = 300;
  float minRandomOffset = 20, maxRandomOffset = 20;
  float minRandomScale = 1, maxRandomScale = 3;
  // A further factor between these two, picked by the curve over 0..1 of the cutoff.
  float minScaleAmount = 1, maxScaleAmount = 2;
  Curve distanceScaleCurve{{0, 1}, {1, 0}};
  float distanceCutoff = 1000;
  float maxDistMargin = 0;  // a point less than this beyond the cutoff is pulled in instead of dropped
  Refs<MassObjectSpawnBlocker> spawnBlockers;

 protected:
  void WhenStarted() override;

 private:
  void SpawnNear(Vec3 gridOffset);
};

}  // namespace game::Ulvard::Terrolan
