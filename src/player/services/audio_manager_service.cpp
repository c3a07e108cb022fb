/*
 * Plays a clip on a new object made for it, at once or after a delay, and by default destroys that
 * object when the sound ends.
 */
#include "player/services/audio_manager_service.h"

#include "engine/audio/sound_source.h"

namespace game {

void AudioManagerService::PlayOneShot(const Asset<SoundClip>& clip, AudioSettings settings) {
  if (!clip) return;
  auto& source = SceneObject::Create("Audio Source -> " + clip->name).Add<SoundSource>();
  source.volume = settings.volume;
  // A blend above 0 counts in full: 0.3 is as positional as 1.
  source.positional = settings.spatialBlend > 0;
  source.PlayOneShot(clip);
  if (settings.automaticCleanup) Start(DestroyWhenSilent(source));
}

void AudioManagerService::PlayOneShotDelayed(const Asset<SoundClip>& clip, AudioSettings settings,
                                             float scaledSeconds) {
  Start(PlayAfter(clip, settings, scaledSeconds));
}

// Takes its arguments by value, since it outlives the call that started it and a reference could
// dangle.
Routine AudioManagerService::PlayAfter(Asset<SoundClip> clip, AudioSettings settings, float delay) {
  // Any wait costs a frame, and a shot must be heard with its flash.
  if (delay > 0) co_await Seconds(delay);
  PlayOneShot(clip, settings);
}

Routine AudioManagerService::DestroyWhenSilent(Ref<SoundSource> source) {
  while (source && source->IsPlaying()) co_await NextFrame();
  // The object may have been destroyed by others during the wait.
  if (source) source->Object().Destroy();
}

}  // namespace game
