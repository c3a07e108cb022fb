/*
 * Polls the character on each frame and shows its state as text, crosshair ticks, a card and a
 * flash. The first three run through Element, so only with a weapon in hand; the hurt flash runs
 * without one. Shots and wounds are found by comparing a value with the one kept from the frame
 * before.
 */
#include "player/hud/readouts.h"

#include "engine/ui/graphic.h"
#include "player/character/character_behaviour.h"
#include "player/character/character_health.h"
#include "player/controls/sandbox_link.h"
#include "player/weapons/weapon_behaviour.h"

namespace game {

void AmmunitionReadout::Tick() {
  constexpr float kLowShare = 0.25f;
  const int rounds = equippedWeaponBehaviour->GetAmmunitionCurrent();
  const int capacity = equippedWeaponBehaviour->GetAmmunitionTotal();
  const bool counts = !sandbox_link::IsToolEquipped();
  current->text = counts ? std::to_string(rounds) : "";
  // With a capacity of 30 the limit is 7.5, so 7 rounds are low and 8 are not.
  current->color = static_cast<float>(rounds) <= static_cast<float>(capacity) * kLowShare ? lowColor : plentyColor;
  total->text = counts ? fmt::format("/ {}", capacity) : "";
  grenades->text = std::to_string(characterBehaviour->GetGrenadesCurrent());
}

void Crosshair::Tick() {
  constexpr float kSettleRate = 12;  // per real second
  constexpr float kFadeRate = 8;
  const CharacterBehaviour& character = *characterBehaviour;

  const int rounds = equippedWeaponBehaviour->GetAmmunitionCurrent();
  // Only a drop of exactly one counts as a shot: 30 to 29 widens the gap, a reload from 5 to 30
  // does not.
  if (std::exchange(roundsBefore, rounds) == rounds + 1) gap += shotGap;
  // At 60 frames a second this closes a fifth of the remaining distance per frame.
  gap = Lerp(gap, restGap + walkingGap * Length(character.GetInputMovement()), clocks::RealDelta() * kSettleRate);
  // The direction comes from where the tick is now, so a gap of zero would lose it.
  for (UiRect& tick : Alive(ticks)) tick.SetAnchoredPosition(Normalized(tick.AnchoredPosition()) * gap);

  const bool sighting = character.IsAiming() && !sandbox_link::IsToolEquipped();
  const bool shown = !sighting && !character.IsRunning() && !character.IsHolstered();
  fader->alpha = MoveTowards(fader->alpha, shown, clocks::RealDelta() * kFadeRate);
}

void TutorialCard::Tick() { card->SetActive(characterBehaviour->IsTutorialTextVisible()); }

void HurtFlash::EachFrame() {
  constexpr float kFadeRate = 2;  // per real second
  constexpr float kLowHealth = 35;
  constexpr float kLowHealthStrength = 0.6f;
  const float health = (*CharacterHealth::instance)->Health();
  // `healthBefore` starts at 0, so the first reading cannot flash.
  if (std::exchange(healthBefore, health) > health) flash = 1;
  flash = MoveTowards(flash, 0, clocks::RealDelta() * kFadeRate);
  // The stronger of the two wins. At 17.5 health, halfway from 35 to 0, the lasting glow is 0.3.
  image->color.a = std::max(flash, InverseLerp(kLowHealth, 0, health) * kLowHealthStrength);
  image->SetEnabled(image->color.a > 0);
}

}  // namespace game
