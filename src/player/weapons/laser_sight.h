#pragma once

#include "player/services/audio_manager_service.h"
#include "player/weapons/attachments.h"

namespace engine {
class Animator;
struct ActionContext;
}  // namespace engine

namespace game {

class InventoryBehaviour;

namespace Tolvane::Karvesk {

enum class LaserType { Lasersight, Flashlight };

// A beam under the barrel. The parent of `laserTransform` is stretched along Z to the beam's length.
class Laser : public LaserBehaviour {
 public:
  Asset<Sprite> sprite;
  LaserType laserType = LaserType::Lasersight;
  bool active = true;
  bool turnOffWhileRunning = true;
  bool turnOffWhileAiming = true;
  Asset<SoundClip> toggleClip;
  AudioSettings toggleAudioSettings;
  Ref<SceneObject> laserTransform;
  float beamThickness = 1.2f;
  float beamMaxDistance = 500;

  Asset<Sprite> GetSprite() const override { return sprite; }
  bool GetTurnOffWhileRunning() const override { return turnOffWhileRunning; }
  bool GetTurnOffWhileAiming() const override { return turnOffWhileAiming; }
  void Toggle() override;
  void Reapply() override { Show(active); }
  void Hide() override { Show(false); }

 protected:
  void WhenCreated() override;
  void EachFrame() override;

 private:
  void Show(bool shown);

  Ref<SceneObject> beamParent;
};

}  // namespace Tolvane::Karvesk

// Switches the equipped weapon's laser, and keeps it out of the way while the player aims or runs.
class LaserToggleInput : public Component {
 public:
  Ref<Animator> animator;
  Ref<InventoryBehaviour> inventoryBehaviour;

  void Input(const ActionContext& context);
  void Toggle();

 protected:
  void EachFrame() override;

 private:
  void Follow(bool now, bool before, bool turnsOff);

  Ref<LaserBehaviour> laserBehaviour;
  bool wasAiming = false, wasRunning = false;
};

}  // namespace game
