/*
 * Models plants and rocks from simple shapes and sets them in the scene, along with a far horizon
 * and a flat meadow. Scatter picks places and kinds and hands them to AddWild, which shares one
 * mesh among all plants of a kind and adds a collider where one is wanted. Positions and headings
 * come from seeds or from the place itself, so the same arguments give the same scenery.
 */
#include "content/scenery/nature.h"

#include "content/cars/surfaces.h"
#include "content/kit/materials.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"

namespace content {
namespace {

using namespace palette;

// The side lumps are a little lighter and darker than the crown, so that the three read apart. The
// trunk reaches 0.2 below the origin, which hides its foot on a slope.
Model Broadleaf(Color leaves) {
  return {Cone(0.42f, 3.2f, 0.26f, 6).At({0, 1.4f, 0}).Painted(kWalnut), Rock(2.1f, 3).At({0, 4.3f, 0}).Painted(leaves),
          Rock(1.4f, 5).At({1.4f, 3.4f, 0.4f}).Painted(leaves.Shaded(1.1f)),
          Rock(1.3f, 8).At({-1.2f, 3.5f, -0.7f}).Painted(leaves.Shaded(0.9f))};
}

Model Pine() {
  Model pine = Cylinder(0.3f, 2, 5).At({0, 0.8f, 0}).Painted(kWalnut);
  // The tiers have radii 2.1, 1.6 and 1.1 and stand 1.5 apart. As each is 2.8 high, it covers the
  // top 1.3 of the one below and no trunk shows between them.
  for (int tier = 0; tier < 3; ++tier) {
    pine += Cone(2.1f - 0.5f * tier, 2.8f, 0, 7)
                .Faceted()
                .At({0, 2.8f + 1.5f * tier, 0})
                .Painted(kPine.Shaded(1 + 0.14f * tier));
  }
  return pine;
}

Model Flowers() {
  Model flowers;
  const Color petals[] = {kSnow, kSignalYellow, kCoral, kLilac};
  for (int i = 0; i < Count(petals); ++i) {
    // The flowers are 100 degrees apart, each 0.05 higher and 0.1 further out than the last. The
    // stems start at 0.6 of that distance, so they lean outwards.
    const Vec3 head = Euler(0, 100.f * i, 0) * Vec3{0, 0.3f + 0.05f * i, 0.15f + 0.1f * i};
    flowers += Rod({head.x * 0.6f, 0, head.z * 0.6f}, head, 0.015f, 3).Painted(kLeaf);
    flowers += Cone(0.02f, 0.07f, 0.1f, 5).At(head).Painted(petals[i]);
  }
  return flowers;
}

Model Cactus() {
  const Model arm{Rod(kZero, {0.8f, 0.1f, 0}, 0.2f), Capsule(0.23f, 1.3f, 6).At({0.8f, 0.55f, 0})};
  // The second arm is turned 170 degrees and set 0.6 higher, so that the cactus does not look
  // mirrored.
  return Model{Capsule(0.36f, 4, 6).At({0, 1.6f, 0}), arm.At({0, 1.3f, 0}), arm.Turned({0, 170, 0}).At({0, 1.9f, 0})}
             .Faceted()
             .Painted(kLeaf) +
         Ball(0.16f, 5).At({0, 3.65f, 0}).Painted(kMagenta);
}

}  // namespace

Model WildModel(Wild kind) {
  switch (kind) {
    case Wild::Oak:
      return Broadleaf(Lerp(kLeaf, kLime, 0.25f));
    case Wild::Blossom:
      return Broadleaf(kRose).Scaled(0.8f);
    case Wild::Pine:
      return Pine();
    case Wild::Bush:
      return {Rock(0.8f, 2).At({0, 0.4f, 0}).Painted(kLeaf), Rock(0.55f, 6).At({0.7f, 0.3f, 0.2f}).Painted(kGrass)};
    case Wild::Flowers:
      return Flowers();
    case Wild::Cactus:
      return Cactus();
    case Wild::Boulder:
      return Rock(1.3f, 4).At({0, 0.4f, 0}).Painted(kStone);
    case Wild::RedBoulder:
      return Rock(1.3f, 7).At({0, 0.4f, 0}).Painted(Lerp(kBrick, kSand, 0.35f));
  }
  // A value outside the enum gives an empty model.
  return {};
}

SceneObject& AddWild(SceneObject& parent, Wild kind, Vec3 position, float scale) {
  // The heading comes from the place, so it needs no random draw. At x + z = 15 it is 1455
  // degrees, which is the same as 15.
  const float heading = 97 * (position.x + position.z);
  SceneObject& wild = parent.AddChild("Wild", position, {0, heading, 0});
  wild.SetLocalScale(Vec3(scale));
  // The kind's number names the mesh, so plants of a kind differ only in their object's place,
  // turn and scale.
  const Asset<Mesh> mesh =
      SharedMesh(fmt::format("Wild {}", static_cast<int>(kind)), [kind] { return WildModel(kind); });
  AddModel(wild, mesh).castsShadow = kind != Wild::Flowers;

  if (kind == Wild::Boulder || kind == Wild::RedBoulder) {
    wild.tag = tag::kConcrete;
    wild.Add<MeshCollider>(mesh, /*convex=*/true);
  } else if (kind != Wild::Bush && kind != Wild::Flowers) {
    wild.tag = tag::kDirt;
    // The capsule covers the trunk, from 0.75 below the origin to 3.75 above it before scaling;
    // things pass through the crown. Bushes and flowers get no collider.
    wild.Add<CapsuleCollider>(0.38f, 4.5f, Vec3{0, 1.5f, 0});
  }
  return wild;
}

void Scatter(Scene& scene, const std::vector<Wild>& kinds, int count, float reach, int seed,
             const std::function<std::optional<float>(Vec2)>& ground) {
  RandomStream random(seed);
  SceneObject& group = scene.Add("Nature");
  for (int i = 0; i < count; ++i) {
    // Place, kind and scale are drawn before the ground is asked, so a refused place uses up the
    // same draws and the other plants stay where they are. `count` is the number of tries, not of
    // plants.
    const Vec2 place{random.Range(-reach, reach), random.Range(-reach, reach)};
    const Wild kind = random.Pick(kinds);
    const float scale = random.Range(0.85f, 1.6f);
    if (const std::optional<float> height = ground(place)) AddWild(group, kind, {place.x, *height, place.y}, scale);
  }
}

void AddHorizon(Scene& scene, float radius, Color hills) {
  constexpr int kHills = 30, kMountains = 14;
  RandomStream random(1);
  const auto around = [&](int index, int count, float distance) {
    // Each one shifts by at most 0.7 of a step, so they keep their order around the circle. For 30
    // hills a step is 12 degrees and the shift is at most 8.4.
    return Euler(0, 360 * (index + random.Value() * 0.7f) / count, 0) * kForward * distance;
  };

  Model horizon;
  for (int i = 0; i < kHills; ++i) {
    const Model hill = Rock(radius * 0.2f, i).Scaled({1, random.Range(0.2f, 0.45f), 1});
    const Color color = Lerp(hills, kLime, random.Range(0, 0.35f));
    horizon += hill.At(around(i, kHills, radius * 1.2f)).Painted(color);
  }
  for (int i = 0; i < kMountains; ++i) {
    const float height = radius * random.Range(0.22f, 0.4f);
    // The grey cone ends at 0.7 of the height with a radius of 0.36, where the snow cone starts
    // with the same radius, so the two join into one peak.
    const Model peak{Cone(height * 1.2f, height * 0.7f, height * 0.36f, 6).At({0, height * 0.35f, 0}).Painted(kSteel),
                     Cone(height * 0.36f, height * 0.3f, 0, 6).At({0, height * 0.85f, 0}).Painted(kSnow)};
    horizon += peak.Faceted().Turned({0, 25.f * i, 0}).At(around(i, kMountains, radius * 1.75f));
  }
  AddModel(scene.Add("Horizon"), horizon.ToMesh()).castsShadow = false;
}

SceneObject& AddMeadow(Scene& scene, float lawnReach, float height) {
  constexpr float kSquare = 10, kReach = 2000, kDepth = 20;
  Model ground;
  for (float x = -lawnReach; x < lawnReach; x += kSquare) {
    for (float z = -lawnReach; z < lawnReach; z += kSquare) {
      // Neighbouring squares alternate in shade. Left of the middle the remainder can be -1, which
      // counts as odd just like 1.
      const Color shade = kGrass.Shaded(RoundToInt((x + z) / kSquare) % 2 ? 1.04f : 0.96f);
      ground += Sheet(Vec2(kSquare)).At({x + kSquare / 2, 0, z + kSquare / 2}).Painted(shade);
    }
  }
  // Four fields in a pinwheel around the lawn, which they overlap a hair's breadth below it so that no seam shows.
  const Model field = Sheet({kReach + lawnReach, kReach - lawnReach + 1});
  ground += field.At({(kReach - lawnReach) / 2, -0.03f, (kReach + lawnReach) / 2}).Ringed(4).Painted(kGrass);

  SceneObject& meadow = scene.Add("Ground", kUp * height);
  meadow.tag = tag::kDirt;
  AddSurface(meadow, Ground::Grass);
  // The box is centred half its depth down, so that its top face is level with the lawn.
  meadow.Add<BoxCollider>(Vec3{2 * kReach, kDepth, 2 * kReach}, kDown * (kDepth / 2));
  AddModel(meadow, ground.ToMesh(), materials::Grass()).castsShadow = false;
  return meadow;
}

}  // namespace content
