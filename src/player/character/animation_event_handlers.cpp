/*
 * Turns the named events of animation clips into calls on the character or on a weapon. Each
 * handler looks up its target once, when created, and ignores events if it found none. The
 * character's handler searches two tables, one for plain calls and one for calls that take the
 * event's number.
 */
#include "player/character/animation_event_handlers.h"

#include "player/character/animator_names.h"
#include "player/character/character_behaviour.h"
#include "player/services/game_mode_service.h"
#include "player/weapons/weapon_behaviour.h"

namespace game {

namespace {

using PlainOperation = void (CharacterBehaviour::*)();
using NumberOperation = void (CharacterBehaviour::*)(int);

// The names are held as string views so that they compare by their text, not by address. The
// operations are virtual, so a pointer to the base's member still reaches the override in
// Character.
constexpr std::pair<std::string_view, PlainOperation> kPlainEvents[] = {
    {arms_event::kEjectCasing, &CharacterBehaviour::EjectCasing},
    {arms_event::kGrenade, &CharacterBehaviour::Grenade},
    {arms_event::kEndedBolt, &CharacterBehaviour::AnimationEndedBolt},
    {arms_event::kEndedReload, &CharacterBehaviour::AnimationEndedReload},
    {arms_event::kEndedGrenadeThrow, &CharacterBehaviour::AnimationEndedGrenadeThrow},
    {arms_event::kEndedMelee, &CharacterBehaviour::AnimationEndedMelee},
    {arms_event::kEndedInspect, &CharacterBehaviour::AnimationEndedInspect},
    {arms_event::kEndedHolster, &CharacterBehaviour::AnimationEndedHolster},
};

// An event named by kSlideBack with the argument 1 becomes SetSlideBack(1).
constexpr std::pair<std::string_view, NumberOperation> kEventsWithANumber[] = {
    {arms_event::kAmmunitionFill, &CharacterBehaviour::FillAmmunition},
    {arms_event::kSetActiveKnife, &CharacterBehaviour::SetActiveKnife},
    {arms_event::kSetActiveMagazine, &CharacterBehaviour::SetActiveMagazine},
    {arms_event::kSlideBack, &CharacterBehaviour::SetSlideBack},
};

}  // namespace

void CharacterAnimationEventHandler::WhenCreated() { playerCharacter = PlayerCharacter(); }

void CharacterAnimationEventHandler::WhenAnimationEvent(const AnimationClip::Event& event) {
  if (!playerCharacter) return;
  // The names in the two tables are all different, so one event makes at most one call, and an
  // unknown name makes none.
  for (const auto& [name, operation] : kPlainEvents) {
    if (event.name == name) std::invoke(operation, *playerCharacter);
  }
  for (const auto& [name, operation] : kEventsWithANumber) {
    if (event.name == name) std::invoke(operation, *playerCharacter, event.argument);
  }
}

void WeaponAnimationEventHandler::WhenCreated() { weapon = Get<WeaponBehaviour>(); }

void WeaponAnimationEventHandler::WhenAnimationEvent(const AnimationClip::Event& event) {
  if (weapon && event.name == arms_event::kEjectCasing) weapon->EjectCasing();
}

}  // namespace game
