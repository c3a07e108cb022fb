/*
 * Casts rays and spheres and gathers overlaps against known shapes, then compares the answers with
 * geometry worked out by hand or with one another. Several tests change a transform, a scale or an
 * enabled flag and query again without running a frame, so the queries must reflect the scene as
 * it stands. Random trials cover directions that the fixed cases leave out.
 */
#include "tests/engine/physics/physics_test.h"
#include "tests/support/dummy.h"

namespace engine {
namespace {

using QueryTest = WorldTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(QueryTest, EveryShapeAnswersEveryQuery) {
  // Each has its top at y = 1 over x = z = 0, once it is doubled in size.
  const std::function<Collider&(SceneObject&)> shapes[] = {
      [](SceneObject& object) -> Collider& { return object.Add<BoxCollider>(); },
      [](SceneObject& object) -> Collider& { return object.Add<SphereCollider>(); },
      [](SceneObject& object) -> Collider& { return object.Add<CapsuleCollider>(0.25f, 1); },
      [](SceneObject& object) -> Collider& { return object.Add<CapsuleCollider>(0.5f, 3, kZero, Axis::X); },
      [](SceneObject& object) -> Collider& { return object.Add<MeshCollider>(CubeMesh(), true); },
      [](SceneObject& object) -> Collider& { return object.Add<MeshCollider>(CubeMesh()); },
      [](SceneObject&) -> Collider& { return Hills([](Vec2) { return 1.f; }); },
  };
  for (const auto& add : shapes) {
    SCOPED_TRACE(&add - shapes);
    SceneObject& object = ObjectAt(kZero, {0, 30, 0});
    // The negative x mirrors the shape, which must neither turn its normals inwards nor lose it to
    // the queries.
    object.SetLocalScale({-2, 2, 2});
    Collider& collider = add(object);
    for (const float radius : {0.f, 0.5f}) {
      // The direction is three units long, yet the distance is expected in metres: from y = 5 to
      // the top at 1 is 4, less the radius, as the sphere's centre stops that much sooner.
      const std::optional<RayHit> hit = physics::CastSphere({{0, 5, 0}, kDown * 3.f}, radius);
      ASSERT_TRUE(hit);
      EXPECT_EQ(hit->collider, Ref(collider));
      EXPECT_NEAR(hit->distance, 4 - radius, 0.001);
      EXPECT_TRUE(Near(hit->point, kUp));
      EXPECT_TRUE(Near(hit->normal, kUp));
      // The sphere needs 3.5 m and the ray 4, so a reach of 3.4 falls short for both.
      EXPECT_FALSE(physics::CastSphere({{0, 5, 0}, kDown}, radius, 3.4f));
    }
    // Starting 0.1 m under the top, neither direction may hit: a shape is not struck from within,
    // nor a terrain from below.
    EXPECT_FALSE(physics::CastRay({{0, 0.9f, 0}, kUp}));
    EXPECT_FALSE(physics::CastRay({{0, 0.9f, 0}, kDown}));
    // From y = 2 the top is exactly 1 away, so a radius of 1.01 just touches it and one of 0.99
    // just misses.
    EXPECT_THAT(physics::OverlapSphere({0, 2, 0}, 1.01f), ElementsAre(Ref(collider)));
    EXPECT_THAT(physics::OverlapCapsule({-3, 2, 0}, {3, 2, 0}, 0.99f), IsEmpty());
    EXPECT_TRUE(Near(collider.ClosestPoint({0, 7, 0}), kUp));
    // The next shape takes the same place, so this one has to drop out of the queries first.
    collider.SetEnabled(false);
  }
}

TEST_F(QueryTest, SweepsAgreeWithRaysAndOverlapsFromAnySide) {
  SceneObject& object = ObjectAt({5, 6, 7}, {20, 50, 70});
  object.SetLocalScale({1, 2, 3});
  for (Collider* collider : std::initializer_list<Collider*>{
           &object.Add<BoxCollider>(), &object.Add<CapsuleCollider>(0.2f), &object.Add<MeshCollider>(CubeMesh(), true),
           &object.Add<MeshCollider>(CubeMesh())}) {
    // All four colliders share one object and overlap, so just the one under test is left enabled.
    for (const Ref<Collider> other : object.GetAll<Collider>()) other->SetEnabled(other == Ref(collider));
    for (int trial = 0; trial < 200; ++trial) {
      const Vec3 from = object.Position() + Random().OnSphere() * 10.f;
      // Aims from 10 m away at a point within 0.45 m of the centre, deep enough for both casts to
      // be required to hit.
      const Ray ray{from, object.Position() + Random().InSphere() * 0.45f - from};
      const std::optional<RayHit> thin = physics::CastRay(ray), thick = physics::CastSphere(ray, 0.3f);
      ASSERT_TRUE(thin && thick);
      ASSERT_TRUE(Near(collider->ClosestPoint(thin->point + thin->normal * 0.01f), thin->point, 0.005f));
      // Checks the sweep against overlaps: where the 0.3 m sphere stopped, one a millimetre
      // smaller is clear and one a millimetre larger touches.
      ASSERT_THAT(physics::OverlapSphere(ray.At(thick->distance), 0.299f), IsEmpty());
      ASSERT_THAT(physics::OverlapSphere(ray.At(thick->distance), 0.301f), ElementsAre(Ref(collider)));
    }
  }
}

TEST_F(QueryTest, FiltersAndOrder) {
  Collider &far = Block({0, 0, 9}), &trigger = Block({0, 0, 3}).SetTrigger(), &hidden = Block({0, 0, 6});
  hidden.Object().SetLayer(kIgnoreRaysLayer);
  const auto struck = [](QueryFilter filter) {
    Refs<Collider> colliders;
    for (const RayHit& hit : physics::CastRayAll({}, kInfinity, filter)) colliders.push_back(hit.collider);
    return colliders;
  };
  // Hits come nearest first, 3 before 9, although the far block was made first. By default the
  // ignored layer is left out and triggers count; the next filter reverses both.
  EXPECT_THAT(struck({}), ElementsAre(Ref(trigger), Ref(far)));
  EXPECT_THAT(struck({kAllLayers, Triggers::Ignore}), ElementsAre(Ref(hidden), Ref(far)));
  // An overlap has no distance to sort by, and the colliders are expected in the order they were
  // made.
  EXPECT_THAT(physics::OverlapSphere(kZero, kInfinity), ElementsAre(Ref(far), Ref(trigger), Ref(hidden)));
  // A ray without direction and a line without length hit nothing, even though the line's point
  // could lie in a collider.
  EXPECT_FALSE(physics::CastRay({kZero, kZero}));
  EXPECT_FALSE(physics::CastLine(kOne, kOne));
}

TEST_F(QueryTest, SeesWhatChangedEarlierInTheFrame) {
  Body& body = Crate(kZero, {.kinematic = true});
  BoxCollider& arm = body.Object().AddChild("Arm", {5, 0, 0}).Add<BoxCollider>();
  // Lets the simulation take in the first layout, so that the queries below would miss if they
  // read a stale one.
  RunFrames(3);
  const Ray ray{{0, 9, -5}, kDown};
  // The quarter turn swings the arm from x = 5 to z = -5, under the ray. Scaling it by 4 then
  // raises its top from 0.5 to 2, so the ray from 9 travels 7.
  body.Object().SetAngles({0, 90, 0});
  EXPECT_EQ(physics::CastRay(ray).value().body, Ref(body));
  arm.Object().SetLocalScale({1, 4, 1});
  EXPECT_NEAR(physics::CastRay(ray).value().distance, 7, 0.001);
  arm.SetEnabled(false);
  EXPECT_FALSE(physics::CastRay(ray));
}

TEST_F(QueryTest, FiguresThatShrinkToNothingAndGrowBackAreFoundAgain) {
  Refs<SceneObject> figures;
  for (int i = 0; i < 12; ++i) {
    figures.push_back(Build([](SceneObject& root) { dummy::AddLimbs(root, true); }, kRight * (3.f * i)));
  }
  for (int round = 0; round < 20; ++round) {
    for (const float scale : {0.f, 1.f}) {
      // Every third figure, starting at round % 3, shrinks to nothing in the first pass and grows
      // back in the second, while the others keep their size.
      for (int i = round % 3; i < Count(figures); i += 3) figures[i]->SetLocalScale(Vec3(scale));
      for (const Ref<SceneObject> figure : figures) {
        // All figures move in both passes, so those of zero size change place too and must be
        // found there once they regrow.
        figure->MoveBy(kForward);
        const bool isHit = physics::CastRay({figure->Position() + Vec3(0.05f, 5, 0), kDown}).has_value();
        ASSERT_EQ(isHit, figure->LocalScale() == kOne) << round;
      }
    }
  }
}

TEST_F(QueryTest, TerrainIsOneSurfaceToRaysHeightsAndPaint) {
  TerrainData data =
      TerrainData::Shaped({200, 100}, 65, [](Vec2 place) { return 8 * Noise(place.x / 9, place.y / 9); });
  // Painting uses the terrain's own coordinates. Its object stands at x = -100, so the border at
  // 100 falls on x = 0 in the world, between the two places asked about below.
  data.Paint({{"Grass"}, {"Sand"}}, [](Vec3 point, Vec3) { return point.x > 100; });
  Terrain& terrain = ObjectAt({-100, 3, -50}).Add<Terrain>(MakeAsset(data));
  for (int trial = 0; trial < 200; ++trial) {
    const Vec3 from = Random().InSphere() * 40.f + kUp * 55.f, to = Random().InSphere() * Vec3(45, 0, 45);
    const std::optional<RayHit> hit = physics::CastRay({from, to - from});
    ASSERT_TRUE(hit);
    ASSERT_NEAR(hit->point.y, terrain.HeightAt(hit->point), 0.001);
  }
  EXPECT_EQ(terrain.LayerAt({-20, 0, 0}), 0);
  EXPECT_EQ(terrain.LayerAt({20, 0, 0}), 1);
  // The terrain ends at z = 50, and one metre beyond it there is no layer.
  EXPECT_EQ(terrain.LayerAt({20, 0, 51}), -1);
  size_t corners = 0;
  for (const Asset<Mesh>& tile : data.BuildMeshes()) corners += tile->indices.size();
  // 64 by 64 cells, two triangles each, three corners a triangle: the tiles together must cover
  // every cell once.
  EXPECT_EQ(corners, 64u * 64 * 6);
}

}  // namespace
}  // namespace engine
