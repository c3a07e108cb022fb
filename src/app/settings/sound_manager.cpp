/*
 * Applies the saved volume at creation and again whenever the setting changes.
 */
#include "app/settings/sound_manager.h"

#include "app/settings/global_settings.h"
#include "engine/audio/sound_source.h"

namespace game {

void SoundManager::WhenCreated() {
  // Leaves before subscribing, so a duplicate neither replaces the first one nor listens.
  if (*_instance) return Object().Destroy();
  *_instance = this;
  Object().KeepAcrossLoads();
  GlobalSettings::OnMainVolumeChanged->Listen(*this, &ApplyVolume);
  ApplyVolume();
}

void SoundManager::ApplyVolume() { audio::SetVolume(GlobalSettings::MainVolume()); }

}  // namespace game
