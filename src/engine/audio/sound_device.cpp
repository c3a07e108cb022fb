/*
 * Matches a fixed pool of OpenAL sources to the list of sounds given for a frame. Play first frees
 * voices whose playback is no longer listed, then steers those that go on and begins new sounds on
 * idle voices. The playback's id ties a voice to its sound, with 0 for an idle voice. A clip's
 * samples are rendered once, into a buffer that is kept until the device is destroyed.
 */
#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace engine {
namespace {

// A missing device is not worth a complaint, but the drivers write theirs straight to the console.
ALCdevice* OpenQuietly() {
  // Standard error points at /dev/null while the device opens, and the duplicate kept in `console`
  // puts it back. The swap covers the whole process, not just this thread.
  const int console = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(console, STDERR_FILENO);
  close(console);
  close(nowhere);
  return device;
}

constexpr float kLowestPitch = 0.02f;
constexpr float kHighestPitch = 16;

void Steer(ALuint source, const HeardSound& sound) {
  alSourcef(source, AL_GAIN, sound.gain);
  alSourcef(source, AL_PITCH, Clamp(sound.pitch, kLowestPitch, kHighestPitch));
  alSourcei(source, AL_LOOPING, sound.loops);
  // OpenAL's space is right-handed.
  alSource3f(source, AL_POSITION, sound.direction.x, sound.direction.y, -sound.direction.z);
}

}  // namespace

struct SoundDevice::Connection {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  Output output = Output::Speakers;

  // OpenAL will not destroy a current context, nor close a device that still has one, hence the
  // order. This also cleans up when Open gives up halfway, so either pointer may be null.
  ~Connection() {
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }
};

std::unique_ptr<SoundDevice> SoundDevice::Open(Output output) {
  constexpr ALCint kMemoryFormat[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,           ALC_FREQUENCY, kSampleRate,
                                      ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,      0};
  // A crowd of sounds is turned down instead of clipping. Unasked, that is done only for integer samples.
  constexpr ALCint kSpeakerFormat[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  const bool inMemory = output == Output::Memory;
  auto connection = std::make_unique<Connection>();
  connection->output = output;
  connection->device = inMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenQuietly();
  if (!connection->device) return nullptr;
  connection->context = alcCreateContext(connection->device, inMemory ? kMemoryFormat : kSpeakerFormat);
  if (!connection->context || !alcMakeContextCurrent(connection->context)) return nullptr;
  return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(connection)));
}

SoundDevice::SoundDevice(std::unique_ptr<Connection> connection)
    : connection(std::move(connection)), voices(kVoiceCount) {
  // The mixer has already weighed distance, to choose what is heard.
  alDistanceModel(AL_NONE);
  for (Voice& voice : voices) alGenSources(1, &voice.source);
}

// A buffer cannot be deleted while a source uses it, so the sources go first. The connection is a
// member and outlives this body, which keeps the context there for these calls.
SoundDevice::~SoundDevice() {
  for (const Voice& voice : voices) alDeleteSources(1, &voice.source);
  for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
}

void SoundDevice::Play(std::span<const HeardSound> sounds) {
  // Voices are freed before any is given out, so with all 48 playing and one sound replaced, the
  // newcomer finds the freed voice.
  for (Voice& voice : voices) {
    const auto isItsSound = [&](const HeardSound& sound) { return sound.playback->id == voice.playback; };
    if (voice.playback == 0 || std::ranges::any_of(sounds, isItsSound)) continue;
    alSourceStop(voice.source);
    voice.playback = 0;
  }
  for (const HeardSound& sound : sounds) {
    if (const Voice* voice = VoiceOf(sound.playback->id)) {
      Steer(voice->source, sound);
    } else if (Voice* idle = VoiceOf(0)) {
      Begin(*idle, sound);
    }
  }
}

void SoundDevice::Render(std::span<float> samples) {
  if (connection->output != Output::Memory) return;
  alcRenderSamplesSOFT(connection->device, samples.data(), static_cast<ALCsizei>(samples.size()));
}

SoundDevice::Voice* SoundDevice::VoiceOf(uint64_t playback) {
  const auto found = std::ranges::find(voices, playback, &Voice::playback);
  return found == voices.end() ? nullptr : &*found;
}

void SoundDevice::Begin(Voice& voice, const HeardSound& sound) {
  voice.playback = sound.playback->id;
  alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(BufferOf(sound.playback->clip)));
  alSourcef(voice.source, AL_SEC_OFFSET, sound.playback->time);
  Steer(voice.source, sound);
  alSourcePlay(voice.source);
}

unsigned SoundDevice::BufferOf(const Asset<SoundClip>& clip) {
  // The reference is to the map's own slot, so the new name is remembered there. A clip without a
  // render function keeps 0, which OpenAL takes as no buffer.
  ALuint& buffer = buffers[clip];
  if (buffer == 0 && clip->render) {
    const std::vector<float> samples = clip->render();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(float)),
                 kSampleRate);
  }
  return buffer;
}

}  // namespace engine
