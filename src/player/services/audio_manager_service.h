#pragma once

#include "player/services/service_locator.h"

namespace engine {
class SoundSource;
struct SoundClip;
}  // namespace engine

namespace game {

struct AudioSettings {
  float volume = 1;
  float spatialBlend = 0;        // 0 is heard in the head, 1 from where its object is
  bool automaticCleanup = true;  // otherwise its object stays until the scene unloads
};

class IAudioManagerService : public IGameService {
 public:
  // Nothing happens without a clip.
  virtual void PlayOneShot(const Asset<SoundClip>& clip, AudioSettings settings) = 0;
  virtual void PlayOneShotDelayed(const Asset<SoundClip>& clip, AudioSettings settings, float scaledSeconds) = 0;
};

// Plays each sound on an object of its own, so that it outlasts whatever asked for it.
class AudioManagerService : public Component, public IAudioManagerService {
 public:
  void PlayOneShot(const Asset<SoundClip>& clip, AudioSettings settings) override;
  void PlayOneShotDelayed(const Asset<SoundClip>& clip, AudioSettings settings, float scaledSeconds) override;

 private:
  Routine PlayAfter(Asset<SoundClip> clip, AudioSettings settings, float delay);
  static Routine DestroyWhenSilent(Ref<SoundSource> source);
};

// The registered one.
inline IAudioManagerService& AudioService() { return ServiceLocator::Current().Get<IAudioManagerService>(); }

}  // namespace game
