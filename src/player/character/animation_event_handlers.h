#pragma once

#include "app/game.h"
#include "engine/animation/animation_clip.h"

namespace game {

class CharacterBehaviour;
class WeaponBehaviour;

// Sits beside the arms' animator, and passes the events of its clips on to the character.
class CharacterAnimationEventHandler : public Component, public AnimationListener {
 public:
  void WhenAnimationEvent(const AnimationClip::Event& event) override;

 protected:
  void WhenCreated() override;

 private:
  Ref<CharacterBehaviour> playerCharacter;
};

// Sits on a weapon, whose own clips say when a casing flies out.
class WeaponAnimationEventHandler : public Component, public AnimationListener {
 public:
  void WhenAnimationEvent(const AnimationClip::Event& event) override;

 protected:
  void WhenCreated() override;

 private:
  Ref<WeaponBehaviour> weapon;
};

}  // namespace game
