/*
 * Checks what a car lets the player hear and see: engine pitch, driving sounds, smoke, skid marks
 * and lamps. Sounds are judged from recorded samples or from the list of clips played, and the
 * rest from the state of particles, trails and materials. Tests that need the sound or the sight
 * of a car open the loopback or call Watch before they drive.
 */
#include "driving/effects/car_lighting.h"
#include "driving/effects/car_sfx.h"
#include "driving/effects/car_vfx.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/lines.h"
#include "tests/driving/driving_test.h"
#include "tests/support/listening.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Pair;

using CarEffectsTest = DrivingTest;

TEST_F(CarEffectsTest, TheEnginesPitchFollowsItsRevolutions) {
  ASSERT_TRUE(audio::OpenLoopback());
  // With the controller switched off, the revolutions set below are not worked out anew while
  // recording.
  Place(CarRace).SetEnabled(false);
  const auto pitchAt = [&](float share) {
    car->EngineRPM = Lerp(car->MinRPM(), car->MaxRPM(), share);
    // The first tenth of a second is thrown away, so that the measurement holds only the new
    // pitch.
    Record(world, 0.1f);
    return StrongestPitch(Record(world, 0.24f), 50, 400);
  };
  const CarSFX& sfx = *car->GetInChildren<CarSFX>();
  const float idle = pitchAt(0);
  for (const float share : {0.5f, 1.f}) {
    // Only the ratio to the measured idle is predicted, so the test needs no knowledge of the
    // clip's own pitch.
    const float expected = idle * Lerp(sfx.MinEnginePitch, sfx.MaxEnginePitch, share) / sfx.MinEnginePitch;
    EXPECT_NEAR(pitchAt(share), expected, expected * 0.03f);
  }
}

TEST_F(CarEffectsTest, HardDrivingIsHeardAndTheLoopsFallSilentAfterIt) {
  // Makes backfiring certain, so that the test can insist on hearing it.
  Place(CarRace).Engine.ProbabilityBackfire = 1;
  Watch();
  RunFor(1);
  EXPECT_THAT(audio::PlayedClips(), testing::UnorderedElementsAre("CarRaceEngine", "TurboWhine"));

  Hold({.throttle = 1, .boost = true}, 5);
  Hold({.steering = 1, .handBrake = true}, 1.5);
  // Lands the car on its roof, which is what makes it scrape.
  car->Object().SetPose(car->Position() + kUp * 1.4f, car->Rotation() * Euler(0, 0, 180));
  Hold({}, 15);
  EXPECT_THAT(audio::PlayedClips(), testing::IsSupersetOf({"BoostRoar", "BlowOff", "TyreSqueal", "Scrape"}));
  EXPECT_THAT(audio::PlayedClips(), testing::Contains(testing::HasSubstr("Backfire")));
  const Refs<SoundSource> sources = car->GetAllInChildren<SoundSource>();
  // Two sources may go on playing, as many as the clips heard at idle above. Any other loop still
  // running would raise the count.
  EXPECT_EQ(std::ranges::count_if(sources, [](Ref<SoundSource> source) { return source->IsPlaying(); }), 2);
}

TEST_F(CarEffectsTest, EngineSmokeThickensWithDamage) {
  const CarVFX& vfx = *Place(CarStock).GetInChildren<CarVFX>();
  // Health falls to 80, 60, 40 and 20 percent over four calls. The light smoke gives way to the
  // next stage below 50, whereas the last one joins that stage.
  const auto smokeAfterAFifth = [&] {
    car->EngineDamageableObject->SetDamage(car->EngineDamageableObject->InitHealth / 5);
    return std::array{vfx.EngineHealth75Particles->IsRunning(), vfx.EngineHealth50Particles->IsRunning(),
                      vfx.EngineHealth25Particles->IsRunning()};
  };
  EXPECT_THAT(smokeAfterAFifth(), ElementsAre(false, false, false));
  EXPECT_THAT(smokeAfterAFifth(), ElementsAre(true, false, false));
  EXPECT_THAT(smokeAfterAFifth(), ElementsAre(false, true, false));
  EXPECT_THAT(smokeAfterAFifth(), ElementsAre(false, true, true));
}

