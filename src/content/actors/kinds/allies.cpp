/*
 * Shapes twelve toy figures out of coloured primitives and lists them as the rows of the Allies
 * table. A row holds its puppet function rather than a built figure, so nothing is modelled until
 * that function is called. Joints such as Head, Legs and Muzzle are given in the figure's space
 * before Scale, while the model handed to a joint is measured from that joint. Tools run along
 * forward in the hand. AddDrone and AddLooseParcel are extra build steps that some rows name for
 * the actor's root.
 */
#include "content/actors/actor_design.h"
#include "content/actors/actor_voices.h"
#include "content/actors/kinds/people.h"
#include "content/kit/synth.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "sandbox/actors/helpers/actor_feedback.h"
#include "sandbox/actors/helpers/actor_sounds.h"
#include "sandbox/actors/helpers/camera_man.h"

// The Yard Guard: the toy village's own, in bright colours, armed with the tools of their trades.
namespace content::actors {
namespace {

using enum BodyPlan;
using enum Mood;

Puppet CaptainAcorn() {
  // The rim radius and the height of the cap's profile below, 0.36 and 0.24, so that the studded
  // scales lie on its surface. Change the two together.
  constexpr Vec3 kCup{0.36f, 0.24f, 0.36f};
  return Person(
      {.coat = kPine,
       .trousers = kCream,
       .shoes = kWalnut,
       .head = {KindFace(kSand, kWalnut),
                Model{Vase({{0, 0}, {0.36f, 0}, {0.33f, 0.13f}, {0.18f, 0.22f}, {0, 0.24f}}, kDirt),
                      Studded(kCup, Dab(0.06f, kWalnut), 24, kUp, 80),
                      Horn({{0, 0.2f, 0}, {0, 0.34f, -0.02f}, {0.06f, 0.42f, -0.08f}}, 0.05f, kWalnut, 0.03f)}
                    .Turned({-12, 0, 0})
                    .At(kUp * 0.16f)},
       .chest = {Leaf({0, 0.3f, -0.2f}, {0, -0.9f, -0.5f}, 0.85f, kTangerine),
                 Hoop(0.19f, 0.055f, kTangerine, 8).At(kUp * 0.27f),
                 Leaf({-0.06f, -0.12f, 0.27f}, {0.08f, 0.18f, 0.27f}, 0.16f, kSignalYellow)},
       .hips = Hoop(0.27f, 0.05f, kWalnut, 8).Scaled({1.05f, 1, 0.85f}).At(kUp * 0.07f),
       .right = {Handle(0.15f, kWalnut), Slab({0.06f, 0.3f, 0.06f}, kSignalYellow).At(kForward * 0.14f),
                 Fin({{0.15f, -0.07f}, {0.8f, -0.07f}, {0.95f, 0}, {0.8f, 0.07f}, {0.15f, 0.07f}}, 0.04f, kSilver)}});
}

// The ribbons are 0.01 larger than the box where they wrap it, so they stand 0.005 proud of its
// faces instead of sharing a plane and flickering. AddLooseParcel uses the same shape.
Model Parcel() {
  return {Block({0.36f, 0.28f, 0.36f}, kTimber), Slab({0.06f, 0.29f, 0.37f}, kCherry),
          Slab({0.37f, 0.29f, 0.06f}, kCherry)};
}

// The two parcels on the back are stacked by hand. The lower is scaled by 1.3, so it is 0.364 high
// around 0.1 and ends at 0.282; the upper is 0.28 high around 0.42 and starts at 0.28.
Puppet Postie() {
  return Person(
      {.coat = kSky,
       .trousers = kNavy,
       .hands = kDirt,
       .head = {KindFace(kDirt, kInk), Cone(0.28f, 0.16f, 0.35f).Painted(kNavy).At(kUp * 0.28f),
                Blob({0.25f, 0.025f, 0.2f}, kInk, 8).At({0, 0.21f, 0.24f}),
                Coin(0.05f, 0.03f, kSignalYellow, 6).At({0, 0.29f, 0.32f})},
       .chest = {Hoop(0.35f, 0.035f, kWalnut).Scaled({1.12f, 1, 0.8f}).Turned({0, 0, 40}),
                 Parcel().Scaled(1.3f).At({0, 0.1f, -0.45f}), Parcel().Turned({0, 25, 0}).At({0.05f, 0.42f, -0.5f})},
       .hips = {Block({0.16f, 0.32f, 0.4f}, kBrick).At({-0.36f, -0.02f, 0}),
                Slab({0.03f, 0.16f, 0.22f}, kSnow).Turned({15, 0, 0}).At({-0.36f, 0.17f, 0})},
       .right = Vase({{0.025f, -0.15f}, {0.04f, 0.3f}, {0.09f, 0.46f}, {0.2f, 0.55f}, {0, 0.48f}}, kSignalYellow, 8)
                    .Turned({90, 0, 0})});
}

// The drum belongs to the hips, so it does not follow the arms. Its rim sits at -0.14 and again
// 0.28 higher, at 0.14, which caps both ends of a drum that reaches 0.13 either way.
Puppet TinDrummer() {
  const Model stick{Handle(0.42f, kCream), Orb(0.08f, kCherry, 6).At(kForward * 0.45f)};
  return Person(
      {.coat = kCherry,
       .trousers = kSnow,
       .hands = kSnow,
       .head = {KindFace(kPeach, kInk, Calm),
                Coin(0.06f, 0.02f, kCoral, 6).Turned({10, 38, 0}).At({0.19f, -0.07f, 0.235f}).Mirrored(),
                Drum(0.28f, 0.5f, kNavy).At(kUp * 0.42f), Hoop(0.28f, 0.03f, kSignalYellow).At(kUp * 0.2f),
                Blob({0.07f, 0.2f, 0.07f}, kSnow, 6).At({0, 0.75f, 0.2f})},
       .chest = {Buttons(kSignalYellow),
                 Blob({0.14f, 0.05f, 0.12f}, kSignalYellow, 6).At({0.36f, 0.26f, 0}).Mirrored()},
       .hips = Model{Drum(0.25f, 0.26f, kCobalt), Drum(0.27f, 0.05f, kCream).At(kDown * 0.14f).Repeated(2, kUp * 0.28f)}
                   .Turned({15, 0, 0})
                   .At({0, 0, 0.45f}),
       .right = stick,
       .left = stick});
}

// Built from joints directly instead of through Person, because the chest is a tower and the head
// a bell. The heights stack: the tower ends at 0.88 + 0.36 + 0.37 = 1.61, and the lip of the bell
// hangs at 1.68 - 0.06 = 1.62.
Puppet BigBelfry() {
  const Model bell = Vase(
      {{0, 0.02f}, {0.46f, -0.06f}, {0.44f, 0.02f}, {0.33f, 0.16f}, {0.3f, 0.45f}, {0.2f, 0.62f}, {0, 0.66f}}, kBrass);
  // The pieces grow in depth, 0.06, then 0.08, then 0.1 for the hands, so the later ones show in
  // front of the earlier without being moved forward.
  const Model clock{Coin(0.27f, 0.06f, kSignalYellow, 12), Coin(0.22f, 0.08f, kSnow, 12),
                    Slab({0.03f, 0.18f, 0.1f}, kInk).At(kUp * 0.07f),
                    Slab({0.14f, 0.03f, 0.1f}, kInk).At(kRight * 0.05f)};
  return Puppet(Biped, {0, 0.78f, 0}, Block({0.66f, 0.3f, 0.5f}, kSlate))
      .Chest({0, 0.88f, 0},
             {Block({0.86f, 0.74f, 0.62f}, kStone).At(kUp * 0.36f), clock.At({0, 0.38f, 0.31f}),
              Cone(0.3f, 0.3f, 0, 4).Painted(kCobalt).Turned({0, 45, 0}).At({0.55f, 0.84f, 0}).Mirrored()})
      .Head({0, 1.68f, 0},
            {bell, Hoop(0.07f, 0.03f, kBrass, 6).Turned({90, 0, 0}).At(kUp * 0.72f),
             Eyes({0.12f, 0.36f, 0.27f}, 0.09f, Keen, kWalnut), Moustache(0.5f, kSnow).At({0, 0.19f, 0.34f})})
      .Arms({.shoulder = {0.55f, 1.46f, 0},
             .length = 0.8f,
             .thickness = 0.15f,
             .color = kSlate,
             .hand = Block({0.34f, 0.34f, 0.34f}, kBrass),
             .forearm = kStone})
      .Legs({.hip = {0.22f, 0.7f, 0}, .thickness = 0.16f, .color = kStone, .foot = Shoe(0.52f, kCobalt)})
      .Scale(1.9f);
}

// The pan is centred 0.62 forward with a radius of 0.28, so it begins at 0.34 and overlaps the end
// of the 0.4 handle. The egg white shows because it is 0.085 thick against the pan's 0.07.
Puppet ChefSkillet() {
  return Person(
      {.coat = kSnow,
       .trousers = kSlate,
       .shoes = kTimber,
       .girth = 1.35f,
       .head = {RoundHead(kHeadRadius, kPeach, Keen, kWalnut), Moustache(0.6f, kWalnut).At({0, -0.11f, 0.3f}),
                Drum(0.25f, 0.26f, kSnow).At(kUp * 0.34f), Orb(0.18f, kSnow).At({0, 0.55f, 0.17f}).Ringed(4)},
       .chest = {Buttons(kInk, 0.34f).At(kRight * 0.1f).Mirrored(), Hoop(0.22f, 0.06f, kCherry, 8).At(kUp * 0.27f)},
       .right = {Handle(0.4f, kInk), Drum(0.28f, 0.07f, kCharcoal).At(kForward * 0.62f),
                 Drum(0.16f, 0.085f, kSnow, 7).At(kForward * 0.62f),
                 Blob({0.07f, 0.08f, 0.07f}, kSignalYellow, 6).At(kForward * 0.62f)}});
}

// The face is laid out around the middle of the head and then raised by 0.3 as a whole, since the
// joint sits at the neck. The scarf is part of the chest, at 0.76 + 0.63 = 1.39, just under that
// joint.
Puppet PatchBear() {
  const Model ear{Blob({0.15f, 0.15f, 0.08f}, kTimber, 8), Coin(0.08f, 0.04f, kCream, 7).At(kForward * 0.06f)};
  const Model scarf{Hoop(0.34f, 0.1f, kCobalt),
                    Block({0.17f, 0.42f, 0.08f}, kCobalt).Turned({-18, 0, -8}).At({-0.2f, -0.2f, 0.41f})};
  return Puppet(Biped, {0, 0.66f, 0},
                {Blob({0.46f, 0.3f, 0.38f}, kTimber, 10), Orb(0.12f, kCream, 6).At({0, 0, -0.4f})})
      .Chest({0, 0.76f, 0},
             {Blob({0.52f, 0.48f, 0.44f}, kTimber).At(kUp * 0.24f),
              Blob({0.34f, 0.33f, 0.2f}, kCream, 10).At({0, 0.16f, 0.28f}),
              Slab({0.18f, 0.18f, 0.04f}, kTeal).Turned({0, 15, 20}).At({0.12f, 0.12f, 0.455f}), scarf.At(kUp * 0.63f)})
      .Head({0, 1.4f, 0}, Model{Blob({0.44f, 0.38f, 0.38f}, kTimber), ear.At({0.33f, 0.32f, 0}).Mirrored(),
                                Blob({0.19f, 0.14f, 0.15f}, kCream, 8).At({0, -0.1f, 0.33f}),
                                Blob({0.07f, 0.05f, 0.05f}, kInk, 6).At({0, -0.04f, 0.47f}),
                                Smile(0.13f).At({0, -0.14f, 0.46f}), Eyes({0.17f, 0.1f, 0.31f}, 0.085f, Keen, kWalnut)}
                              .At(kUp * 0.3f))
      .Arms({.shoulder = {0.5f, 1.22f, 0},
             .length = 0.6f,
             .thickness = 0.17f,
             .color = kTimber,
             .hand = Orb(0.22f, kCherry)})
      .Legs(
          {.hip = {0.24f, 0.58f, 0}, .thickness = 0.19f, .color = kTimber, .foot = Paw(0.22f, kDirt), .shin = kTimber})
      .Scale(2);
}

Puppet DameLance() {
  // The plate's flat sides face left and right, so the boss is turned a quarter about up to match.
  // In the left hand the shield is pitched first and rolled second; separate calls keep that
  // order.
  const Model shield{
      Fin({{-0.24f, 0.26f}, {0.24f, 0.26f}, {0.22f, -0.08f}, {0, -0.36f}, {-0.22f, -0.08f}}, 0.06f, kTeal),
      Coin(0.11f, 0.09f, kSignalYellow, 6).Turned({0, 90, 0})};
  // The lance is painted while it still stands along up, so the bands follow its length; once it
  // is turned, height no longer measures that. The colour flips every 0.25: a height of 0.6 gives
  // 2 and snow, 0.8 gives 3 and magenta. At -0.1 the floor is -1, whose remainder is -1 and so
  // also magenta.
  return Person(
      {.coat = kSilver,
       .trousers = kSteel,
       .shoes = kSilver,
       .hands = kSteel,
       .head = {KindFace(kPeach, kBrick), Blob({0.35f, 0.35f, 0.31f}, kSilver).At({0, 0.05f, -0.08f}),
                Block({0.5f, 0.1f, 0.2f}, kSteel).Turned({-25, 0, 0}).At({0, 0.27f, 0.17f}),
                Horn({{0, 0.35f, -0.05f}, {0, 0.6f, -0.16f}, {0, 0.58f, -0.45f}, {0, 0.25f, -0.62f}}, 0.13f, kMagenta),
                Horn({{0.26f, -0.12f, 0.05f}, {0.3f, -0.3f, 0.16f}, {0.26f, -0.55f, 0.26f}}, 0.07f, kBrick, 0.03f)
                    .Mirrored()},
       .chest = {Blob({0.17f, 0.12f, 0.16f}, kSteel, 8).At({0.36f, 0.21f, 0}).Mirrored(),
                 Slab({0.26f, 0.44f, 0.04f}, kTeal).At({0, -0.05f, 0.255f})},
       .hips = Skirt(kTeal, kSignalYellow).Scaled(0.85f),
       .right = Lathe({{0, -0.2f},
                       {0.035f, -0.2f},
                       {0.035f, 0.1f},
                       {0.16f, 0.1f},
                       {0.08f, 0.25f},
                       {0.065f, 0.5f},
                       {0.05f, 0.75f},
                       {0.03f, 1},
                       {0, 1.3f}},
                      7)
                    .PaintedBy([](Vec3 point, Vec3) { return FloorToInt(point.y * 4) % 2 ? kMagenta : kSnow; })
                    .Turned({90, 0, 0}),
       .left = shield.Turned({60, 0, 0}).Turned({0, 0, 35}).At({-0.1f, -0.06f, 0})});
}

Puppet Lighthouse() {
  // The three bands are 0.3 high and centred 0.3 apart, so they meet edge to edge, and the top
  // radius of one is the bottom radius of the next. The gallery ends at 0.955, which from the
  // chest joint at 0.82 is 1.775, right under the head joint at 1.78.
  const Model tower{Cone(0.48f, 0.3f, 0.43f, 12).Painted(kCherry).At(kUp * 0.15f),
                    Cone(0.43f, 0.3f, 0.38f, 12).Painted(kSnow).At(kUp * 0.45f),
                    Cone(0.38f, 0.3f, 0.33f, 12).Painted(kCherry).At(kUp * 0.75f),
                    Drum(0.48f, 0.07f, kNavy, 12).At(kUp * 0.92f), Coin(0.08f, 0.06f, kNavy).At({0, 0.46f, 0.4f})};
  // The muzzle goes with the eye: the head joint at 1.78 plus 0.21 gives 1.99, and 0.45 is just
  // ahead of the eyeball. The lifebuoy is lowered by its own radius, 0.24, so the hand holds its
  // rim.
  return Puppet(Biped, {0, 0.72f, 0},
                {Drum(0.5f, 0.26f, kSnow, 12), Rock(0.2f, 2).Painted(kStone).At({0, -0.08f, 0.42f}).Ringed(5)})
      .Chest({0, 0.82f, 0}, tower)
      .Head({0, 1.78f, 0},
            {Drum(0.29f, 0.42f, kLemon, 8).At(kUp * 0.2f), Cone(0.42f, 0.3f, 0, 8).Painted(kNavy).At(kUp * 0.56f),
             Orb(0.06f, kSignalYellow, 6).At(kUp * 0.74f),
             Hoop(0.18f, 0.035f, kBrass).Turned({90, 0, 0}).At({0, 0.21f, 0.29f}),
             Eye(0.17f, kCobalt).At({0, 0.21f, 0.26f})})
      .Arms({.shoulder = {0.44f, 1.48f, 0},
             .length = 0.7f,
             .thickness = 0.11f,
             .color = kNavy,
             .hand = Orb(0.16f, kSnow),
             .left = Hoop(0.24f, 0.075f, kTangerine).Turned({0, 0, 90}).At(kDown * 0.24f)})
      .Legs({.hip = {0.24f, 0.64f, 0}, .thickness = 0.15f, .color = kNavy, .foot = Shoe(0.52f, kSignalYellow)})
      .Muzzle({0, 1.99f, 0.45f})
      .Scale(2.1f);
}

// The spectacles are one mirrored ring: 0.115 sideways, less a radius of 0.1 and a wire of 0.016,
// lets the rims just touch over the nose. The roller is a coin 0.5 thick, whose axis already
// points forward.
Puppet GrannyPin() {
  return Person({.coat = kLilac,
                 .trousers = kCream,
                 .shoes = kRose,
                 .girth = 1.15f,
                 .head = {KindFace(kPeach, kSilver, Calm), Blob({0.34f, 0.29f, 0.3f}, kSilver).At({0, 0.1f, -0.08f}),
                          Orb(0.17f, kSilver).At({0, 0.45f, -0.12f}),
                          Bar({-0.3f, 0.38f, -0.12f}, {0.3f, 0.56f, -0.12f}, 0.015f, kCherry),
                          Hoop(0.1f, 0.016f, kWine, 8).Turned({90, 0, 0}).At({0.115f, 0.045f, 0.3f}).Mirrored()},
                 .chest = {Vase({{0.42f, 0.05f}, {0.36f, 0.22f}, {0.16f, 0.33f}}, kRose, 10).Scaled({1, 1, 0.85f}),
                           Orb(0.05f, kSignalYellow, 6).At({0, 0.12f, 0.34f})},
                 .hips = {Skirt(kLilac, kSnow).Scaled({1.15f, 1.2f, 1.1f}),
                          Blob({0.24f, 0.24f, 0.06f}, kSnow, 8).Turned({-20, 0, 0}).At({0, -0.14f, 0.39f})},
                 .right = {Handle(0.8f, kCherry), Coin(0.1f, 0.5f, kSand).At(kForward * 0.4f)}})
      .Scale(0.88f);
}

// The thin dark blob is 0.01 larger than the shell in height and length, so just its edge breaks
// the surface and draws a seam down the back. Blob and spots share the shell's radii, which keeps
// the spots on it.
Puppet Ladybird() {
  constexpr Vec3 kShell{0.62f, 0.48f, 0.68f};
  const Model feeler{Bar({0.1f, 0.2f, 0}, {0.24f, 0.55f, 0.14f}, 0.02f, kInk),
                     Orb(0.07f, kSignalYellow, 6).At({0.24f, 0.55f, 0.14f})};
  Puppet beetle(Crawler, {0, 0.7f, 0},
                {Blob(kShell, kCherry, 14), Studded(kShell, Dab(0.14f, kInk), 18, kUp, 88),
                 Blob({0.02f, 0.49f, 0.69f}, kInk), Blob({0.58f, 0.28f, 0.64f}, kCharcoal, 10).At(kDown * 0.22f)});
  beetle.Head({0, 0.7f, 0.55f}, Model{KindFace(kSlate, kSnow), feeler.Mirrored()}.Scaled(1.15f).At({0, 0.05f, 0.2f}));
  // Each round adds the legs at one distance along the body, and their splay grows with it: 0.28
  // leans 0.252 forward, 0 goes straight out, -0.28 leans 0.252 back.
  for (const float z : {0.28f, 0.f, -0.28f}) {
    beetle.Legs({.hip = {0.42f, 0.52f, z},
                 .thickness = 0.055f,
                 .color = kCharcoal,
                 .foot = Shoe(0.22f, kSnow),
                 .splay = {0.45f, 0, z * 0.9f}});
  }
  return beetle;
}

// The badge is one coin pushed sideways through the body: 0.72 long against a coat 0.7 wide, it
// shows on both flanks. The jaw's joint is at 1.04, the underside of the snout (1 + 0.14 - 0.1),
// and its block starts at the joint, so it swings from its back edge.
Puppet Biscuit() {
  Puppet dog(Quadruped, {0, 0.8f, 0},
             {Blob({0.33f, 0.33f, 0.6f}, kCream), Blob({0.35f, 0.3f, 0.3f}, kCobalt, 10).At({0, 0.07f, 0.05f}),
              Coin(0.1f, 0.72f, kSignalYellow, 5).Turned({0, 90, 0}).At({0, 0.08f, 0.05f})});
  dog.Head({0, 1, 0.48f},
           {Blob({0.31f, 0.29f, 0.29f}, kTangerine).At({0, 0.22f, 0.1f}),
            Block({0.3f, 0.2f, 0.3f}, kCream).At({0, 0.14f, 0.42f}), Orb(0.07f, kInk, 6).At({0, 0.22f, 0.57f}),
            Eyes({0.12f, 0.33f, 0.32f}, 0.085f, Keen, kWalnut),
            Blob({0.06f, 0.24f, 0.13f}, kWalnut, 8).Turned({0, 0, 20}).At({0.35f, 0.17f, 0.06f}).Mirrored(),
            Hoop(0.2f, 0.05f, kCherry, 8).Turned({30, 0, 0})})
      .Jaw({0, 1.04f, 0.72f}, {Block({0.24f, 0.08f, 0.28f}, kCream).At({0, -0.03f, 0.14f}),
                               Blob({0.07f, 0.025f, 0.16f}, kCoral, 6).Turned({25, 0, 0}).At({0, -0.01f, 0.29f})})
      .Tail({0, 0.94f, -0.52f}, Horn({{}, {0, 0.2f, -0.2f}, {0, 0.5f, -0.18f}}, 0.08f, kTangerine));
  for (const float z : {0.34f, -0.34f})
    dog.Legs({.hip = {0.19f, 0.64f, z}, .thickness = 0.1f, .color = kCream, .foot = Paw(0.12f, kTangerine)});
  return dog;
}

Puppet DeepDiver() {
  const Model anchor{Handle(0.75f, kSlate), Horn({{0, 0, 0.78f}, {0, 0.22f, 0.72f}, {0, 0.36f, 0.48f}}, 0.07f, kSlate),
                     Horn({{0, 0, 0.78f}, {0, -0.22f, 0.72f}, {0, -0.36f, 0.48f}}, 0.07f, kSlate),
                     Bar({0, -0.15f, 0.2f}, {0, 0.15f, 0.2f}, 0.03f, kSlate)};
  // The face lies on the window, not on the head: the glass ends at 0.33 + 0.05 = 0.38, and the
  // eyes and mouth are set at 0.37 and 0.38. A single coin 0.8 long passes through the helmet,
  // 0.76 across, to make both side ports.
  return Person(
      {.coat = kTangerine,
       .trousers = kTangerine,
       .shoes = kSlate,
       .hands = kSlate,
       .girth = 1.2f,
       .head = {Orb(0.38f, kBrass, 12), Coin(0.24f, 0.1f, kIce, 10).At(kForward * 0.33f),
                Hoop(0.25f, 0.045f, kSignalYellow).Turned({90, 0, 0}).At(kForward * 0.36f),
                Eyes({0.09f, 0.04f, 0.37f}, 0.075f, Calm), Smile(0.12f, kNavy).At({0, -0.1f, 0.38f}),
                Coin(0.11f, 0.8f, kSignalYellow).Turned({0, 90, 0}), Drum(0.07f, 0.12f, kSlate, 6).At(kUp * 0.4f)},
       .chest = {Vase({{0.38f, 0.14f}, {0.24f, 0.32f}}, kBrass, 10).Scaled({1, 1, 0.88f}),
                 Capsule(0.13f, 0.65f).Painted(kTeal).At({0.14f, 0.05f, -0.4f}).Mirrored()},
       .right = anchor});
}

void AddDrone(SceneObject& root) {
  SceneObject& drone = root.AddChild("Drone");
  AddLoop(drone, GiantDrone(), 0).minDistance = 10;
  drone.Add<TitanSound>();
}

// It flies off his back when he falls.
void AddLooseParcel(SceneObject& root) {
  SceneObject& parcel = root.AddChild("Parcel", {0, 2, -0.4f}, {20, 30, 10});
  parcel.SetLayer(layer::kGarbage);
  AddModel(parcel, SharedMesh("Postie's Parcel", Parcel));
  parcel.Add<BoxCollider>(Vec3{0.36f, 0.28f, 0.36f});
  const Ref<Body> body = parcel.Add<Body>();
  CameraMan& toss = parcel.Add<CameraMan>();
  toss.rb = body;
  toss.impulseForce = {1, 5, 0.5f};
  // Starts switched off, as the figure still wears its modelled parcels, and is handed to the list
  // of death effects. The root must already carry an ActorFeedback when this step runs, because
  // the result of Get is used at once.
  parcel.SetActive(false);
  root.Get<ActorFeedback>()->deathFx.push_back(parcel);
}

}  // namespace

std::vector<ActorDesign> Allies() {
  using Type = GameObjectType;
  using enum Timbre;
  using enum Role;
  // clang-format off
  return {
      {Type::Caperon, "Captain Acorn", CaptainAcorn, {220, 25, 0.8f, 5}, {Shout, 165}, Hero},
      {Type::CameraMan, "Postie", Postie, {110, 14, 0.9f, 4.8f}, {Shout, 190}, Brawler, {}, AddLooseParcel},
      {Type::Speakerman, "Tin Drummer", TinDrummer, {110, 10, 0.6f, 4.2f}, {Clank, 230}, Brawler},
      {Type::TitanSpeakerman, "Big Belfry", BigBelfry, {800, 55, 1.5f, 3.8f}, {Clank, 82}, Brawler, {}, AddDrone},
      {Type::TVMan, "Chef Skillet", ChefSkillet, {160, 20, 1.1f, 3.8f}, {Shout, 125}, Brawler},
      {Type::TitanTVMan, "Patch Bear", PatchBear, {900, 40, 1.2f, 3.8f}, {Growl, 72}, Brawler, {}, AddDrone,
       Lock::ForAd},
      {Type::TVWomen, "Dame Lance", DameLance, {190, 22, 1, 4.4f}, {Shout, 290}, Brawler},
      {Type::SuperTitan, "Lighthouse", Lighthouse, {1000, 0.3f, 1, 3.4f}, {Bleat, 62}, Laser, kPlasma, AddDrone,
       Lock::ForAd},
      {Type::TVLeady, "Granny Pin", GrannyPin, {100, 26, 1.1f, 3.6f}, {Bleat, 360}, Brawler},
      {Type::SpiderSpeaker, "Ladybird", Ladybird, {140, 12, 0.8f, 4.4f}, {Squeak, 480}, Brawler},
      {Type::TV5, "Biscuit", Biscuit, {100, 13, 0.7f, 5.8f}, {Growl, 240}, Brawler},
      {Type::SpeakerWoman, "Deep Diver", DeepDiver, {240, 30, 1.4f, 3.4f}, {Squeak, 170}, Brawler},
  };
  // clang-format on
}

}  // namespace content::actors
