/*
 * Decides on each frame between InputUpdate and OnInputUpdateFailed, so a subclass gets exactly
 * one of the two and can release its controls in the second.
 */
#include "combat/input/general_input.h"

namespace game::Ulvard::Terrolan {

void GeneralInput::WhenStarted() {
  if (activateInputAtStart) initialized = Initialize();
}

void GeneralInput::EachFrame() {
  if (initialized && inputEnabled && inputUpdateConditions.ConditionsMet()) {
    InputUpdate();
  } else {
    OnInputUpdateFailed();
  }
}

}  // namespace game::Ulvard::Terrolan
