/*
 * Moves the player between walking and riding through the vehicles' enter triggers and the view
 * controller, then checks which controls, health and buttons are live. The fixture spawns a
 * vehicle from the catalogue and hands back the trigger among its children, and the tests look up
 * from that trigger to reach the vehicle's own component.
 */
#include "driving/vehicles/car_controller.h"
#include "engine/physics/collider.h"
#include "player/character/character_health.h"
#include "sandbox/commands/respawn_buttons.h"
#include "sandbox/modes/car_enter_trigger.h"
#include "sandbox/modes/in_car_button.h"
#include "sandbox/modes/view_controller.h"
#include "sandbox/panel/main_ui_manager.h"
#include "sandbox/vehicles/start_ship_vehicle.h"
#include "sandbox/vehicles/turret_vehicle.h"
#include "tests/sandbox/sandbox_test.h"

namespace game {
namespace {

class ModesTest : public SandboxTest {
 protected:
  ViewController& view = *ViewController::Instance();

  CarEnterTrigger& NewVehicle(GameObjectType kind, Vec3 point) {
    return *Spawn(kind, point).GetInChildren<CarEnterTrigger>();
  }
};

TEST_F(ModesTest, EnteringASecondVehicleLeavesTheFirst) {
  std::vector<bool> announced;
  ViewController::OnOutFromCar->Listen(view, [&](bool out) { announced.push_back(out); });
  CarEnterTrigger& car = NewVehicle(GameObjectType::CarStock, {-20, 0, 20});
  CarEnterTrigger& turret = NewVehicle(GameObjectType::Turret_0, {0, 0, 20});
  CarEnterTrigger& ship = NewVehicle(GameObjectType::SpaceShip_0, {20, 0, 20});
  const CarController& controller = *car.GetInParents<CarController>();

  car.EnterCar();
  EXPECT_FALSE(controller.BlockControl);
  EXPECT_EQ(view.currentTarget, Ref(controller.Object()));
  turret.EnterCar();
  EXPECT_TRUE(controller.BlockControl);
  EXPECT_FALSE(controller.characterHealth->IsEnabled());
  ship.EnterCar();
  EXPECT_FALSE(turret.GetInParents<Turret_Vehicle>()->Active());
  EXPECT_TRUE(ship.GetInParents<StartShip_Vehicle>()->Active());

  view.ActivateCharacter();
  EXPECT_TRUE(Near(Player().Position(), ship.ExitPosition()));
  // Entering announces false and leaving announces true, so a switch gives true for the old
  // vehicle and then false for the new: car false, turret true and false, ship true and false, on
  // foot true.
  EXPECT_THAT(announced, testing::ElementsAre(false, true, false, true, false, true));
}

TEST_F(ModesTest, DriverWhoIsKilledGetsUpOnFootWithTheCharactersOwnHealth) {
  CharacterHealth& own = *Player().Get<CharacterHealth>();
  own.TakeDamage(60);
  CarEnterTrigger& car = NewVehicle(GameObjectType::CarStock, {0, 0, 20});
  car.EnterCar();
  RunFrames();
  // The damage goes through the active controller and not through `own`, so it is the ride that
  // ends.
  view._activeController->characterHealth->TakeDamage(10000);
  RunFrames();
  EXPECT_FALSE(view.IsInVehicle());

  Find<ContinueWithBazookaButton>()->Click();
  own.TakeDamage(10);
  RunFrames();
  EXPECT_TRUE(Player().Object().IsActive());
  // Neither the 60 lost before the ride nor the 10 dealt right after the click may show here.
  EXPECT_EQ(own.Health(), 100);
  EXPECT_NEAR(Player().Position().z, 20, 3);
}

TEST_F(ModesTest, CarsHolderShowsAButtonThatLeadsNowhere) {
  InCarButton& button = *MainUIManager::Instance()->inCarButton;
  Build([](SceneObject& root) {
    // The trigger has a radius of 2 around the origin, where the player stands. Moving the player
    // to x = 10 later takes it out.
    root.Add<SphereCollider>(2).SetTrigger();
    root.Add<CarsHolder>().index = 4;
  });
  RunFor(0.1);
  EXPECT_TRUE(button.IsRunning());
  EXPECT_EQ(button.currentIndex, 4);
  // No vehicle was built under this holder, so the click has nothing to enter.
  button.OnClick();
  EXPECT_FALSE(view.IsInVehicle());

  Player().Object().SetPosition({10, 0, 0});
  RunFor(0.1);
  EXPECT_FALSE(button.IsRunning());
}

}  // namespace
}  // namespace game
