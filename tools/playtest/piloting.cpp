/*
 * Reports on the player's combat vehicle and works it from scripts. Dogfight lets a MousePilot
 * steer and shoot through mouse events alone, one decision per frame, while Place and Wreck change
 * the scene directly. Positions in scripts and reports leave out the floating origin: FlightState
 * subtracts it and Place adds it. What needs the player's vehicle gets it from PlayerVehicle,
 * which fails the script if there is none.
 */
#include "combat/camera/camera_entity.h"
#include "combat/damage/damageable.h"
#include "combat/origin/floating_origin_manager.h"
#include "combat/targeting/target_locker.h"
#include "combat/targeting/target_selector.h"
#include "combat/vehicles/game_agent.h"
#include "combat/vehicles/game_agent_manager.h"
#include "combat/vehicles/vehicle.h"
#include "combat/weapons/missile_weapon.h"
#include "combat/weapons/weapons.h"
#include "content/space/modules/identities.h"
#include "engine/input/input_events.h"
#include "engine/physics/body.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "playtest/commands.h"
#include "playtest/state.h"

namespace playtest {
namespace {

using namespace game::Ulvard;
using namespace game::Ulvard::Terrolan;

Vehicle& PlayerVehicle() {
  const Ref<GameAgent> player = FindFirstPlayer();
  if (!player || !player->Vehicle()) throw Failure("the player is in no combat vehicle");
  return *player->Vehicle();
}

// A fair pilot, who has only the mouse: it points at where to shoot, and presses the buttons when it is time.
class MousePilot {
 public:
  explicit MousePilot(Driver& driver) : driver(driver) {}

  // Takes one decision from the present state; only the reticle, the buttons and `breakingOff`
  // carry over to the next frame.
  void Fly(Vehicle& ship) {
    constexpr float kPixelsPerDegree = 9, kReach = 250, kStuckSpeed = 40;
    constexpr float kFiringAngle = 12, kFiringRange = 650, kRammingRange = 170, kRunUp = 550, kBigShip = 20;
    const Weapons& weapons = *ship.Get<Weapons>();
    const Ref<Trackable> target = weapons.weaponsTargetSelector->SelectedTarget();
    if (!target) return LetGo();
    // Aims where the target will be when the shots arrive, not where it is now.
    const Vec3 lead = weapons.GetAverageLeadTargetPosition(target->Position(), target->Velocity());
    // In the ship's own space, the angle to kForward is how far the nose is off, and the length is
    // the distance.
    const Vec3 aim = ship.Object().PointToLocal(lead);
    const float offAim = Angle(aim, kForward);
    // A big target is strafed in passes.
    const bool isBig = target->trackingBounds.extents.z > kBigShip;
    // Two limits keep it from dithering: it turns away within 170 and comes back only beyond 550.
    // At 300 it keeps doing whatever it was doing.
    breakingOff = isBig && Length(aim) < (breakingOff ? kRunUp : kRammingRange);
    const bool isStuck = Length(ship.CachedRigidbody()->Velocity()) < kStuckSpeed;
    // Being stuck overrides the other courses. Firing below still goes by `aim`, so it can shoot
    // while steering elsewhere.
    const Vec3 course = isStuck ? kUp : breakingOff ? -aim : aim;
    // The reticle moves 9 pixels for each degree off course: 10 degrees give 90 pixels, while 30
    // would give 270 and are cut to 250.
    MoveReticle(ClampLength(Normalized(Vec2(course)) * (Angle(course, kForward) * kPixelsPerDegree), kReach));
    Hold(MouseButton::Left, offAim < kFiringAngle && Length(aim) < kFiringRange);
    const Ref<MissileWeapon> launcher = ElementOr(weapons.MissileWeapons(), 0);
    const bool locked = launcher && launcher->targetLocker->State() == LockState::Locked;
    // True in one frame of 180, so the button goes down for a single frame and the next call
    // releases it. Without a lock in that frame, the missile waits for the next turn, 3 seconds
    // later.
    Hold(MouseButton::Right, locked && clocks::Frame() % (3 * Driver::kFramesPerSecond) == 0);
  }

  void LetGo() {
    MoveReticle({});
    Hold(MouseButton::Left, false);
    Hold(MouseButton::Right, false);
  }

