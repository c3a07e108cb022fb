/*
 * Polls a list of bindings on each input update and raises their events for whoever listens. The
 * generic script also treats an axis as a button, so its down or up event repeats on every update,
 * while the vehicle script reports just its value.
 */
#include "combat/input/event_inputs.h"

#include "engine/input/input.h"

namespace game::Ulvard::Terrolan {

void CustomInputEventItem::ProcessEvents() const {
  if (customInput.inputType == CustomInputType::Axis) onInputAxis.Raise(customInput.FloatValue());
  // Down wins if a button goes down and up within one frame.
  if (customInput.Down()) {
    onInputDown.Raise();
  } else if (customInput.Up()) {
    onInputUp.Raise();
  }
}

void CustomInputGeneric::InputUpdate() {
  for (const CustomInputEventItem& item : inputItems) item.ProcessEvents();
}

void CustomVehicleInput::InputUpdate() {
  for (const CustomInputEventItem& item : inputItems) {
    if (item.customInput.inputType == CustomInputType::Axis) {
      item.onInputAxis.Raise(input::GetAxis(item.customInput.axis));
      continue;
    }
    if (item.customInput.Down()) item.onInputDown.Raise();
    if (item.customInput.Up()) item.onInputUp.Raise();
  }
}

}  // namespace game::Ulvard::Terrolan
