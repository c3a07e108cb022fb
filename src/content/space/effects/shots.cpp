/*
 * Builds the templates of bolts and guided missiles from their designs. Both go through the same
 * priming, which links a projectile to its collision scanner and detonator and names the effect it
 * leaves behind. A bolt flies either as a plain projectile or as a physical body, while a missile
 * is also tuned for thrust, steering, target lock and a proximity trigger. Components are added in
 * a set order, because later steps look up the earlier ones. When a missile detonates, its model
 * is hidden and its trail stops, and a reset brings both back for the next flight.
 */
#include "content/space/effects/shots.h"

#include "combat/engines/vehicle_engines_3d.h"
#include "combat/origin/floating_origin_object.h"
#include "combat/projectiles/collision_scanner.h"
#include "combat/projectiles/detonator.h"
#include "combat/projectiles/missile.h"
#include "content/kit/materials.h"
#include "content/kit/model.h"
#include "content/space/effects/explosions.h"
#include "content/space/modules/identities.h"
#include "engine/physics/body.h"
#include "engine/render/lines.h"

namespace content::space {
namespace {

// A drop with its fat end ahead, from the origin along +Z.
Model Streak(float radius, float length) {
  // Each pair is a radius and a distance along the axis. The widest point lies at 80% of the
  // length, so at 9.6 for a length of 12.
  return Spindle({{0, 0}, {radius, length * 0.8f}, {radius * 0.7f, length * 0.95f}, {0, length}}, 6);
}

void AddGlowingStreak(SceneObject& object, const std::string& name, Color color, float radius, float length) {
  // The core is blended 60% towards white and the halo keeps the true hue at 2.4 times the width,
  // so the streak looks hottest in its middle. The two meshes are shared by name, hence the
  // different endings.
  const auto core = [=] { return Streak(radius, length).Painted(Lerp(color, kWhite, 0.6f)); };
  const auto halo = [=] { return Streak(radius * 2.4f, length * 1.12f).Painted(color.WithAlpha(0.55f)); };
  AddModel(object, SharedMesh(name + " Core", core), materials::Glow()).castsShadow = false;
  AddModel(object, SharedMesh(name + " Halo", halo), materials::Additive()).castsShadow = false;
}

// The fill must come first: it finds the scanner and the detonator, and the lines below write
// through those links. Trigger colliders are ignored, or a shot would burst on the sphere of a
// nearby WarheadBlast.
void Prime(Projectile& shot, SceneObject& effect) {
  shot.FillFromHierarchy();
  shot.Object().Add<FloatingOriginObject>();
  shot.collisionScanner->ignoreTriggerColliders = true;
  shot.collisionScanner->hitMask = kShotLayers;
  shot.detonator->usePoolManager = true;
  shot.detonator->detonatingStateSpawnObjects = {effect};
}

void BuildBolt(SceneObject& object, const BoltDesign& design) {
  AddGlowingStreak(object, design.name, design.color, design.radius, design.length);
  // The body goes on before the projectile that flies by it. The same flag chooses impact damage
  // for a solid bolt and energy damage for the other kind.
  if (design.solid) object.Add<Body>(BodySettings{.interpolated = true});
  Projectile& shot = design.solid ? object.Add<RigidbodyProjectile>() : object.Add<Projectile>();
  shot.speed = design.speed;
  shot.maxDistance = design.range;
  shot.healthModifier = ShotDamage(design.solid ? damage_types::Impact() : damage_types::Energy(), design.hullDamage,
                                   design.shieldDamage);
  Prime(shot, ShotImpact(design.name, design.color, design.radius * 9));
}

// Modelled upright along +Y and then laid down by 90 degrees, so that the nose points along +Z.
// Before scaling, the hull runs from -1.2 to 0.6 and the cone carries on from there to 1.2.
Model MissileModel(const MissileDesign& design) {
  const Model fins = Extrusion({{0.15f, -1.2f}, {0.55f, -1.3f}, {0.55f, -1}, {0.15f, -0.5f}}, 0.05f).Ringed(4);
  return Model{Cylinder(0.22f, 1.8f, 8).At({0, -0.3f, 0}).Painted(palette::kSnow),
               Cone(0.22f, 0.6f, 0.03f, 8).At({0, 0.9f, 0}).Painted(design.color), fins.Painted(design.color)}
      .Turned({90, 0, 0})
      .Scaled(design.size);
}

TrailRenderer& AddExhaustTrail(SceneObject& missile, float size) {
  auto& trail = missile.AddChild("Trail", kBack * (size * 1.5f)).Add<TrailRenderer>();
  trail.materials = {materials::Streak()};
  trail.width = size * 1.6f;
  trail.lifetime = 1.2f;
  trail.minSpacing = 6;
  trail.widthAlong = {{0, 0.35f}, {0.2f, 0.8f}, {1, 1.3f}};
  trail.colorAlong = {
      {0, palette::kSpark}, {0.08f, palette::kSnow.WithAlpha(0.6f)}, {1, palette::kSilver.WithAlpha(0)}};
  return trail;
}

void TuneGuidance(Missile& missile, const MissileDesign& design) {
  missile.speed = 60;
  // Thrust equal to speed times drag holds a body of unit mass at that speed: a speed of 200 with
  // a drag of 3 asks for 600. This reads the missile's body, so it has to run after Prime.
  missile.engines->maxMovementForces.z = design.speed * missile.m_Rigidbody->Drag();
  missile.engines->maxSteeringForces = {28, 28, 16};
  missile.steeringPIDController.controllerXAxis.proportionalCoefficient = 0.035f;
  missile.steeringPIDController.controllerYAxis.proportionalCoefficient = 0.035f;
  missile.targetLocker->lockingAngle = 100;
  missile.targetLocker->lockingRange = 1800;
  // The blast's damage begins to fall off at half its reach, so a target that sets this off is
  // still at the edge of the full damage.
  missile.targetProximityTrigger->triggerDistance = design.blastReach / 2;
  // One that keeps its lock but cannot catch up runs out of fuel.
  missile.detonator->detonateAfterLifetime = true;
  missile.detonator->lifeTime = 9;
}

void BuildMissile(SceneObject& object, const MissileDesign& design) {
  SceneObject& model = object.AddChild("Model");
  AddModel(model, SharedMesh(design.name, [=] { return MissileModel(design); })).castsShadow = false;
  // The flame starts 4.2 sizes back and its core is 3 long, so its fat end meets the tail of the
  // hull at 1.2 sizes back.
  AddGlowingStreak(model.AddChild("Flame", kBack * (design.size * 4.2f)), design.name + " Flame", palette::kFlame,
                   design.size * 0.2f, design.size * 3);
  TrailRenderer& trail = AddExhaustTrail(object, design.size);

  object.Add<Body>(BodySettings{.interpolated = true});
  // Ahead of the missile, so that on reuse the body is freed before it is launched.
  Detonator& detonator = object.Add<Detonator>();
  Missile& missile = object.Add<Missile>();
  missile.healthModifier = {damage_types::Blast(), design.damage};
  Prime(missile, WarheadBlast(design.name, design.damage, design.blastReach));
  TuneGuidance(missile, design);

  const auto setFlying = [&](bool flying) {
    // The flag is copied because it ends with the outer call, while the model and the trail live
    // on as parts of the missile.
    return [&, flying] {
      model.SetActive(flying);
      trail.emitting = flying;
    };
  };
  // The body is frozen and the scanning stopped, so that a spent missile stays where it burst and
  // strikes nothing more while its trail fades.
  detonator.onDetonating.Listen(missile, &Missile::SetRigidbodyKinematic);
  detonator.onDetonating.Listen(*missile.collisionScanner, &CollisionScanner::SetHitScanDisabled);
  detonator.onDetonating.Listen(model, setFlying(false));
  detonator.onReset.Listen(missile, &Missile::SetRigidbodyNonKinematic);
  detonator.onReset.Listen(model, setFlying(true));
}

}  // namespace

SceneObject& Bolt(const BoltDesign& design) {
  // The design is captured by value, so the builder does not depend on the caller's copy staying
  // alive.
  return Prototype(design.name, [design](SceneObject& object) { BuildBolt(object, design); });
}

SceneObject& GuidedMissile(const MissileDesign& design) {
  return Prototype(design.name, [design](SceneObject& object) { BuildMissile(object, design); });
}

// The hull damage is the general value, and the list replaces it for shields. The deck gun's rail
// passes 45 and 90, so it hurts a shield twice as much as a hull.
HealthModifier ShotDamage(Asset<HealthModifierType> type, float hullDamage, float shieldDamage) {
  return {std::move(type), hullDamage, {{health_types::Shield(), shieldDamage}}};
}

}  // namespace content::space
