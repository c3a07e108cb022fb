/*
 * Decides which car is the player's and builds the rig around it. Start-up gathers the vehicles,
 * picks or makes the first car and notes a template for each vehicle. Later changes of car go
 * through SwitchTo and on to UpdateSelectedCar, which replaces the rig if it belongs to another
 * car and ends by showing or hiding everything in ShowRig. The driving flag decides what is shown
 * and whether the keys for resetting and changing cars work, so it has to be set before a switch.
 */
#include "driving/rig/game_controller.h"

#include "app/flow/main_menu.h"
#include "app/layers.h"
#include "driving/common/driving_settings.h"
#include "driving/rig/initialize_player.h"
#include "driving/vehicles/bike_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/graphic.h"
#include "player/character/character.h"
#include "sandbox/modes/view_controller.h"
#include "sandbox/tanks/turret_controller.h"

namespace game {
namespace {

using Vehicles = Refs<Drosk::VehicleController>;

constexpr float kResetLift = 2;
constexpr float kTimeScaleStep = 0.1f;
constexpr float kSlowest = 0.1f, kFastest = 2;

// The presence of a view controller is what tells a scene with a walking player from one with cars
// alone.
bool PlayerCanWalk() { return static_cast<bool>(ViewController::Instance()); }

// A tank is a CarController too, so only its tag tells it apart.
bool IsTank(const CarController& car) { return car.Object().tag == tag::kVehicles; }

Ref<CarController> FirstCar(const Vehicles& vehicles) {
  for (const auto& vehicle : vehicles) {
    if (const auto car = vehicle.As<CarController>()) return car;
  }
  return nullptr;
}

Ref<Drosk::VehicleController> AvailableVehicleNamed(const std::string& name) {
  for (Drosk::VehicleController& offered : Alive(B::GameSettings().AvailableVehicles)) {
    if (offered.VehicleName == name) return offered;
  }
  return nullptr;
}

// Templates come parked. Where nobody can walk up and get in, the driver is put aboard.
Ref<CarController> PlaceCar(Ref<CarController> original, Pose pose) {
  const Ref<CarController> car = Instantiate(original, {pose.position, pose.rotation});
  if (!PlayerCanWalk()) {
    car->BlockControl = false;
    car->SetActivePlayerModel(true);
  }
  return car;
}

void ReloadScenes() {
  // Asked before the first load, which may drop the gameplay scene. It is then added again on top
  // of the reloaded one.
  const bool withPlayer = scenes::IsLoaded(kGameplayScene);
  scenes::Load(scenes::Active().buildIndex);
  if (withPlayer) scenes::Load(kGameplayScene, LoadMode::Additive);
}

}  // namespace

bool GameController::IsMobilePlatform() { return application::IsMobile(); }

void GameController::WhenStarted() {
  if (TimeScaleText) TimeScaleText->Object().SetActive(false);
  if (StartPositions.empty()) StartPositions = FindAllTagged(tag::kRespawn);
  driving = !PlayerCanWalk();
  // Only getting out is handled here. Getting in arrives through SetCar, which also knows the car.
  ViewController::OnOutFromCar->Listen(*this, [this](bool out) {
    if (out) SwitchOff();
  });

  ListVehicles();
  // A preset car wins, then the first one listed. A car is made only if the scene has none, and it
  // enters both lists by itself because they are already filled.
  if (!PlayerCar1) PlayerCar1 = ElementOr(AllCars, 0);
  if (!PlayerCar1) MakeStartCar();
  for (const Drosk::VehicleController& vehicle : Alive(AllVehicles)) {
    const auto match = AvailableVehicleNamed(vehicle.VehicleName);
    // One entry is added per vehicle, match or not, because TryResetCar looks up a vehicle's
    // template by its index in AllVehicles.
    VehiclePrefabs.push_back(match ? match : AllVehicles.front());
  }
  UpdateSelectedCars();
  application::SetScreenMaySleep(false);
}

void GameController::ListVehicles() {
  DropDestroyed(AllCars);
  AllVehicles = FindAll<Drosk::VehicleController>();
  // Cars listed beforehand keep their places, and the others are appended once each. SetNextCar
  // follows this order.
  for (const Ref<CarController>& car : FindAll<CarController>()) AddUnique(AllCars, car);
}

void GameController::MakeStartCar() {
  PlayerCar1 = PlaceCar(FirstCar(B::GameSettings().AvailableVehicles), StartPose());
  AllVehicles.push_back(PlayerCar1);
  AllCars.push_back(PlayerCar1);
}

Pose GameController::StartPose() const {
  const Ref<SceneObject> start = ElementOr(StartPositions, 0);
  return start ? Pose{start->Position(), start->Rotation()} : Pose{};
}

void GameController::EachFrame() {
  if (!input::Has(Device::Keyboard)) return;
  if (driving && input::WentDown(Key::F2)) TryResetCar();
  if (input::WentDown(Key::F3)) ReloadScenes();
  if (driving && input::WentDown(Key::N)) SetNextCar();
  if (input::WentDown(Key::Equals)) ChangeTimeScale(kTimeScaleStep);
  if (input::WentDown(Key::Minus)) ChangeTimeScale(-kTimeScaleStep);
}

void GameController::SetCar(Ref<CarController> car) {
  // Must come before the switch, as ShowRig reads it to turn the rig on.
  driving = true;
  SwitchTo(car);
  if (car.As<BikeController>()) car->SetActivePlayerModel(true);
}

void GameController::UpdateSelectedCars() { Player1 = UpdateSelectedCar(Player1, PlayerCar1, kZero); }

void GameController::SetNextCar() {
  // The search starts after the present car and wraps round. With four cars and the third in use,
  // it tries indexes 3, 0, 1 and 2, so the present car comes last. An empty list skips the loop,
  // and with it the division by its count.
  const int next = PlayerCar1 ? IndexOf(AllCars, PlayerCar1) + 1 : 1;
  for (int skipped = 0; skipped < Count(AllCars); ++skipped) {
    const Ref<CarController> car = AllCars[(next + skipped) % Count(AllCars)];
    if (car && car->Object().IsActive()) return SwitchTo(car);
  }
}

void GameController::SetNextCar(int index) {
  const Ref<CarController> car = ElementOr(AllCars, index);
  if (!car) return;
  // This needs a character in the scene. The car is moved first, so the rig is bound to it in its
  // new place.
  car->Object().SetPosition(Character::Instance()->Position());
  SwitchTo(car);
}

void GameController::TryResetCar() {
  const Ref<CarController> old = PlayerCar1;
  const int index = IndexOf(AllVehicles, Ref<Drosk::VehicleController>(old));
  const auto original = old ? ElementOr(VehiclePrefabs, index).As<CarController>() : FirstCar(VehiclePrefabs);
  // A car that has no template to be copied from is left as it is.
  if (!original || !original->Object().Origin()) return;

  const Pose pose = old ? Pose{old->Position(), old->Rotation()} : StartPose();
  // The copy appears above the old car's place, not inside the ground or the wreck: from a height
  // of 0.5 it starts at 2.5.
  const Ref<CarController> fresh = PlaceCar(original, {pose.position + kUp * kResetLift, pose.rotation});
  if (old) {
    // The copy takes the old car's slot in both lists, so its index still leads to the right
    // template and the order of cars stays the same.
    AllVehicles[index] = fresh;
    std::ranges::replace(AllCars, old, fresh);
    old->Object().Destroy();
  }
  SwitchTo(fresh);
}

void GameController::ChangeTimeScale(float delta) {
  // The lower bound keeps the keys from stopping time: at 0.1, another step down leaves 0.1.
  clocks::SetScale(Clamp(clocks::Scale() + delta, kSlowest, kFastest));
  if (!TimeScaleText) return;
  // Repeated steps of 0.1 may miss 1 by a rounding error, so an exact comparison could leave the
  // text showing at normal speed.
  TimeScaleText->Object().SetActive(!Approximately(clocks::Scale(), 1));
  TimeScaleText->text = fmt::format("Time scale: {:g}", clocks::Scale());
}

void GameController::SwitchTo(Ref<CarController> car) {
  // The old car's listener goes off before ShowRig turns on the new one's, so that two cars never
  // listen at once.
  if (const auto ears = PlayerCar1 ? PlayerCar1->Get<SoundListener>() : nullptr) ears->SetEnabled(false);
  PlayerCar1 = car;
  UpdateSelectedCars();
}

Ref<InitializePlayer> GameController::UpdateSelectedCar(Ref<InitializePlayer> player, Ref<CarController> car,
                                                        Vec3 position) {
  // A rig that already belongs to this car is kept and merely initialized again.
  if (player && player->Car != car) {
    // It would otherwise share the rest of this frame with the new one.
    player->Object().SetActive(false);
    player->Object().Destroy();
    player = nullptr;
  }
  if (!player) {
    const Drosk::GameBalance::ResourcesSettings& rigs = B::ResourcesSettings();
    player = Instantiate(IsMobilePlatform() ? rigs.PlayerControllerPrefab_ForMobile : rigs.PlayerControllerPrefab);
  }
  if (player->Initialize(car)) {
    player->Object().name = fmt::format("PlayerController_{0}", car->Object().name);
    log::Info("Player for {0} is initialized", car->Object().name);
  }
  player->Object().SetPosition(position);
  if (IsTank(*car)) {
    TurretController& turret = *car->Get<TurretController>();
    // A camera that the turret already has is kept.
    if (!turret.cam) turret.cam = player->baseCamera->Object();
  }
  ShowRig(*player, car.TryGet());
  return player;
}

void GameController::ShowRig(InitializePlayer& player, CarController* car) const {
  const bool inTank = car && IsTank(*car);
  player.Object().SetActive(driving);
  // A car gets its listener the first time it is shown, so cars need not come with one.
  if (car) car->Object().GetOrAdd<SoundListener>().SetEnabled(driving);
  if (carUi) carUi->SetActive(driving && !inTank);
  if (TankUi) TankUi->SetActive(driving && inTank);
}

void GameController::SwitchOff() {
  // The car and its rig are kept while the player walks. Getting back into the same car therefore
  // reuses the rig.
  driving = false;
  if (Player1) ShowRig(*Player1, PlayerCar1.TryGet());
}

}  // namespace game
