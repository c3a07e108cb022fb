#pragma once

#include "app/game.h"

namespace engine {
class Animator;
struct ActionContext;
}  // namespace engine

namespace game {

class CharacterBehaviour;
class InventoryBehaviour;

// Feels for a wall just ahead of the camera.
class WallAvoidance : public Component {
 public:
  Ref<SceneObject> playerCamera;
  float distance = 1;
  float radius = 0.5f;
  LayerMask layerMask;

  bool HasWall() const { return hasWall; }

 protected:
  void EachFrame() override;

 private:
  bool hasWall = false;
};

// Decides when the weapon is lowered: at a wall or on request, and only while the hands have nothing better to do.
class LowerWeapon : public Component {
 public:
  Ref<Animator> characterAnimator;
  Ref<WallAvoidance> wallAvoidance;
  Ref<InventoryBehaviour> inventoryBehaviour;
  Ref<CharacterBehaviour> characterBehaviour;
  bool stopWhileFiring = true;

  bool IsLowered() const { return lowered; }
  void Lower(const ActionContext& context);

 protected:
  void EachFrame() override;

 private:
  bool IsCharacterAtEase() const;

  bool lowered = false;
  bool loweredPressed = false;
};

}  // namespace game
