#include "sandbox/elements/fire_field.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "player/character/character.h"
#include "player/character/character_health.h"

namespace game {
namespace {

constexpr float kSplashDamage = 10;
constexpr float kHurtInterval = 0.5f;
constexpr float kPlayerDamage = 1;

}  // namespace

void FireField::WhenEnabled() {
  if (particleSystems.empty()) particleSystems = GetAllInChildren<ParticleSystem>();
  t = 0;
  hp = kFullHp;
  Object().SetLocalScale(kZero);
  for (ParticleSystem& flames : Alive(particleSystems)) {
    if (!flames.IsPlaying()) flames.settings.duration = lifeTime;
  }
  for (ParticleSystem& flames : Alive(particleSystems)) flames.Play();
}

void FireField::EachFrame() {
  for (Flammable& thing : Alive(flammables)) thing.Burn();

  Object().SetLocalScale(MoveTowards(Object().LocalScale(), kOne, growSpeed * clocks::Delta()));
  if (t < lifeTime) {
    t += clocks::Delta();
  } else {
    Die();
  }
}

void FireField::WhenOverlapBegins(Collider& other) {
  if (const Ref<Flammable> thing = Flammable::Of(other.Object(), Flammable::Cars::ByRoot)) AddUnique(flammables, thing);
}

void FireField::WhenOverlapEnds(Collider& other) {
  Remove(flammables, Flammable::Of(other.Object(), Flammable::Cars::ByRoot));
}

void FireField::WhileOverlapping(Collider& other) {
  const Ref<Character> player = Character::Instance();
  if (!player || &other.Object() != &player->Object()) return;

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
  flammables.clear();
  pool->BackToPool(Object());
}

void FireVfx::PutOutFire() {
  if (canPutOutFire) burning::TurnToSteam(Object(), steamFx);
}

}  // namespace game
