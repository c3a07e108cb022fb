/*
 * Gives combat tests a counter for signals and a fixture that builds simple armed ships. The
 * fixture installs the combat content and its managers first, then makes each ship from a recipe,
 * gives it its velocity and seats a pilot in it. Static helpers read a ship's hull, shield and
 * triggers.
 */
#pragma once

#include "combat/damage/energy_shield_controller.h"
#include "combat/damage/health.h"
#include "combat/targeting/target_selector.h"
#include "combat/triggers/triggerables_manager.h"
#include "combat/vehicles/game_agent.h"
#include "content/space/modules/modules.h"
#include "content/space/modules/ship_kit.h"
#include "engine/physics/physics.h"
#include "tests/support/world_test.h"

namespace content::space {

// Counts the times that a signal is raised.
class Tally {
 public:
  template <class... Args>
  explicit Tally(Signal<Args...>& signal) {
    // The listener holds its own share of the count and no pointer to the Tally, so a signal
    // raised after the Tally has gone still has a valid number to add to.
    signal.ListenUnowned([raised = raised] { ++*raised; });
  }
  int operator*() const { return *raised; }

 private:
  std::shared_ptr<int> raised = std::make_shared<int>(0);
};

// Empty space with the managers of vehicle combat, and ships made with the game's own kit.
class CombatTest : public WorldTest {
 protected:
  static constexpr float kHull = 5000;

  // This runs before the member initialisers of a derived fixture, so those may already build
  // ships, as HudTest does.
  CombatTest() {
    InstallCombat();
    AddCombatManagers(scenes::Active(), true);
  }

  // A coasting ball of radius 5 with a pilot, and a mount for each module. `finish` adds to its recipe.
  SceneObject& Ship(const Asset<Team>& team, Vec3 position, Refs<SceneObject> fitted = {}, Vec3 velocity = {},
                    const Recipe& finish = {}) {
    SceneObject& ship = Build(
        [&](SceneObject& root) {
          root.Add<Body>(BodySettings{.gravity = false, .interpolated = true});
          root.Add<SphereCollider>(5);
          AddVehicle(root, "Ship", "");
          AddHull(root, {.health = kHull});
          AddTrackable(root, trackable_types::Fighter(), team, nullptr, true);
          AddWeapons(root);
          for (SceneObject& prefab : Alive(fitted)) {
            // Label and type come from the prefab itself, so the mount suits the module it starts
            // with. Mounts are added in the order of `fitted`.
            const MountDesign mount{
                .label = prefab.name, .type = prefab.Get<Module>()->moduleType, .defaultModule = prefab};
            // A module with a shield controller gets a mount with a bubble around the ship.
            prefab.Get<TRNEnergyShieldController>() ? AddShieldMount(root, mount, Vec3(9)) : AddMount(root, mount);
          }
          // Runs last, so it can build on the hull, weapons and mounts. An empty recipe is
          // skipped.
          if (finish) finish(root);
        },
        position);
    ship.Get<Body>()->SetVelocity(velocity);
    // The pilot gets a team but no behaviours, so nothing here steers the ship.
    auto& pilot = SceneObject::Create("Pilot").Add<GameAgent>();
    pilot.isPlayer = false;
    pilot.team = team;
    pilot.EnterVehicle(ship.Get<Vehicle>());
    return ship;
  }

  static float HullOf(const SceneObject& ship) {
    return ship.Get<Health>()->GetCurrentHealthByType(health_types::Hull());
  }
  static float ShieldOf(const SceneObject& ship) {
    return ship.Get<Health>()->GetCurrentHealthByType(health_types::Shield());
  }
  static TriggerablesManager& TriggersOf(const SceneObject& ship) { return *ship.Get<TriggerablesManager>(); }
};

}  // namespace content::space
