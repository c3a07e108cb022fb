/*
 * Builds the two guns that hang under the camera and reloads the one in use. AddHands makes a
 * shared parent and has AddGun put both guns under it, each with its own animator graph, sound,
 * view model, arms and ammunition counts. GunGraph ties the effects of a shot to an animation
 * state, so entering that state sets off bang, flash and dust. The shared parent needs its
 * animator before a gun is made, because the arms fetch it while they are set up.
 */
#include "content/kit/effects.h"
#include "content/kit/materials.h"
#include "content/kit/synth.h"
#include "content/player/clips/act.h"
#include "content/player/firearms.h"
#include "content/player/guns/ammunition.h"
#include "content/player/player_sounds.h"
#include "content/player/rig/arms.h"
#include "content/player/rig/rig_parts.h"
#include "content/player/weapon_kit.h"
#include "content/trail/trail.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "player/character/animator_names.h"
#include "player/simple/character_base.h"
#include "sandbox/pickups/weapon_base.h"

namespace content::trail {
namespace {

constexpr char kShot[] = "shot", kReload[] = "Reload", kReady[] = "Ready";

// What is heard and seen of a shot: the bang, the flash, and a puff where it lands.
class Report : public StateBehaviour {
 public:
  // Parts are looked up by name, so the gun needs a muzzle socket with a particle system below it
  // and a direct child called Dust.
  void WhenEntered(Animator& gun, int) override {
    constexpr int kFlashParticles = 12;
    gun.Get<SoundSource>()->PlayOneShot(gun.Get<SoundSource>()->clip);
    gun.Object().FindInTree(part::kMuzzleSocket)->GetInChildren<ParticleSystem>()->Emit(kFlashParticles);

    // The ray leaves from the camera and not from the muzzle, so the puff appears where the player
    // looks. Without a hit the dust is neither moved nor played.
    const SceneObject& eye = Camera::Main()->Object();
    if (const std::optional<RayHit> hit = physics::CastRay({eye.Position(), eye.Forward()})) {
      SceneObject& dust = *gun.Object().FindChild("Dust");
      dust.SetPose(hit->point, LookRotation(hit->normal));
      dust.Get<ParticleSystem>()->Play();
    }
  }
};

Asset<AnimatorGraph> GunGraph(float kick) {
  const Act draw = Act("Draw", 0.3f)
                       .Move(part::kKick, {{0, {0.03f, -0.22f, -0.08f}}, {1, kZero}})
                       .Turn(part::kKick, {{0, {40, 0, -15}}, {1, kZero}});
  const Act reload =
      Act(kReload, 0.5f)
          .Move(part::kKick, {{0, kZero}, {0.4f, {-0.03f, -0.03f, 0}}, {0.55f, {-0.03f, 0.01f, 0}}, {1, kZero}})
          .Turn(part::kKick, {{0, kZero}, {0.4f, {-18, -12, -32}}, {1, kZero}});
  // The push back grows with the kick and the tilt with its square: a kick of 1 gives 0.03 and 4
  // degrees, a kick of 2 gives 0.06 and 16.
  AnimatorGraph::State shot = Act(kShot, 0.22f)
                                  .Move(part::kKick, {{0, kZero}, {0.15f, kBack * 0.03f * kick}, {1, kZero}})
                                  .Turn(part::kKick, {{0, kZero}, {0.2f, kLeft * 4.f * Square(kick)}, {1, kZero}})
                                  .State();
  shot.behaviours = {[] { return std::make_unique<Report>(); }};

  AnimatorGraph::Layer layer{.name = "Gun", .states = {draw.State(), shot, reload.State()}};
  // Ready joins the list after this loop, or it would get a transition to itself.
  for (const AnimatorGraph::State& state : layer.states) {
    layer.transitions.push_back({.from = state.name, .to = kReady, .exitTime = 1});
  }
  layer.states.push_back(Act(kReady, 1, /*loops=*/true).State());
  return MakeAsset(AnimatorGraph{{layer}});
}

void AddArmsOn(SceneObject& gun, SceneObject& held, const WeaponDesign& design) {
  auto& kinematics = gun.Add<CharacterKinematics>();
  kinematics.characterAnimator = gun.Parent()->Get<Animator>();
  AddArms(gun, held, kinematics).SetActive(false);
  gun.FindInTree(part::kHeldGrenade)->SetActive(false);
  const Hold hold = HoldOf(design);
  held.FindChild(part::kLeftFist)->SetLocalPose(hold.left, Euler(hold.leftAngles));
  held.FindChild(part::kRightFist)->SetLocalAngles(hold.rightAngles);
}

WeaponBase& AddGun(SceneObject& hands, const WeaponDesign& design, int damage, int spareMagazines) {
  SceneObject& gun = hands.AddChild(design.name);
  gun.Add<Animator>(GunGraph(design.kick));
  AddSound(gun, design.shot).positional = false;
  AddDustPuff(gun, 0.22f).settings.playsWhenEnabled = false;

  // Carries the name that the curves in GunGraph move, and holds mesh, muzzle and fists so that
  // they kick together.
  SceneObject& held = gun.AddChild(part::kKick, design.hip);
  AddViewModel(held, WeaponMesh(design), materials::Metal());
  Instantiate(MuzzleFlash(design.flash), {.parent = held.AddChild(part::kMuzzleSocket, design.muzzle)});
  AddArmsOn(gun, held, design);

  auto& weapon = gun.Add<WeaponBase>();
  weapon.damage = damage;
  // Seconds from one shot to the next: 600 rounds a minute give 0.1.
  weapon.timeBetweenShoot = 60.f / design.roundsPerMinute;
  weapon.maxAmmoCount = design.rounds;
  // The reserve beside the magazine: 30 rounds and 6 spare magazines make 180.
  weapon.currentAmmoCount = design.rounds * spareMagazines;
  return weapon;
}

}  // namespace

void AddHands(SceneObject& eye) {
  SceneObject& hands = eye.AddChild("Hands");
  // The arms ask an animator how firmly to hold on. A gun's own would forget whenever the gun is put away.
  auto& grip = hands.Add<Animator>();
  grip.SetFloat(AHashes::AlphaIKHandLeft, 1);
  grip.SetFloat(AHashes::AlphaIKHandRight, 1);

  auto& rig = eye.Root().Add<CharacterBase>();
  rig.gravy = AddGun(hands, GunDesign(kPistolSlot), /*damage=*/30, /*spareMagazines=*/8);
  rig.gun = AddGun(hands, GunDesign(kCarbineSlot), /*damage=*/20, /*spareMagazines=*/6);
  rig.gun->Object().SetActive(false);
}

void Reload(CharacterBase& hands) {
  WeaponBase& gun = *hands.CurrentWeapon();
  // A full magazine or an empty reserve ends it here, before animation and sound.
  if (gun.CurrentMagazineCount() == gun.maxAmmoCount || gun.CurrentAmmoCount() == 0) return;
  gun.Get<Animator>()->Play(kReload);
  gun.Get<SoundSource>()->PlayOneShot(sounds::Latch());
  gun.Reloading();
}

}  // namespace content::trail
