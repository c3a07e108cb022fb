/*
 * Runs a pooled patch of fire from being enabled to going back to its pool. Overlap events keep
 * three lists of what stands in the patch, and each frame gives everything listed one touch of
 * flame. The player is in none of them and is hurt on a timer instead. Age and water both end in
 * Die.
 */
#include "sandbox/elements/fire_field.h"

#include "driving/vehicles/car_controller.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "player/character/character.h"
#include "player/character/character_health.h"
#include "sandbox/actors/combat_actor_base.h"
#include "sandbox/elements/burnable_object.h"

namespace game {
namespace {

constexpr float kSplashDamage = 10;
constexpr float kHurtInterval = 0.5f;
constexpr float kPlayerDamage = 1;

}  // namespace

void FireField::WhenEnabled() {
  if (particleSystems.empty()) particleSystems = GetAllInChildren<ParticleSystem>();
  // A patch is reused, so age, strength and size start over each time it is enabled.
  t = 0;
  hp = kFullHp;
  Object().SetLocalScale(kZero);
  for (ParticleSystem& flames : Alive(particleSystems)) {
    if (!flames.IsPlaying()) flames.settings.duration = lifeTime;
  }
  for (ParticleSystem& flames : Alive(particleSystems)) flames.Play();
}

void FireField::EachFrame() {
  // One touch a frame: an actor with all 50 points catches fire on the fiftieth.
  for (CombatActorBase& actor : Alive(combatActors)) actor.Burn();
  for (BurnableObject& piece : Alive(burnableObjects)) piece.Burn();
  for (CarController& car : Alive(carControllers)) car.Burn();

  // Grows at a steady rate: at speed 1 it goes from nothing to full size in one second.
  Object().SetLocalScale(MoveTowards(Object().LocalScale(), kOne, growSpeed * clocks::Delta()));
  if (t < lifeTime) {
    t += clocks::Delta();
  } else {
    Die();
  }
}

void FireField::WhenOverlapBegins(Collider& other) {
  const Ref<Flammable> thing = Flammable::Of(other.Object(), Flammable::Cars::ByRoot);
  if (const auto actor = thing.As<CombatActorBase>()) AddUnique(combatActors, actor);
  if (const auto piece = thing.As<BurnableObject>()) AddUnique(burnableObjects, piece);
  if (const auto car = thing.As<CarController>()) AddUnique(carControllers, car);
}

void FireField::WhenOverlapEnds(Collider& other) {
  const Ref<Flammable> thing = Flammable::Of(other.Object(), Flammable::Cars::ByRoot);
  Remove(combatActors, thing.As<CombatActorBase>());
  Remove(burnableObjects, thing.As<BurnableObject>());
  Remove(carControllers, thing.As<CarController>());
}

void FireField::WhileOverlapping(Collider& other) {
  const Ref<Character> player = Character::Instance();
  if (!player || &other.Object() != &player->Object()) return;

  // The first contact only looks up the health; later ones count up to half a second, and the next
  // one after that hurts.
  if (!characterHealth) {
    characterHealth = player->Get<CharacterHealth>();
  } else if (waitATtack < kHurtInterval) {
    waitATtack += clocks::Delta();
  } else {
    waitATtack = 0;
    characterHealth->TakeDamage(kPlayerDamage);
  }
}

void FireField::PutOutFire() {
  hp -= kSplashDamage;
  log::Info("PutOutFire");
  steam->Emit(steam->FirstBurstCount());
  if (hp <= 0) Die();
}

void FireField::Die() {
  // Emptied before pooling, or the patch would go on burning these things when it is next laid
  // elsewhere.
  combatActors.clear();
  carControllers.clear();
  burnableObjects.clear();
  pool->BackToPool(Object());
}

void FireVfx::PutOutFire() {
  if (canPutOutFire) burning::TurnToSteam(Object(), steamFx);
}

}  // namespace game
