#include "content/gameplay/control_kit.h"
#include "content/gameplay/gameplay.h"
#include "content/kit/icons.h"
#include "content/ships/ships.h"
#include "content/space/modules/ship_kit.h"
#include "player/controls/device_drivers.h"
#include "sandbox/modes/view_controller.h"
#include "sandbox/vehicles/rotate_ship_button.h"
#include "sandbox/vehicles/start_ship_vehicle.h"
#include "sandbox/vehicles/turret_vehicle.h"

namespace content {
namespace {

// Degrees for a pixel of the mouse: the turret's as a tank's gun, the spaceship's as at 60 frames a second before.
constexpr float kTurretMouseDegrees = 0.14f, kSpaceshipMouseDegrees = 0.11f;

// An arrow that curls over the top, clockwise for 1 and anticlockwise for -1.
Asset<Sprite> DrawRollIcon(float side) {
  return Drawing()
      .Arc({0, -0.15f}, 0.62f, 0.2f, -100, 100)
      .Polygon({{side * 0.25f, -0.15f}, {side * 0.97f, -0.15f}, {side * 0.58f, -0.72f}})
      .ToSprite(side > 0 ? "Roll Right" : "Roll Left");
}

void AddRollButtons(SceneObject& hud) {
  static const auto left = DrawRollIcon(-1), right = DrawRollIcon(1);
  AddPad(hud, "Roll Left", At(Align::BottomRight, {-185, 62}, Vec2(88)),
         {.icon = left, .shortcuts = {"<Keyboard>/q", "<Gamepad>/leftShoulder"}})
      .Add<RotateShipButton>();
  AddPad(hud, "Roll Right", At(Align::BottomRight, {-80, 62}, Vec2(88)),
         {.icon = right, .shortcuts = {"<Keyboard>/e", "<Gamepad>/rightShoulder"}})
      .Add<RotateShipButton>()
      ._right = true;
}

// Hidden until the player gets in.
SceneObject& AddGunnerHud(Scene& scene, std::string name, ViewController& view, WeaponType weapon) {
  SceneObject& hud = AddCanvas(scene, std::move(name));
  LookJoystick& lookArea = AddLookArea(hud);
  // Both turn less than a walker does for the same look delta; the stick makes that up. Both turn by the delta
  // times the frame's time, so the mouse gives a speed, and turns them as far at any frame rate.
  const bool turret = weapon == WeaponType::Turret;
  LookDriver& driver = *lookArea.Get<LookDriver>();
  driver.stickSpeed *= turret ? 2.4f : 1.5f;
  driver.mouseGivesSpeed = true;
  driver.mouseScale = turret ? kTurretMouseDegrees / Turret_Vehicle::ROTATE_HOR_SPEED
                             : kSpaceshipMouseDegrees / StartShip_Vehicle::ROTATION_SPEED;
  AddFireButton(lookArea, weapon);
  AddExitButton(hud, view);
  AddImage(hud, "Crosshair", Sized(Vec2(46)), icons::Target(), kWhite.WithAlpha(0.85f));
  hud.SetActive(false);
  return hud;
}

}  // namespace

void AddShipControls(Gameplay& gameplay) {
  space::AddPools(gameplay.scene);
  ViewController& view = *gameplay.views;
  SceneObject& shipHud = AddGunnerHud(gameplay.scene, "Ship HUD", view, WeaponType::Ship);
  AddDynamicStick(shipHud);
  AddRollButtons(shipHud);
  view.shipView.push_back(shipHud);
  view.turretView.push_back(AddGunnerHud(gameplay.scene, "Turret HUD", view, WeaponType::Turret));
}

}  // namespace content
