/*
 * Models the sixteen figures of the enemy side and tabulates them with their stats, voice and
 * role. As with the allies, joints are given in the figure's space before Scale and the models on
 * them relative to the joint. The six puppets whose rows are Laser or Shooter also set a Muzzle,
 * placed by hand to suit the part that fires, so that part and the muzzle have to be moved
 * together. Figures with several rows of legs are kept in a named puppet, so that a loop can add
 * them. Designs reads the finished rows and fills in their side.
 */
#include "content/actors/actor_design.h"
#include "content/actors/kinds/people.h"
#include "sandbox/actors/enemy.h"

// The Scrap Gang: what crawled out of the tip behind the yard, in soot, rust and poison green.
namespace content::actors {
namespace {

using enum BodyPlan;
using enum Mood;

Puppet GreaseWalrus() {
  // The outline runs round the head of the spanner in order and dips from 0.82 back to 0.66 to cut
  // the open mouth. It starts at 0.5, inside the 0.55 handle, so no gap shows between them.
  const Model spanner{Handle(0.55f, kSilver), Fin({{0.5f, -0.1f},
                                                   {0.62f, -0.17f},
                                                   {0.82f, -0.12f},
                                                   {0.66f, -0.05f},
                                                   {0.66f, 0.05f},
                                                   {0.82f, 0.12f},
                                                   {0.62f, 0.17f},
                                                   {0.5f, 0.1f}},
                                                  0.07f, kSilver)};
  return Person({.coat = kTeal.Shaded(0.7f),
                 .trousers = kNavy,
                 .shoes = kWalnut,
                 .hands = kDirt,
                 .girth = 1.5f,
                 .head = {Blob({0.38f, 0.32f, 0.34f}, kDirt), Eyes({0.14f, 0.1f, 0.27f}, 0.08f, Cross),
                          Blob({0.15f, 0.11f, 0.11f}, kSand, 8).At({0.11f, -0.1f, 0.3f}).Mirrored(),
                          Orb(0.055f, kInk, 6).At({0, -0.02f, 0.39f}),
                          Spike({0.12f, -0.15f, 0.35f}, {0.15f, -0.58f, 0.48f}, 0.055f, kSnow).Mirrored(),
                          Blob({0.33f, 0.12f, 0.32f}, kCherry, 8).At(kUp * 0.27f),
                          Blob({0.22f, 0.025f, 0.2f}, kCherry, 6).At({0, 0.24f, -0.36f})},
                 .chest = Slab({0.4f, 0.3f, 0.06f}, kNavy).At({0, -0.12f, 0.38f}),
                 .hips = Hoop(0.44f, 0.14f, kInk, 12).Scaled({1.05f, 1, 0.9f}).At(kUp * 0.04f),
                 .right = spanner});
}

Puppet ConeGoblin() {
  // The white stripe is a second cone just wider than the first. It spans 0.30 to 0.48, where the
  // orange one narrows from about 0.174 to 0.121, and its own radii of 0.185 and 0.13 keep it
  // about 0.01 proud all the way.
  const Model cone{Slab({0.62f, 0.05f, 0.62f}, kTangerine),
                   Cone(0.26f, 0.75f, 0.04f).Painted(kTangerine).At(kUp * 0.38f),
                   Cone(0.185f, 0.18f, 0.13f).Painted(kSnow).At(kUp * 0.39f)};
  return Person(
             {.coat = kOlive,
              .trousers = kWalnut,
              .hands = kLime,
              .girth = 0.85f,
              .head = {RoundHead(0.34f, kLime, Cross, kPine),
                       Maw(0.34f, 0.13f, 4).Turned({28, 0, 0}).At({0, -0.17f, 0.27f}),
                       Spike({0.26f, 0, 0}, {0.72f, 0.16f, -0.08f}, 0.12f, kLime).Mirrored(),
                       cone.Turned({-14, 0, 8}).At({0, 0.25f, -0.04f})},
              .chest = Hoop(0.27f, 0.035f, kLemon, 8).Scaled({1, 1, 0.8f}).At(kDown * 0.12f).Repeated(2, kUp * 0.2f),
              .right = {Handle(0.7f, kSteel),
                        Model{Drum(0.26f, 0.04f, kCherry, 8), Slab({0.32f, 0.06f, 0.09f}, kSnow)}.At(kForward * 0.8f)}})
      .Scale(0.8f);
}

// The monocle is not mirrored, so it sits over one eye, at 0.12 sideways, and the muzzle has the
// same 0.12 so that the beam leaves through the lens. Move one and the other must follow. The
// girth of 1.7 is also why the buttons are given a depth of 0.47.
Puppet BaronGlare() {
  return Person({.coat = kPlum,
                 .trousers = kCharcoal,
                 .hands = kSnow,
                 .girth = 1.7f,
                 .head = {RoundHead(kHeadRadius, kMint, Cross, kInk), Moustache(0.85f, kInk).At({0, -0.11f, 0.3f}),
                          Hoop(0.11f, 0.025f, kBrass, 8).Turned({90, 0, 0}).At({0.12f, 0.04f, 0.33f}),
                          Coin(0.1f, 0.02f, kCherry).At({0.12f, 0.04f, 0.335f}),
                          Drum(0.42f, 0.04f, kInk, 12).At(kUp * 0.23f),
                          Cone(0.24f, 0.55f, 0.3f).Painted(kInk).At(kUp * 0.5f),
                          Drum(0.26f, 0.1f, kCherry).At(kUp * 0.3f)},
                 .chest = {Blob({0.3f, 0.28f, 0.14f}, kBrass, 10).At({0, -0.03f, 0.35f}), Buttons(kInk, 0.47f),
                           Leaf({0.14f, 0, -0.38f}, {0.24f, -0.8f, -0.55f}, 0.36f, kPlum).Mirrored()},
                 .right = {Handle(0.3f, kInk), Orb(0.09f, kBrass, 6).At(kForward * 0.32f),
                           Bar({}, kBack * 0.55f, 0.03f, kInk)}})
      .Muzzle({0.12f, 1.7f, 0.4f})
      .Scale(1.45f);
}

Puppet DoctorFizz() {
  // The liquid and the glass are separate profiles that share the point 0.24, 0.18, so the colour
  // changes there without a gap or a step.
  const Model flask{Vase({{0, -0.26f}, {0.36f, -0.24f}, {0.39f, -0.14f}, {0.24f, 0.18f}}, kLime),
                    Vase({{0.24f, 0.18f}, {0.11f, 0.38f}, {0.11f, 0.56f}, {0.15f, 0.6f}, {0, 0.6f}}, kIce),
                    Orb(0.09f, kLime, 6).At({0.03f, 0.72f, 0}), Orb(0.06f, kLime, 6).At({-0.07f, 0.9f, 0})};
  // Drawn along up, then laid along forward. The last point steps back from the lip at 1 to 0.92
  // on the axis, which makes the mouth look hollow.
  const Model nozzle =
      Vase({{0, 0}, {0.13f, 0}, {0.13f, 0.4f}, {0.07f, 0.5f}, {0.07f, 0.85f}, {0.17f, 1}, {0, 0.92f}}, kBrass, 8)
          .Turned({90, 0, 0});
  // The hose ends where the nozzle is mounted on the shoulder, at 0.45 sideways and 0.42 up, and
  // the muzzle repeats the 0.45 so that shots line up with the nozzle and not with the middle of
  // the body.
  return Person(
             {.coat = kCream,
              .trousers = kSlate,
              .hands = kPlum,
              .head = {flask, Eyes({0.12f, 0.06f, 0.25f}, 0.095f, Dizzy), Maw(0.3f, 0.12f, 4).At({0, -0.14f, 0.36f})},
              .chest = {Buttons(kPlum), Capsule(0.2f, 0.75f).Painted(kPlum).At({0, 0.08f, -0.42f}),
                        nozzle.At({0.45f, 0.42f, -0.3f}), Bar({0, 0.3f, -0.42f}, {0.45f, 0.42f, -0.25f}, 0.05f, kLime)},
              .hips = Skirt(kCream, kLime).Scaled({0.85f, 1, 0.75f})})
      .Muzzle({0.45f, 1.54f, 0.95f});
}

Puppet BinBandit() {
  // Paints upright stripes by the angle round the axis. Seven waves make fourteen half waves of
  // about 25.7 degrees, one for each of the fourteen sides of the bin. The factor has to be a
  // whole number, or two stripes would clash at the back, where the angle jumps from 180 to -180
  // degrees.
  const auto ribs = [](Vec3 point, Vec3) {
    return std::sin(std::atan2(point.x, point.z) * 7) > 0 ? kSteel : kSilver.Shaded(0.85f);
  };
  const Model fishbone{Handle(0.55f, kCream),
                       Slab({0.03f, 0.26f, 0.04f}, kCream).At(kForward * 0.22f).Repeated(3, kForward * 0.11f),
                       Fin({{0.52f, -0.15f}, {0.8f, 0}, {0.52f, 0.15f}}, 0.08f, kSky)};
  const Model face{Blob({0.36f, 0.27f, 0.31f}, kStone),
                   Blob({0.365f, 0.115f, 0.3f}, kInk, 10).At({0, 0.04f, 0.035f}),
                   Eyes({0.14f, 0.05f, 0.28f}, 0.085f, Cross, kSnow, kLemon),
                   Spike({0, -0.09f, 0.2f}, {0, -0.08f, 0.46f}, 0.13f, kSnow, 0.04f),
                   Orb(0.05f, kInk, 6).At({0, -0.07f, 0.47f}),
                   Spike({0.28f, 0.1f, 0}, {0.48f, 0.24f, 0}, 0.1f, kStone).Mirrored()};
  const Model lid{Vase({{0, 0}, {0.46f, 0}, {0.46f, 0.05f}, {0.2f, 0.13f}, {0, 0.14f}}, kSilver),
                  Hoop(0.09f, 0.022f, kSlate, 6).Turned({90, 0, 0}).At(kUp * 0.15f)};
  // The bin is the hips, with no chest above it. Its rim is at 0.88 + 0.375 = 1.255, the head
  // joint is level with it at 1.25, and the face reaches down to 1.2, so the bandit peers out of
  // the bin. The lid is a part of the head and tips with it.
  return Puppet(Biped, {0, 0.88f, 0},
                {Cone(0.36f, 0.75f, 0.44f, 14).PaintedBy(ribs), Hoop(0.44f, 0.04f, kSilver, 12).At(kUp * 0.37f),
                 Leaf({0.15f, 0.42f, 0.42f}, {0.2f, 0.05f, 0.48f}, 0.16f, kSignalYellow)})
      .Head({0, 1.25f, 0}, {face.At(kUp * 0.22f), lid.Turned({-14, 0, 10}).At({0, 0.45f, -0.04f})})
      .Tail({0, 0.65f, -0.35f}, {Blob({0.13f, 0.13f, 0.3f}, kStone, 8).At({0, 0, -0.26f}),
                                 Coin(0.13f, 0.07f, kInk).At({0, 0, -0.18f}).Repeated(2, kBack * 0.16f)})
      .Arms({.shoulder = {0.45f, 1.08f, 0},
             .length = 0.52f,
             .thickness = 0.075f,
             .color = kStone,
             .hand = Orb(0.1f, kInk, 6),
             .right = fishbone})
      .Legs({.hip = {0.18f, 0.58f, 0}, .thickness = 0.09f, .color = kStone, .foot = Paw(0.14f, kInk)});
}

Puppet ScrapScorpion() {
  const Model plate = Block({0.74f, 0.4f, 0.34f}, kBrick);
  // Three plates 0.34 deep stand 0.32 apart, so they overlap by 0.02 and the back has no gaps. The
  // rivets are 0.44 high against 0.4 for a plate and so poke out 0.02 above and below.
  Puppet scorpion(Crawler, {0, 0.6f, 0},
                  {plate.At(kBack * 0.32f).Repeated(3, kForward * 0.32f),
                   Drum(0.05f, 0.44f, kSilver, 6).At({0.22f, 0, -0.32f}).Repeated(3, kForward * 0.32f).Mirrored()});
  // Teeth stand upward as built, so the half turn about forward makes them hang from the head. The
  // tail is one model on one joint: it arches from the rump over the back, and the lamp and the
  // sting are placed by hand at its tip.
  scorpion
      .Head({0, 0.64f, 0.5f}, {Block({0.56f, 0.38f, 0.36f}, kSlate).At({0, 0.04f, 0.14f}),
                               Eyes({0.14f, 0.12f, 0.32f}, 0.1f, Cross, kBrick, kLime),
                               Teeth(0.36f, 0.13f, 4).Turned({0, 0, 180}).At({0, -0.06f, 0.33f})})
      .Tail({0, 0.68f, -0.45f}, {Horn({{}, {0, 0.25f, -0.35f}, {0, 0.7f, -0.42f}, {0, 1.08f, -0.15f}, {0, 1.18f, 0.2f}},
                                      0.16f, kSlate, 0.09f),
                                 Orb(0.17f, kSignalYellow).At({0, 1.16f, 0.28f}),
                                 Spike({0, 1.12f, 0.38f}, {0, 0.92f, 0.72f}, 0.08f, kSilver)})
      .Arms({.shoulder = {0.44f, 0.66f, 0.42f},
             .length = 0.5f,
             .thickness = 0.07f,
             .color = kSlate,
             .hand = Pincer(0.33f, kSignalYellow)});
  // The splay is the hip's own distance plus 0.05, so the rows lean 0.2 forward, 0.05 back and 0.3
  // back and the feet fan out.
  for (const float z : {0.15f, -0.1f, -0.35f}) {
    scorpion.Legs({.hip = {0.34f, 0.52f, z},
                   .thickness = 0.055f,
                   .color = kSlate,
                   .shin = kSilver,
                   .splay = {0.58f, 0, z + 0.05f}});
  }
  return scorpion;
}

Puppet Cannonshell() {
  constexpr Vec3 kShell{0.66f, 0.48f, 0.72f};
  // The profile goes out along the barrel and round the lip at 0.94, then back inside to 0.6 on
  // the axis. That last step is what gives the gun a bore 0.34 deep.
  const Model cannon = Vase({{0, -0.35f},
                             {0.2f, -0.28f},
                             {0.23f, 0},
                             {0.17f, 0.8f},
                             {0.22f, 0.84f},
                             {0.22f, 0.94f},
                             {0.13f, 0.94f},
                             {0, 0.6f}},
                            kInk, 10)
                           .Turned({90, 0, 0});
  // The shell's radii serve both the blob and its studs, which keeps the studs on the surface. The
  // wooden block rises to 0.67 and the cannon's axis is at 0.78, so the barrel rests sunk into its
  // mount.
  Puppet tortoise(
      Quadruped, {0, 0.76f, 0},
      {Blob(kShell, kOlive), Studded(kShell, Dab(0.19f, kPine), 18, kUp, 82),
       Hoop(0.64f, 0.08f, kSand, 12).Scaled({1, 1, 1.1f}).At(kDown * 0.14f),
       Block({0.4f, 0.3f, 0.45f}, kWalnut).At(kUp * 0.52f), cannon.At(kUp * 0.78f), Flame(0.22f).At({0, 1, -0.2f})});
  tortoise.Head(
      {0, 0.7f, 0.62f},
      {Bar({}, {0, 0.06f, 0.25f}, 0.13f, kLime), Blob({0.25f, 0.22f, 0.28f}, kLime, 10).At({0, 0.1f, 0.36f}),
       Eyes({0.11f, 0.17f, 0.55f}, 0.08f, Cross, kPine), Smile(0.2f).Turned({0, 0, 180}).At({0, -0.02f, 0.6f}),
       Vase({{0, 0}, {0.3f, 0}, {0.2f, 0.12f}, {0, 0.16f}}, kSlate, 10).Turned({-15, 0, 0}).At({0, 0.25f, 0.32f})});
  for (const float z : {0.38f, -0.38f})
    tortoise.Legs({.hip = {0.42f, 0.56f, z}, .thickness = 0.14f, .color = kLime, .foot = Paw(0.16f, kLime)});
  // The height is that of the barrel: the body joint at 0.76 plus 0.78 gives 1.54. The lip is at
  // 0.94, so shots start 0.36 ahead of it and clear of the mesh.
  return tortoise.Muzzle({0, 1.54f, 1.3f});
}

Puppet RustRex() {
  const Model key{Bar({}, kBack * 0.35f, 0.04f, kBrass),
                  Hoop(0.13f, 0.04f, kBrass, 8).At({0.15f, 0, -0.42f}).Mirrored()};
  // The small forelimbs are hung on the Wings joint and there is no Arms call, so they move as
  // wings do. The jaw has its own joint, and the upper teeth belong to the head, so they stay
  // behind when the mouth opens. The tail fins step down 0.13 and back 0.25 at a time to follow
  // the droop of the tail.
  return Puppet(Biped, {0, 0.95f, 0},
                {Blob({0.42f, 0.42f, 0.5f}, kBrick), Blob({0.3f, 0.3f, 0.2f}, kSand, 8).At({0, 0, 0.34f})})
      .Chest({0, 1.1f, 0.08f}, {Blob({0.36f, 0.44f, 0.36f}, kBrick, 10).At({0, 0.28f, 0.08f}),
                                Slab({0.34f, 0.05f, 0.1f}, kSand).At({0, 0.14f, 0.4f}).Repeated(3, kUp * 0.11f),
                                key.Turned({25, 0, 60}).At({0, 0.35f, -0.22f})})
      .Head({0, 1.72f, 0.22f}, {Block({0.56f, 0.4f, 0.85f}, kBrick).At({0, 0.26f, 0.24f}),
                                Eyes({0.17f, 0.5f, 0.25f}, 0.11f, Cross, kSlate, kLemon),
                                Teeth(0.42f, 0.15f, 4).Turned({0, 0, 180}).At({0, 0.09f, 0.6f}),
                                Teeth(0.45f, 0.14f, 4).Turned({0, 90, 180}).At({0.23f, 0.09f, 0.34f}).Mirrored(),
                                Coin(0.035f, 0.02f, kInk, 5).At({0.1f, 0.32f, 0.67f}).Mirrored()})
      .Jaw({0, 1.72f, 0.15f}, {Block({0.52f, 0.16f, 0.78f}, kSlate).At({0, -0.08f, 0.34f}),
                               Slab({0.36f, 0.02f, 0.56f}, kWine).At({0, 0.005f, 0.36f})})
      .Tail({0, 0.92f, -0.35f}, {Horn({{}, {0, -0.2f, -0.5f}, {0, -0.12f, -1.05f}}, 0.28f, kBrick),
                                 Fin({{-0.12f, 0}, {0, 0.24f}, {0.12f, 0}}, 0.05f, kSilver)
                                     .At({0, 0.18f, -0.15f})
                                     .Repeated(3, {0, -0.13f, -0.25f})})
      .Wings({0.3f, 1.42f, 0.35f}, Horn({{}, {0.1f, -0.14f, 0.12f}, {0.08f, -0.08f, 0.34f}}, 0.08f, kSlate, 0.03f))
      .Legs({.hip = {0.34f, 0.8f, 0},
             .thickness = 0.18f,
             .color = kBrick,
             .foot = Paw(0.21f, kSlate, kSilver),
             .shin = kSlate})
      .Scale(1.25f);
}

Puppet BroomHag() {
  // A last number on Spike sets the radius of the far end, so the hair widens from 0.28 to 0.38
  // and the broom from 0.06 to 0.2 instead of ending in points. The hat is grouped so that it
  // tilts about its own brim before it is lifted onto the head.
  return Person(
      {.coat = kWine,
       .trousers = kLilac,
       .hands = kSand,
       .head = {RoundHead(kHeadRadius, kSand, Cross, kInk),
                Horn({{0, -0.02f, 0.26f}, {0, -0.02f, 0.46f}, {0, -0.14f, 0.56f}}, 0.07f, kSand),
                Maw(0.24f, 0.1f, 1).Turned({30, 0, 0}).At({0, -0.17f, 0.24f}),
                Spike({0, 0.15f, -0.1f}, {0, -0.4f, -0.18f}, 0.28f, kTangerine, 0.38f)
                    .Scaled({1, 1, 0.7f})
                    .At(kBack * 0.06f),
                Model{Drum(0.55f, 0.03f, kInk, 12),
                      Horn({{}, {0, 0.35f, -0.02f}, {0.06f, 0.6f, -0.1f}, {0.28f, 0.68f, -0.2f}}, 0.28f, kInk),
                      Drum(0.26f, 0.1f, kLime, 8).At(kUp * 0.06f)}
                    .Turned({-14, 0, 0})
                    .At(kUp * 0.23f)},
       .chest = Buttons(kLime),
       .hips = Skirt(kWine, kInk).Scaled({1, 1.15f, 1}),
       .right = {Handle(0.7f, kWalnut), Spike(kForward * 0.62f, kForward * 1.1f, 0.06f, kSignalYellow, 0.2f)}});
}

Puppet Stoker() {
  const Model spout = Vase({{0.1f, 0}, {0.1f, 0.4f}, {0.19f, 0.55f}, {0, 0.45f}}, kBrass, 8).Turned({90, 0, 0});
  // The grille stands before the fire: the glowing block ends at 0.56 and the bars reach 0.59.
  // Four bars from -0.16 in steps of 0.107 end at 0.161, so they are centred. The muzzle is level
  // with the spout, 1.35 + 0.1 = 1.45, and lies ahead of its tip at 0.77.
  return Puppet(
             Biped, {0, 0.9f, 0},
             {Vase({{0, -0.42f}, {0.34f, -0.4f}, {0.54f, -0.12f}, {0.52f, 0.2f}, {0.36f, 0.45f}, {0, 0.45f}}, kSlate),
              Hoop(0.38f, 0.05f, kBrass).At(kUp * 0.44f), Block({0.52f, 0.38f, 0.16f}, kFlame).At({0, 0, 0.48f}),
              Slab({0.05f, 0.38f, 0.04f}, kInk).At({-0.16f, 0, 0.57f}).Repeated(4, kRight * 0.107f)})
      .Head({0, 1.35f, 0}, {Drum(0.3f, 0.42f, kSteel).At(kUp * 0.2f),
                            Eyes({0.13f, 0.29f, 0.25f}, 0.085f, Cross, kBrass, kSignalYellow),
                            spout.At({0, 0.1f, 0.22f}), Drum(0.13f, 0.45f, kSlate, 8).At(kUp * 0.6f),
                            Cone(0.14f, 0.14f, 0.22f, 8).Painted(kBrass).At(kUp * 0.86f), Flame(0.45f).At(kUp * 0.88f)})
      .Arms({.shoulder = {0.54f, 1.1f, 0},
             .length = 0.55f,
             .thickness = 0.08f,
             .color = kSteel,
             .hand = Orb(0.13f, kCherry, 6),
             .left = {Handle(0.45f), Slab({0.26f, 0.04f, 0.3f}, kSteel).At(kForward * 0.55f)}})
      .Legs({.hip = {0.24f, 0.58f, 0}, .thickness = 0.09f, .color = kSteel, .foot = Paw(0.16f, kBrass, kBrass)})
      .Muzzle({0, 1.45f, 1.1f});
}

Puppet CaptainInk() {
  // The fin is made facing sideways and turned a quarter to face forward. The coin is 0.36 deep
  // against the hat's 0.34, so the one piece shows as a badge on the front and on the back.
  const Model hat{
      Fin({{-0.62f, 0}, {-0.4f, 0.26f}, {0, 0.42f}, {0.4f, 0.26f}, {0.62f, 0}}, 0.34f, kInk).Turned({0, 90, 0}),
      Coin(0.09f, 0.36f, kSnow).At(kUp * 0.22f), Slab({1.2f, 0.04f, 0.36f}, kBrass).At(kUp * 0.02f)};
  Puppet octopus(Crawler, {0, 0.72f, 0}, Blob({0.46f, 0.26f, 0.46f}, kMagenta, 10));
  octopus
      .Head({0, 0.85f, 0.12f},
            {Blob({0.52f, 0.56f, 0.52f}, kMagenta).At({0, 0.44f, -0.08f}),
             Eye(0.16f, kInk, kLemon).At({0.19f, 0.4f, 0.36f}),
             Coin(0.14f, 0.08f, kInk).Turned({0, -20, 0}).At({-0.19f, 0.4f, 0.39f}),
             Hoop(0.51f, 0.02f, kInk).Turned({0, 0, 20}).At({0, 0.54f, -0.08f}),
             Maw(0.34f, 0.16f, 3).Turned({30, 0, 0}).At({0, 0.14f, 0.33f}), hat.Turned({-8, 0, 0}).At({0, 0.86f, 0})})
      .Arms({.shoulder = {0.42f, 0.85f, 0.2f},
             .length = 0.7f,
             .thickness = 0.09f,
             .color = kMagenta,
             .hand = Orb(0.09f, kRose, 6),
             .right = {Coin(0.12f, 0.04f, kBrass).At(kForward * 0.1f),
                       Fin({{0.1f, -0.04f}, {0.55f, -0.1f}, {0.85f, 0.12f}, {0.55f, 0.06f}, {0.1f, 0.04f}}, 0.03f,
                           kSilver)}});
  // Three pairs of legs and the two arms make eight limbs. The middle pair reaches out furthest,
  // as the sideways splay shrinks with distance from the centre: -0.04 gives 0.526, 0.18 gives
  // 0.442 and -0.26 gives 0.394. The forward splay is twice the hip's distance, which fans them
  // out.
  for (const float z : {0.18f, -0.04f, -0.26f}) {
    octopus.Legs({.hip = {0.28f, 0.62f, z},
                  .thickness = 0.115f,
                  .color = kMagenta,
                  .foot = Horn({{0, 0.09f, 0}, {0.2f, 0.07f, 0}, {0.3f, 0.26f, 0}}, 0.09f, kRose),
                  .splay = {0.55f - std::abs(z) * 0.6f, 0, z * 2}});
  }
  return octopus;
}

Puppet LampLurker() {
  const Model fang = Teeth(0.7f, 0.24f, 5);
  // The straight row of teeth is bent to the curve of the jaw by pushing points back with the
  // square of their distance from the middle: 0.35 to the side moves back by 0.16, the centre not
  // at all. The bend must come before the row is moved. The muzzle sits in the lure, at 1.6 + 0.92
  // = 2.52 high, and not in the mouth.
  return Puppet(Biped, {0, 1.45f, 0}, Blob({0.36f, 0.3f, 0.45f}, kNavy, 10))
      .Head({0, 1.6f, 0.05f},
            {Blob({0.56f, 0.45f, 0.58f}, kNavy).At({0, 0.26f, 0.08f}),
             Eyes({0.26f, 0.46f, 0.48f}, 0.13f, Cross, kTeal, kMint),
             Blob({0.44f, 0.14f, 0.2f}, kWine, 8).At({0, 0.14f, 0.48f}),
             Horn({{0, 0.65f, 0.1f}, {0, 1.1f, 0.25f}, {0, 1.22f, 0.65f}, {0, 1.02f, 0.9f}}, 0.05f, kTeal, 0.025f),
             Orb(0.15f, kLime).At({0, 0.92f, 0.92f}),
             Fin({{0, 0.6f}, {-0.2f, 0.95f}, {-0.3f, 0.66f}, {-0.55f, 0.78f}, {-0.45f, 0.35f}}, 0.05f, kTeal)})
      .Jaw({0, 1.62f, 0.15f},
           {Blob({0.52f, 0.18f, 0.46f}, kTeal, 10).At({0, -0.06f, 0.26f}),
            fang.Warped([](Vec3 point) { return point + kBack * 1.3f * Square(point.x); }).At({0, 0, 0.65f})})
      .Wings({0.5f, 1.75f, 0}, Leaf({}, {0.42f, -0.25f, -0.2f}, 0.4f, kTeal))
      .Tail({0, 1.55f, -0.4f}, Fin({{0, 0}, {-0.55f, 0.42f}, {-0.4f, 0}, {-0.55f, -0.38f}}, 0.07f, kTeal))
      .Legs({.hip = {0.22f, 1.28f, 0},
             .thickness = 0.075f,
             .color = kNavy,
             .foot = Fin({{-0.1f, 0}, {0.45f, 0}, {-0.05f, 0.14f}}, 0.3f, kTeal),
             .shin = kTeal})
      .Muzzle({0, 2.52f, 1.05f});
}

Puppet Rattlebones() {
  const Model bone{Handle(0.6f, kCream), Orb(0.09f, kCream, 6).At({0, -0.06f, 0.62f}).Repeated(2, kUp * 0.12f)};
  const Model socket{Blob({0.105f, 0.115f, 0.05f}, kInk, 8), Orb(0.04f, kLime, 5).At(kForward * 0.035f)};
  // The dark blob inside the ribs is smaller than the hoops on all sides, so it shows through the
  // gaps as shadow without covering the bones. The pot and its handle are grouped, so they tilt
  // together as a hat. The jaw is a separate joint, while the teeth stay on the skull.
  return Puppet(Biped, {0, 0.86f, 0},
                {Blob({0.25f, 0.14f, 0.16f}, kCream, 8), Skirt(kPlum, kPlum).Scaled({0.7f, 0.6f, 0.55f})})
      .Chest({0, 0.94f, 0},
             {Bar({0, 0, -0.1f}, {0, 0.56f, -0.06f}, 0.05f, kCream),
              Hoop(0.23f, 0.04f, kCream, 8).Scaled({1.1f, 1, 0.75f}).At(kUp * 0.18f).Repeated(3, kUp * 0.125f),
              Blob({0.19f, 0.2f, 0.12f}, kInk, 6).At(kUp * 0.3f)})
      .Head({0, 1.5f, 0}, {Blob({0.32f, 0.29f, 0.3f}, kCream).At(kUp * 0.3f),
                           socket.Turned({0, 18, 0}).At({0.125f, 0.28f, 0.255f}).Mirrored(),
                           Coin(0.04f, 0.04f, kInk, 3).At({0, 0.17f, 0.27f}),
                           Teeth(0.28f, 0.09f, 4).Turned({0, 0, 180}).At({0, 0.11f, 0.21f}),
                           Model{Drum(0.31f, 0.22f, kSteel), Bar({0.28f, -0.06f, 0}, {0.75f, -0.06f, 0}, 0.035f, kInk)}
                               .Turned({-10, 20, 12})
                               .At({-0.02f, 0.56f, -0.02f})})
      .Jaw({0, 1.54f, 0}, Block({0.32f, 0.09f, 0.28f}, kCream).At({0, -0.05f, 0.11f}))
      .Arms({.shoulder = {0.31f, 1.38f, 0},
             .length = 0.62f,
             .thickness = 0.05f,
             .color = kCream,
             .hand = Orb(0.085f, kCream, 6),
             .right = bone})
      .Legs({.hip = {0.14f, 0.78f, 0}, .thickness = 0.06f, .color = kCream, .foot = Shoe(0.36f, kWalnut)});
}

Puppet SawWasp() {
  // Bands are 1 / 4.4 = 0.227 high, close to the spacing of the abdomen's profile points, so each
  // ring of faces takes one colour. Adding 10 keeps the value positive down to the tip, where
  // -0.68 gives 7 and yellow; at 0 it gives 10 and ink. Being even, the 10 does not swap the
  // colours.
  const auto stripes = [](Vec3 point, Vec3) { return FloorToInt(point.y * 4.4f + 10) % 2 ? kSignalYellow : kInk; };
  const Model abdomen =
      Lathe({{0, -0.68f}, {0.2f, -0.45f}, {0.32f, -0.23f}, {0.34f, 0}, {0.27f, 0.23f}, {0, 0.36f}}, 10)
          .PaintedBy(stripes);
  // The two struts end at the axle of the saw: from the body joint at 0.95 they drop 0.42 to 0.53
  // and reach 0.62 forward, which is the rotor's position. The blade is built flat, so it is
  // turned a quarter to put its axle along the rotor's axis, kRight.
  return Puppet(
             Flyer, {0, 0.95f, 0},
             {Orb(0.3f, kCharcoal, 10), Bar({0.1f, -0.15f, 0.1f}, {0.07f, -0.42f, 0.62f}, 0.035f, kSteel).Mirrored()})
      .Head(
          {0, 1.05f, 0.22f},
          {Orb(0.28f, kSignalYellow, 10).At({0, 0.1f, 0.16f}), Eyes({0.13f, 0.15f, 0.36f}, 0.115f, Cross),
           Horn({{0.08f, 0.32f, 0.15f}, {0.14f, 0.58f, 0.22f}, {0.24f, 0.62f, 0.42f}}, 0.025f, kInk, 0.02f).Mirrored()})
      .Tail({0, 0.92f, -0.2f}, abdomen.Turned({65, 0, 0}).At({0, -0.1f, -0.32f}))
      .Wings({0.15f, 1.2f, 0},
             {Leaf({}, {0.95f, 0.35f, -0.1f}, 0.42f, kIce), Leaf({}, {0.62f, 0.14f, -0.42f}, 0.3f, kIce)})
      .Rotor({0, 0.53f, 0.62f}, kRight, SawBlade(0.36f).Turned({0, 0, 90}));
}

Puppet Whirligig() {
  // The rotors have opposite axes, so the saw and the propeller turn against each other. The saw's
  // 0.78 radius clears the 0.46 body, and the propeller's height of 1.75 is the top of the mast,
  // 0.95 + 0.8. The halves of the body share their widest point, so they close without a gap.
  return Puppet(Flyer, {0, 0.95f, 0},
                {Vase({{0, -0.7f}, {0.08f, -0.5f}, {0.42f, -0.15f}, {0.46f, 0}}, kSlate),
                 Vase({{0.46f, 0}, {0.44f, 0.25f}, {0.28f, 0.48f}, {0, 0.55f}}, kPlum),
                 Eyes({0.16f, 0.3f, 0.35f}, 0.12f, Cross, kInk, kLemon), Maw(0.4f, 0.14f, 5).At({0, 0.09f, 0.44f}),
                 Bar(kUp * 0.5f, kUp * 0.8f, 0.035f, kSilver)})
      .Rotor({0, 0.85f, 0}, kUp, SawBlade(0.78f))
      .Rotor({0, 1.75f, 0}, kDown, {Leaf({}, {0, 0, 0.55f}, 0.2f, kCherry).Ringed(3), Orb(0.07f, kSignalYellow, 6)});
}

Puppet Saucer() {
  const Model stalk{Bar({0.12f, 0.2f, 0.05f}, {0.22f, 0.5f, 0.12f}, 0.04f, kCoral),
                    Eye(0.13f, kPlum, kLemon).At({0.23f, 0.56f, 0.14f})};
  const Model pilot{Blob({0.36f, 0.32f, 0.32f}, kCoral), Maw(0.36f, 0.18f, 4).At({0, 0.02f, 0.3f}), stalk.Mirrored()};
  // The rim lights are a rotor of their own, so they circle while the hull and the pilot stay
  // still. Two rings of four, the second turned by 45 degrees, alternate the colours evenly. The
  // muzzle is in front of the pilot's face, not under the hull.
  return Puppet(Flyer, {0, 2.4f, 0},
                {Vase({{0, -0.34f}, {0.45f, -0.3f}, {1.25f, 0}}, kSteel, 16),
                 Vase({{1.25f, 0}, {0.6f, 0.24f}, {0, 0.26f}}, kSilver, 16),
                 Hoop(0.5f, 0.08f, kPlum, 12).At(kUp * 0.26f), Orb(0.2f, kMagenta).At(kDown * 0.38f),
                 Bar({0, -0.15f, 0.7f}, {0, -0.6f, 0.9f}, 0.035f, kSlate).Turned({0, 60, 0}).Ringed(3)})
      .Head({0, 2.65f, 0}, pilot.At(kUp * 0.3f))
      .Rotor({0, 2.42f, 0}, kUp,
             {Orb(0.11f, kLemon, 6).At(kForward * 1.2f).Ringed(4),
              Orb(0.11f, kMagenta, 6).At(kForward * 1.2f).Turned({0, 45, 0}).Ringed(4)})
      .Muzzle({0, 3.05f, 0.4f});
}

}  // namespace

std::vector<ActorDesign> Enemies() {
  using Type = GameObjectType;
  using enum Timbre;
  using enum Role;
  // Captures nothing, so the copy kept in the row stays valid after this function has returned.
  // Bin Bandit alone gets this component.
  const auto markAsPlainest = [](SceneObject& root) { root.Add<QXToilet>(); };
  // Rows that stop after the voice take the default role from ActorDesign; the two fliers with
  // blades name Brawler themselves. A new Laser or Shooter row needs a colour and a puppet with a
  // Muzzle, as the six here have. For a Laser the second stat is 0.2 and the third 1, while the
  // other roles have 9 to 32 in second place, so numbers cannot be copied between roles. Where a
  // row stands does not matter, as Designs sorts by type.
  return {
      {Type::ToiletDriver, "Grease Walrus", GreaseWalrus, {180, 18, 1.1f, 4.4f}, {Growl, 130}},
      {Type::Vantus, "Cone Goblin", ConeGoblin, {70, 9, 0.7f, 4.8f}, {Squeak, 380}},
      {Type::GToilet, "Baron Glare", BaronGlare, {600, 0.2f, 1, 3.2f}, {Shout, 88}, Laser, kCherry, {}, Lock::ForAd},
      {Type::ScientistToilet, "Doctor Fizz", DoctorFizz, {100, 10, 2.6f, 3.2f}, {Squeak, 270}, Shooter, kLime},
      {Type::SimpleToilet, "Bin Bandit", BinBandit, {100, 10, 0.9f, 4.2f}, {Clank, 300}, Jumper, {}, markAsPlainest},
      {Type::ToiletCrab, "Scrap Scorpion", ScrapScorpion, {170, 17, 1, 4}, {Clank, 180}},
      {Type::ToiletHelicopter, "Cannonshell", Cannonshell, {260, 10, 3.2f, 2.4f}, {Growl, 100}, Shooter, kSignalYellow},
      {Type::ToiletGrizzard, "Rust Rex", RustRex, {420, 32, 1.3f, 4.4f}, {Growl, 64}},
      {Type::ToiletWoman, "Broom Hag", BroomHag, {110, 15, 0.9f, 4.4f}, {Bleat, 440}},
      {Type::FlameThrowe, "Stoker", Stoker, {170, 10, 2.2f, 3}, {Clank, 110}, Shooter, kFlame},
      {Type::Octopus, "Captain Ink", CaptainInk, {200, 16, 0.8f, 3.6f}, {Bleat, 140}},
      {Type::Stallker, "Lamp Lurker", LampLurker, {180, 0.2f, 1, 4.6f}, {Growl, 190}, Laser, kLime},
      {Type::ToiletSaw, "Saw Wasp", SawWasp, {70, 9, 0.7f, 5.5f}, {Clank, 420}, Brawler},
      {Type::ToiletBuzzSaw, "Whirligig", Whirligig, {110, 14, 0.9f, 5}, {Clank, 340}, Brawler},
      {Type::ToiletSkull, "Rattlebones", Rattlebones, {90, 13, 0.8f, 4.8f}, {Clank, 200}},
      {Type::UFO, "Saucer", Saucer, {240, 0.2f, 1, 5.5f}, {Squeak, 600}, Laser, kMagenta, {}, Lock::ForAd},
  };
}

}  // namespace content::actors
