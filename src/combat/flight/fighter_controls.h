#pragma once

#include "combat/input/custom_input.h"
#include "combat/input/vehicle_input.h"
#include "engine/core/curve.h"

namespace game::Ulvard::Terrolan {

class HUDCursor;
class VehicleEngines3D;

// Whether the mouse pushes a reticle about, towards which the ship keeps turning, or turns the ship as it moves.
enum class MouseSteeringType { ScreenPosition, DeltaPosition };

// Flies a fighter with the mouse, the keyboard or a gamepad. Distances on screen are in heights of the screen.
class PlayerSpaceVehicleFlightControls : public VehicleInput {
 public:
  // Linked, steering sideways rolls the ship, and the yaw follows from that.
  bool linkYawAndRoll = false;
  float yawRollRatio = 1;
  // Levels the wings when the pilot leaves the roll alone.
  bool autoRollEnabled = false;
  float autoRollStrength = 0.04f;  // for each degree
  float maxAutoRoll = 0.2f;

  bool mouseSteeringEnabled = true;
  MouseSteeringType mouseSteeringType = MouseSteeringType::ScreenPosition;
  std::string mouseDeltaXAxisName = "Mouse X", mouseDeltaYAxisName = "Mouse Y";
  bool mouseVerticalInverted = false, mouseHorizontalInverted = false;
  float mouseDeadRadius = 0;
  float maxReticleDistanceFromCenter = 0.475f;
  float reticleMovementSpeed = 20;  // pixels for each of the mouse's
  Curve mousePositionInputCurve{{0, 0}, {1, 1}};
  float mouseDeltaPositionSensitivity = 0.75f;
  Curve mouseDeltaPositionInputCurve{{0, 0}, {1, 1}};

  bool keyboardSteeringEnabled = false;  // only while the mouse's is not
  bool keyboardVerticalInverted = false;
  CustomInput pitchAxisInput{"Flight Controls", "Pitch", "Vertical"};
  CustomInput yawAxisInput{"Flight Controls", "Yaw", "Horizontal"};
  CustomInput rollAxisInput{"Flight Controls", "Roll", "Roll"};

  CustomInput throttleUpInput{"Flight Controls", "Throttle Up", Key::Z};
  CustomInput throttleDownInput{"Flight Controls", "Throttle Down", Key::X};
  float throttleSensitivity = 1;  // per second
  bool setThrottle = false;       // the throttle follows its axis instead of the two keys
  CustomInput throttleAxisInput{"Flight Controls", "Move Forward/Backward", "Vertical"};
  CustomInput strafeVerticalInput{"Flight Controls", "Strafe Vertical", "Strafe Vertical"};
  CustomInput strafeHorizontalInput{"Flight Controls", "Strafe Horizontal", "Strafe Horizontal"};
  CustomInput boostInput{"Flight Controls", "Boost", Key::Tab};

  void EnableSteering() { steeringEnabled = true; }
  void DisableSteering(bool clearCurrentValues);
  void EnableMovement() { movementEnabled = true; }
  void DisableMovement(bool clearCurrentValues);
  void SetMouseInputEnabled(bool enable) { mouseSteeringEnabled = enable; }
  // Lets go of every control.
  void DisableInput() override;

  void Pitch(float value) { steeringInputs.x = Clamp(value, -1.f, 1.f); }
  void Yaw(float value) { steeringInputs.y = Clamp(value, -1.f, 1.f); }
  void Roll(float value);
  void SetBoost(float value);
  void CenterReticle();

  void ListBindings(std::vector<ListedBinding>& bindings) const override;

 protected:
  bool Initialize(Vehicle& vehicle) override;
  void InputUpdate() override;

  virtual void MouseSteeringUpdate();
  virtual void KeyboardSteeringUpdate();
  virtual void MovementUpdate();

 private:
  static constexpr Vec2 kScreenCenter{0.5f, 0.5f};

  void UpdateReticle();
  Vec2 ReticleOffset() const;
  Vec2 MouseSteering() const;
  void SteerSideways(float amount);
  void AutoRoll();
  void ClearSteering();
  void ClearMovement();

  Ref<VehicleEngines3D> spaceVehicleEngines;
  Ref<HUDCursor> hudCursor;
  Vec3 steeringInputs, movementInputs, boostInputs;
  Vec2 reticuleViewportPosition = kScreenCenter;
  bool steeringEnabled = true, movementEnabled = true;
  float lastRollTime = 0;
};

}  // namespace game::Ulvard::Terrolan
