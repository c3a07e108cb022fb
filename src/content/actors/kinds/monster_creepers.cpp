/*
 * Builds low figures of two sorts. Crawlers are kept in a named puppet so that a loop can add
 * three pairs of legs, one hip position at a time, before it is returned. Hoppers get no legs from
 * the puppet at all; whatever they stand on is modelled into the body. Their lowest body point
 * therefore has to lie as far below the pivot as the pivot is above the ground, as with the plate
 * at -0.62 under a pivot at 0.62.
 */
#include "content/actors/kinds/monster_puppets.h"

namespace content::actors {

using enum BodyPlan;
using enum Mood;

Puppet Crab(Coat coat) {
  constexpr Vec3 kShell{0.72f, 0.34f, 0.55f};
  Puppet crab(Crawler, {0, 0.72f, 0},
              {Blob(kShell, coat.main, 14), Blob({0.64f, 0.26f, 0.5f}, coat.trim, 10).At({0, -0.12f, 0.02f}),
               Studded(kShell, Spike({}, kUp * 0.14f, 0.08f, coat.accent, 0.02f), 26, {0, 1, -0.4f}, 55),
               Maw(0.44f, 0.18f, 4).At({0, -0.02f, 0.52f})});
  crab.Head({0, 0.95f, 0.3f}, {Bar({0.14f, -0.05f, 0}, {0.22f, 0.35f, 0.05f}, 0.045f, coat.main).Mirrored(),
                               Eyes({0.22f, 0.42f, 0.06f}, 0.14f, Cross, coat.main)})
      .Arms({.shoulder = {0.62f, 0.78f, 0.32f},
             .length = 0.5f,
             .thickness = 0.09f,
             .color = coat.trim,
             .hand = Pincer(0.42f, coat.main)});
  // Splay spreads wider than the hips, so the legs fan out: hip z 0.12, -0.1 and -0.32 give splay
  // z 0.206, -0.08 and -0.366.
  for (const float z : {0.12f, -0.1f, -0.32f}) {
    crab.Legs({.hip = {0.52f, 0.62f, z},
               .thickness = 0.07f,
               .color = coat.main,
               .shin = coat.trim,
               .splay = {0.6f, 0, z * 1.3f + 0.05f}});
  }
  return crab;
}

Puppet StiltSpider(Coat coat) {
  constexpr Vec3 kAbdomen{0.45f, 0.42f, 0.52f};
  Puppet spider(Crawler, {0, 1.55f, 0}, Orb(0.36f, coat.main, 10));
  spider
      .Head(
          {0, 1.62f, 0.15f},
          {Orb(0.42f, coat.main, 12).At({0, 0.1f, 0.12f}), Eye(0.27f, coat.accent).At({0, 0.16f, 0.4f}),
           Blob({0.045f, 0.11f, 0.03f}, kInk, 6).At({0, 0.15f, 0.615f}), Eye(0.08f).At({0.3f, 0.3f, 0.34f}).Mirrored(),
           Horn({{0.15f, -0.15f, 0.38f}, {0.18f, -0.34f, 0.5f}, {0.07f, -0.55f, 0.48f}}, 0.08f, kCream).Mirrored()})
      .Tail({0, 1.6f, -0.2f},
            Model{Blob(kAbdomen, coat.trim), Studded(kAbdomen, Dab(0.11f, coat.accent), 14)}.At({0, 0.18f, -0.42f}));
  // The middle entry is written 0.f because the loop deduces a single element type from the
  // braces; a plain 0 would not compile.
  for (const float z : {0.16f, 0.f, -0.16f}) {
    // The outer pairs give up sideways reach for reach along z: 0.79 and 0.72 at hip z 0.16,
    // against 0.95 and 0 in the middle.
    spider.Legs({.hip = {0.26f, 1.5f, z},
                 .thickness = 0.06f,
                 .color = coat.main,
                 .foot = Shoe(0.26f, coat.accent),
                 .shin = coat.trim,
                 .splay = {0.95f - std::abs(z), 0, z * 4.5f}});
  }
  return spider;
}

Puppet Caterpillar(Coat coat) {
  // The spike starts at 0.9 of the radius, inside the ball, so no gap shows, and always ends 0.2
  // above it.
  const auto segment = [&](float radius, Color color) {
    return Model{Orb(radius, color, 10), Spike({0, radius * 0.9f, 0}, {0, radius + 0.2f, -0.05f}, 0.07f, coat.accent)};
  };
  const Model feeler{Horn({{0.14f, 0.3f, 0}, {0.22f, 0.6f, 0.02f}, {0.36f, 0.74f, 0.14f}}, 0.03f, kInk, 0.02f),
                     Orb(0.08f, coat.accent, 6).At({0.36f, 0.74f, 0.14f})};
  Puppet grub(Crawler, {0, 0.58f, 0},
              {segment(0.38f, coat.main), segment(0.37f, coat.trim).At({0, 0, -0.46f}),
               segment(0.38f, coat.trim).At({0, 0.04f, 0.46f})});
  grub.Head({0, 0.7f, 0.62f}, {Orb(0.33f, coat.main, 10).At({0, 0.28f, 0.1f}),
                               Model{RoundHead(0.42f, coat.trim, Cross, kInk),
                                     Maw(0.4f, 0.2f, 4).Turned({25, 0, 0}).At({0, -0.2f, 0.34f}), feeler.Mirrored()}
                                   .At({0, 0.78f, 0.2f})})
      .Tail({0, 0.58f, -0.65f},
            {segment(0.31f, coat.main).At({0, 0.06f, -0.2f}), segment(0.22f, coat.trim).At({0, 0.26f, -0.52f})});
  // These match the z of the three body segments, so each pair sits under its own ball; move them
  // together.
  for (const float z : {0.46f, 0.f, -0.46f}) {
    grub.Legs({.hip = {0.28f, 0.45f, z},
               .thickness = 0.06f,
               .color = kCharcoal,
               .foot = Shoe(0.24f, coat.accent),
               .splay = {0.3f, 0, 0}});
  }
  return grub;
}

Puppet Banana(Coat coat) {
  // Pushes points forward by the square of their distance from y 0.1, so both ends curve the same
  // way: 0.18 at y -0.85, 0.22 at 1.14 and nothing at 0.1. Eyes and mouth are not warped, so their
  // z already allows for the bend.
  const auto bend = [](Vec3 point) { return point + kForward * 0.2f * Square(point.y - 0.1f); };
  const Model flap =
      Horn({{}, {0.26f, 0.06f, 0}, {0.5f, -0.18f, 0}, {0.58f, -0.62f, 0}}, 0.2f, coat.main, 0.04f).Scaled({1, 1, 1.3f});
  return Puppet(Hopper, {0, 0.95f, 0},
                {Model{Vase({{0, -0.85f}, {0.14f, -0.8f}, {0.3f, -0.5f}, {0.38f, -0.15f}, {0.39f, 0.2f}, {0, 0.2f}},
                            coat.main, 7)
                           .Faceted(),
                       Vase({{0.32f, 0.1f}, {0.32f, 0.45f}, {0.29f, 0.75f}, {0.19f, 1.02f}, {0, 1.14f}}, coat.trim, 10),
                       Drum(0.1f, 0.16f, coat.accent, 6).At({0, -0.87f, 0})}
                     .Warped(bend),
                 flap.Turned({0, 90, 0}).At({0, 0.16f, -0.2f}),
                 flap.Scaled(0.62f).Turned({0, -90, 0}).At({0, 0.1f, 0.26f}),
                 Eyes({0.13f, 0.74f, 0.33f}, 0.11f, Cross, coat.accent), Maw(0.32f, 0.22f, 3).At({0, 0.45f, 0.33f})})
      .Wings({0.22f, 1.1f, 0}, flap);
}

Puppet Jelly(Coat coat) {
  // Scales only x and z, by 0.94 to 1.06 in eight waves around the axis; y is zeroed by the mask
  // and then added back unchanged. Points on the axis stay put, so the closed top remains closed.
  // The plate is outside the warped group and stays round.
  const auto flutes = [](Vec3 point) {
    return point * Vec3{1, 0, 1} * (1 + 0.06f * std::cos(std::atan2(point.x, point.z) * 8)) + kUp * point.y;
  };
  return Puppet(
             Hopper, {0, 0.62f, 0},
             {Vase({{0, -0.62f}, {0.6f, -0.62f}, {0.92f, -0.52f}, {0.9f, -0.48f}, {0, -0.54f}}, kSnow, 14),
              Model{Vase({{0.72f, -0.54f}, {0.7f, -0.25f}, {0.6f, -0.12f}}, coat.main.Shaded(0.85f), 16),
                    Vase({{0.6f, -0.14f}, {0.56f, 0.3f}, {0.46f, 0.52f}, {0, 0.58f}}, coat.main, 16)}
                  .Warped(flutes),
              Eyes({0.2f, 0.22f, 0.53f}, 0.14f, Dizzy), Maw(0.56f, 0.3f, 2).Turned({-15, 0, 0}).At({0, -0.17f, 0.67f})})
      .Head({0, 1.16f, 0},
            {Orb(0.15f, coat.trim, 6).At({0.24f, 0.05f, 0}).Ringed(6),
             Blob({0.24f, 0.18f, 0.24f}, coat.trim, 8).At({0, 0.16f, 0}), Orb(0.15f, coat.accent).At({0, 0.42f, 0}),
             Bar({0.02f, 0.5f, 0}, {0.2f, 0.76f, 0}, 0.018f, kPine)});
}

Puppet Frog(Coat coat) {
  constexpr Vec3 kBody{0.66f, 0.52f, 0.62f};
  const Model toes = Blob({0.07f, 0.05f, 0.22f}, coat.accent, 6).At({0, 0.05f, 0.16f});
  const Model foot{toes, toes.Turned({0, 35, 0}).Mirrored()};
  // Holds the hind and front limbs of one side; mirroring in the body adds the other. Both feet
  // are placed at y -0.6, which cancels the body pivot's 0.6 and sets them on the ground. The
  // front foot is scaled before it is moved, so its height is not shrunk to -0.48.
  const Model haunch{
      Blob({0.22f, 0.34f, 0.42f}, coat.main.Shaded(0.85f), 8).Turned({-25, 15, 0}).At({0.62f, -0.2f, -0.18f}),
      foot.Turned({0, 25, 0}).At({0.72f, -0.6f, -0.02f}),
      Bar({0.36f, -0.1f, 0.36f}, {0.36f, -0.56f, 0.5f}, 0.08f, coat.main), foot.Scaled(0.8f).At({0.36f, -0.6f, 0.48f})};
  return Puppet(Hopper, {0, 0.6f, 0},
                {Blob(kBody, coat.main), Blob({0.5f, 0.4f, 0.36f}, coat.trim, 10).At({0, -0.08f, 0.3f}),
                 Studded(kBody, Dab(0.12f, coat.accent), 24, {0, 0.6f, -1}, 62), haunch.Mirrored()})
      .Head({0, 0.98f, 0.05f}, {Blob({0.6f, 0.26f, 0.52f}, coat.main).At({0, 0.1f, 0.18f}),
                                Eyes({0.3f, 0.36f, 0.36f}, 0.19f, Sleepy, coat.main, kLemon),
                                Orb(0.025f, kInk, 4).At({0.08f, 0.2f, 0.66f}).Mirrored()})
      .Jaw({0, 0.96f, 0},
           {Blob({0.58f, 0.17f, 0.5f}, coat.trim, 10).At({0, -0.04f, 0.25f}),
            Blob({0.55f, 0.04f, 0.49f}, kWine, 10).At({0, 0.05f, 0.25f}),
            Horn({{0.1f, 0.07f, 0.55f}, {0.14f, 0.06f, 0.8f}, {0.18f, -0.2f, 0.88f}}, 0.08f, kRose, 0.06f)});
}

}  // namespace content::actors
