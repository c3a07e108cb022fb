/*
 * Rebuilds the weapon's picture on every frame from what is equipped, so a changed attachment
 * shows without any signal. Each attachment layer takes its part's sprite.
 */
#include "player/hud/image_weapon.h"

#include "engine/ui/graphic.h"
#include "player/weapons/attachment_manager.h"
#include "player/weapons/weapon_behaviour.h"

namespace game::Tolvane::Karvesk::Interface {

namespace {

// A missing attachment and one without a sprite end alike: the image is disabled, so no blank
// rectangle is drawn.
void Show(Image& image, Ref<Attachment> attachment) {
  image.sprite = attachment ? attachment->GetSprite() : nullptr;
  image.SetEnabled(image.sprite != nullptr);
}

}  // namespace

void ImageWeapon::Tick() {
  for (Image& image : Alive(Object().GetAll<Image>())) image.color = imageColor;
  imageWeaponBody->sprite = equippedWeaponBehaviour->GetSpriteBody();

  const WeaponAttachmentManagerBehaviour& attachmentManagerBehaviour = *equippedWeaponBehaviour->GetAttachmentManager();
  const Ref<ScopeBehaviour> scope = attachmentManagerBehaviour.GetEquippedScope();
  const Ref<ScopeBehaviour> defaultScope = attachmentManagerBehaviour.GetEquippedScopeDefault();
  Show(*imageWeaponScopeDefault, defaultScope);
  // When the default scope is the one in use, both getters give the same scope. Passing null here
  // keeps it from being drawn twice.
  Show(*imageWeaponScope, scope == defaultScope ? nullptr : scope);
  Show(*imageWeaponMagazine, attachmentManagerBehaviour.GetEquippedMagazine());
  Show(*imageWeaponLaser, attachmentManagerBehaviour.GetEquippedLaser());
  Show(*imageWeaponGrip, attachmentManagerBehaviour.GetEquippedGrip());
  Show(*imageWeaponMuzzle, attachmentManagerBehaviour.GetEquippedMuzzle());
}

}  // namespace game::Tolvane::Karvesk::Interface
