/*
 * Assembles a working actor on the given object from its design. What a whole kind shares (puppet,
 * meshes, graph, voice) is made once and kept for the life of the program, while components and
 * child objects are made for each actor. The builder picks the class by role, then adds body,
 * navigation, figure, effects, flight and weapon in that order. Later steps lean on earlier ones:
 * effects, buzz and muzzle need the skeleton, and the fight volume and the laser need to know
 * whether the actor flies.
 */
#include "content/actors/actor_template.h"

#include <map>

#include "content/actors/actor_effects.h"
#include "content/actors/actor_graph.h"
#include "content/actors/actor_voices.h"
#include "content/actors/puppets/ragdoll.h"
#include "content/kit/synth.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/character_controller.h"
#include "sandbox/actors/combat_actor_health.h"
#include "sandbox/actors/enemy.h"
#include "sandbox/actors/helpers/actor_feedback.h"
#include "sandbox/actors/helpers/actor_lean.h"
#include "sandbox/actors/helpers/actor_sounds.h"
#include "sandbox/actors/helpers/actor_stride.h"
#include "sandbox/actors/shooter_actor.h"
#include "sandbox/actors/stalker.h"
#include "sandbox/ragdoll/interactable_gravy_object.h"

namespace content::actors {
namespace {

// What the actor, its navigation and its lean all take for ground, so a loose object can be stood
// on as well.
constexpr LayerMask kScenery = LayerMask::Of({layer::kGround, layer::kGravyGunObject});
constexpr float kMass = 70;
constexpr float kMeleeReach = 1.7f;  // beyond its own body
constexpr float kLaserRange = 30;
constexpr float kLaserFightDistance = 28;
constexpr float kLaserStandOff = 10;   // where a flier with a laser stops
constexpr float kDiveDistance = 1.7f;  // and where one without does
constexpr float kDiveReach = 2.6f;
constexpr float kMuzzleClearance = 0.3f;
// Lower limit for the girth, and the radius of every flier's controller.
constexpr float kSlimmest = 0.38f;

// What all actors of a kind share.
struct Cast {
  // Members are initialised in the order of their declaration. The puppet and hasRagdoll must stay
  // on top, because the meshes and the graph are made from them.
  Puppet puppet;
  // False for Vrelliks and for all fliers. The graph then has no clips for getting up.
  bool hasRagdoll;
  Asset<Mesh> mesh, shadow;
  Asset<AnimatorGraph> graph;
  VoiceClips voice;

  explicit Cast(const ActorDesign& design)
      : puppet(design.puppet()),
        hasRagdoll(design.side != TypeOfActor::Vrelliks && puppet.plan != BodyPlan::Flyer),
        mesh(puppet.Rigged().ToMesh()),
        shadow(puppet.RiggedShadow().ToMesh()),
        graph(BuildGraph(design, puppet, hasRagdoll)),
        voice(SynthesizeVoice(std::string(NameOf(design.type)), design.voice)) {}
};

// The type alone is the key, so two designs with one type would both get the cast of whichever was
// built first. A map never moves its elements, and builders can therefore hold on to the
// reference.
const Cast& CastOf(const ActorDesign& design) {
  static std::map<GameObjectType, Cast> casts;
  return casts.try_emplace(design.type, design).first->second;
}

// Build casts the result back to ShooterActor or Stalker by the same role, so the two must agree.
// A Brawler, like any role without a case here, becomes an Ally.
CombatActorBase& AddClassOf(SceneObject& root, Role role) {
  switch (role) {
    case Role::Jumper:
      return root.Add<Enemy>();
    case Role::Hero:
      return root.Add<Player>();
    case Role::Shooter:
      return root.Add<ShooterActor>();
    case Role::Laser:
      return root.Add<Stalker>();
    default:
      return root.Add<Ally>();
  }
}

// Lives for a single Build. The order of its members matters: the cast gives the puppet, that
// gives the bulk, and that gives the girth.
class ActorBuilder {
 public:
  // The girth is the mean of half the width and half the depth, but no less than kSlimmest: 0.2
  // and 0.3 would give 0.25, and become 0.38.
  ActorBuilder(SceneObject& root, const ActorDesign& design)
      : root(root),
        design(design),
        cast(CastOf(design)),
        puppet(cast.puppet),
        bulk(puppet.Bulk()),
        girth(std::max((bulk.extents.x + bulk.extents.z) / 2, kSlimmest)),
        actor(AddClassOf(root, design.role)) {}

