/*
 * Builds two-legged figures, each as one chained expression that starts from a temporary Puppet
 * and adds parts to it; the returned value is made before that temporary is destroyed. Pivots,
 * shoulders and hips are given in the puppet's space, and the models of a part sit relative to
 * that part's pivot. A face moves with whichever part holds it, which is the head on some figures
 * and the body or chest on others. Paired limbs are described once, at positive x.
 */
#include "content/actors/kinds/monster_puppets.h"

namespace content::actors {

using enum BodyPlan;
using enum Mood;

Puppet Brute(Coat coat) {
  const Model horn =
      Horn({{0.24f, 0.36f, 0}, {0.52f, 0.42f, 0}, {0.66f, 0.66f, 0.04f}, {0.56f, 0.92f, 0.1f}}, 0.12f, coat.accent);
  // The first part is only the hips; the torso belongs to the chest. The spikes are spread over
  // radii 0.02 smaller than the torso's and lifted by the same 0.38, so they root beneath its
  // skin; change both together. They are aimed backward, which keeps the front clear.
  return Puppet(Biped, {0, 0.78f, 0}, Blob({0.44f, 0.3f, 0.36f}, coat.main.Shaded(0.7f)))
      .Chest({0, 0.9f, 0},
             {Blob({0.66f, 0.52f, 0.5f}, coat.main).At({0, 0.38f, 0}),
              Blob({0.44f, 0.38f, 0.25f}, coat.trim, 10).At({0, 0.24f, 0.3f}),
              Studded({0.64f, 0.5f, 0.48f}, Spike({}, kUp * 0.24f, 0.09f, coat.accent), 26, {0, 0.5f, -1}, 48)
                  .At({0, 0.38f, 0})})
      .Head({0, 1.6f, 0.2f}, {Blob({0.37f, 0.32f, 0.34f}, coat.main).At({0, 0.2f, 0}),
                              Eyes({0.14f, 0.27f, 0.28f}, 0.1f, Cross, kInk, kLemon), horn.Mirrored()})
      .Jaw({0, 1.68f, 0.25f}, {Block({0.56f, 0.2f, 0.42f}, coat.trim).At({0, -0.06f, 0.17f}),
                               Spike({0.2f, 0, 0.32f}, {0.25f, 0.26f, 0.36f}, 0.06f, kSnow).Mirrored(),
                               Teeth(0.28f, 0.08f, 3).At({0, 0.03f, 0.33f})})
      .Arms({.shoulder = {0.66f, 1.48f, 0},
             .length = 0.85f,
             .thickness = 0.19f,
             .color = coat.main,
             .hand = Orb(0.25f, coat.trim)})
      .Legs({.hip = {0.27f, 0.7f, 0},
             .thickness = 0.17f,
             .color = coat.main.Shaded(0.7f),
             .foot = Paw(0.22f, coat.main)});
}

Puppet Toadstool(Coat coat) {
  constexpr Vec3 kCap{0.85f, 0.5f, 0.85f};
  // Vase points read as radius, then height. The cap's underside ends at {0.8, -0.04}, exactly
  // where its top begins, so two colours meet without a gap. Underside, top and spots share one
  // Model so that the tilt turns them together.
  return Puppet(Biped, {0, 0.85f, 0},
                {Vase({{0, -0.4f}, {0.34f, -0.36f}, {0.46f, -0.12f}, {0.41f, 0.3f}, {0.33f, 0.7f}}, coat.trim),
                 Eye(0.11f).At({0.2f, 0.2f, 0.35f}).Mirrored(), Eye(0.13f).At({0, 0.34f, 0.37f}),
                 Maw(0.4f, 0.22f, 4).At({0, -0.08f, 0.42f})})
      .Head({0, 1.45f, -0.05f},
            Model{Vase({{0, 0.04f}, {0.8f, -0.04f}}, coat.trim.Shaded(0.75f), 14),
                  Vase({{0.8f, -0.04f}, {0.86f, 0.04f}, {0.74f, 0.26f}, {0.43f, 0.44f}, {0, 0.5f}}, coat.main, 14),
                  Studded(kCap * 1.01f, Dab(0.14f, coat.accent), 30, kUp, 72)}
                .Turned({-12, 0, 0}))
      .Arms({.shoulder = {0.44f, 0.98f, 0},
             .length = 0.5f,
             .thickness = 0.08f,
             .color = coat.trim,
             .hand = Orb(0.12f, coat.main)})
      .Legs({.hip = {0.2f, 0.55f, 0},
             .thickness = 0.11f,
             .color = coat.trim,
             .foot = Shoe(0.42f, coat.main.Shaded(0.7f))});
}

Puppet Pigeon(Coat coat) {
  const auto feather = [&](Vec3 to, Color color) { return Leaf({}, to, 0.36f, color); };
  // Used once straight and once turned by 40 degrees and mirrored, which gives three toes
  // spreading from one point.
  const Model toe = Spike({0, 0.04f, 0}, {0, 0.03f, 0.3f}, 0.05f, kCoral);
  // The wing bars take the same -25 degree turn as the wing so they lie along it, and reach x 0.24
  // against the wing's 0.2, which keeps them visible on the outside.
  return Puppet(Biped, {0, 1, 0},
                {Blob({0.5f, 0.48f, 0.62f}, coat.main).Turned({-20, 0, 0}),
                 Blob({0.38f, 0.4f, 0.34f}, coat.accent, 10).At({0, 0.28f, 0.32f})})
      .Head({0, 1.45f, 0.34f},
            {Orb(0.29f, coat.main, 12).At({0, 0.3f, 0.04f}), Hoop(0.22f, 0.07f, coat.trim).At({0, 0.09f, 0}),
             Eyes({0.15f, 0.38f, 0.23f}, 0.115f, Dizzy, kInk, kLemon),
             Spike({0, 0.26f, 0.26f}, {0, 0.18f, 0.62f}, 0.1f, kTangerine)})
      .Jaw({0, 1.64f, 0.58f}, Spike({}, {0, -0.03f, 0.26f}, 0.07f, kTangerine.Shaded(0.8f)))
      .Wings({0.44f, 1.28f, 0.15f},
             {Blob({0.12f, 0.32f, 0.46f}, coat.main.Shaded(0.8f), 8).Turned({-25, 0, 0}).At({0.08f, -0.26f, -0.2f}),
              Blob({0.1f, 0.07f, 0.3f}, coat.trim, 6)
                  .Turned({-25, 0, 0})
                  .At({0.14f, -0.24f, -0.25f})
                  .Repeated(2, {0, -0.14f, -0.05f})})
      .Tail({0, 0.92f, -0.48f},
            {feather({0, 0.25f, -0.7f}, coat.trim), feather({0.3f, 0.18f, -0.62f}, coat.main.Shaded(0.7f)).Mirrored()})
      .Legs({.hip = {0.2f, 0.64f, 0},
             .thickness = 0.06f,
             .color = kCoral,
             .foot = {toe, toe.Turned({0, 40, 0}).Mirrored()}});
}

Puppet Turnip(Coat coat) {
  // The slight lean of 0.1 in z matters: Ringed turns copies about the vertical axis, so fingers
  // pointing straight down would all coincide.
  const Model finger = Spike({}, {0, -0.22f, 0.1f}, 0.045f, coat.trim);
  return Puppet(
             Biped, {0, 1, 0},
             {Vase({{0, -0.75f}, {0.1f, -0.55f}, {0.42f, -0.36f}, {0.6f, -0.08f}, {0.62f, 0.08f}}, coat.trim, 14),
              Vase({{0.62f, 0.08f}, {0.54f, 0.34f}, {0.3f, 0.52f}, {0, 0.56f}}, coat.main, 14),
              Eyes({0.2f, 0.14f, 0.54f}, 0.13f, Cross), Maw(0.5f, 0.22f, 5).Turned({22, 0, 0}).At({0, -0.17f, 0.52f})})
      .Head({0, 1.5f, 0}, {Leaf({}, {0, 0.8f, -0.42f}, 0.42f, coat.accent).Ringed(5),
                           Drum(0.12f, 0.3f, coat.accent.Shaded(0.8f), 6).At({0, 0.12f, 0})})
      .Arms({.shoulder = {0.6f, 1.02f, 0},
             .length = 0.6f,
             .thickness = 0.06f,
             .color = coat.trim,
             .hand = finger.Ringed(3)})
      .Legs({.hip = {0.25f, 0.66f, 0}, .thickness = 0.07f, .color = coat.trim, .foot = Paw(0.14f, coat.trim, kDirt)});
}

Puppet Cactus(Coat coat) {
  const Model prickle = Cone(0.025f, 0.2f, 0, 3).Painted(kCream).At(kUp * 0.08f);
  // Paints upright stripes from the angle around the y axis. The sine changes sign 14 times per
  // turn, giving seven light and seven dark bands of about 26 degrees. The factor must stay a
  // whole number or the bands would not match up at the back, where atan2 jumps from pi to -pi.
  // Exactly 0, as at dead front, counts as dark. It holds coat by reference, so it must not be
  // kept beyond this call.
  const auto ribs = [&](Vec3 point, Vec3) {
    return std::sin(std::atan2(point.x, point.z) * 7) > 0 ? coat.main : coat.main.Shaded(0.8f);
  };
  return Puppet(Biped, {0, 0.75f, 0},
                {Vase({{0, -0.25f}, {0.33f, -0.25f}, {0.42f, 0.1f}}, coat.trim),
                 Drum(0.47f, 0.16f, coat.trim.Shaded(1.12f), 12).At({0, 0.16f, 0})})
      .Chest({0, 0.95f, 0},
             {Capsule(0.36f, 1.55f, 14).PaintedBy(ribs).At({0, 0.55f, 0}),
              Studded({0.37f, 0.75f, 0.37f}, prickle, 34, kBack, 128).At({0, 0.6f, 0}),
              Eyes({0.14f, 0.92f, 0.3f}, 0.11f, Cross), Moustache(0.7f, kInk).At({0, 0.72f, 0.37f}),
              Maw(0.2f, 0.16f, 2).At({0, 0.58f, 0.35f}),
              Model{Leaf({}, {0, 0.14f, 0.26f}, 0.2f, coat.accent).Ringed(6), Orb(0.07f, kLemon, 6).At(kUp * 0.05f)}
                  .Turned({20, 0, -35})
                  .At({0.22f, 1.24f, 0.1f})})
      .Arms({.shoulder = {0.42f, 1.48f, 0},
             .length = 0.7f,
             .thickness = 0.14f,
             .color = coat.main,
             .hand = {Orb(0.18f, coat.main), Studded(Vec3(0.18f), prickle, 9)}})
      .Legs({.hip = {0.18f, 0.55f, 0}, .thickness = 0.09f, .color = coat.main, .foot = Shoe(0.4f, kWalnut)});
}

Puppet Stump(Coat coat) {
  const auto bark = [&](Vec3 point, Vec3) {
    // Shade swings smoothly between 0.76 and 1.04 of the main colour. Like the cactus ribs, 13 has
    // to be whole for the pattern to close behind.
    return coat.main.Shaded(0.9f + 0.14f * std::sin(std::atan2(point.x, point.z) * 13));
  };
  const Model twig = Horn({{}, {0, -0.16f, 0.14f}, {0, -0.38f, 0.12f}}, 0.06f, coat.main);
  // The trunk's outline stops at radius 0.53 without returning to the axis, so it is open on top;
  // the drum of radius 0.52 at the same height closes it. The branch is not mirrored, and the
  // larger rock is placed by hand over its tip at {0.72, 1.3, -0.1}, so move them together.
  return Puppet(
             Biped, {0, 1.15f, 0},
             {Lathe({{0, -0.55f}, {0.66f, -0.55f}, {0.52f, -0.25f}, {0.48f, 0.4f}, {0.53f, 0.85f}}, 11).PaintedBy(bark),
              Drum(0.52f, 0.03f, coat.trim, 11).At({0, 0.85f, 0}), Hoop(0.3f, 0.02f, coat.main).At({0, 0.86f, 0}),
              Eyes({0.19f, 0.48f, 0.43f}, 0.12f, Cross, coat.accent, kLemon),
              Spike({0, 0.3f, 0.4f}, {0, 0.36f, 0.8f}, 0.09f, coat.main.Shaded(0.8f), 0.05f),
              Maw(0.48f, 0.32f, 3).At({0, 0.02f, 0.48f}),
              Horn({{0.4f, 0.6f, -0.1f}, {0.68f, 0.9f, -0.1f}, {0.72f, 1.3f, -0.1f}}, 0.1f, coat.main, 0.04f),
              Rock(0.36f, 3).Painted(coat.accent).At({0.72f, 1.38f, -0.1f}),
              Rock(0.2f, 5).Painted(coat.accent).At({-0.45f, 0.86f, 0})})
      .Arms({.shoulder = {0.54f, 1.45f, 0},
             .length = 0.95f,
             .thickness = 0.11f,
             .color = coat.main,
             .hand = twig.Ringed(3)})
      .Legs({.hip = {0.3f, 0.66f, 0},
             .thickness = 0.17f,
             .color = coat.main.Shaded(0.85f),
             .foot = Paw(0.24f, coat.main, coat.trim)});
}

}  // namespace content::actors
