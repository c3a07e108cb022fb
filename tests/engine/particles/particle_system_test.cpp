/*
 * Runs particle systems for set lengths of time and checks how many particles are out, where they
 * are and whom their hits reach. Some systems start by themselves, others by Play or Emit. Places
 * are read from the bounds of the live particles, so where a place matters the particles are few,
 * or still, or fly as one.
 */
#include "engine/particles/particle_system.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

// Notes what it is told, and may switch its object off in answer.
class HitWitness : public Component {
 public:
  Refs<SceneObject> others;
  bool leavesWhenHit = false;

 protected:
  void WhenParticlesHit(SceneObject& other) override {
    others.push_back(other);
    if (leavesWhenHit) Object().SetActive(false);
  }
};

class ParticleSystemTest : public WorldTest {
 protected:
  static ParticleSystem& NewSystem(ParticleSettings settings) {
    return SceneObject::Create("Particles").Add<ParticleSystem>(std::move(settings));
  }
};

TEST_F(ParticleSystemTest, RatesAndBurstsEmitWhatTheySay) {
  // Runs last 2.5 s. A rate of 20.5 for 1 s gives 20 whole particles, and a looping 200.2 gives
  // 500. The looping burst at 0 fires at 0, 1 and 2 s and the one at 0.99 at 0.99 and 1.99 s,
  // hence 3 * 3 + 4 * 2 = 17.
  const std::pair<ParticleSettings, int> cases[] = {
      {{.duration = 1, .rate = 20.5f}, 20},
      {{.duration = 1, .loops = true, .rate = 200.2f}, 500},
      {{.duration = 1, .bursts = {{0, 3}, {0.5f, 4}}}, 7},
      {{.duration = 1, .loops = true, .bursts = {{0, 3}, {0.99f, 4}}}, 3 * 3 + 4 * 2},
      {{.duration = 0, .bursts = {{0, 5}}}, 5},
      {{.loops = true, .rate = 1e30f, .maxParticles = 40}, 40},
      {{.loops = true, .playsWhenEnabled = false, .rate = 10}, 0},
  };
  for (auto [settings, expected] : cases) {
    // Outlasts the run, so the count is of what was emitted and not of what is left.
    settings.lifetime = 100;
    const ParticleSystem& system = NewSystem(settings);
    RunFor(2.5);
    EXPECT_EQ(system.ParticleCount(), expected);
  }
}

TEST_F(ParticleSystemTest, ARatePerMetreCountsTravelButNotAShiftOfTheOrigin) {
  ParticleSystem& system = NewSystem({.loops = true, .ratePerMetre = 2});
  RunFrames();
  system.Object().MoveBy({5, 0, 0});
  RunFrames();
  // The move and the shift cancel out as travel, so the count stays at 5 m * 2 = 10, while the
  // middle of the particles goes from 2.5 to -97.5.
  system.Object().MoveBy({-100, 0, 0});
  system.Shift({-100, 0, 0});
  RunFrames();
  EXPECT_EQ(system.ParticleCount(), 10);
  EXPECT_NEAR(system.WorldBounds().center.x, -97.5, 0.5);
}

TEST_F(ParticleSystemTest, PlayAndStopReachTheSystemsUnderIt) {
  const ParticleSettings settings{.loops = true, .playsWhenEnabled = false, .rate = 60};
  ParticleSystem& fire = NewSystem(settings);
  const auto& smoke = fire.Object().AddChild("Smoke").Add<ParticleSystem>(settings);
  fire.Play();
  RunFor(0.5);
  fire.Stop();
  const int count = smoke.ParticleCount();
  RunFor(0.2);
  EXPECT_GT(count, 0);
  EXPECT_EQ(smoke.ParticleCount(), count);
  EXPECT_FALSE(smoke.IsPlaying());
}

