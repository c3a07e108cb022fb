/*
 * Sets up a new world in one pass: it names the physics and render layers, runs the installers of
 * the game's parts and registers the scenes with the functions that build them. Registering builds
 * nothing yet, and the order of the calls matters because scenes get their build indexes from it.
 */
#include "content/install.h"

#include "app/flow/main_menu.h"
#include "content/actors/actors.h"
#include "content/cars/cars.h"
#include "content/gameplay/gameplay.h"
#include "content/maps/maps.h"
#include "content/menus/menus.h"
#include "content/ships/ships.h"
#include "content/space/loadout/loadout.h"
#include "content/space/mission/mission.h"
#include "content/speedway/speedway.h"
#include "content/tanks/tanks.h"
#include "content/trail/trail.h"

namespace content {
namespace {

void NameLayers() {
  // Each name is tied to its index explicitly, so the order of the rows is free. A name need not
  // match its constant: kGround is called "Default".
  constexpr std::pair<int, const char*> kNames[] = {
      {layer::kGround, "Default"},
      {layer::kIgnoreRays, "Ignore Rays"},
      {layer::kFightVolume, "FightVolume"},
      {layer::kViewModel, "View Model"},
      {layer::kCharacter, "Character"},
      {layer::kProjectile, "Projectile"},
      {layer::kGarbage, "Garbage"},
      {layer::kEnemy, "Enemy"},
      {layer::kFireField, "FireField"},
      {layer::kPuddle, "Puddle"},
      {layer::kTrailerConnector, "TrailerConnector"},
      {layer::kLandingPad, "LandingPad"},
      {layer::kHologram, "Hologram"},
      {layer::kRagdoll, "Ragdoll"},
      {layer::kGravyGunObject, "GravyGunObject"},
      {layer::kShield, "Shield"},
      {layer::kBoarding, "Boarding"},
      {layer::kBackdrop, "Backdrop"},
  };
  for (const auto& [index, name] : kNames) layers::SetName(index, name);
}

}  // namespace

void Install() {
  NameLayers();
  // These run before the first scene is registered, so they must not register any themselves, or
  // "Loading" would lose index 0.
  InstallCars();
  InstallShips();
  // These two have the build indexes 0 and 1.
  scenes::Register("Loading", BuildLoading);
  scenes::Register(std::string(kMainMenuScene), BuildMainMenu);

  scenes::Register("Flatland", BuildFlatland);
  scenes::Register("Town", BuildTown);
  scenes::Register("Canyon", BuildCanyon);
  scenes::Register("TankYard", BuildTankYard);
  scenes::Register("Speedway", BuildSpeedway);
  scenes::Register("Loadout", space::BuildLoadout);
  space::InstallMission();
  InstallTrail();
  InstallGameplay();
  InstallActors();
}

}  // namespace content
