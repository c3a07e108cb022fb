/*
 * Builds the shared materials, painting their textures in code. A painter is a plain function from
 * a texture coordinate to a colour; `Patterned` wraps one in a repeating, glossable surface, and
 * `Unlit` in a two-sided one for sprites and lines. The painters stay near white, since the
 * vertices bring the colour. Each public function keeps its material in a static local, so it is
 * made on the first call and shared from then on.
 */
#include "content/kit/materials.h"

#include "engine/render/tiling_noise.h"

namespace content::materials {
namespace {

using Painter = Color (*)(Vec2 uv);

constexpr int kPatternSize = 256;
constexpr int kSpriteSize = 64;

// 0 below `from`, 1 above `to`, and smooth between; the two may come in either order.
float Ramp(float from, float to, float value) { return SmoothStep(0, 1, InverseLerp(from, to, value)); }

Color Grey(float shade, float alpha = 1) { return {shade, shade, shade, alpha}; }

// 0 at the middle of a sprite and 1 at the middle of its edges.
float FromMiddle(Vec2 uv) { return 2 * Distance(uv, Vec2(0.5f)); }

// Slabs in rows, each a shade of its own, with darker joints. Every other row is shifted by `stagger` slabs.
float Slabs(Vec2 uv, glm::ivec2 count, float stagger, float jointWidth, float jointShade, float variation) {
  // From here on one unit is one slab, so the whole part of `place` tells which slab this is and
  // the fraction where in it.
  Vec2 place = uv * Vec2(count);
  const int row = FloorToInt(place.y);
  // A staggered pattern needs an even number of rows, or the shift would not match where the
  // texture repeats.
  place.x += stagger * (row % 2);
  // Dividing by `count` turns the distance back into texture units, which makes joints equally
  // wide on both axes even if the slabs are not square.
  const Vec2 toEdge = (0.5f - glm::abs(glm::fract(place) - 0.5f)) / Vec2(count);
  // The wrap gives a slab that crosses the texture's side one shade. In an odd row of bricks, X
  // 0.95 becomes 4.3 and X 0.05 becomes 0.7, and both are slab 0.
  const float slab = 1 - variation * CellValue(FloorToInt(place.x) % count.x, row);
  return Lerp(jointShade, slab, Ramp(jointWidth / 4, jointWidth, std::min(toEdge.x, toEdge.y)));
}

// Mown squares, which can be read from afar, with tufts for the feet.
Color PaintGrass(Vec2 uv) {
  const Vec2 wave = glm::sin(uv * (2 * kPi));
  // The product's sign makes a checkerboard of two by two squares. Dividing by the larger wave
  // leaves the smaller one with that sign, so the borders stay evenly sharp; the 0.01 prevents 0 /
  // 0 where they cross.
  const float mown = Ramp(-0.015f, 0.015f, wave.x * wave.y / std::max({std::abs(wave.x), std::abs(wave.y), 0.01f}));
  const float tuft = Ramp(0.2f, 0.1f, TilingSpots(uv, 14));
  const float shade = 0.915f + 0.065f * mown + 0.025f * TilingNoise(uv, {12, 12}) - 0.045f * tuft;
  // Green goes a fifth of the way to white: a shade of 0.9 gives 0.92.
  return {shade, Lerp(shade, 1, 0.2f), shade};
}

Color PaintSoil(Vec2 uv) {
  // The narrow range turns smoothly mixed noise into patches with distinct borders.
  const float patch = Ramp(0.45f, 0.55f, 0.7f * TilingNoise(uv, {4, 4}) + 0.3f * TilingNoise(uv, {11, 11}, 1));
  const float pebble = Ramp(0.17f, 0.1f, TilingSpots(uv, 12, 2));
  return Grey(0.94f + 0.04f * patch + 0.02f * TilingNoise(uv, {40, 40}) - 0.07f * pebble);
}

Color PaintAsphalt(Vec2 uv) {
  const float grit = Ramp(0.25f, 0.1f, TilingSpots(uv, 26, 3));
  // Grit brightens, unlike the pebbles and tufts above, which darken.
  return Grey(0.87f + 0.05f * TilingNoise(uv, {3, 3}) + 0.03f * TilingNoise(uv, {48, 48}) + 0.05f * grit);
}

Color PaintTiles(Vec2 uv) { return Grey(Slabs(uv, {4, 4}, 0, 0.007f, 0.82f, 0.05f)); }

Color PaintPlanks(Vec2 uv) {
  // The noise is far finer across the rows than along them, which draws it out into grain that
  // follows the planks.
  return Grey(Slabs(uv, {1, 8}, 0.5f, 0.007f, 0.72f, 0.08f) - 0.05f * TilingNoise(uv, {3, 64}));
}

Color PaintBricks(Vec2 uv) { return Grey(Slabs(uv, {4, 8}, 0.5f, 0.011f, 0.78f, 0.1f)); }

// A cluster of round lobes, each a little darker towards its rim.
Color PaintPuff(Vec2 uv) {
  constexpr int kLobes = 5;
  float depth = 0.74f - FromMiddle(uv);
  for (int lobe = 0; lobe < kLobes; ++lobe) {
    const float angle = 2 * kPi * (lobe + 0.4f * CellValue(lobe, 0)) / kLobes;
    const Vec2 center = 0.5f + 0.18f * Vec2(std::cos(angle), std::sin(angle));
    // The largest depth wins, which joins the lobes and the round middle into one shape. With a
    // `CellValue` of at most 1, a lobe reaches 0.36 + 0.62 = 0.98 from the middle, so it fades out
    // before the sprite's edge.
    depth = std::max(depth, 0.5f + 0.12f * CellValue(lobe, 1) - 2 * Distance(uv, center));
  }
  return Grey(Lerp(0.88f, 1, Ramp(0, 0.6f, depth)), Ramp(0, 0.36f, depth));
}

Color PaintFlare(Vec2 uv) { return Grey(1, std::pow(Ramp(1, 0, FromMiddle(uv)), 1.3f)); }

// A slightly lobed blob that is warmer towards its rim, so that one tongue of flame stands out from the next.
Color PaintBlaze(Vec2 uv) {
  // The sine over three times the angle makes three lobes. The factor never falls below 1.02, so
  // the blob ends at about 0.98 of the way to the edge.
  const float reach = FromMiddle(uv) * (1.08f + 0.06f * std::sin(3 * std::atan2(uv.y - 0.5f, uv.x - 0.5f)));
  const float rim = Ramp(0.3f, 1, reach);
  return {1, 1 - 0.14f * rim, 1 - 0.2f * rim, Ramp(1, 0.8f, reach)};
}

// 0 in the belly of a lick of flame and 1 on its outline. It is round below, and drawn out to a curling tip.
float FromLick(Vec2 uv, Vec2 belly, float radius, Vec2 tip) {
  // 0 at the belly's height and 1 at the tip's, so the tip must be higher than the belly.
  const float above = std::max((uv.y - belly.y) / (tip.y - belly.y), 0.f);
  const float spine = Lerp(belly.x, tip.x, above) + 0.09f * above * std::sin(7 * above);
  const float across = std::abs(uv.x - spine) / radius;
  // Both formulas give the same value at the belly's height, so the outline has no step there.
  // Halfway up, 0.5 to the power 1.3 is 0.41, which leaves 0.59 of the radius on either side of
  // the spine.
  return uv.y < belly.y ? Distance(uv, belly) / radius : across + std::pow(above, 1.3f);
}

// A tall lick between two short ones, with a pale heart.
Color PaintTongue(Vec2 uv) {
  // The smallest reach wins, which merges the three licks into one outline without seams between
  // them.
  const float reach =
      std::min({FromLick(uv, {0.5f, 0.29f}, 0.28f, {0.5f, 1}), FromLick(uv, {0.36f, 0.28f}, 0.2f, {0.14f, 0.68f}),
                FromLick(uv, {0.65f, 0.3f}, 0.19f, {0.82f, 0.78f})});
  const float rim = Ramp(0.35f, 0.8f, reach);
  return {1, 1 - 0.28f * rim, 1 - 0.6f * rim, Ramp(1, 0.86f, reach)};
}

Color PaintChip(Vec2 uv) {
  const Vec2 p = uv * 2.f - 1.f;
  // Each product measures the distance towards one side, and the largest decides, which gives a
  // convex shape with four sides.
  const float reach =
      std::max({Dot(p, {0.9f, 0.6f}), Dot(p, {-0.7f, 0.9f}), Dot(p, {-0.9f, -0.5f}), Dot(p, {0.4f, -1})});
  // A slanted line through the middle splits the chip into a light and a darker face.
  return Grey(p.x > p.y / 3 ? 0.82f : 1, Ramp(0.68f, 0.62f, reach));
}

// Solid in the middle quarter of the width and clear at both edges. It ignores X, so it looks
// alike along the whole line.
Color PaintBand(Vec2 uv) { return Grey(1, Ramp(1, 0.25f, std::abs(2 * uv.y - 1))); }

Asset<Material> Patterned(std::string name, Painter paint, float tileSize, float gloss) {
  // The texture repeats, so a painter must give matching values at 0 and 1 on both axes.
  const auto texture = MakeAsset(Texture{name, kPatternSize, kPatternSize, true, paint});
  return MakeAsset(
      Material{.name = name, .worldTiling = tileSize, .properties = {{kMainTexture, texture}, {kGloss, gloss}}});
}

Asset<Material> Unlit(std::string name, Blending blending, Painter paint = nullptr, bool repeats = false) {
  Material material{.name = name, .blending = blending, .lit = false, .twoSided = true};
  if (paint) {
    // Without a painter no main texture is set, which leaves the surface plain.
    material.properties.emplace_back(kMainTexture, MakeAsset(Texture{name, kSpriteSize, kSpriteSize, repeats, paint}));
  }
  return MakeAsset(std::move(material));
}

}  // namespace

Asset<Material> Paint() {
  static const auto material = MakeAsset(Material{.name = "Paint"});
  return material;
}

Asset<Material> Metal() {
  static const auto material = MakeAsset(Material{.name = "Metal", .properties = {{kGloss, 0.75f}}});
  return material;
}

Asset<Material> Glass() {
  static const auto material = MakeAsset(Material{
      .name = "Glass", .blending = Blending::Transparent, .properties = {{kTintColor, Grey(1, 0.5f)}, {kGloss, 1.f}}});
  return material;
}

Asset<Material> Glow() {
  // Made directly, because `Unlit` would also make it two-sided.
  static const auto material = MakeAsset(Material{.name = "Glow", .lit = false});
  return material;
}

Asset<Material> Translucent() {
  static const auto material = Unlit("Translucent", Blending::Transparent);
  return material;
}

Asset<Material> Additive() {
  static const auto material = Unlit("Additive", Blending::Additive);
  return material;
}

Asset<Material> Grass() {
  static const auto material = Patterned("Grass", PaintGrass, 8, 0);
  return material;
}

Asset<Material> Soil() {
  static const auto material = Patterned("Soil", PaintSoil, 8, 0);
  return material;
}

Asset<Material> Asphalt() {
  static const auto material = Patterned("Asphalt", PaintAsphalt, 6, 0.1f);
  return material;
}

Asset<Material> Tiles() {
  static const auto material = Patterned("Tiles", PaintTiles, 4, 0.2f);
  return material;
}

Asset<Material> Planks() {
  static const auto material = Patterned("Planks", PaintPlanks, 2.4f, 0.2f);
  return material;
}

Asset<Material> Bricks() {
  static const auto material = Patterned("Bricks", PaintBricks, 2.4f, 0.05f);
  return material;
}

Asset<Material> Puff() {
  static const auto material = Unlit("Puff", Blending::Transparent, PaintPuff);
  return material;
}

Asset<Material> Flare() {
  static const auto material = Unlit("Flare", Blending::Additive, PaintFlare);
  return material;
}

Asset<Material> Blaze() {
  static const auto material = Unlit("Blaze", Blending::Transparent, PaintBlaze);
  return material;
}

Asset<Material> Tongue() {
  static const auto material = Unlit("Tongue", Blending::Transparent, PaintTongue);
  return material;
}

Asset<Material> Chip() {
  static const auto material = Unlit("Chip", Blending::Transparent, PaintChip);
  return material;
}

Asset<Material> Beam() {
  static const auto material = Unlit("Beam", Blending::Additive, PaintBand, true);
  return material;
}

Asset<Material> Streak() {
  static const auto material = Unlit("Streak", Blending::Transparent, PaintBand, true);
  return material;
}

}  // namespace content::materials