TEST_F(ParticleSystemTest, ABurstEndsByItselfAndPlaysAgainWhereItIsNextActivated) {
  ParticleSystem& system = NewSystem({.duration = 0.1f, .bursts = {{0, 5}}, .lifetime = 0.5f, .speed = 0});
  RunFor(0.3);
  EXPECT_TRUE(system.IsPlaying());
  RunFor(0.3);
  EXPECT_FALSE(system.IsPlaying());

  system.Emit(3);
  system.Object().SetActive(false);
  EXPECT_EQ(system.ParticleCount(), 0);
  system.Object().SetActive(true);
  // The move comes after activation and before the next frame, so the burst must wait for that
  // frame to come out at the new place.
  system.Object().SetPosition({9, 0, 0});
  RunFrames();
  EXPECT_EQ(system.ParticleCount(), 5);
  EXPECT_TRUE(Near(system.WorldBounds().center, {9, 0, 0}));
}

TEST_F(ParticleSystemTest, ParticlesMoveOnScaledTimeInTheirOwnSpace) {
  clocks::SetScale(0.5f);
  for (const bool inWorldSpace : {true, false}) {
    ParticleSystem& system =
        NewSystem({.coneAngle = 0, .lifetime = 9, .speed = 3, .drift = kUp, .inWorldSpace = inWorldSpace});
    system.Object().SetAngles({0, 90, 0});
    system.Object().SetLocalScale(Vec3(2));
    system.Emit(1);
    system.Object().MoveBy({0, 0, 10});
    RunFor(2);
    // At half speed 2 s count as 1 s. The doubled scale makes the speed 6, along x as the object
    // is turned, but leaves the drift at 1. The move along z came after the emission, so it
    // carries the particle just in local space.
    EXPECT_TRUE(Near(system.WorldBounds().center, {6, 1, inWorldSpace ? 0 : 10}, 0.01f));
  }
}

TEST_F(ParticleSystemTest, HitsAreToldOnceAFrameToBothSidesWithPointsAndNormals) {
  SceneObject& truck = SceneObject::Create("Truck");
  truck.Add<Body>().SetKinematic(true);
  truck.AddChild("Side", {0, 0, 5.5f}).Add<BoxCollider>();
  const auto& struck = truck.Add<HitWitness>();
  // The trigger is in the jet's way at z = 2 and must not stop it; the near face of the truck's
  // side is at 5.5 - 0.5 = 5.
  SceneObject::Create("Mist").AddChild("Volume", {0, 0, 2}).Add<BoxCollider>().SetTrigger(true);

  ParticleSystem& jet = NewSystem({.coneAngle = 0, .speed = 200, .collision = {{.lifetimeLoss = 1, .reported = true}}});
  const auto& striker = jet.Object().Add<HitWitness>();
  jet.Emit(3);
  ASSERT_TRUE(RunUntil([&] { return !striker.others.empty(); }, 1));
  // Three particles hit, yet either side is told once, and the object named is the one with the
  // body, not the child with the collider.
  EXPECT_EQ(striker.others, Refs<SceneObject>{truck});
  EXPECT_EQ(struck.others, Refs<SceneObject>{jet.Object()});
  const std::vector<ParticleHit> hits = jet.HitsOn(truck);
  ASSERT_EQ(hits.size(), 3);
  EXPECT_TRUE(Near(hits[0].point, {0, 0, 5}, 0.01f));
  EXPECT_TRUE(Near(hits[0].normal, kBack));
  EXPECT_EQ(jet.ParticleCount(), 0);
  RunFrames();
  EXPECT_TRUE(jet.HitsOn(truck).empty());
}

TEST_F(ParticleSystemTest, FallingParticlesComeToRestOnTheGroundAndAHandlerMaySwitchThemOff) {
  SceneObject& ground = SceneObject::Create("Ground").AddChild("Slab", {0, -2.5f, 0});
  ground.Add<BoxCollider>();
  ParticleSystem& drip = NewSystem({.lifetime = 9, .speed = 0, .gravity = 1, .collision = {{.reported = true}}});
  drip.Emit(2);
  RunFor(3);
  EXPECT_NEAR(drip.WorldBounds().center.y, -2, 0.02);

  // Particles at rest still touch the slab, so the handler is called without a new drop, and it
  // switches the system off while hits are being told.
  drip.Object().Add<HitWitness>().leavesWhenHit = true;
  RunFor(0.2);
  EXPECT_EQ(drip.ParticleCount(), 0);
}

}  // namespace
}  // namespace engine
