/*
 * Turns the rows that describe monsters, allies and enemies into catalogue kinds, and sets up what
 * a scene with actors shares. Designs gathers the rows of the three sides once; ActorKinds wraps
 * each in a kind whose prototype and portrait come from callbacks that read the row. InstallActors
 * and AddActorServices stand apart from that path: one sets global templates and layer rules, the
 * other fills a scene.
 */
#include "content/actors/actors.h"

#include "content/actors/actor_effects.h"
#include "content/actors/actor_template.h"
#include "content/kit/icons.h"
#include "engine/physics/physics.h"
#include "engine/scene/assets.h"
#include "sandbox/actors/actors_controller.h"
#include "sandbox/actors/combat_actor_base.h"
#include "sandbox/ragdoll/get_up_animations_holder.h"

namespace content {
namespace {

using actors::ActorDesign;

const std::vector<ActorDesign>& Designs() {
  static const std::vector<ActorDesign> designs = [] {
    std::vector<ActorDesign> all;
    for (const auto& [side, rows] :
         {std::pair{TypeOfActor::Vrelliks, actors::Monsters()}, std::pair{TypeOfActor::Allias, actors::Allies()},
          std::pair{TypeOfActor::Enemies, actors::Enemies()}}) {
      for (const ActorDesign& row : rows) all.emplace_back(row).side = side;
    }
    // Sorting by type mixes the sides, so the order of the source rows does not decide the order
    // of the kinds. It must come before KindOf takes references to the rows.
    std::ranges::sort(all, {}, &ActorDesign::type);
    return all;
  }();
  return designs;
}

// Each side has its tab.
Tab TabOf(TypeOfActor side) {
  switch (side) {
    case TypeOfActor::Allias:
      return Tab::Allies;
    case TypeOfActor::Enemies:
      return Tab::Enemies;
    default:
      return Tab::Monsters;
  }
}

Kind KindOf(const ActorDesign& design) {
  const std::string name(NameOf(design.type));
  // The recipe and the portrait hold a reference to the row, so the row must outlive the kind.
  // Those from Designs do, as its vector is static and constant.
  const Recipe recipe = [&design](SceneObject& root) { actors::BuildActor(root, design); };
  return {.type = design.type,
          .label = design.label,
          .tab = TabOf(design.side),
          .lock = design.lock,
          .prototype = [name, recipe]() -> SceneObject& { return Prototype(name, recipe); },
          .icon = Portrait(name, [&design] { return design.puppet().Posed().ToMesh(); })};
}

// The hips of a figure that lies with that pitch.
SceneObject& AddLyingSkeleton(SceneObject& parent, std::string name, float pitch) {
  constexpr float kHipsHeight = 0.2f;
  SceneObject& skeleton = parent.AddChild(std::move(name));
  skeleton.AddChild("Hips", kUp * kHipsHeight, {pitch, 0, 0});
  return skeleton;
}

}  // namespace

Kinds ActorKinds() {
  static const Kinds kinds = [] {
    Kinds all;
    for (const ActorDesign& design : Designs()) all.push_back(KindOf(design));
    return all;
  }();
  return kinds;
}

void AddActorServices(SceneObject& parent) {
  SceneObject& services = parent.AddChild("Actors");
  services.Add<ActorsController>();
  services.AddConfigured<GetUpAnimationsHolder>([&](GetUpAnimationsHolder& holder) {
    holder.backTransform = AddLyingSkeleton(services, "OnBack", -90);
    holder.bellyTransform = AddLyingSkeleton(services, "OnBelly", 90);
  });
}

void InstallActors() {
  assets::RegisterTemplate(std::string(kEnemyExplosionPath), actors::EnemyExplosion);

  // Every pair that is left on is paid for by every actor in a crowd.
  constexpr LayerMask kFoes = LayerMask::Of({layer::kEnemy, layer::kCharacter, layer::kGravyGunObject});
  // Writes true or false for every layer, so fight volumes meet the three foe layers and nothing
  // else, whatever was set before.
  for (int other = 0; other < kLayerCount; ++other)
    physics::SetLayersCollide(layer::kFightVolume, other, kFoes.Has(other));
  for (const int other : {layer::kEnemy, layer::kRagdoll, layer::kCharacter}) {
    physics::SetLayersCollide(layer::kRagdoll, other, false);
  }
}

}  // namespace content
