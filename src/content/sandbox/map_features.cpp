/*
 * Builds the things a sandbox map is furnished with: weapon pickups, camp fires, moving platforms,
 * signs and watch drones. Each public function places a root at a position and heading, then adds
 * meshes, colliders or triggers and the component that gives it its behaviour. AddMovingPlatform
 * gives back the deck below its root, the others the root itself. The private functions describe
 * the meshes and looping clips, and the Block constants are shared by mesh and collider so that
 * the two agree in size.
 */
#include "content/sandbox/map_features.h"

#include "content/catalogue/placeable.h"
#include "content/kit/effects.h"
#include "content/kit/materials.h"
#include "content/kit/screen.h"
#include "content/kit/synth.h"
#include "content/player/firearms.h"
#include "content/player/weapon_kit.h"
#include "content/sandbox/fire_effects.h"
#include "content/sandbox/screens/screens.h"
#include "content/scenery/signs.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "sandbox/elements/fire_field.h"
#include "sandbox/pickups/weapon_holder.h"
#include "sandbox/scenery/facing.h"
#include "sandbox/scenery/move_rb.h"

namespace content {
namespace {

using namespace palette;

void AddLoopingClip(SceneObject& object, Asset<AnimationClip> clip) {
  object.Add<ClipPlayer>(std::vector{std::move(clip)}).playsWhenEnabled = true;
}

// The static clip is shared by the pickups and the drones. It starts and ends at the same height,
// so the loop has no jump.
Asset<AnimationClip> Bobbing() {
  static const auto clip = MakeAsset(
      AnimationClip{.name = "Bob", .length = 2, .loops = true}.Move("", {{0, kZero}, {1, kUp * 0.15f}, {2, kZero}}));
  return clip;
}

Model PickupStand() { return Cone(0.8f, 0.12f, 0.7f, 16).Painted(kSlate).At(kUp * 0.06f); }
Model PickupRing() { return Torus(0.56f, 0.04f, 16).Painted(kSignalYellow).At(kUp * 0.12f); }

Model PickupShine() {
  // The shine thins out with height: its alpha is about 0.31 at the foot, where y is 0.12, and
  // 0.035 at the top, where y is 0.9.
  const auto fading = [](Vec3 point, Vec3) { return kSignalYellow.WithAlpha(0.35f * (1 - point.y)); };
  return Lathe({{0.56f, 0.12f}, {0.58f, 0.3f}, {0.6f, 0.5f}, {0.62f, 0.7f}, {0.64f, 0.9f}}, 16).PaintedBy(fading);
}

// The right-hand seat. Hearth mirrors it for the left one, and AddCampFire does the same for the
// collider by flipping x.
constexpr Block kLogSeat{{0.5f, 0.45f, 1.8f}, {2.4f, 0, 0}};

Model Hearth() {
  // The paler core is 0.02 longer than the bark around it, so it shows 0.01 beyond each end as cut
  // wood.
  const Model seat{Cylinder(0.25f, kLogSeat.size.z, 8).Painted(kDirt),
                   Cylinder(0.19f, kLogSeat.size.z + 0.02f, 8).Painted(kSand)};
  Model hearth{Cylinder(0.8f, 0.04f).Painted(kInk).At(kUp * 0.02f),
               Rod({0.5f, 0.05f, 0}, {0.04f, 0.62f, 0}, 0.075f).Painted(kWalnut).Ringed(5),
               seat.Turned({90, 0, 0}).At(kLogSeat.Center()).Mirrored()};
  constexpr int kStones = 11;
  for (int stone = 0; stone < kStones; ++stone) {
    // The order counts: a rock is first moved out by 0.85 and then turned about the middle of the
    // hearth, in steps of 360 / 11, about 33 degrees. Turned first, it would only spin where it
    // lies.
    hearth += Rock(0.22f, stone)
                  .Painted(stone % 2 ? kStone : kSteel)
                  .At({0.85f, 0.1f, 0})
                  .Turned({0, 360.f * stone / kStones, 0});
  }
  return hearth;
}

// The height is also where the silver disc lies in Deck, and the collider in AddMovingPlatform
// takes the same block.
constexpr Block kDeck{{4, 0.3f, 4}};

Model Deck() {
  Model edge;
  for (int stripe = 0; stripe < 9; ++stripe) {
    // Nine stripes of 0.42 run from x = -2 to 1.78. The last 0.22 is left for the next side, which
    // is just that wide, so the four sides made by Ringed(4) fill the corners without overlapping.
    // They stand 0.01 above the steel.
    edge += Slab({{0.42f, 0.31f, 0.22f}, {0.42f * stripe - 1.79f, 0, 1.89f}}, stripe % 2 ? kInk : kSignalYellow, 0);
  }
  return {Slab({{3.6f, kDeck.size.y, 3.6f}}, kSteel, 0), edge.Ringed(4),
          Cylinder(1, 0.02f, 16).Painted(kSilver).At(kUp * kDeck.size.y),
          Cone(0.2f, 0.25f, 0.35f).Painted(kSlate).At({1.3f, -0.12f, 1.3f}).Ringed(4)};
}

// Used for the arms in Drone and again in AddRotor, so that the blades stay in the middle of their
// rings.
constexpr Vec3 kRotorHub{0.36f, 0.16f, 0};

Model Drone() {
  return {Ball(0.26f).Scaled({1, 0.8f, 1.1f}).Painted(kSnow),
          Cylinder(0.14f, 0.14f).Turned({90, 0, 0}).Painted(kCharcoal).At(kForward * 0.24f),
          Ball(0.1f, 8).Painted(kPlasma).At(kForward * 0.27f),
          Model{Rod(kZero, kRotorHub, 0.03f), Torus(0.2f, 0.025f).At(kRotorHub + kRight * 0.1f)}
              .Painted(kTangerine)
              .Mirrored()};
}

void AddRotor(SceneObject& drone, float side) {
  // Both rotors of every drone share this clip. It makes a full turn in 0.2 s, and as 360 degrees
  // looks the same as 0, the loop has no seam.
  static const auto spin = MakeAsset(
      AnimationClip{.name = "Spin", .length = 0.2f, .loops = true}.Drive("",
                                                                         [](SceneObject& rotor, float angle) {
                                                                           rotor.SetLocalAngles({0, angle, 0});
                                                                         },
                                                                         {{0, 0}, {0.2f, 360}}));
  // `side` is 1 or -1 and flips only x, which puts the hubs at 0.46 and -0.46, where Drone has its
  // mirrored rings.
  SceneObject& rotor = drone.AddChild("Rotor", (kRotorHub + kRight * 0.1f) * Vec3(side, 1, 1));
  AddModel(rotor, SharedMesh("Drone Rotor", [] { return Box({0.34f, 0.012f, 0.05f}, 0).Painted(kSlate).Ringed(2); }));
  AddLoopingClip(rotor, spin);
}

}  // namespace

SceneObject& AddWeaponPickup(Scene& scene, int slot, Vec3 position, float heading) {
  // The icon may be drawn later from this same reference, so the design has to outlive the call.
  const WeaponDesign& gun = GunDesign(slot);
  SceneObject& pickup = scene.Add(fmt::format("Pickup {}", slot), position, {0, heading, 0});
  pickup.SetLayer(layer::kIgnoreRays);
  pickup.Add<SphereCollider>(1, kUp).SetTrigger();
  AddModel(pickup, SharedMesh("Pickup Stand", PickupStand));
  AddModel(pickup.AddChild("Ring"), SharedMesh("Pickup Ring", PickupRing), materials::Glow());
  AddModel(pickup.AddChild("Shine"), SharedMesh("Pickup Shine", PickupShine), materials::Translucent()).castsShadow =
      false;

  // The bobbing is kept on a child, so the stand and the trigger stay still while the picture
  // moves.
  SceneObject& floating = pickup.AddChild("Floating", kUp * 1.25f);
  AddLoopingClip(floating, Bobbing());
  Image& picture = AddImage(AddWorldCanvas(floating, "Turning", kZero), "Picture", Sized({160, 90}), nullptr);
  picture.keepsAspect = true;
  // Its parent turns its forward to the player, who would see the picture from behind.
  picture.Object().SetLocalAngles({0, 180, 0});
  AddText(picture.Object(), "Name", At(Align::Top, {0, 6}, {200, 30}), gun.name,
          {.size = 17, .bold = true, .outlined = true});

  auto& holder = pickup.Add<WeaponHolder>();
  holder.index = slot;
  // The parameter does not hide the namespace of the same name, because a name before :: is looked
  // up only among namespaces and types.
  holder.isAds = slot == slot::kBazooka;
  holder.adsIcon = AddAdBadge(picture.Object(), {20, -6});
  holder.weaponSpriteRenderer = picture;
  holder.weaponSprite = WeaponIcon(gun);
  // The position is copied and the sound plays at that point in the world, not on the pickup, so
  // it does not hang on what becomes of the object.
  holder.Taken.Listen(holder, [position] { audio::PlayAt(sounds::Pickup(), position); });
  return pickup;
}

SceneObject& AddCampFire(Scene& scene, Vec3 position, float heading) {
  SceneObject& camp = scene.Add("Camp", position, {0, heading, 0});
  AddModel(camp, SharedMesh("Hearth", Hearth));
  // The seats are solid and belong to the camp itself. The fire below is a child with its own
  // layer and trigger, so only the flames count as fire.
  for (const float side : {-1.f, 1.f}) camp.Add<BoxCollider>(kLogSeat.size, kLogSeat.Center() * Vec3(side, 1, 1));

  SceneObject& fire = camp.AddChild("Camp Fire", kUp * 0.3f);
  fire.SetLayer(layer::kFireField);
  fire.Add<SphereCollider>(0.7f).SetTrigger();
  fire.Add<FireVfx>().canPutOutFire = true;
  // Added before the flames and smoke, which gives the same child order as AddBlaze.
  AddDousingSteam(fire, 1);
  AddFlames(fire, 0.5f);
  AddSmoke(fire, 0.3f, kStone).Object().SetLocalPosition(kUp);
  AddLoop(fire, sounds::FireLoop(), 0.6f).maxDistance = 25;

  auto& glow = fire.AddChild("Glow", kUp * 0.6f).Add<Light>();
  glow.color = kFlame;
  glow.range = 5;
  return camp;
}

SceneObject& AddMovingPlatform(Scene& scene, Vec3 position, float heading, Vec3 travel) {
  // The deck is a child of a track that has the position and heading. It starts at the track's
  // origin, so `travel` can be given in the track's own directions.
  SceneObject& deck = scene.Add("Platform Track", position, {0, heading, 0}).AddChild("Moving Platform");
  AddModel(deck, SharedMesh("Platform Deck", Deck));
  deck.Add<BoxCollider>(kDeck.size, kDeck.Center());
  // A kinematic body is moved by code and not by forces, so a load cannot push the deck off its
  // course.
  deck.Add<Body>(BodySettings{.kinematic = true, .interpolated = true});

  auto& shuttle = deck.Add<MoveRB>();
  shuttle.EndPosition = travel;
  shuttle.Speed = 1.5f;
  shuttle.UseRBMovePosition = true;
  return deck;
}

SceneObject& AddTurningSign(Scene& scene, std::string text, Vec3 position, float heading) {
  constexpr Block kPost{{0.16f, 2.5f, 0.16f}};
  SceneObject& sign = scene.Add("Sign", position, {0, heading, 0});
  // The post does not depend on the text, so one mesh name serves every sign.
  AddModel(sign, SharedMesh("Sign Post", [=] { return Slab(kPost, kWalnut) + Slab({{0.45f, 0.2f, 0.45f}}, kStone); }));
  sign.Add<BoxCollider>(kPost.size, kPost.Center());

  SceneObject& face = AddWorldCanvas(sign, "Face", kUp * 2.95f);
  face.Add<BillboardCustom>();
  Image& board = AddImage(face, "Board", Sized({300, 96}), nullptr, kNavy);
  board.cornerRadius = 18;
  board.outlineColor = kSnow;
  board.outlineWidth = 5;
  AddText(board.Object(), "Text", Filling(14), std::move(text), {.size = 44, .bold = true});
  return sign;
}

SceneObject& AddWatchDrone(Scene& scene, SceneObject& target, Vec3 position, float heading) {
  SceneObject& drone = scene.Add("Watch Drone", position + kUp * 0.25f, {0, heading, 0});
  // The bobbing plays on the body while the watcher moves and turns the root, so the two do not
  // write to the same transform.
  SceneObject& body = drone.AddChild("Body");
  AddModel(body, SharedMesh("Watch Drone", Drone));
  AddLoopingClip(body, Bobbing());
  for (const float side : {-1.f, 1.f}) AddRotor(body, side);

  auto& watcher = drone.Add<LookAtObject>();
  watcher.target = target;
  watcher.offset = kUp;
  // Turns the offset with the drone's heading: at 90 degrees (0, -2.8, 3.5) becomes (3.5, -2.8,
  // 0).
  watcher.moveOffset = Euler(0, heading, 0) * Vec3(0, -2.8f, 3.5f);
  return drone;
}

}  // namespace content
