/*
 * Sets up what the maps share: daylight with distant fog, the spawn points, the place of the start
 * car and the navigation area. It also lays out the row of weapon pickups that each map puts where
 * it likes.
 */
#include "content/maps/maps.h"

#include "content/kit/effects.h"
#include "content/sandbox/map_features.h"
#include "engine/navigation/navigation.h"
#include "engine/render/light.h"

namespace content {

void AddMapBasics(Scene& scene, const MapBasics& basics) {
  Atmosphere& air = *AddDaylight(scene).Get<Atmosphere>();
  air.fogStart = 100;
  air.fogEnd = 850;

  SceneObject& spawnPoints = scene.Add("spawnPoints");
  for (const Vec3& point : basics.spawnPoints) spawnPoints.AddChild("Spawn Point", point);
  scene.Add("Start Car Place", basics.startCar + kUp * 0.5f, {0, basics.startCarHeading, 0}).tag = tag::kRespawn;
  NavigationMesh& navigation = scene.Add("Navigation").Add<NavigationMesh>();
  navigation.area = basics.walkable;
  // What the player places, and the props and cars once they come to rest, stand in the actors' way.
  navigation.carvedBy = LayerMask::Of({layer::kGround, layer::kGravyGunObject});
}

void AddArmoury(Scene& scene, Vec3 position, float heading) {
  constexpr int kSlots[] = {0, 1, 2, 3, 4, 6};
  constexpr float kSpacing = 3;
  for (int i = 0; i < Count(kSlots); ++i) {
    // Centres the row on the position: six slots, 3 apart, stand at -7.5, -4.5 and so on up to
    // 7.5.
    const float across = (i - (Count(kSlots) - 1) / 2.f) * kSpacing;
    AddWeaponPickup(scene, kSlots[i], position + Euler(0, heading, 0) * kRight * across, heading);
  }
}

}  // namespace content
