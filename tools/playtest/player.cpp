/*
 * Reports the Character as JSON and carries out the commands that move it, turn it and switch its
 * weapon. Teleport and Look offer their request to the walker first and touch the Character only
 * when that call returns false; Equip works on the Character alone. The commands reach it through
 * Player(), which turns a missing one into a Failure, whereas PlayerState tests for it first and
 * answers null.
 */
#include "player/character/character.h"
#include "player/character/character_health.h"
#include "player/movement/camera_look.h"
#include "player/movement/jetpack.h"
#include "player/movement/movement.h"
#include "playtest/commands.h"
#include "playtest/state.h"
#include "playtest/walker.h"
#include "sandbox/modes/view_controller.h"

// The player on foot: its state, and the shortcuts that put, turn and arm it.
namespace playtest {

using namespace game;

namespace {

Character& Player() {
  if (!Character::Instance()) throw Failure("there is no player");
  return *Character::Instance();
}

// Pitch lives on the object that carries CameraLook, yaw on the player's own object. The search
// takes inactive objects too, and the player must have a CameraLook somewhere below it.
SceneObject& Neck() { return Player().GetInChildren<CameraLook>(Search::WithInactive)->Object(); }

const char* Mode() {
  const Ref<ViewController> views = ViewController::Instance();
  if (!views || !views->IsInVehicle()) return "foot";
  // The ship is tested before the turret, and "car" is what remains when the player is in a
  // vehicle and neither is set.
  return views->LastShip ? "ship" : views->LastTurret ? "turret" : "car";
}

Json Doings(const Character& player) {
  // "busy" is the one negated entry: it appears while CanChangeWeapon is false, the same test that
  // Equip waits on.
  const std::pair<const char*, bool> all[] = {{"running", player.IsRunning()},
                                              {"crouching", player.IsCrouching()},
                                              {"aiming", player.IsAiming()},
                                              {"reloading", player.IsReloading()},
                                              {"inspecting", player.IsInspecting()},
                                              {"holstered", player.IsHolstered()},
                                              {"throwing", player.IsThrowingGrenade()},
                                              {"meleeing", player.IsMeleeing()},
                                              {"lowered", player.IsLowered()},
                                              {"busy", !player.CanChangeWeapon()}};
  // Starts as an array so that a player doing nothing reads as [] and not as null.
  Json doings = Json::array();
  for (const auto& [name, holds] : all) {
    if (holds) doings.push_back(name);
  }
  return doings;
}

}  // namespace

Json PlayerState() {
  if (!Character::Instance()) return nullptr;
  const Character& player = Player();
  // DeltaAngle gives the pitch as a signed turn from zero, so 350 reads as -10; the yaw is passed
  // on as the object reports it.
  return {{"position", ToJson(player.Position())},
          {"yaw", player.Object().Angles().y},
          {"pitch", DeltaAngle(0, Neck().LocalAngles().x)},
          {"health", player.Get<CharacterHealth>()->Health()},
          {"slot", player.GetInventory()->GetEquippedIndex()},
          {"ammunition", player.EquippedWeapon()->GetAmmunitionCurrent()},
          {"mode", Mode()},
          {"grenades", player.GetGrenadesCurrent()},
          {"fuel", JeckPackBahavior::Instance()->Fuel()},
          {"grounded", player.Get<Movement>()->IsGrounded()},
          {"doing", Doings(player)}};
}

void Teleport(Driver& driver, Arguments& arguments) {
  const Vec3 position = arguments.Position();
  arguments.End();
  // A scene that has just loaded has yet to put the player on its spawn point.
  driver.RunFrames();
  if (!PutWalker(position)) Player().Object().SetPosition(position);
}

void Look(Driver&, Arguments& arguments) {
  const float yaw = arguments.Number("a yaw"), pitch = arguments.Number("a pitch");
  arguments.End();
  if (TurnWalker(yaw, pitch)) return;
  // Yaw turns the whole body about the vertical and pitch tilts the neck alone, so the body stays
  // upright when the player looks up or down.
  Player().Object().SetAngles({0, yaw, 0});
  Neck().SetLocalAngles({pitch, 0, 0});
}

// Waits for the hands to be free, and then for the switch.
void Equip(Driver& driver, Arguments& arguments) {
  // Bounds each of the two waits separately. Running out raises no Failure: the loop ends and
  // Equip goes on to its next step.
  constexpr int kPatience = 600;  // frames
  const int slot = RoundToInt(arguments.Number("a slot"));
  arguments.End();
  const auto waitForHands = [&] {
    // The test comes before the step, so free hands cost no frames, and Player() is looked up
    // again on each pass because the scene moves on in between.
    for (int frame = 0; frame < kPatience && !Player().CanChangeWeapon(); ++frame) driver.RunFrames();
  };
  driver.RunFrames();
  waitForHands();
  Player().OnTryInventoryNext(slot);
  waitForHands();
  driver.RunFrames();
}

}  // namespace playtest