 private:
  void MoveReticle(Vec2 offset) {
    // The mouse reports motion, so only the difference is sent: from (100, 0) to (90, 0) it is
    // (-10, 0).
    input::Push(MouseMoveEvent{driver.mousePosition, offset - std::exchange(reticle, offset)});
  }

  void Hold(MouseButton button, bool down) {
    // Sends an event only when the state changes. The button's number is the index, so only
    // buttons 0 and 1 fit.
    if (down != std::exchange(held[static_cast<int>(button)], down)) input::Push(MouseButtonEvent{button, down});
  }

  Driver& driver;
  Vec2 reticle{};  // pixels from the middle
  bool held[2] = {};
  bool breakingOff = false;
};

}  // namespace

Json FlightState() {
  const Vehicle& vehicle = PlayerVehicle();
  const CameraEntity& rig = *Find<CameraEntity>();
  const Ref<Damageable> hull = vehicle.Get<Damageable>();
  float shield = 0;
  // A vehicle may carry several shields, so their health is summed over all its parts.
  for (const Damageable& part : Alive(vehicle.GetAllInChildren<Damageable>())) {
    if (part.healthType == content::space::health_types::Shield()) shield += part.CurrentHealth();
  }
  // With the origin at x = 1000, a ship at x = 1200 is reported at 200, and `place` with 200 puts
  // it back at 1200.
  return {{"vehicle", vehicle.Object().name},
          {"position", ToJson(vehicle.Position() - FloatingOriginManager::Instance()->FloatingOriginPosition())},
          {"heading", DeltaAngle(0, vehicle.Object().Angles().y)},
          {"speed", Length(vehicle.CachedRigidbody()->Velocity())},
          {"health", hull ? hull->CurrentHealth() : 0},
          {"shield", shield},
          {"view", rig.CurrentView()->m_ID},
          {"look", DeltaAngle(rig.Object().Angles().y, rig.mainCamera->Object().Angles().y)},
          {"field_of_view", rig.mainCamera->fieldOfView}};
}

void Dogfight(Driver& driver, Arguments& arguments) {
  constexpr int kFramesBetweenGlances = 30;
  const float seconds = arguments.Seconds();
  const std::string awaited = arguments.HasMore() ? arguments.Word("TEXT") : "";
  arguments.End();
  MousePilot pilot(driver);
  // Without a text this stays false, and the fight lasts the full time. A text that is already in
  // the latest reading ends it before the first frame.
  const auto hasShown = [&] { return !awaited.empty() && Contains(driver.texts, awaited); };
  for (int frame = 0; frame < Driver::FramesIn(seconds) && !hasShown(); ++frame) {
    if (PlayerVehicle().Destroyed()) throw Failure("the player was shot down");
    // The vehicle is looked up anew each frame, so no reference to it is kept while the game runs.
    pilot.Fly(PlayerVehicle());
    // The screen is read in frames 0, 30, 60 and so on, so a text has to be showing in one of
    // those to count.
    driver.RunFrame({.readScreen = frame % kFramesBetweenGlances == 0});
  }
  pilot.LetGo();
  if (!awaited.empty() && !hasShown()) throw Failure(fmt::format("\"{}\" never showed", awaited));
}

void Place(Driver& driver, Arguments& arguments) {
  const Vec3 position = arguments.Position();
  const float heading = arguments.Number("YAW");
  arguments.End();
  Vehicle& vehicle = PlayerVehicle();
  vehicle.Object().SetPose(position + FloatingOriginManager::Instance()->FloatingOriginPosition(),
                           Euler(0, heading, 0));
  // Stops the ship, which would otherwise carry its old motion away from the new place.
  vehicle.CachedRigidbody()->SetVelocity(kZero);
  vehicle.CachedRigidbody()->SetAngularVelocity(kZero);
  driver.RunFrames(2);
}

void Wreck(Driver& driver, Arguments& arguments) {
  const std::string name = arguments.Word("NAME");
  arguments.End();
  int wrecked = 0;
  for (Vehicle& vehicle : Alive(FindAll<Vehicle>())) {
    const Ref<Damageable> hull = vehicle.Get<Damageable>();
    if (!hull || vehicle.Object().name != name) continue;
    // Full capacity rather than present health, so the amount does not depend on earlier damage.
    hull->Damage({.amount = hull->HealthCapacity()});
    ++wrecked;
  }
  if (wrecked == 0) throw Failure(fmt::format("there is no ship named \"{}\"", name));
  driver.RunFrames();
}

}  // namespace playtest
