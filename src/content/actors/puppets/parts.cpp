/*
 * Turns a few basic solids into painted parts, from plain blocks and drums up to eyes, jaws, paws
 * and flames. The small wrappers pick a solid and a colour, and the larger parts are put together
 * from them. Many of the larger ones are drawn at unit size and scaled as the last step, so the
 * numbers inside are shares of the radius, width or height passed in. The order of scaling,
 * turning and moving therefore matters throughout.
 */
#include "content/actors/puppets/parts.h"

namespace content::actors {
namespace {

constexpr int kThinSides = 6;

// Takes a model that stands along Y, centred, to lie between two points.
Model Between(const Model& model, Vec3 from, Vec3 to) {
  // Turned first, about its own middle, and then moved to the midpoint; the other way round the
  // move would be turned as well.
  return model.Rotated(FromToRotation(kUp, to - from)).At((from + to) / 2.f);
}

Model Brow(float radius, float tilt, Color color) {
  return Slab(Vec3{2.2f, 0.55f, 0.9f} * radius, color).Turned({0, 0, tilt}).At(Vec3{0, 0.9f, 0.35f} * radius);
}

Model Lid(float radius, Color color) {
  return Vase({{0, 0}, {1.12f, 0}, {0.85f, 0.75f}, {0, 1.15f}}, color, 8)
      .Scaled(Vec3{1, 1, 0.85f} * radius)
      .At(kUp * radius * 0.1f);
}

}  // namespace

Model Orb(float radius, Color color, int sides) { return Ball(radius, sides).Painted(color); }

Model Blob(Vec3 radii, Color color, int sides) { return Orb(1, color, sides).Scaled(radii); }

// The bevel follows the shortest side, so a thin block is not eaten away by it. A size of 1, 0.5,
// 2 gets 0.11.
Model Block(Vec3 size, Color color) { return Box(size, std::min({size.x, size.y, size.z}) * 0.22f).Painted(color); }

Model Slab(Vec3 size, Color color) { return Box(size, 0).Painted(color); }

Model Drum(float radius, float height, Color color, int sides) {
  return Cylinder(radius, height, sides).Painted(color);
}

Model Coin(float radius, float thickness, Color color, int sides) {
  return Drum(radius, thickness, color, sides).Turned({90, 0, 0});
}

Model Hoop(float radius, float thickness, Color color, int sides) {
  return Torus(radius, thickness, sides).Painted(color);
}

Model Vase(const std::vector<Vec2>& profile, Color color, int sides) { return Lathe(profile, sides).Painted(color); }

Model Fin(const std::vector<Vec2>& outline, float width, Color color) {
  return Extrusion(outline, width).Painted(color);
}

Model Bar(Vec3 from, Vec3 to, float radius, Color color) { return Rod(from, to, radius, kThinSides).Painted(color); }

Model Spike(Vec3 from, Vec3 to, float radius, Color color, float tipRadius) {
  return Between(Cone(radius, Distance(from, to), tipRadius, kThinSides), from, to).Painted(color);
}

Model Horn(const std::vector<Vec3>& points, float radius, Color color, float tipRadius) {
  // Thins evenly by point, not by distance. Three points from 0.07 to 0.04 give 0.07, 0.055 and
  // 0.04. With fewer than two points the loop below does not run and the horn is empty.
  const auto radiusAt = [&](int point) { return Lerp(radius, tipRadius, float(point) / (Count(points) - 1)); };
  Model horn;
  for (int i = 1; i < Count(points); ++i) {
    // Each length starts a little inside the one before, so that no gap opens at a bend.
    const Vec3 start = points[i - 1] - Normalized(points[i] - points[i - 1]) * radiusAt(i - 1) * 0.35f;
    horn += Spike(start, points[i], radiusAt(i - 1), color, radiusAt(i));
  }
  return horn;
}

Model Leaf(Vec3 from, Vec3 to, float width, Color color) {
  const float length = Distance(from, to);
  // Shaped while it stands along Y, then laid along Z, because LookRotation swings Z towards the
  // target. The thickness is a quarter of the width.
  return Vase({{0, 0}, {0.42f, 0.35f}, {0.5f, 0.65f}, {0, 1}}, color, 4)
      .Scaled({width, length, width * 0.25f})
      .Turned({90, 0, 0})
      .Rotated(LookRotation(to - from))
      .At(from);
}

Model Studded(Vec3 radii, const Model& piece, int count, Vec3 side, float reach) {
  constexpr float kGoldenAngle = 2.39996f;
  Model studs;
  for (int i = 0; i < count; ++i) {
    // Even steps in height give equal areas on a ball, so the studs don't crowd at the poles. A
    // count of 4 gives 0.75, 0.25, -0.25 and -0.75.
    const float height = 1 - (2 * i + 1.f) / count, girth = std::sqrt(1 - height * height);
    const Vec3 outward{girth * std::sin(i * kGoldenAngle), height, girth * std::cos(i * kGoldenAngle)};
    // The count is for the whole ball, so a narrow reach returns fewer studs. Dividing by the
    // radii gives the direction square to the stretched surface, while multiplying gives the spot
    // on it; no radius may be zero.
    if (Angle(outward, side) <= reach) studs += piece.Rotated(FromToRotation(kUp, outward / radii)).At(outward * radii);
  }
  return studs;
}

Model Dab(float radius, Color color) {
  return Vase({{radius * 1.1f, -radius * 0.45f}, {radius * 0.8f, 0}, {0, radius * 0.12f}}, color, 7);
}

Model Eye(float radius, Color iris, Color white) {
  const auto dot = [](float size, Color color) { return Dab(size, color).Turned({90, 0, 0}); };
  // The white is 0.75 deep and the iris sits at 0.76, its dome rising to 0.826. The glint at 0.83
  // clears both, so neither dot is buried.
  return Model{Blob({1, 1, 0.75f}, white, 8).Turned({0, 0, 22}), dot(0.55f, iris).At({0, -0.05f, 0.76f}),
               dot(0.17f, kSnow).At({0.17f, 0.17f, 0.83f})}
      .Scaled(radius);
}

Model Eyes(Vec3 right, float radius, Mood mood, Color skin, Color white) {
  const Model eye = Eye(radius, kInk, white);
  // The second eye is moved across, not mirrored, so the glint falls on the same side in both, as
  // from one light. Brows and lids are mirrored, so that their tilt is symmetrical.
  const Model pair = eye.At(right) + eye.At(right * Vec3{-1, 1, 1});
  switch (mood) {
    case Mood::Calm:
      return pair;
    case Mood::Cross:
      return pair + Brow(radius, 24, skin).At(right).Mirrored();
    case Mood::Keen:
      return pair + Brow(radius, -8, skin).Scaled({0.85f, 0.8f, 0.7f}).At(right + kUp * radius * 0.6f).Mirrored();
    case Mood::Sleepy:
      return pair + Lid(radius, skin).Turned({0, 0, 12}).At(right).Mirrored();
    case Mood::Dizzy:
      return eye.Scaled(1.25f).Turned({-10, 12, 0}).At(right) +
             eye.Scaled(0.85f).Turned({10, -14, 0}).At(right * Vec3{-1, 1, 1});
  }
  return pair;
}

Model RoundHead(float radius, Color skin, Mood mood, Color brows) {
  // On a ball of radius 1 the eyes are centred 0.89 from the middle and the nose 0.99, so both are
  // partly sunk and leave no gap.
  return Model{Orb(1, skin, 12), Eyes({0.36f, 0.14f, 0.8f}, 0.27f, mood, brows),
               Orb(0.16f, Lerp(skin, kCherry, 0.25f), 6).At({0, -0.14f, 0.98f})}
      .Scaled(radius);
}

Model Teeth(float width, float height, int count) {
  const float pitch = width / count;
  const Model tooth = Cone(std::min(pitch * 0.5f, height * 0.6f), height, 0, 4).Painted(kSnow);
  // Centres the row: a width of 0.6 with 3 teeth has a pitch of 0.2 and puts them at -0.2, 0 and
  // 0.2. The count must not be zero.
  return tooth.At({(pitch - width) / 2, height / 2, 0}).Repeated(count, kRight * pitch);
}

Model Maw(float width, float height, int fangs) {
  const float depth = width * 0.16f;
  return {Blob({width / 2, height / 2, depth}, kWine.Shaded(0.45f), 8),
          Blob({width / 4, height / 5, depth * 0.7f}, kCoral, 5).At({0, -height * 0.26f, depth * 0.4f}),
          Teeth(width * 0.7f, height * 0.5f, fangs).Turned({0, 0, 180}).At({0, height * 0.4f, depth * 0.8f})};
}

Model Smile(float width, Color color) {
  // The outline is one unit wide, so the scale is the finished width, and the thickness is 0.3 of
  // it.
  return Fin({{-0.5f, 0.1f}, {0, 0}, {0.5f, 0.1f}, {0.3f, -0.2f}, {0, -0.3f}, {-0.3f, -0.2f}}, 0.3f, color)
      .Turned({0, 90, 0})
      .Scaled(width);
}

Model Moustache(float width, Color color) {
  return Horn({{0.03f, 0, 0}, {0.28f, -0.08f, -0.02f}, {0.52f, 0.08f, -0.06f}}, 0.12f, color).Mirrored().Scaled(width);
}

Model Shoe(float length, Color color) {
  // Raised by half its height, so the sole is at 0, and pushed forward to reach 0.68 of the length
  // ahead of the ankle and 0.32 behind.
  return Block(Vec3{0.58f, 0.4f, 1} * length, color).At(Vec3{0, 0.2f, 0.18f} * length);
}

Model Paw(float radius, Color color, Color claws) {
  return Model{
      Vase({{0, 0}, {1, 0}, {0.9f, 0.6f}, {0, 1}}, color, 8).Scaled({1, 1, 1.2f}).At({0, 0, 0.2f}),
      Cone(0.25f, 0.6f, 0, 4).Painted(claws).Turned({90, 0, 0}).At({-0.5f, 0.2f, 1.35f}).Repeated(3, kRight * 0.5f)}
      .Scaled(radius);
}

Model Pincer(float size, Color color) {
  return Model{Blob({0.5f, 0.55f, 0.6f}, color, 8).At({0, -0.3f, 0}),
               Horn({{0, -0.5f, 0.28f}, {0, -1.05f, 0.45f}, {0, -1.5f, 0.12f}}, 0.34f, color),
               Horn({{0, -0.5f, -0.28f}, {0, -0.95f, -0.42f}, {0, -1.3f, -0.15f}}, 0.26f, color.Shaded(0.8f))}
      .Scaled(size);
}

Model Flame(float height) {
  const auto flicker = [](Vec3 point) {
    // The whole offset is multiplied by the height, so the foot stays put and the tip bends most:
    // at 1 it moves 0.07 sideways and 0.15 back. Because it is applied before the scaling, a flame
    // of any height has the same shape.
    return point + Vec3{0.1f * std::sin(point.y * 7), 0, -0.15f * point.y} * point.y;
  };
  const auto tongue = [&](Color color) {
    return Vase({{0, 0}, {0.24f, 0.2f}, {0.19f, 0.45f}, {0.08f, 0.7f}, {0, 1}}, color, 5).Warped(flicker);
  };
  return Model{tongue(kFlame), tongue(kLemon).Scaled(0.62f).At({0, 0.04f, 0.15f}),
               tongue(kCherry).Scaled(0.7f).Turned({0, 0, -22}).At({0.09f, 0, -0.05f}).Mirrored()}
      .Scaled(height);
}

Model SawBlade(float radius) {
  // The tooth starts at 0.85, inside the disc's 0.92, and ends at 1.2, so the blade reaches a
  // fifth beyond the radius given.
  const Model tooth = Fin({{0.85f, -0.2f}, {1.2f, 0.18f}, {0.85f, 0.2f}}, 0.04f, kSilver).Turned({0, 0, 90});
  return Model{Drum(0.92f, 0.05f, kSilver, 12), Drum(0.3f, 0.12f, kCherry, 8), tooth.Ringed(12)}.Scaled(radius);
}

}  // namespace content::actors
