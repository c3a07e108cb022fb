#pragma once

#include "app/game.h"

namespace game {

// The player's three settings. They are read from the preferences on first use, and stored at every change.
class GlobalSettings {
 public:
  static inline RunLocal<Signal<>> OnLookSensitivityChanged, OnMainVolumeChanged, OnVibrationChanged;

  // Both run from 0 to 1.
  static float LookSensitivity() { return values->_lookSensitivity; }
  static float MainVolume() { return values->_mainVolume; }
  static bool Vibration() { return values->_vibration; }

  static void SetLookSensitivity(float sensitivity);
  static void SetMainVolume(float volume);
  static void SetVibration(bool on);

 private:
  struct Values {
    Values();

    float _lookSensitivity, _mainVolume;
    bool _vibration;
  };

  static inline RunLocal<Values> values;
};

}  // namespace game
