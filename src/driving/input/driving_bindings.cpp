/*
 * Holds the two players' control layouts as JSON and builds each player's input asset from them.
 * Both players share the action list and the control schemes and differ only in their binding
 * tables. AssetText joins the pieces into one document, which the DrivingActions constructor hands
 * to its asset; the named action references are then looked up in that asset. The parts are tied
 * together by plain strings, so an action or group name has to be spelled the same in every place
 * that uses it.
 */
#include <fmt/format.h>

#include "driving/input/driving_actions.h"

namespace game {
namespace {

// These names are the link between three places: the lookups in DrivingActions::InputActions, the
// "action" fields of both binding tables, and this list. Renaming or adding an action means
// changing all of them together, and a new one also needs a callback and a row in SetCallbacks to
// reach listeners. The two pedals, steering and the view movement are of type Value; the other
// twelve, Pitch among them, are of type Button.
constexpr std::string_view kActions = R"json([
    {"name": "Acceleration", "type": "Value"}, {"name": "BrakeReverse", "type": "Value"},
    {"name": "Steer", "type": "Value"}, {"name": "Pitch", "type": "Button"},
    {"name": "HandBrake", "type": "Button"}, {"name": "NextGear", "type": "Button"},
    {"name": "PrevGear", "type": "Button"}, {"name": "Lights", "type": "Button"},
    {"name": "LeftTurnSignal", "type": "Button"}, {"name": "RightTurnSignal", "type": "Button"},
    {"name": "Alarm", "type": "Button"}, {"name": "ResetCar", "type": "Button"},
    {"name": "ChangeView", "type": "Button"}, {"name": "ViewDelta", "type": "Value"},
    {"name": "ConnectTrailer", "type": "Button"}, {"name": "Boost", "type": "Button"}])json";

// DrivingActions finds a scheme by its "name", and SchemeNamed relies on finding it, so "Gamepad"
// and "Keyboard" must both stay here. The "bindingGroup" is what the "groups" fields in the
// binding tables refer to. The mouse belongs to the keyboard scheme, which is why the first
// player's mouse binding for ViewDelta is in the Keyboard group.
constexpr std::string_view kSchemes = R"json([
    {"name": "Gamepad", "bindingGroup": "Gamepad", "devices": [{"devicePath": "<Gamepad>"}]},
    {"name": "Keyboard", "bindingGroup": "Keyboard",
     "devices": [{"devicePath": "<Keyboard>"}, {"devicePath": "<Mouse>"}]}])json";

