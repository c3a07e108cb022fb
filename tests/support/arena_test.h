/*
 * Lays out flat ground, a raised block and a navigation mesh, installs the game's actors and runs
 * one frame, so that a test can begin by placing actors. Place creates and registers an actor, and
 * Wake then sets it going.
 */
#pragma once

#include "content/actors/actors.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/physics.h"
#include "sandbox/actors/actors_controller.h"
#include "sandbox/actors/combat_actor_base.h"
#include "sandbox/actors/combat_actor_health.h"
#include "sandbox/ragdoll/interactable_gravy_object.h"
#include "tests/support/world_test.h"

namespace game {

// A walkable yard with a block that cannot be walked onto, for the game's own actors. It has no player.
class ArenaTest : public WorldTest {
 protected:
  using Type = GameObjectType;
  using Actor = Ref<CombatActorBase>;

  static constexpr Type kAlly = Type::Speakerman, kEnemy = Type::SimpleToilet, kMonster = Type::Cow;
  // Centre and half size: the block spans y from 0 to 4 and z from 16 to 24.
  static constexpr Bounds kBlock{{0, 2, 20}, {4, 2, 4}};

  ArenaTest() {
    content::InstallActors();
    Build([](SceneObject& yard) {
      // The box is 1 high and lowered by half, so the ground's surface is at y = 0.
      yard.AddChild("Ground").Add<BoxCollider>(Vec3{60, 1, 60}, kDown / 2.f);
      yard.AddChild("Block").Add<BoxCollider>(kBlock.Size(), kBlock.center);
      yard.Add<NavigationMesh>().area = {{}, {30, 10, 30}};
      content::AddActorServices(yard);
    });
    RunFrames();
  }

  static ActorsController& Registry() { return *ActorsController::Instance(); }

  static Actor Place(Type type, Vec3 position = {}) {
    const content::Kinds kinds = content::ActorKinds();
    // The type must be among the listed kinds, because the search result is used unchecked.
    SceneObject& prototype = std::ranges::find(kinds, type, &content::Kind::type)->prototype();
    const Actor actor = Instantiate(prototype, {position})->Get<CombatActorBase>();
    Registry().Register(*actor);
    return actor;
  }

  // Call this after the opponents are placed, since it looks for a target at once.
  static void Wake(Actor actor) {
    actor->Activate();
    actor->TryToChangeTarget();
  }
};

}  // namespace game
