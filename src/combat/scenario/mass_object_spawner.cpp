/*
 * Walks a grid centred on the spawner and tries one copy near each of its points. A candidate is
 * dropped if it lies too far past the cutoff or if a blocker claims its final point, so fewer
 * copies than grid points may appear.
 */
#include "combat/scenario/mass_object_spawner.h"

#include "engine/core/random.h"
#include "engine/scene/template.h"

namespace game::Ulvard::Terrolan {

bool BoxSpawnBlocker::IsBlocked(Vec3 point) const {
  return Bounds{Position(), Vec3{width, height, length} / 2.f}.Contains(point);
}

void MassObjectSpawner::WhenStarted() {
  const Vec3 spacing{spacingX, spacingY, spacingZ};
  // Centres the grid: four points at a spacing of 300 lie at -450, -150, 150 and 450.
  const Vec3 middle = (Vec3(numX, numY, numZ) - kOne) / 2.f;
  for (int x = 0; x < numX; ++x) {
    for (int y = 0; y < numY; ++y) {
      for (int z = 0; z < numZ; ++z) SpawnNear((Vec3(x, y, z) - middle) * spacing);
    }
  }
}

void MassObjectSpawner::SpawnNear(Vec3 gridOffset) {
  constexpr int kFullTurn = 360;
  const Vec3 jitter = Random().InSphere();
  const Vec3 offset = gridOffset + jitter * Random().Range(minRandomOffset, maxRandomOffset);
  const float excess = Length(offset) - distanceCutoff;
  // With a cutoff of 1000 and a margin of 50, an offset of 1030 is kept and pulled in to 1000,
  // while one of 1060 is dropped.
  if (excess > 0 && excess >= maxDistMargin) return;
  const Vec3 point = Position() + ClampLength(offset, distanceCutoff);
  // Tested after the pull inwards, because that can carry a point into a blocked region.
  if (std::ranges::any_of(spawnBlockers, [&](auto blocker) { return blocker && blocker->IsBlocked(point); })) return;

  const auto anyAngle = [] { return static_cast<float>(Random().Int(0, kFullTurn)); };
  const Ref<SceneObject> copy = Instantiate(prefab, {point, Euler({anyAngle(), anyAngle(), anyAngle()}), Object()});
  const float scaleAmount =
      Lerp(minScaleAmount, maxScaleAmount, distanceScaleCurve.Evaluate(Ratio(Length(offset), distanceCutoff)));
  copy->SetLocalScale(Vec3(Random().Range(minRandomScale, maxRandomScale) * scaleAmount));
}

}  // namespace game::Ulvard::Terrolan
