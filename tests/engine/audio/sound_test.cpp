/*
 * Plays sine loops and short clips through the engine's audio, first with no device opened and
 * then through a loopback whose output is recorded and measured. Loops that sound together have
 * different frequencies wherever a test must tell them apart, so one recording shows which source
 * is heard and how strongly. Tests that listen open the loopback before they start any source.
 */
#include "engine/audio/sound_device.h"
#include "engine/audio/sound_source.h"
#include "tests/support/listening.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

// The callback copies hertz and length, so it can run long after this function has returned. The
// lengths and frequencies used here give whole cycles (200 Hz over 0.5 s is 100), so a loop joins
// without a jump.
Asset<SoundClip> Sine(float hertz, float length = 1) {
  return MakeAsset(SoundClip{fmt::format("{} Hz", hertz), length, [=] {
                               std::vector<float> samples(RoundToInt(length * kSampleRate));
                               for (int i = 0; i < Count(samples); ++i)
                                 samples[i] = 0.5f * std::sin(2 * kPi * hertz * i / kSampleRate);
                               return samples;
                             }});
}

class SoundTest : public WorldTest {
 protected:
  static SoundSource& Source(Asset<SoundClip> clip, Vec3 position = {}) {
    SceneObject& object = SceneObject::Create("Source");
    object.SetPosition(position);
    return object.Add<SoundSource>(std::move(clip));
  }

  static SoundSource& Loop(float hertz, Vec3 position = {}) {
    SoundSource& source = Source(Sine(hertz), position);
    source.loops = true;
    source.Play();
    return source;
  }

  // After a moment for changes to settle.
  std::vector<float> Listen() {
    Record(world, 0.06f);
    return Record(world, 0.2f);
  }
};

TEST_F(SoundTest, KeepsRealTimeWithoutADeviceAndNeverMakesTheSamples) {
  // Any attempt to make the samples throws, so the test passes only if playing is timed from the
  // stated length of 1 s.
  const auto clip = MakeAsset(SoundClip{"Beep", 1, []() -> std::vector<float> { throw std::logic_error("rendered"); }});
  clocks::SetScale(0);
  SoundSource &plain = Source(clip), &fast = Source(clip), &late = Source(clip), &shot = Source(nullptr);
  SoundSource& loop = Loop(100);
  fast.pitch = 2;
  plain.Play();
  fast.Play();
  late.PlayDelayed(0.5f);
  shot.loops = true;
  shot.PlayOneShot(clip);
  const auto playing = [&] {
    return std::array{plain.IsPlaying(), fast.IsPlaying(), late.IsPlaying(), shot.IsPlaying(), loop.IsPlaying()};
  };

  // At 0.7 s the clip at pitch 2 has ended after 0.5 s. At 1.2 s the late one, begun at 0.5 s,
  // still has 0.3 s left, while the one-shot has ended although its source loops.
  RunFor(0.7);
  EXPECT_THAT(playing(), ElementsAre(true, false, true, true, true));
  RunFor(0.5);
  EXPECT_THAT(playing(), ElementsAre(false, false, true, false, true));
  loop.Object().SetActive(false);
  loop.Play();
  RunFor(0.5);
  EXPECT_THAT(playing(), testing::Each(false));
  EXPECT_THAT(audio::PlayedClips(), ElementsAre("100 Hz", "Beep"));
}

TEST_F(SoundTest, PitchAndVolumesShapeWhatIsHeard) {
  ASSERT_TRUE(audio::OpenLoopback());
  SoundSource& source = Loop(200);
  const float full = Loudness(Listen());
  EXPECT_GT(full, 0.2f);

  source.pitch = 1.5f;
  source.volume = 0.5f;
  audio::SetVolume(0.5f);
  const std::vector<float> heard = Listen();
  EXPECT_NEAR(StrongestPitch(heard, 150, 400), 300, 4);
  EXPECT_NEAR(Loudness(heard), full / 4, 0.01f);

  source.Object().Destroy();
  EXPECT_LT(Loudness(Listen()), 0.001f);
}

TEST_F(SoundTest, PositionalSoundsFadeWithDistanceFromTheLatestListener) {
  ASSERT_TRUE(audio::OpenLoopback());
  SceneObject::Create("Ears").Add<SoundListener>();
  Loop(200, kForward * 2.f);
  Loop(300, kForward * 16.f);
  Loop(400, kForward * 300.f);
  Loop(500, kForward * 300.f).positional = false;
  std::vector<float> heard = Listen();
  // Eight times the distance leaves a quarter of the strength.
  EXPECT_NEAR(StrengthAt(heard, 300) / StrengthAt(heard, 200), 0.25f, 0.02f);
  EXPECT_LT(StrengthAt(heard, 400), 0.002f);
  EXPECT_GT(StrengthAt(heard, 500), 0.2f);

  // The newest listener takes over: the 400 Hz loop is now at its ears and the 200 Hz one 298
  // away. Destroying it hands hearing back to the first.
  SceneObject& farEars = SceneObject::Create("Far Ears");
  farEars.SetPosition(kForward * 300.f);
  farEars.Add<SoundListener>();
  heard = Listen();
  EXPECT_GT(StrengthAt(heard, 400), 0.2f);
  EXPECT_LT(StrengthAt(heard, 200), 0.002f);

  farEars.Destroy();
  EXPECT_GT(StrengthAt(Listen(), 200), 0.2f);
}

TEST_F(SoundTest, PauseHoldsEverythingButWhatIgnoresIt) {
  ASSERT_TRUE(audio::OpenLoopback());
  audio::PlayAt(Sine(200, 0.5f), kZero);
  Loop(300).ignoresPause = true;
  audio::SetPaused(true);
  // Longer than the clip's 0.5 s, so the clip can be heard afterwards only if the pause held its
  // place.
  RunFor(1);
  const std::vector<float> heard = Listen();
  EXPECT_LT(StrengthAt(heard, 200), 0.002f);
  EXPECT_GT(StrengthAt(heard, 300), 0.2f);

  audio::SetPaused(false);
  EXPECT_GT(StrengthAt(Listen(), 200), 0.2f);
}

TEST_F(SoundTest, TheFaintestLosesItsVoiceUntilOneIsFree) {
  ASSERT_TRUE(audio::OpenLoopback());
  Loop(500).volume = 0.01f;
  Refs<SoundSource> louder;
  for (int i = 0; i < SoundDevice::kVoiceCount; ++i) louder.emplace_back(Loop(200))->volume = 0.02f;
  EXPECT_LT(StrengthAt(Listen(), 500), 0.0005f);

  // The faint loop is not played again: it kept its claim while silent and takes the freed voice.
  louder.front()->Stop();
  EXPECT_GT(StrengthAt(Listen(), 500), 0.003f);
}

}  // namespace
}  // namespace engine