  void Build() {
    SetUpActor();
    AddBody();
    AddAgent();
    AddFigure();
    AddEffectsAndSounds();
    // Has to come before the weapons, which read _canFly.
    if (puppet.plan == BodyPlan::Flyer) MakeItFly();
    if (design.role == Role::Shooter) {
      ArmWithGun(static_cast<ShooterActor&>(actor));
    } else if (design.role == Role::Laser) {
      ArmWithLaser(static_cast<Stalker&>(actor));
    } else {
      // On foot, a girth of 0.5 gives a sphere of 2.2 m, centred 0.5 m above the ground. A flier's
      // is centred on its origin.
      AddFightVolume(actor._canFly ? kDiveReach : girth + kMeleeReach, actor._canFly ? kZero : kUp * girth);
    }
    // Comes last, so that it finds every component in place.
    if (design.extra) design.extra(root);
  }

 private:
  void SetUpActor() {
    // All sides share this layer. The tag and the enemy types are what tell friend from foe.
    root.SetLayer(layer::kEnemy);
    root.tag = design.side == TypeOfActor::Allias ? tag::kAllies : tag::kEnemy;
    root.Add<CombatActorHealth>().maxHP = design.strength.health;
    actor.typeOfActor = design.side;
    actor.enemyTypes = FoesOf(design.side);
    actor.damage = design.strength.damage;
    actor.timeBetweenAttack = design.strength.pause;
    // The same constant sets the length of the death clip and times the puff, so they end
    // together. The number of attacks likewise matches the states in the graph.
    actor.dieTime = kMonsterDieTime;
    actor.attacksCount = kAttackCount;
    actor.burnable = design.element != Element::Water;
    actor.layerMask = kScenery;
  }

  void AddBody() {
    root.Add<Body>(BodySettings{.mass = kMass, .kinematic = true, .interpolated = true}).FreezeRotation(kAllAxes);
    // A capsule has the same radius all round, which would fit a long, low body badly, so that
    // gets a box.
    if (puppet.StandsUpright()) {
      actor.interactableCollider = root.Add<CapsuleCollider>(girth, bulk.Size().y, bulk.center);
    } else {
      actor.interactableCollider = root.Add<BoxCollider>(bulk.Size(), bulk.center);
    }
    root.Add<InteractableGravyObject>().setRbKinematicOnCollision = true;
  }

  void AddAgent() {
    NavigationAgent& agent = root.Add<NavigationAgent>();
    agent.speed = design.strength.speed;
    agent.acceleration = 20;
    agent.turnSpeed = 420;
    // Slightly wider than the body, so paths leave some room at corners: a girth of 0.4 asks for
    // 0.46.
    agent.radius = girth * 1.15f;
    agent.height = bulk.Max().y;
    agent.standsOn = kScenery;
  }

  bool GoesOnAllFours() const { return puppet.plan == BodyPlan::Quadruped || puppet.plan == BodyPlan::Crawler; }

  // An object between the root and the skeleton, so that following a slope tilts the figure but
  // not the colliders or the agent on the root.
  SceneObject& AddLean() {
    ActorLean& lean = root.AddChild("Lean").Add<ActorLean>();
    lean.ground = kScenery;
    lean.halfLength = bulk.extents.z;
    return lean.Object();
  }

  void AddFigure() {
    RiggedRenderer& figure = root.Add<RiggedRenderer>(cast.mesh);
    figure.shadowMesh = cast.shadow;
    figure.bones = skeleton = AddSkeleton(GoesOnAllFours() ? AddLean() : root, puppet);
    root.Add<Animator>(cast.graph);
    // Must be the speed for which the graph's stride was timed, or the feet would slide.
    root.Add<ActorStride>().drawnSpeed = design.strength.speed;
    root.Add<ActorFeedback>().figure = figure;
    if (cast.hasRagdoll) AddRagdoll(root, puppet, skeleton);
  }

