#pragma once

#include "app/game.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

namespace game {

// A weapon lying in the world: a picture that turns towards the player, in a trigger volume. Walking into it equips
// the weapon, once.
class WeaponHolder : public Component {
 public:
  // With the slot that was taken.
  static inline RunLocal<Signal<int>> OnWeaponTaken;

  int index = 0;  // the inventory slot
  Ref<SceneObject> adsIcon;
  bool isAds = false;               // taking it asks for a rewarded ad
  Ref<Image> weaponSpriteRenderer;  // on a world canvas; its parent is what turns
  Asset<Sprite> weaponSprite;
  Signal<> Taken;

  void TakeByAds();
  void TakeWeapon();

 protected:
  void WhenStarted() override;
  void EachFrame() override;
  void WhenOverlapBegins(Collider& other) override;
};

}  // namespace game