TEST_F(CarEffectsTest, SkidMarksStayWhereTheyWereLaidAndEachIsReusedOnce) {
  Place(CarStock);
  const auto drawing = [&] { return Count(car->GetAllInChildren<TrailRenderer>()); };
  const auto slideSideways = [&] {
    car->RB->SetVelocity(kRight * 15.f);
    RunFor(0.3);
  };
  RunFor(0.5);
  slideSideways();
  // One mark for each wheel.
  ASSERT_EQ(drawing(), 4);
  const Ref<TrailRenderer> mark = car->GetInChildren<TrailRenderer>();
  const Bounds laid = mark->WorldBounds();
  car->ResetVehicle();
  // The mark must outlast the reset and stay where it was laid. One second before its lifetime
  // ends it is still there, and one second after it is gone.
  RunFor(mark->lifetime - 1);
  EXPECT_TRUE(mark->IsRunning());
  EXPECT_TRUE(Near(mark->WorldBounds().center, laid.center, 0.3f));
  RunFor(2);
  EXPECT_FALSE(mark->IsRunning());

  slideSideways();
  // The count stays at four because the faded marks are taken up again and no new ones are made.
  EXPECT_EQ(drawing(), 4);
  EXPECT_TRUE(mark->IsRunning());
}

TEST_F(CarEffectsTest, LampsFollowTheCarAndItsSwitches) {
  CarLighting& lights = *Place(CarStock).Get<CarLighting>();
  RunFrames();
  std::vector<std::pair<CarLightType, bool>> reports;
  lights.OnSetActiveLight.ListenUnowned([&](CarLightType type, bool on) { reports.emplace_back(type, on); });
  const auto shines = [](Ref<LightObject> lamp) { return lamp->Renderer->materials[0] == lamp->OnLightMaterial; };

  // From a standstill the brake drives the car backwards, which lights the reversing lamps. Only a
  // little throttle against that motion counts as braking.
  Hold({.brake = 1}, 0.5);
  EXPECT_TRUE(shines(lights.ReverseLights[0]));
  EXPECT_FALSE(shines(lights.BrakeLights[0]));
  Hold({.throttle = 0.1f}, 0.1);
  EXPECT_TRUE(shines(lights.BrakeLights[0]));
  Hold({.throttle = 1}, 2);

  // Drops what the driving above reported, so that the list holds the turn signals alone.
  reports.clear();
  lights.TurnsEnable(TurnsStates::Alarm);
  EXPECT_TRUE(shines(lights.LeftTurnLights[0]) && shines(lights.RightTurnLights[0]));
  RunFor(0.6);
  EXPECT_FALSE(shines(lights.LeftTurnLights[0]));
  lights.TurnsEnable(TurnsStates::Left);
  lights.TurnsEnable(TurnsStates::Left);
  // The alarm is reported as the right signal only, and its blinking not at all. Choosing the left
  // signal a second time switches it off.
  EXPECT_THAT(reports, ElementsAre(Pair(CarLightType::TurnRight, true), Pair(CarLightType::TurnLeft, true),
                                   Pair(CarLightType::TurnLeft, false)));
}

TEST_F(CarEffectsTest, HeadLampsFadeInAndABrokenOneStaysDark) {
  CarLighting& lights = *Place(CarStock).Get<CarLighting>();
  RunFrames();
  const auto glow = [&](int lamp) { return lights.MainLights[lamp]->Renderer->GetColor(kEmission).r; };
  lights.SwitchMainLights();
  RunFrames(3);
  // Three frames in, the lamp must be partly lit: neither still dark nor already at its full glow
  // of 1.
  EXPECT_NEAR(glow(0), 0.45f, 0.25f);
  lights.MainLights[1]->Kill();
  // Off and on again, so that the broken lamp gets a fresh order to light up and has to ignore it.
  lights.SwitchMainLights();
  lights.SwitchMainLights();
  RunFor(0.5);
  EXPECT_EQ(glow(0), 1);
  EXPECT_EQ(glow(1), 0);
  EXPECT_FALSE(lights.MainLights[1]->LightIsOn);
}

TEST_F(CarEffectsTest, EffectsWithoutAVehicleSaySoOnce) {
  SceneObject& stray = SceneObject::Create("Stray");
  stray.Add<CarSFX>();
  stray.Add<CarVFX>();
  RunFrames(3);
  // Three frames have passed, so a complaint repeated in each would be counted more than once.
  EXPECT_EQ(TakeErrors("[Stray] VehicleSFX without VehicleController in parent"), 1);
  EXPECT_EQ(TakeErrors("[Stray] VehicleVFX without VehicleController in parent"), 1);
}

}  // namespace
}  // namespace game