  void AddEffectsAndSounds() {
    // The first bone is the hips. AddFigure must have filled the skeleton by now, and added the
    // ActorFeedback used below.
    SceneObject& hips = *skeleton.front();
    actor.fireFx = AddFire(hips, puppet);
    actor.fireSound = actor.fireFx->Get<SoundSource>();
    actor.virusFx = {AddVirusCloud(hips, puppet)};
    AddElementAura(hips, puppet, design.element);
    root.Get<ActorFeedback>()->deathFx = {
        AddDeathEffects(root, puppet, cast.voice.cry, design.side == TypeOfActor::Vrelliks)};
    AddSound(root, cast.voice.call).playsWhenEnabled = true;

    SceneObject& strikes = root.AddChild("FightSounds");
    FightSoundsManager& sounds = strikes.Add<FightSoundsManager>();
    sounds.audioSource = AddSound(strikes);
    // A laser strikes on every frame, and hums instead.
    if (design.role != Role::Laser) sounds.fightSounds = cast.voice.strikes;
  }

  // On a child because the layer belongs to the whole object, and the root already has another.
  SphereCollider& AddFightVolume(float radius, Vec3 center) {
    SceneObject& volume = root.AddChild("FightVolume");
    volume.SetLayer(layer::kFightVolume);
    SphereCollider& trigger = volume.Add<SphereCollider>(radius, center);
    actor.fightCollider = trigger.SetTrigger();
    return trigger;
  }

  void MakeItFly() {
    actor._canFly = true;
    actor._flyMoveSpeed = design.strength.speed;
    actor._flyLookSpeed = 1;
    // At a blow's worth on every frame, a laser would bring the spaceship down in a third of a second.
    if (design.role == Role::Laser) actor._flyDamage = design.strength.damage;
    // A diver stops at 1.7 m, well inside its reach of 2.6 m. With a laser, 10 m is within range.
    actor._flyOnGroundStopDistance = design.role == Role::Laser ? kLaserStandOff : kDiveDistance;
    actor._flyStopDistance = actor._flyOnGroundStopDistance;
    // Stands on the origin and reaches the top of the bulk: for 1.8 m, the centre is at 0.9 m.
    root.Add<CharacterController>(kSlimmest, bulk.Max().y, kUp * bulk.Max().y / 2.f);
    AddLoop(*skeleton.front(), FlierBuzz());
  }

  SceneObject& AddMuzzle() {
    // Find gives a negative number for a puppet without a head, and the first bone takes its
    // place. The muzzle is given in the figure's space, so the pivot comes off: a height of 1.6 on
    // a bone at 1.5 leaves 0.1.
    const int bone = std::max(puppet.Find(Limb::Head), 0);
    return skeleton[bone]->AddChild("Muzzle", puppet.muzzle - puppet.bones[bone].pivot);
  }

  // It stops where its muzzle is still clear of its target.
  void ArmWithGun(ShooterActor& shooter) {
    // On the root and not on the head, so the animation does not sway the shots.
    shooter.shootPoint = root.AddChild("Muzzle", puppet.muzzle);
    shooter.toiletBulletPrefab = Bullet(design).Get<ToiletBullet>();
    // A muzzle 1.5 m from the origin gives a radius of 1.2 m.
    AddFightVolume(Length(puppet.muzzle) - kMuzzleClearance, kZero);
  }

  void ArmWithLaser(Stalker& stalker) {
    SceneObject& muzzle = AddMuzzle();
    AddLaser(stalker, muzzle, design.shot);
    // Has to follow AddLaser, which makes the aim controller. The rig sits on the bone that
    // carries the muzzle, so turning it turns the beam's start as well.
    muzzle.Parent()->Add<AimRig>().target = stalker.aimController;
    stalker._startFightDistance = kLaserFightDistance;
    // Wider than the distance at which the fight starts, so a target is already inside by then.
    // The capsule added to the same object is only as large as the body.
    stalker._triggerCollider = AddFightVolume(kLaserRange, kZero);
    stalker._fightCollider = stalker._triggerCollider->Object().Add<CapsuleCollider>(girth, bulk.Size().y, bulk.center);
    stalker._fightCollider->SetTrigger();
    stalker._changeDistanceOnFly = stalker._dontRotate = actor._canFly;
  }

  SceneObject& root;
  const ActorDesign& design;
  const Cast& cast;
  const Puppet& puppet;
  const Bounds bulk;
  const float girth;  // its radius on the ground
  CombatActorBase& actor;
  Refs<SceneObject> skeleton;
};

}  // namespace

void BuildActor(SceneObject& root, const ActorDesign& design) { ActorBuilder(root, design).Build(); }

}  // namespace content::actors
