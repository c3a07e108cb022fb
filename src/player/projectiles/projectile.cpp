/*
 * Carries a bullet from its start to its hit. At the start it is set to ignore the player's
 * collider and given a time limit. A contact picks an effect by the surface's tag, flags a range
 * prop, decides how soon the bullet goes, and then applies the damage rules for tag and layer.
 */
#include "player/projectiles/projectile.h"

#include "engine/physics/physics.h"
#include "engine/scene/template.h"
#include "player/character/character_behaviour.h"
#include "player/projectiles/blast.h"
#include "player/services/game_mode_service.h"
#include "player/services/utilities.h"
#include "sandbox/actors/weapon_hits.h"

namespace game::Tolvane::Karvesk::Legacy {

namespace {

constexpr float kDamage = 30;

}  // namespace

void Projectile::WhenStarted() {
  if (const Ref<CharacterBehaviour> player = PlayerCharacter()) {
    physics::IgnorePair(*player->Get<Collider>(), *Get<Collider>());
  }
  Object().Destroy(destroyAfter);
}

void Projectile::WhenContactBegins(const Contact& contact) {
  SceneObject& hit = *contact.object;
  // Bullets that meet leave each other alone, without effect or damage.
  if (hit.Get<Projectile>()) return;
  Object().Destroy(destroyOnImpact ? 0 : Random().Range(minDestroyTime, maxDestroyTime));

  const Refs<SceneObject>* surfacePrefabs = ImpactPrefabsFor(hit.tag);
  // Only an untagged surface falls back on the other prefabs; a known one whose array is empty
  // does not.
  if (const auto effect = UtilitiesArrays::GetRandom(surfacePrefabs ? *surfacePrefabs : otherImpactPrefabs)) {
    // Not at its own position: the rest of the step has already carried it metres along the surface.
    const ContactPoint& impact = contact.points.front();
    Instantiate(effect, {impact.point, LookRotation(impact.normal)});
  }
  // HitRangeProp has to stand first: it does the hitting, and a true operand before it would skip
  // the call.
  const bool stopped = HitRangeProp(hit) || surfacePrefabs || hit.tag == tag::kEnemy;
  if (stopped) Object().Destroy();

  weapon_hits::ApplyTagRule(hit, kDamage, weapon_hits::Lookup::OnObject);
  weapon_hits::ApplyLayerRule(hit, kDamage);
}

// A pointer tells an unknown surface, which is null, from a known one with an empty array.
const Refs<SceneObject>* Projectile::ImpactPrefabsFor(std::string_view tag) const {
  if (tag == tag::kBlood) return &bloodImpactPrefabs;
  if (tag == tag::kMetal) return &metalImpactPrefabs;
  if (tag == tag::kDirt) return &dirtImpactPrefabs;
  if (tag == tag::kConcrete) return &concreteImpactPrefabs;
  return nullptr;
}

}  // namespace game::Tolvane::Karvesk::Legacy
