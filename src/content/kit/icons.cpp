/*
 * Draws each shared pictogram as a chain of strokes and turns it into a sprite. Every icon
 * function keeps its sprite in a static local, so the first call draws it and later calls return
 * the same one. Three helpers supply the shapes that recur: an arrow, a filled outline and a set
 * of rays. Within a chain the order counts, because an erasing stroke must follow what it erases.
 */
#include "content/kit/icons.h"

namespace content::icons {
namespace {

constexpr float kBold = 0.32f;

Drawing Chevron(Vec2 direction) {
  // `direction` must have length 1, as both the depth and the spread scale with it. For {0, 1} the
  // line runs from (0.64, -0.34) through the tip at (0, 0.34) to (-0.64, -0.34).
  const Vec2 tip = direction * 0.34f, side = Vec2{direction.y, -direction.x} * 0.64f;
  return Drawing().Line({side - tip, tip, -side - tip}, kBold);
}

// A polygon with soft corners.
Drawing Rounded(std::vector<Vec2> corners, float softness = 0.22f) {
  // Repeating the first corner closes the line, so that the last edge is softened too; `corners`
  // must therefore not be empty.
  corners.push_back(corners.front());
  return Drawing().Polygon(corners).Line(corners, softness);
}

Drawing Spokes(int count, float inner, float outer, float width) {
  Drawing drawing;
  for (int i = 0; i < count; ++i) {
    // Sine for X and cosine for Y start at the top and go clockwise: four spokes point up, right,
    // down and left.
    const Vec2 direction{std::sin(2 * kPi * i / count), std::cos(2 * kPi * i / count)};
    drawing.Line({direction * inner, direction * outer}, width);
  }
  return drawing;
}

}  // namespace

Asset<Sprite> ArrowUp() {
  static const auto icon = Chevron({0, 1}).ToSprite("ArrowUp");
  return icon;
}

Asset<Sprite> ArrowDown() {
  static const auto icon = Chevron({0, -1}).ToSprite("ArrowDown");
  return icon;
}

Asset<Sprite> ArrowLeft() {
  static const auto icon = Chevron({-1, 0}).ToSprite("ArrowLeft");
  return icon;
}

Asset<Sprite> ArrowRight() {
  static const auto icon = Chevron({1, 0}).ToSprite("ArrowRight");
  return icon;
}

Asset<Sprite> Close() {
  static const auto icon = Drawing()
                               .Line({{-0.58f, -0.58f}, {0.58f, 0.58f}}, kBold)
                               .Line({{-0.58f, 0.58f}, {0.58f, -0.58f}}, kBold)
                               .ToSprite("Close");
  return icon;
}

Asset<Sprite> Check() {
  static const auto icon = Drawing().Line({{-0.68f, 0}, {-0.22f, -0.48f}, {0.7f, 0.52f}}, kBold).ToSprite("Check");
  return icon;
}

Asset<Sprite> Menu() {
  static const auto icon = Drawing()
                               .Block({0, 0.56f}, {1.6f, 0.28f}, 1)
                               .Block({0, 0}, {1.6f, 0.28f}, 1)
                               .Block({0, -0.56f}, {1.6f, 0.28f}, 1)
                               .ToSprite("Menu");
  return icon;
}

Asset<Sprite> Gear() {
  // The first disc covers the inner ends of the teeth. `CutOut` applies to the second disc alone,
  // which opens the hub.
  static const auto icon = Spokes(8, 0.5f, 0.73f, 0.36f).Disc({}, 0.66f).Disc({}, 0.29f).CutOut().ToSprite("Gear");
  return icon;
}

Asset<Sprite> Play() {
  static const auto icon = Rounded({{-0.45f, 0.64f}, {0.68f, 0}, {-0.45f, -0.64f}}).ToSprite("Play");
  return icon;
}

Asset<Sprite> Target() {
  static const auto icon = Spokes(4, 0.44f, 0.86f, 0.18f).Arc({}, 0.64f).Disc({}, 0.15f).ToSprite("Target");
  return icon;
}

Asset<Sprite> Jump() {
  static const auto icon = Rounded({{-0.56f, 0.14f}, {0, 0.78f}, {0.56f, 0.14f}})
                               .Block({0, -0.1f}, {0.54f, 0.64f})
                               .Line({{-0.62f, -0.74f}, {0.62f, -0.74f}}, 0.24f)
                               .ToSprite("Jump");
  return icon;
}

Asset<Sprite> Reload() {
  // The arc spans 297 degrees and ends at 415, which is 55 past the top and inside the arrowhead.
  // The gap runs from there to 118.
  static const auto icon = Rounded({{0.78f, 0.72f}, {0.78f, 0.22f}, {0.28f, 0.22f}})
                               .Arc({-0.02f, 0}, 0.66f, 0.26f, 118, 415)
                               .ToSprite("Reload");
  return icon;
}

Asset<Sprite> Exit() {
  static const auto icon = Drawing()
                               .Line({{-0.08f, 0.76f}, {-0.74f, 0.76f}, {-0.74f, -0.76f}, {-0.08f, -0.76f}}, 0.22f)
                               .Line({{-0.2f, 0}, {0.76f, 0}}, 0.24f)
                               .Line({{0.38f, 0.4f}, {0.8f, 0}, {0.38f, -0.4f}}, 0.24f)
                               .ToSprite("Exit");
  return icon;
}

Asset<Sprite> Eye() {
  // The lids meet at the corners because 0.95 * cos 64° is about 0.42, which cancels the offset of
  // each centre: both arcs end near X ±0.85, Y 0.
  static const auto icon = Drawing()
                               .Arc({0, -0.42f}, 0.95f, 0.18f, -64, 64)
                               .Arc({0, 0.42f}, 0.95f, 0.18f, 116, 244)
                               .Disc({}, 0.3f)
                               .ToSprite("Eye");
  return icon;
}

Asset<Sprite> Bolt() {
  static const auto icon =
      Rounded({{0.22f, 0.84f}, {-0.5f, -0.08f}, {-0.02f, -0.08f}, {-0.22f, -0.84f}, {0.5f, 0.12f}, {0.04f, 0.12f}},
              0.14f)
          .ToSprite("Bolt");
  return icon;
}

Asset<Sprite> Heart() {
  static const auto icon = Rounded({{-0.66f, 0.05f}, {0, 0.3f}, {0.66f, 0.05f}, {0, -0.68f}})
                               .Disc({-0.39f, 0.31f}, 0.48f)
                               .Disc({0.39f, 0.31f}, 0.48f)
                               .ToSprite("Heart");
  return icon;
}

Asset<Sprite> Lock() {
  // The shackle's lower edge at Y 0 is hidden by the body, whose top is at 0.18. Only the last
  // line, the keyhole, erases.
  static const auto icon = Drawing()
                               .Arc({0, 0.4f}, 0.4f, 0.2f, -90, 90)
                               .Line({{-0.4f, 0.4f}, {-0.4f, 0}, {0.4f, 0}, {0.4f, 0.4f}}, 0.2f)
                               .Block({0, -0.34f}, {1.4f, 1.04f}, 0.2f)
                               .Line({{0, -0.2f}, {0, -0.48f}}, 0.24f)
                               .CutOut()
                               .ToSprite("Lock");
  return icon;
}

Asset<Sprite> Ring() {
  static const auto icon = Drawing().Arc({}, 0.88f, 0.14f).ToSprite("Ring");
  return icon;
}

}  // namespace content::icons
