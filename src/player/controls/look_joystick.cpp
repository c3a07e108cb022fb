/*
 * Gathers finger movement and nudges into one delta a frame and raises it to the listeners, until
 * the drag ends with a final zero.
 */
#include "player/controls/look_joystick.h"

#include "engine/ui/ui_rect.h"

namespace game {

void LookJoystick::WhenCreated() { _canvas = GetInParents<Canvas>(); }

void LookJoystick::BeginDrag(const Pointer& pointer) {
  _eventData = pointer;
  _lastPos = pointer->position;
  _pressed = true;
}

void LookJoystick::EndDrag() {
  _eventData = nullptr;
  _pressed = false;
  deltaPos = {};
  OnMove->Raise({});
}

void LookJoystick::EachFrame() {
  // Once neither finger nor nudge remains, a turn made by nudges alone is closed here, so
  // listeners get one zero and then nothing.
  if (!_eventData && nudge == Vec2{}) {
    if (_pressed) EndDrag();
    return;
  }
  _pressed = true;
  deltaPos = std::exchange(nudge, {});
  if (_eventData) {
    // A move of 30 pixels at a scale of 2 adds 15 units.
    deltaPos += (_eventData->position - _lastPos) / _canvas->ScaleFactor();
    _lastPos = _eventData->position;
  }
  OnMove->Raise(deltaPos);
}

void LookJoystick::WhenDisabled() {
  nudge = {};
  if (_pressed) EndDrag();
}

}  // namespace game
