/*
 * Assembles a two-legged puppet from an Outfit and offers a few ready pieces to fill one with.
 * Person places hips, chest, head, arms and legs at fixed heights, and girth widens body and
 * stance without making anyone taller. The models in the outfit are added as they come, so whoever
 * makes them must allow for the girth.
 */
#include "content/actors/kinds/people.h"

namespace content::actors {

Puppet Person(const Outfit& outfit) {
  const Vec3 build{outfit.girth, 1, outfit.girth};
  const Model torso =
      Vase({{0, -0.3f}, {0.29f, -0.28f}, {0.33f, 0}, {0.3f, 0.2f}, {0.16f, 0.3f}, {0, 0.3f}}, outfit.coat, 10);
  return Puppet(BodyPlan::Biped, {0, 0.8f, 0},
                Blob(Vec3{0.29f, 0.19f, 0.23f} * build, outfit.trousers, 8) + outfit.hips)
      .Chest({0, 0.9f, 0}, (torso.Scaled(build * Vec3{1, 1, 0.8f}) + outfit.chest).At(kUp * 0.22f))
      .Head({0, 1.4f, 0}, outfit.head.At(kUp * kHeadRadius * 0.85f))
      .Arms({.shoulder = {0.35f * outfit.girth, 1.28f, 0},
             .length = 0.56f,
             .thickness = 0.095f,
             .color = outfit.coat,
             .hand = Orb(0.105f, outfit.hands, 6),
             .right = outfit.right,
             .left = outfit.left})
      .Legs({.hip = {0.15f * outfit.girth, 0.72f, 0},
             .thickness = 0.115f,
             .color = outfit.trousers,
             .foot = Shoe(0.38f, outfit.shoes)});
}

Model KindFace(Color skin, Color brows, Mood mood) {
  return {RoundHead(kHeadRadius, skin, mood, brows), Smile(0.19f, kWine).Turned({25, 0, 0}).At({0, -0.12f, 0.265f})};
}

Model Skirt(Color color, Color hem) {
  // Both profiles share the point 0.44, -0.3, so hem and skirt meet without a gap.
  return {Vase({{0.44f, -0.3f}, {0.38f, -0.08f}, {0.27f, 0.1f}}, color, 10),
          Vase({{0, -0.3f}, {0.46f, -0.38f}, {0.44f, -0.3f}}, hem, 10)};
}

Model Buttons(Color color, float depth) {
  return Coin(0.035f, 0.04f, color, 5).At({0, -0.14f, depth}).Repeated(3, kUp * 0.13f);
}

Model Handle(float length, Color color) { return Bar(kBack * 0.14f, kForward * length, 0.035f, color); }

}  // namespace content::actors
