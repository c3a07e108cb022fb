#pragma once

#include "app/game.h"

namespace engine {
class Body;
class Renderer;
}  // namespace engine

namespace game::Drosk {

class Wheel;

// What cars, bikes and trailers share: a body on wheels that knows its speed, its slide and its size, passes its
// contacts on to listeners, and can be set back on its wheels.
class VehicleController : public Component {
 public:
  std::string VehicleName;  // the car manager matches a vehicle to its template by it
  Refs<Wheel> Wheels;
  Ref<SceneObject> COM;      // marks the centre of mass, directly under the root; optional
  Refs<Renderer> BaseViews;  // it counts as visible while one of these is; its first renderer when empty
  Ref<SceneObject> cameraPivot;
  Ref<SceneObject> FirstPersonCameraPos;

  Signal<VehicleController&, const Contact&> CollisionAction;
  Signal<VehicleController&, const Contact&> CollisionStayAction;
  Signal<> ResetVehicleAction;

  // Found at creation.
  Ref<Body> RB;
  engine::Bounds Bounds;  // around its meshes, in its own space
  float Size = 0;         // the longest side of Bounds

  // Measured on every step.
  float CurrentSpeed = 0;   // m/s
  float VelocityAngle = 0;  // degrees from where it points to where it goes; positive when it slides to its right

  // Looked up at most twice a second.
  bool VehicleIsVisible();
  bool VehicleIsGrounded() const;
  // In the units that the settings choose.
  float SpeedInHour() const;
  // 1 forwards, -1 backwards, 0 when it all but stands.
  int VehicleDirection() const;

  // Stops it, lifts it and turns it upright, keeping its heading.
  virtual void ResetVehicle();
  // Public, since a part that hangs loose reports its own knocks here.
  void WhenContactBegins(const Contact& contact) override;

 protected:
  static constexpr float kStandingSpeed = 1;  // m/s
  static constexpr float kSideways = 90;      // degrees of slide

  void WhenCreated() override;
  void EachStep() override;
  void WhileInContact(const Contact& contact) override;

 private:
  void MeasureBounds();

  float LastCheckVisibleTime = 0;
  bool _VehicleIsVisible = false;
};

}  // namespace game::Drosk
