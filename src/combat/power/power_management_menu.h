#pragma once

#include "combat/menus/simple_menu_manager.h"
#include "combat/power/power_displays.h"

namespace game::Ulvard::Terrolan {

class Vehicle;

// The menu in which the pilot deals out power by moving a ball in a triangle: the nearer to a corner, the more goes
// there. Positions are measured from the triangle's middle, in units of its height.
class PowerManagementMenuController : public SimpleMenuManager {
 public:
  static constexpr float kRootOfThree = 1.7320508f;
  static constexpr Vec2 enginesApexPos{-1 / kRootOfThree, 1.f / 3};
  static constexpr Vec2 weaponsApexPos{1 / kRootOfThree, 1.f / 3};
  static constexpr Vec2 shieldsApexPos{0, -2.f / 3};

  Ref<Vehicle> startingVehicle;
  CustomInput openMenuInput;  // for reference only: MenuControls opens menus
  Ref<Text> totalPowerText;
  Ref<SceneObject> powerBall;
  Ref<UiRect> triangle;
  float triangleFractionOfRectHeight = 0.75f;
  Ref<SubsystemPowerInfoController> enginesInfoController, weaponsInfoController, shieldsInfoController;

  PowerManagementMenuController() { SetSelectFirstUIObject(true); }

  void SetVehicle(Ref<Vehicle> vehicle);
  bool HasPower() const { return static_cast<bool>(power); }
  // Only for a vehicle with a Power.
  void OpenMenu() override;

  Vec2 PowerBallPosition() const { return powerBallPosition; }
  // In the units of the triangle's rectangle.
  float TriangleHeight() const;
  // These three act only while it is open.
  void MovePowerBallTo(Vec2 position);
  void MovePowerBallHorizontally(float amount) { MovePowerBallTo(powerBallPosition + Vec2{amount, 0}); }
  void MovePowerBallVertically(float amount) { MovePowerBallTo(powerBallPosition + Vec2{0, amount}); }

  void ClampInsideTriangle();
  void RecalculatePower();
  static float DistToLine(float x, float y, float slope, float intercept);

 protected:
  void WhenStarted() override;
  void EachFrame() override;

 private:
  void ShowPower(SubsystemPowerInfoController& info, PoweredSubsystemType type) const;

  Ref<Power> power;
  Vec2 powerBallPosition{};
};

// Moves the ball with two axes. It runs on real time, as the menu freezes the game.
class PowerManagementMenuControls : public Component, public BindingSource {
 public:
  Ref<PowerManagementMenuController> powerManagementMenuController;
  float powerBallMoveSpeed = 1;  // heights of the triangle per second
  CustomInput powerBallMoveHorizontalInput, powerBallMoveVerticalInput;

  void ListBindings(std::vector<ListedBinding>& bindings) const override;

 protected:
  void EachFrame() override;
};

}  // namespace game::Ulvard::Terrolan
