/*
 * Checks how the ground under a wheel is recognised and what depends on it: grip, dust, rolling
 * sound and slip. A collider can carry one surface, a terrain answers by the layer painted at a
 * point, and GroundDetection supplies a default where neither applies. The last tests bend, detach
 * and orphan a wheel.
 */
#include "content/cars/surfaces.h"
#include "driving/wheels/ground_detection.h"
#include "driving/wheels/terrain_ground_entity.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/terrain.h"
#include "tests/driving/driving_test.h"

namespace game {
namespace {

using content::Ground;
using testing::Contains;
using testing::Not;

using GroundTest = DrivingTest;

TEST_F(GroundTest, GripDustAndSoundChangeWithTheSurface) {
  const auto pave = [](float x, Ground kind) {
    SceneObject& strip = SceneObject::Create("Strip");
    // The top of the strip is at 0.01 and the cars start at 0.02, so the wheels meet the strip and
    // not what lies beneath it. At 20 wide, the strips around 30 and 60 leave the lane at 0 free.
    strip.SetPosition({x, 0.01f, 0});
    strip.Add<BoxCollider>(Vec3{20, 2, 900}, kDown);
    content::AddSurface(strip, kind);
  };
  const auto speedAfterLaunchAt = [&](float x) {
    Place(CarRace, {x, 0.02f, 0});
    Hold({.throttle = 1}, 2);
    return car->CurrentSpeed;
  };
  const auto dust = [&] { return car->Wheels[0]->CurrentGroundConfig()->IdleParticles; };
  pave(30, Ground::Dirt);
  pave(60, Ground::Ice);
  Watch();

  const float onAsphalt = speedAfterLaunchAt(0);
  EXPECT_FALSE(dust());
  EXPECT_THAT(audio::PlayedClips(), testing::AllOf(Contains("RoadRoll"), Not(Contains("GravelRoll"))));

  // Only the after-effects of this launch matter, so its speed is dropped.
  speedAfterLaunchAt(30);
  EXPECT_EQ(car->Wheels[0]->WheelCollider->sidewaysFriction.stiffness,
            car->Wheels[0]->CurrentGroundConfig()->WheelStiffness);
  EXPECT_GT(dust()->ParticleCount(), 5);
  EXPECT_THAT(audio::PlayedClips(), Contains("GravelRoll"));

  EXPECT_LT(speedAfterLaunchAt(60), onAsphalt / 2);
  const Drosk::Wheel& spinning = *car->DriveWheels[0];
  EXPECT_EQ(spinning.SlipNormalized, 1);
  EXPECT_NEAR(spinning.WheelTemperature, 0.2f, 0.05f);

  // Lifted clear of the ground, the wheel must forget the ice: no slip, and the default surface.
  car->Object().MoveBy(kUp * 20.f);
  RunFrames(4);
  EXPECT_EQ(spinning.CurrentMaxSlip(), 0);
  EXPECT_EQ(spinning.CurrentGroundConfig(), GroundDetection::GetDefaultGroundConfig());
  // Three cars have asked about the ground by now, yet the detection may have been made only once.
  EXPECT_EQ(logged.Count("GroundDetection has been created"), 1);
}

TEST_F(GroundTest, ATerrainAnswersByItsHeaviestLayerOnceThatIsBaked) {
  TerrainData data = TerrainData::Shaped({40, 80}, 21, [](Vec2) { return 0.f; });
  // Grass covers x below 20; beyond that it is sand up to z = 40 and rock from there on.
  data.Paint({{"Grass"}, {"Sand"}, {"Rock"}}, [](Vec3 point, Vec3) { return point.x < 20 ? 0 : point.z < 40 ? 1 : 2; });
  SceneObject& land = Build(
      [&](SceneObject& root) {
        content::AddSurfaces(root.Add<Terrain>(MakeAsset(data)), Ground::Dirt);
        auto& entries = root.Get<TerrainGroundEntity>()->GroundConfigs;
        // Repeats the texture of the first entry with the surface of the second. This must be
        // reported once and otherwise ignored: the first case below still finds grass.
        entries.push_back({"Again", entries[0].TextureIndex, entries[1].GroundConfig});
      },
      {100, 0, 200});
  EXPECT_EQ(TakeErrors("The value [0] is already in the dictionary"), 1);

  TerrainGroundEntity& entity = *land.Get<TerrainGroundEntity>();
  // The land starts at (100, 0, 200), so (105, 270) is (5, 70) on it, grass, and (135, 210) is
  // (35, 10), sand. (135, 270) falls on rock, which answers with the dirt given as default. The
  // last two points lie outside, at x = -10 and z = 90.
  const std::pair<Vec3, const char*> cases[] = {{{105, 0, 270}, "Grass"},
                                                {{135, 0, 210}, "Sand"},
                                                {{135, 0, 270}, "Dirt"},
                                                {{90, 0, 210}, "Dirt"},
                                                {{105, 0, 290}, "Dirt"}};
  for (const auto& [point, surface] : cases)
    EXPECT_EQ(entity.GetGroundConfig(point)->Caption, surface) << point.x << ", " << point.z;

  // Takes away the baked table and its cell size. The lookup must then answer with the default
  // instead of dividing by a step of zero.
  entity.DominateTextures.clear();
  entity.StepX = entity.StepZ = 0;
  EXPECT_EQ(entity.GetGroundConfig(cases[0].first), entity.DefaultConfig);
}

TEST_F(GroundTest, OnlyTheFirstDetectionOfASceneKeepsTheRole) {
  EXPECT_FALSE(GroundDetection::GetGroundEntity(*ground));
  EXPECT_EQ(TakeErrors("Scene without GroundDetection"), 1);

  const Ref first = SceneObject::Create("First").Add<GroundDetection>();
  const Ref second = SceneObject::Create("Second").Add<GroundDetection>();
  RunFrames();
  // The later one removes itself, which turns its reference false; the first keeps the role.
  EXPECT_FALSE(second);
  EXPECT_EQ(GroundDetection::Instance(), first);

  first->Object().Destroy();
  RunFrames();
  EXPECT_EQ(GroundDetection::GetDefaultGroundConfig()->Caption, "Asphalt");
}

TEST_F(GroundTest, AWheelBendsAndThenFallsOffAndRestsOnTheGround) {
  Place(CarStock);
  Drosk::Wheel& wheel = *car->Wheels[0];
  // Held separately, because the view leaves the wheel when it falls off and is still examined
  // afterwards.
  const Ref<SceneObject> view = wheel.WheelView;
  wheel.SetDamage(wheel.InitHealth / 2);
  EXPECT_NEAR(view->Child(0)->LocalAngles().y, wheel.MaxVisualDamageAngle / 2, 0.01f);

  // Half the health is already gone, so the full amount is more than enough to finish the wheel.
  wheel.SetDamage(wheel.InitHealth);
  Hold({.throttle = 1}, 3);
  EXPECT_FALSE(wheel.IsGrounded());
  EXPECT_FALSE(view->Parent());
  // A height near 0.25 means that the wheel lies on the ground and has neither sunk through nor
  // stayed in the air, while the car has driven on without it.
  EXPECT_NEAR(view->Position().y, 0.25f, 0.2f);
  EXPECT_GT(Distance(view->Position(), car->Position()), 3);
}

TEST_F(GroundTest, AWheelWithoutAVehicleRemovesItself) {
  const Ref wheel = SceneObject::Create("Stray").Add<Drosk::Wheel>();
  RunFrames(2);
  EXPECT_FALSE(wheel);
}

}  // namespace
}  // namespace game
