/*
 * Builds four-legged figures from simple solids coloured by the coat passed in. A builder makes a
 * Puppet from a pivot and body models, adds the parts that animal has, and ends in OnFourLegs,
 * which supplies both pairs of legs. Pivots and hips share the puppet's own space, so a head at y
 * 0.76 is not stacked on a body at 0.78, while the models handed over with a pivot are placed
 * relative to it. Up is +y and the animals face +z.
 */
#include "content/actors/kinds/monster_puppets.h"

namespace content::actors {
namespace {

using enum BodyPlan;
using enum Mood;

// Adds the legs as given, then negates the hip's z and adds them again, so 0.34 also yields a pair
// at -0.34. The parameter is a copy, so the flip stays in here. The result refers to the caller's
// local puppet; builders return Puppet by value, which copies it before that local goes away.
Puppet& OnFourLegs(Puppet& beast, LegPair front) {
  beast.Legs(front);
  front.hip.z = -front.hip.z;
  return beast.Legs(front);
}

// The lift of 0.6 radius is half the height of 1.2 radius, which brings the wide end down to y 0.
// Radius 0.15 gives a hoof 0.18 tall, centred at 0.09.
Model Hoof(float radius, Color color) {
  return Cone(radius, radius * 1.2f, radius * 0.8f, 7).Painted(color).At(kUp * radius * 0.6f);
}

}  // namespace

Puppet Hedgehog(Coat coat) {
  constexpr Vec3 kBody{0.6f, 0.52f, 0.7f};
  // The cones join without a step: the lower, 0.3 tall around y 0.12, ends at 0.27 with radius
  // 0.06, where the upper, 0.22 tall around 0.38, begins with the same radius. The foot of the
  // quill lies at -0.03, so it sinks into the body.
  const Model quill{Cone(0.12f, 0.3f, 0.06f, 4).Painted(coat.main.Shaded(0.8f)).At(kUp * 0.12f),
                    Cone(0.06f, 0.22f, 0, 4).Painted(coat.accent).At(kUp * 0.38f)};
  Puppet beast(Quadruped, {0, 0.78f, 0},
               {Blob(kBody, coat.main), Studded(kBody * 0.96f, quill, 54, {0, 1, -0.55f}, 84)});
  beast.Head({0, 0.76f, 0.52f},
             {Blob({0.38f, 0.34f, 0.34f}, coat.trim).At({0, 0, 0.1f}),
              Spike({0, -0.05f, 0.3f}, {0, -0.02f, 0.7f}, 0.2f, coat.trim, 0.06f), Orb(0.09f, kInk).At({0, 0, 0.72f}),
              Eyes({0.17f, 0.15f, 0.34f}, 0.1f, Cross), Coin(0.11f, 0.05f, kRose).At({0.3f, 0.29f, 0.12f}).Mirrored(),
              Teeth(0.2f, 0.12f, 2).Turned({0, 0, 180}).At({0, -0.13f, 0.52f})});
  return OnFourLegs(
      beast, {.hip = {0.32f, 0.5f, 0.34f}, .thickness = 0.1f, .color = coat.trim, .foot = Paw(0.13f, coat.trim)});
}

Puppet Giraffe(Coat coat) {
  constexpr Vec3 kBody{0.38f, 0.38f, 0.62f};
  constexpr Vec3 kSkull{0, 1.35f, 0.36f};
  const Model skull{Blob({0.24f, 0.23f, 0.28f}, coat.main, 10),
                    Block({0.34f, 0.26f, 0.34f}, coat.trim).At({0, -0.08f, 0.3f}),
                    Eyes({0.13f, 0.12f, 0.18f}, 0.1f, Sleepy, coat.accent),
                    Orb(0.03f, kInk, 4).At({0.08f, -0.02f, 0.47f}).Mirrored(),
                    Slab({0.14f, 0.11f, 0.03f}, kSnow).At({0, -0.24f, 0.44f}),
                    Leaf({0.18f, 0.08f, -0.08f}, {0.5f, 0.2f, -0.12f}, 0.18f, coat.main).Mirrored(),
                    Model{Bar({0.09f, 0.18f, -0.08f}, {0.13f, 0.44f, -0.12f}, 0.03f, coat.main),
                          Orb(0.06f, coat.accent, 6).At({0.13f, 0.45f, -0.12f})}
                        .Mirrored()};
  Puppet beast(Quadruped, {0, 1.25f, 0}, {Blob(kBody, coat.main), Studded(kBody, Dab(0.12f, coat.accent), 20)});
  // The neck is part of the head, so the pivot sits at the neck's base. The skull is scaled before
  // it is moved; the other way round, 1.15 would stretch the offset too and raise it from y 1.35
  // to about 1.55, off the neck's end.
  beast
      .Head({0, 1.4f, 0.4f},
            {Spike({}, kSkull, 0.2f, coat.main, 0.11f), skull.Scaled(1.15f).At(kSkull),
             Blob({0.17f, 0.09f, 0.17f}, coat.accent, 6).At({0, 0.3f, 0.1f}).Repeated(3, {0, 0.3f, 0.085f}),
             Fin({{-0.2f, 0.1f}, {0.12f, 1.3f}, {0.3f, 1.3f}, {0, 0.1f}}, 0.05f, coat.accent)})
      .Tail({0, 1.38f, -0.58f}, {Bar({}, {0, -0.45f, -0.18f}, 0.025f, coat.main),
                                 Blob({0.07f, 0.14f, 0.07f}, coat.accent, 6).At({0, -0.52f, -0.2f})});
  return OnFourLegs(beast, {.hip = {0.22f, 1.08f, 0.36f},
                            .thickness = 0.09f,
                            .color = coat.main,
                            .foot = Hoof(0.11f, coat.accent),
                            .shin = coat.trim});
}

Puppet Crocodile(Coat coat) {
  const Model scute = Fin({{-0.13f, 0}, {0, 0.24f}, {0.13f, 0}}, 0.09f, coat.accent);
  const Model sideTeeth = Teeth(0.6f, 0.13f, 5).Turned({0, 90, 0}).At({0.19f, 0, 0.55f}).Mirrored();
  // The belly is narrower than the body but sits 0.12 lower, so it reaches y -0.38 where the body
  // stops at -0.34 and its colour shows underneath. Mirroring after repeating turns one line of
  // scutes into two.
  Puppet beast(Quadruped, {0, 0.66f, 0},
               {Blob({0.46f, 0.34f, 0.78f}, coat.main), Blob({0.41f, 0.26f, 0.66f}, coat.trim, 10).At({0, -0.12f, 0}),
                scute.At({0.13f, 0.26f, -0.4f}).Repeated(4, kForward * 0.27f).Mirrored()});
  beast
      .Head({0, 0.8f, 0.6f}, {Block({0.6f, 0.32f, 0.45f}, coat.main).At({0, 0.08f, 0.1f}),
                              Block({0.46f, 0.2f, 0.75f}, coat.main).At({0, 0.04f, 0.58f}),
                              sideTeeth.Turned({0, 0, 180}).At({0, -0.04f, 0}),
                              Teeth(0.32f, 0.14f, 3).Turned({0, 0, 180}).At({0, -0.04f, 0.9f}),
                              Eyes({0.17f, 0.32f, 0.2f}, 0.14f, Sleepy, coat.main, kLemon),
                              Orb(0.06f, coat.accent, 6).At({0.11f, 0.15f, 0.85f}).Mirrored()})
      .Jaw({0, 0.66f, 0.62f}, {Block({0.48f, 0.14f, 0.92f}, coat.trim).At({0, -0.06f, 0.42f}),
                               Slab({0.34f, 0.02f, 0.7f}, kCoral).At({0, 0.015f, 0.45f})})
      .Tail({0, 0.66f, -0.6f}, {Horn({{}, {0, -0.08f, -0.5f}, {0, 0.06f, -1.05f}}, 0.27f, coat.main),
                                scute.Scaled(0.8f).At({0, 0.12f, -0.25f}).Repeated(3, {0, -0.03f, -0.24f})});
  return OnFourLegs(
      beast, {.hip = {0.42f, 0.54f, 0.42f}, .thickness = 0.13f, .color = coat.main, .foot = Paw(0.17f, coat.main)});
}

Puppet Cow(Coat coat) {
  constexpr Vec3 kBody{0.52f, 0.48f, 0.78f};
  Puppet beast(Quadruped, {0, 1.05f, 0},
               {Blob(kBody, coat.main, 14), Studded(kBody * 0.99f, Dab(0.25f, coat.trim), 11),
                Orb(0.2f, coat.accent).At({0, -0.42f, -0.2f})});
  // The coin on the face has to stand just clear of the head block, whose front is at z 0.41: 0.03
  // thick around 0.405, it reaches 0.42.
  beast
      .Head({0, 1.28f, 0.66f},
            {Block({0.56f, 0.56f, 0.5f}, coat.main).At({0, 0.16f, 0.16f}),
             Block({0.6f, 0.32f, 0.32f}, coat.accent).At({0, -0.04f, 0.44f}),
             Coin(0.045f, 0.02f, kWine, 6).At({0.13f, 0.01f, 0.6f}).Mirrored(),
             Hoop(0.09f, 0.02f, kBrass, 8).Turned({90, 0, 0}).At({0, -0.12f, 0.62f}),
             Coin(0.17f, 0.03f, coat.trim).At({0.12f, 0.26f, 0.405f}), Eyes({0.14f, 0.26f, 0.42f}, 0.1f, Dizzy),
             Horn({{0.18f, 0.4f, 0.1f}, {0.38f, 0.5f, 0.12f}, {0.42f, 0.76f, 0.2f}}, 0.08f, kSand).Mirrored(),
             Leaf({0.25f, 0.28f, 0.05f}, {0.62f, 0.2f, 0.05f}, 0.24f, coat.trim).Mirrored(),
             Cone(0.13f, 0.2f, 0.06f, 6).Painted(kSignalYellow).At({0, -0.32f, 0.14f})})
      .Tail({0, 1.25f, -0.7f}, {Horn({{}, {0, 0.02f, -0.2f}, {0, -0.4f, -0.3f}}, 0.035f, coat.main, 0.03f),
                                Blob({0.08f, 0.13f, 0.08f}, coat.trim, 6).At({0, -0.48f, -0.3f})});
  return OnFourLegs(
      beast, {.hip = {0.29f, 0.78f, 0.44f}, .thickness = 0.13f, .color = coat.main, .foot = Hoof(0.15f, coat.trim)});
}

Puppet Mammoth(Coat coat) {
  const Model lock = Spike({0, 0, 0.92f}, {0, -0.55f, 0.98f}, 0.2f, coat.main.Shaded(0.8f));
  // Each lock is built 0.92 out along z, which becomes the ring's radius. Scaling after ringing
  // squeezes that circle into an oval like the body's, about 0.66 across and 0.79 lengthwise at
  // the roots; scaling a single lock first would leave the ring round.
  Puppet beast(
      Quadruped, {0, 1.3f, 0},
      {Blob({0.78f, 0.72f, 0.95f}, coat.main), Blob({0.5f, 0.4f, 0.5f}, coat.main.Shaded(0.8f), 8).At({0, 0.48f, 0.2f}),
       lock.Ringed(14).Scaled({0.72f, 1, 0.86f}).At({0, -0.15f, 0})});
  beast
      .Head({0, 1.62f, 0.78f},
            {Blob({0.48f, 0.52f, 0.45f}, coat.main).At({0, 0.1f, 0.15f}),
             Eyes({0.21f, 0.22f, 0.5f}, 0.11f, Cross, coat.trim),
             Horn({{0, 0, 0.45f}, {0, -0.3f, 0.72f}, {0, -0.75f, 0.8f}, {0, -0.98f, 1}, {0, -0.85f, 1.22f}}, 0.2f,
                  coat.trim, 0.08f),
             Horn({{0.26f, -0.2f, 0.35f}, {0.42f, -0.55f, 0.7f}, {0.52f, -0.45f, 1.15f}, {0.42f, -0.05f, 1.35f}}, 0.11f,
                  coat.accent)
                 .Mirrored(),
             Blob({0.32f, 0.38f, 0.07f}, coat.trim, 8).Turned({0, 25, -15}).At({0.62f, 0.15f, 0}).Mirrored()})
      .Tail({0, 1.45f, -0.9f}, Horn({{}, {0, -0.15f, -0.18f}, {0, -0.55f, -0.2f}}, 0.07f, coat.trim));
  return OnFourLegs(beast, {.hip = {0.42f, 0.9f, 0.48f},
                            .thickness = 0.24f,
                            .color = coat.main.Shaded(0.9f),
                            .foot = Paw(0.25f, coat.trim)});
}

}  // namespace content::actors
