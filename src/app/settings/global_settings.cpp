/*
 * Keeps the settings in memory and in the preferences together. Each setter changes the value,
 * saves it and then raises its signal, so a listener that reads the setting gets the new value.
 */
#include "app/settings/global_settings.h"

#include "engine/audio/sound_source.h"
#include "engine/core/preferences.h"

namespace game {
namespace {

constexpr std::string_view lookSensitivitySave = "lookSensitivitySave";
constexpr std::string_view mainVolumeSave = "mainVolumeSave";
constexpr std::string_view vibrationSave = "vibrationSave";

}  // namespace

GlobalSettings::Values::Values()
    : _lookSensitivity(preferences::GetFloat(lookSensitivitySave, 0.5f, 0, 1)),
      _mainVolume(preferences::GetFloat(mainVolumeSave, 1, 0, 1)),
      _vibration(preferences::GetInt(vibrationSave, 1, 0, 1) == 1) {
  // The first use of any setting, even the vibration, therefore also applies the saved volume.
  audio::SetVolume(_mainVolume);
}

void GlobalSettings::SetLookSensitivity(float sensitivity) {
  values->_lookSensitivity = Clamp01(sensitivity);
  // Saves what the getter returns, which is the clamped value: 1.4 is stored as 1.
  preferences::SetFloat(lookSensitivitySave, LookSensitivity());
  OnLookSensitivityChanged->Raise();
}

void GlobalSettings::SetMainVolume(float volume) {
  values->_mainVolume = Clamp01(volume);
  preferences::SetFloat(mainVolumeSave, MainVolume());
  // The setter does not touch the sound itself; SoundManager listens to this signal and applies
  // the volume.
  OnMainVolumeChanged->Raise();
}

void GlobalSettings::SetVibration(bool on) {
  values->_vibration = on;
  preferences::SetInt(vibrationSave, on);
  OnVibrationChanged->Raise();
}

}  // namespace game
