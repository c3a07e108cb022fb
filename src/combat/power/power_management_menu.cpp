/*
 * The ball's place in a triangle is turned into three fractions, which go to the vehicle's Power,
 * and the resulting figures are read back each frame for the displays. The controls component
 * turns its two axes into small moves. Each move passes through MovePowerBallTo, which clamps the
 * ball before it recalculates, so the fractions come from a point within the triangle.
 */
#include "combat/power/power_management_menu.h"

#include "combat/vehicles/vehicle.h"
#include "engine/ui/graphic.h"

namespace game::Ulvard::Terrolan {

void PowerManagementMenuController::WhenStarted() {
  if (startingVehicle) SetVehicle(startingVehicle);
  RecalculatePower();
}

void PowerManagementMenuController::SetVehicle(Ref<Vehicle> vehicle) {
  power = vehicle ? vehicle->Get<Power>() : nullptr;
}

void PowerManagementMenuController::OpenMenu() {
  if (!power) return;
  // The base menu opens first, then the ball's present position is applied again, so that the
  // Power agrees with what the menu shows.
  SimpleMenuManager::OpenMenu();
  RecalculatePower();
}

float PowerManagementMenuController::TriangleHeight() const {
  return triangle->Size().y * triangleFractionOfRectHeight;
}

void PowerManagementMenuController::MovePowerBallTo(Vec2 position) {
  if (!MenuActivated()) return;
  powerBallPosition = position;
  ClampInsideTriangle();
  RecalculatePower();
}

// The height is clamped first, because the width allowed depends on it. At the bottom corner the
// half width is 0; at y = 1/3 it is 1 / 1.732 = 0.577, which is where the upper corners lie.
void PowerManagementMenuController::ClampInsideTriangle() {
  powerBallPosition.y = Clamp(powerBallPosition.y, shieldsApexPos.y, enginesApexPos.y);
  const float halfWidth = (powerBallPosition.y - shieldsApexPos.y) / kRootOfThree;
  powerBallPosition.x = Clamp(powerBallPosition.x, -halfWidth, halfWidth);
}

// Each corner's share is the ball's distance from the opposite side.
void PowerManagementMenuController::RecalculatePower() {
  if (!power) return;
  const Vec2 ball = powerBallPosition;
  // The ball is kept in triangle heights and scaled only for drawing, so a rectangle of another
  // size leaves the shares as they were.
  powerBall->SetLocalPosition({ball * TriangleHeight(), 0});
  const float shieldsFraction = std::abs(ball.y - enginesApexPos.y);
  // The line is the side between the shields and weapons corners, so this is 1 at the engines
  // corner and 0 at the weapons corner.
  const float enginesFraction = DistToLine(ball.x, ball.y, kRootOfThree, shieldsApexPos.y);
  // In an equilateral triangle of height 1 the three distances add up to 1, so the last is what
  // remains: the middle gives a third to each. The clamp keeps rounding from pushing it just below
  // 0.
  const float weaponsFraction = Clamp01(1 - shieldsFraction - enginesFraction);
  power->SetSubsystemDistributablePowerFraction(PoweredSubsystemType::Engines, enginesFraction);
  power->SetSubsystemDistributablePowerFraction(PoweredSubsystemType::Weapons, weaponsFraction);
  power->SetSubsystemDistributablePowerFraction(PoweredSubsystemType::Health, shieldsFraction);
}

float PowerManagementMenuController::DistToLine(float x, float y, float slope, float intercept) {
  return std::abs(slope * x - y + intercept) / std::sqrt(Square(slope) + 1);
}

void PowerManagementMenuController::EachFrame() {
  if (!MenuActivated() || !power) return;
  totalPowerText->text = fmt::format("TOTAL: {} kW", RoundToInt(power->TotalPower()));
  ShowPower(*enginesInfoController, PoweredSubsystemType::Engines);
  ShowPower(*weaponsInfoController, PoweredSubsystemType::Weapons);
  ShowPower(*shieldsInfoController, PoweredSubsystemType::Health);
}

void PowerManagementMenuController::ShowPower(SubsystemPowerInfoController& info, PoweredSubsystemType type) const {
  info.SetPowerValues(power->GetSubsystemTotalPower(type), power->TotalPower(),
                      power->GetSubsystemDistributablePower(type));
}

void PowerManagementMenuControls::ListBindings(std::vector<ListedBinding>& bindings) const {
  bindings.push_back(powerBallMoveHorizontalInput.Listed());
  bindings.push_back(powerBallMoveVerticalInput.Listed());
}

void PowerManagementMenuControls::EachFrame() {
  PowerManagementMenuController& menu = *powerManagementMenuController;
  if (!menu.MenuActivated()) return;
  const float reach = powerBallMoveSpeed * clocks::RealDelta();
  menu.MovePowerBallHorizontally(powerBallMoveHorizontalInput.FloatValue() * reach);
  menu.MovePowerBallVertically(powerBallMoveVerticalInput.FloatValue() * reach);
}

}  // namespace game::Ulvard::Terrolan