// An empty path is a spare place for a second key.
constexpr std::string_view kFirstPlayerBindings = R"json([
    {"action": "HandBrake", "path": "<Keyboard>/space", "groups": "Keyboard"},
    {"action": "HandBrake", "path": "<Gamepad>/buttonEast", "groups": "Gamepad"},
    {"action": "Lights", "path": "<Keyboard>/l", "groups": "Keyboard"},
    {"action": "Lights", "path": "", "groups": "Keyboard"},
    {"action": "Lights", "path": "<Gamepad>/leftStickPress", "groups": "Gamepad"},
    {"action": "LeftTurnSignal", "path": "<Keyboard>/q", "groups": "Keyboard"},
    {"action": "LeftTurnSignal", "path": "", "groups": "Keyboard"},
    {"action": "LeftTurnSignal", "path": "<Gamepad>/dpad/left", "groups": "Gamepad"},
    {"action": "RightTurnSignal", "path": "<Keyboard>/e", "groups": "Keyboard"},
    {"action": "RightTurnSignal", "path": "", "groups": "Keyboard"},
    {"action": "RightTurnSignal", "path": "<Gamepad>/dpad/right", "groups": "Gamepad"},
    {"action": "Alarm", "path": "<Keyboard>/x", "groups": "Keyboard"},
    {"action": "Alarm", "path": "", "groups": "Keyboard"},
    {"action": "Alarm", "path": "<Gamepad>/dpad/up", "groups": "Gamepad"},
    {"action": "ResetCar", "path": "<Keyboard>/r", "groups": "Keyboard"},
    {"action": "ResetCar", "path": "", "groups": "Keyboard"},
    {"action": "ResetCar", "path": "<Gamepad>/buttonWest", "groups": "Gamepad"},
    {"action": "ChangeView", "path": "<Keyboard>/c", "groups": "Keyboard"},
    {"action": "ChangeView", "path": "", "groups": "Keyboard"},
    {"action": "ChangeView", "path": "<Gamepad>/buttonNorth", "groups": "Gamepad"},
    {"action": "ViewDelta", "path": "<Mouse>/delta", "groups": "Keyboard", "processors": "ScaleVector2(x=0.5,y=0.5)"},
    {"action": "ViewDelta", "path": "<Gamepad>/rightStick", "groups": "Gamepad",
     "processors": "ScaleVector2(x=5,y=5)"},
    {"action": "ViewDelta", "path": "<Touchscreen>/delta", "groups": "Keyboard",
     "processors": "ScaleVector2(x=0.5,y=0.5)"},
    {"action": "Acceleration", "path": "<Keyboard>/w", "groups": "Keyboard"},
    {"action": "Acceleration", "path": "<Keyboard>/upArrow", "groups": "Keyboard"},
    {"action": "Acceleration", "path": "<Gamepad>/rightTrigger", "groups": "Gamepad"},
    {"action": "BrakeReverse", "path": "<Keyboard>/s", "groups": "Keyboard"},
    {"action": "BrakeReverse", "path": "<Keyboard>/downArrow", "groups": "Keyboard"},
    {"action": "BrakeReverse", "path": "<Gamepad>/leftTrigger", "groups": "Gamepad"},
    {"action": "NextGear", "path": "<Keyboard>/leftShift", "groups": "Keyboard"},
    {"action": "NextGear", "path": "<Keyboard>/rightShift", "groups": "Keyboard"},
    {"action": "NextGear", "path": "<Gamepad>/rightShoulder", "groups": "Gamepad"},
    {"action": "PrevGear", "path": "<Keyboard>/leftCtrl", "groups": "Keyboard"},
    {"action": "PrevGear", "path": "<Keyboard>/rightCtrl", "groups": "Keyboard"},
    {"action": "PrevGear", "path": "<Gamepad>/leftShoulder", "groups": "Gamepad"},
    {"action": "ConnectTrailer", "path": "<Keyboard>/t", "groups": "Keyboard"},
    {"action": "ConnectTrailer", "path": "<Gamepad>/dpad/down", "groups": "Gamepad"},
    {"action": "Steer", "path": "<Gamepad>/leftStick/x", "groups": "Gamepad;Keyboard"},
    {"action": "Steer", "name": "1D Axis", "path": "1DAxis", "isComposite": true},
    {"action": "Steer", "name": "negative", "path": "<Keyboard>/a", "groups": "Keyboard", "isPartOfComposite": true},
    {"action": "Steer", "name": "positive", "path": "<Keyboard>/d", "groups": "Keyboard", "isPartOfComposite": true},
    {"action": "Steer", "name": "1D Axis", "path": "1DAxis", "isComposite": true},
    {"action": "Steer", "name": "negative", "path": "<Keyboard>/leftArrow", "groups": "Keyboard",
     "isPartOfComposite": true},
    {"action": "Steer", "name": "positive", "path": "<Keyboard>/rightArrow", "groups": "Keyboard",
     "isPartOfComposite": true},
    {"action": "Steer", "path": "", "groups": "Keyboard"},
    {"action": "Boost", "path": "<Keyboard>/f"},
    {"action": "Boost", "path": "<Gamepad>/buttonSouth"},
    {"action": "Pitch", "name": "1D Axis", "path": "1DAxis", "isComposite": true},
    {"action": "Pitch", "name": "negative", "path": "<Keyboard>/numpad2", "groups": "Keyboard",
     "isPartOfComposite": true},
    {"action": "Pitch", "name": "negative", "path": "<Gamepad>/leftStick/down", "groups": "Gamepad",
     "processors": "AxisDeadzone(min=0.3,max=0.6)", "isPartOfComposite": true},
    {"action": "Pitch", "name": "positive", "path": "<Keyboard>/numpad8", "groups": "Keyboard",
     "isPartOfComposite": true},
    {"action": "Pitch", "name": "positive", "path": "<Gamepad>/leftStick/up", "groups": "Gamepad",
     "processors": "AxisDeadzone(min=0.3,max=0.6)", "isPartOfComposite": true}])json";

