/*
 * Copies the settings into the controls once, then passes each change of a control on to its
 * setter.
 */
#include "app/settings/settings_panel.h"

#include "app/settings/global_settings.h"

namespace game {

void SettingsPanel::WhenStarted() {
  _lookSensitivity->SetValue(GlobalSettings::LookSensitivity());
  _mainVolume->SetValue(GlobalSettings::MainVolume());
  _vibration->SetOn(GlobalSettings::Vibration());

  // Connected after the values are filled in, so that filling them in cannot call the setters.
  _lookSensitivity->Changed.Listen(*this, &GlobalSettings::SetLookSensitivity);
  _mainVolume->Changed.Listen(*this, &GlobalSettings::SetMainVolume);
  _vibration->SwitchedOn.Listen(*this, [] { GlobalSettings::SetVibration(true); });
  _vibration->SwitchedOff.Listen(*this, [] { GlobalSettings::SetVibration(false); });
}

}  // namespace game
