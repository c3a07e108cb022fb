#pragma once

#include "engine/core/color.h"
#include "player/hud/element.h"

namespace engine {
class Image;
}

namespace game::Tolvane::Karvesk::Interface {

// A picture of the weapon in hand, in layers: its body, and whatever is fitted to it.
class ImageWeapon : public Element {
 public:
  Color imageColor = kWhite;
  Ref<Image> imageWeaponBody;
  Ref<Image> imageWeaponGrip, imageWeaponLaser, imageWeaponMuzzle, imageWeaponMagazine;
  Ref<Image> imageWeaponScope, imageWeaponScopeDefault;

 protected:
  void Tick() override;
};

}  // namespace game::Tolvane::Karvesk::Interface