// Keeps to the number pad, away from the first player's letters and arrows. There is no mouse or
// touch binding, so only the right stick moves this player's view. Pitch has only stick bindings,
// as numpad2 and numpad8, the first player's pitch keys, are Alarm and Acceleration here. Entries
// marked as parts belong to the composite listed before them, so their order matters: numpad4 and
// numpad6 form the negative and positive ends of one steering axis. Steering and pitch share the
// left stick, and the dead zone keeps a slight vertical drift from counting as pitch.
constexpr std::string_view kSecondPlayerBindings = R"json([
    {"action": "HandBrake", "path": "<Keyboard>/numpad0", "groups": "Keyboard"},
    {"action": "HandBrake", "path": "<Gamepad>/buttonEast", "groups": "Gamepad"},
    {"action": "Lights", "path": "<Keyboard>/numpadMultiply", "groups": "Keyboard"},
    {"action": "Lights", "path": "<Gamepad>/leftStickPress", "groups": "Gamepad"},
    {"action": "LeftTurnSignal", "path": "<Keyboard>/numpad7", "groups": "Keyboard"},
    {"action": "LeftTurnSignal", "path": "<Gamepad>/dpad/left", "groups": "Gamepad"},
    {"action": "RightTurnSignal", "path": "<Keyboard>/numpad9", "groups": "Keyboard"},
    {"action": "RightTurnSignal", "path": "<Gamepad>/dpad/right", "groups": "Gamepad"},
    {"action": "Alarm", "path": "<Keyboard>/numpad2", "groups": "Keyboard"},
    {"action": "Alarm", "path": "<Gamepad>/dpad/up", "groups": "Gamepad"},
    {"action": "ResetCar", "path": "<Keyboard>/numpadDivide", "groups": "Keyboard"},
    {"action": "ResetCar", "path": "<Gamepad>/buttonWest", "groups": "Gamepad"},
    {"action": "ChangeView", "path": "<Keyboard>/numpad1", "groups": "Keyboard"},
    {"action": "ChangeView", "path": "<Gamepad>/buttonNorth", "groups": "Gamepad"},
    {"action": "ViewDelta", "path": "<Gamepad>/rightStick", "groups": "Gamepad",
     "processors": "ScaleVector2(x=5,y=5)"},
    {"action": "Acceleration", "path": "<Keyboard>/numpad8", "groups": "Keyboard"},
    {"action": "Acceleration", "path": "<Gamepad>/rightTrigger", "groups": "Gamepad"},
    {"action": "BrakeReverse", "path": "<Keyboard>/numpad5", "groups": "Keyboard"},
    {"action": "BrakeReverse", "path": "<Gamepad>/leftTrigger", "groups": "Gamepad"},
    {"action": "NextGear", "path": "<Keyboard>/numpadPlus", "groups": "Keyboard"},
    {"action": "NextGear", "path": "<Gamepad>/rightShoulder", "groups": "Gamepad"},
    {"action": "PrevGear", "path": "<Keyboard>/numpadMinus", "groups": "Keyboard"},
    {"action": "PrevGear", "path": "<Gamepad>/leftShoulder", "groups": "Gamepad"},
    {"action": "ConnectTrailer", "path": "<Keyboard>/numpadEnter", "groups": "Keyboard"},
    {"action": "ConnectTrailer", "path": "<Gamepad>/dpad/down", "groups": "Gamepad"},
    {"action": "Steer", "path": "<Gamepad>/leftStick/x", "groups": "Gamepad;Keyboard"},
    {"action": "Steer", "name": "1D Axis", "path": "1DAxis", "isComposite": true},
    {"action": "Steer", "name": "negative", "path": "<Keyboard>/numpad4", "groups": "Keyboard",
     "isPartOfComposite": true},
    {"action": "Steer", "name": "positive", "path": "<Keyboard>/numpad6", "groups": "Keyboard",
     "isPartOfComposite": true},
    {"action": "Boost", "path": "<Keyboard>/numpad3"},
    {"action": "Boost", "path": "<Gamepad>/buttonSouth"},
    {"action": "Pitch", "name": "1D Axis", "path": "1DAxis", "isComposite": true},
    {"action": "Pitch", "name": "negative", "path": "<Gamepad>/leftStick/down", "groups": "Gamepad",
     "processors": "AxisDeadzone(min=0.3,max=0.6)", "isPartOfComposite": true},
    {"action": "Pitch", "name": "positive", "path": "<Gamepad>/leftStick/up",
     "processors": "AxisDeadzone(min=0.3,max=0.6)", "isPartOfComposite": true}])json";

// Wraps one player's bindings in a complete asset with a single map, "Input", followed by the
// shared schemes. The name goes in as it is, without escaping, so it must not contain quotes or
// backslashes.
std::string AssetText(std::string_view name, std::string_view bindings) {
  // Doubled braces come out as single ones, and {} takes the next argument, so the arguments must
  // keep the order name, actions, bindings, schemes. The text "{}}}" thus reads as a placeholder
  // followed by one closing brace. The JSON constants can keep their single braces because they
  // are passed as arguments, which the formatter does not parse.
  return fmt::format(
      R"({{"name": "{}", "maps": [{{"name": "Input", "actions": {}, "bindings": {}}}], "controlSchemes": {}}})", name,
      kActions, bindings, kSchemes);
}

}  // namespace

// The text is a temporary that lasts only until the base class is constructed, and the base
// receives it as a view. In this table Steer has two composites, one for A and D and one for the
// arrow keys, each followed by its own two parts. The left stick's steering entry names both
// groups, so it belongs to either scheme. View movement is scaled by device: a stick at 0.4 gives
// 2, while a mouse movement of 10 gives 5.
P1Input::P1Input() : DrivingActions(AssetText("P1Input", kFirstPlayerBindings)) {}

// Builds an asset of its own, so enabling it or setting its callbacks leaves the first player's
// alone. The gamepad controls are the same in both tables; nothing here decides which pad belongs
// to which player.
P2Input::P2Input() : DrivingActions(AssetText("P2Input", kSecondPlayerBindings)) {}

}  // namespace game
