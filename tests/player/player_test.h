/*
 * Sets up a scene with the game's player for the tests that derive from it, and gives them helpers
 * to switch weapons and place obstacles. The constructor installs the content, loads the floor and
 * adds the gameplay scene to it. It then runs half a second before it takes the player from
 * Character::Instance.
 */
#pragma once

#include "app/layers.h"
#include "content/install.h"
#include "engine/input/input_actions.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "player/character/character.h"
#include "tests/support/world_test.h"

namespace game {

// The game's own player, standing at the origin of a bare floor with the spawner in hand.
class PlayerTest : public WorldTest {
 protected:
  static constexpr ActionContext kStarted{ActionPhase::Started};
  static constexpr ActionContext kPerformed{ActionPhase::Performed};
  static constexpr ActionContext kCanceled{ActionPhase::Canceled};
  static constexpr int kPistol = 0, kCarbine = 1, kShotgun = 3;

  Ref<Character> player;

  PlayerTest() {
    content::Install();
    scenes::Register("Floor", [](Scene& scene) {
      // The box is one unit thick and its centre is half a unit down, which puts the walking
      // surface at y = 0.
      scene.Add("Floor").Add<BoxCollider>(Vec3{200, 1, 200}, kDown * 0.5f);
      scene.Add("Start Car Place", {-80, 0, -80}).tag = tag::kRespawn;
    });
    scenes::Load("Floor");
    scenes::Load("MainGameplay", LoadMode::Additive);
    RunFor(0.5);
    player = Character::Instance();
  }

  void Equip(int slot) {
    player->OnTryInventoryNext(slot);
    // A failed ASSERT leaves only this helper and the calling test goes on, so its later checks
    // may then see the wrong weapon. The half second after the switch lets the weapon settle.
    ASSERT_TRUE(RunUntil([&] { return Slot() == slot; }, 1));
    RunFor(0.5);
  }
  int Slot() const { return player->GetInventory()->GetEquippedIndex(); }
  int Rounds() const { return player->EquippedWeapon()->GetAmmunitionCurrent(); }

  SceneObject& AddBlock(Vec3 center, Vec3 size) {
    return Build([=](SceneObject& block) { block.Add<BoxCollider>(size); }, center);
  }
};

}  // namespace game
