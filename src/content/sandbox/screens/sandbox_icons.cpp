/*
 * Draws the sandbox's icons in code, from simple shapes on a field of about -1 to 1 with y
 * pointing up. Every icon function keeps its sprite in a local static, so the drawing is done on
 * the first call and later calls return the same asset. The order of shapes matters: CutOut turns
 * the shape just before it into a hole in what is drawn so far, and shapes added later can fill
 * that hole again. The two syringe sprites share one set of slanted coordinates, which makes them
 * fit when laid over each other.
 */
#include "content/sandbox/screens/sandbox_icons.h"

namespace content::icons {
namespace {

// The syringe lies on the diagonal, with its needle at the bottom left.
Vec2 OnSyringe(float along, float across = 0) { return Vec2(along - across, along + across) * std::sqrt(0.5f); }

std::vector<Vec2> SyringeBand(float from, float to, float halfWidth) {
  // The corners go round the band in order; swapping two would make the outline cross itself.
  return {OnSyringe(from, -halfWidth), OnSyringe(to, -halfWidth), OnSyringe(to, halfWidth), OnSyringe(from, halfWidth)};
}

}  // namespace

// clang-format off
Asset<Sprite> ToyBlocks() {
  // The three shapes keep gaps of about 0.12 to 0.15, so that they still read as separate blocks
  // in a single colour.
  static const auto sprite = Drawing()
      .Block({-0.47f, -0.47f}, {0.8f, 0.8f}, 0.12f)
      .Disc({0.47f, -0.47f}, 0.42f)
      .Polygon({{-0.55f, 0.08f}, {0.55f, 0.08f}, {0, 0.92f}})
      .ToSprite("Toy Blocks");
  return sprite;
}

Asset<Sprite> Hourglass() {
  // The two side lines each run from an upper corner to the opposite lower one, and their crossing
  // at the centre forms the neck.
  static const auto sprite = Drawing()
      .Line({{-0.45f, 0.78f}, {-0.4f, 0.4f}, {0.4f, -0.4f}, {0.45f, -0.78f}}, 0.14f)
      .Line({{0.45f, 0.78f}, {0.4f, 0.4f}, {-0.4f, -0.4f}, {-0.45f, -0.78f}}, 0.14f)
      .Line({{-0.6f, 0.8f}, {0.6f, 0.8f}})
      .Line({{-0.6f, -0.8f}, {0.6f, -0.8f}})
      .Polygon({{-0.35f, 0.35f}, {0.35f, 0.35f}, {0, 0}})
      .Polygon({{-0.4f, -0.78f}, {0.4f, -0.78f}, {0, -0.38f}})
      .ToSprite("Hourglass");
  return sprite;
}

Asset<Sprite> Bin() {
  // The slots are cut before the lid and handle are added, so they affect the body alone.
  static const auto sprite = Drawing()
      .Polygon({{-0.58f, 0.38f}, {0.58f, 0.38f}, {0.46f, -0.88f}, {-0.46f, -0.88f}})
      .Line({{-0.2f, 0.14f}, {-0.17f, -0.64f}}, 0.13f).CutOut()
      .Line({{0.2f, 0.14f}, {0.17f, -0.64f}}, 0.13f).CutOut()
      .Line({{-0.68f, 0.58f}, {0.68f, 0.58f}})
      .Block({0, 0.76f}, {0.5f, 0.24f})
      .ToSprite("Bin");
  return sprite;
}

Asset<Sprite> Magnet() {
  // The disc rounds off the bottom of a block as wide as its diameter. The cut of 0.6 leaves two
  // arms of (1.5 - 0.6) / 2 = 0.45, and the flat cut across them separates the tips.
  static const auto sprite = Drawing()
      .Disc({0, -0.1f}, 0.75f)
      .Block({0, 0.37f}, {1.5f, 0.94f}, 0)
      .Line({{0, -0.1f}, {0, 1}}, 0.6f).CutOut()
      .Block({0, 0.45f}, {2, 0.11f}, 0).CutOut()
      .ToSprite("Magnet");
  return sprite;
}

Asset<Sprite> Snowflake() {
  // The lambda puts the whole loop inside the static's initialiser, so it too runs just once.
  static const auto sprite = [] {
    Drawing flake;
    for (int arm = 0; arm < 6; ++arm) {
      // One upright arm is turned in steps of 60 degrees: arm 2, for example, stands at 120.
      const Quat turn = AngleAxis(60.f * arm, kForward);
      const auto at = [&](float x, float y) { return Vec2(turn * Vec3(x, y, 0)); };
      flake.Line({at(0, 0), at(0, 0.88f)}, 0.13f).Line({at(-0.22f, 0.72f), at(0, 0.5f), at(0.22f, 0.72f)}, 0.11f);
    }
    return flake.ToSprite("Snowflake");
  }();
  return sprite;
}

Asset<Sprite> PointingHand() {
  // Points to the right, because the finger hint stands to the left of the Sandbox button. The
  // three shorter lines under the long finger are the folded ones.
  static const auto sprite = Drawing()
      .Block({-0.25f, -0.12f}, {0.85f, 0.95f}, 0.28f)
      .Line({{-0.1f, 0.22f}, {0.8f, 0.22f}}, 0.27f)
      .Line({{0, -0.04f}, {0.25f, -0.04f}}, 0.22f)
      .Line({{0, -0.27f}, {0.2f, -0.27f}}, 0.22f)
      .Line({{0, -0.48f}, {0.12f, -0.48f}}, 0.22f)
      .Line({{-0.4f, 0.25f}, {-0.12f, 0.58f}}, 0.26f)
      .Block({-0.85f, -0.12f}, {0.22f, 0.9f})
      .ToSprite("Pointing Hand");
  return sprite;
}

Asset<Sprite> Monster() {
  // The pupil must follow the cut for the eye, or it would be cut away with it.
  static const auto sprite = Drawing()
      .Block({0, -0.15f}, {1.6f, 1.35f}, 0.5f)
      .Polygon({{-0.72f, 0.2f}, {-0.25f, 0.45f}, {-0.75f, 0.95f}})
      .Polygon({{0.72f, 0.2f}, {0.25f, 0.45f}, {0.75f, 0.95f}})
      .Disc({0, 0.08f}, 0.28f).CutOut()
      .Disc({0, 0.08f}, 0.12f)
      .Line({{-0.45f, -0.42f}, {-0.22f, -0.56f}, {0, -0.42f}, {0.22f, -0.56f}, {0.45f, -0.42f}}, 0.12f).CutOut()
      .ToSprite("Monster");
  return sprite;
}

Asset<Sprite> Car() {
  // Each wheel is a disc of 0.25 inside a hole of 0.34, which leaves a ring of 0.09 between wheel
  // and body.
  static const auto sprite = Drawing()
      .Block({0, -0.14f}, {1.9f, 0.56f}, 0.16f)
      .Line({{-0.62f, 0.1f}, {-0.42f, 0.52f}, {0.22f, 0.52f}, {0.52f, 0.1f}}, 0.16f)
      .Disc({-0.5f, -0.42f}, 0.34f).CutOut()
      .Disc({0.5f, -0.42f}, 0.34f).CutOut()
      .Disc({-0.5f, -0.42f}, 0.25f)
      .Disc({0.5f, -0.42f}, 0.25f)
      .ToSprite("Car");
  return sprite;
}

Asset<Sprite> Tank() {
  // The wheel holes go through the track only; the hull starts at -0.25, where the track ends, and
  // is added afterwards.
  static const auto sprite = Drawing()
      .Block({0, -0.5f}, {1.9f, 0.5f}, 0.25f)
      .Disc({-0.62f, -0.5f}, 0.14f).CutOut()
      .Disc({0, -0.5f}, 0.14f).CutOut()
      .Disc({0.62f, -0.5f}, 0.14f).CutOut()
      .Block({0, -0.1f}, {1.6f, 0.3f}, 0.06f)
      .Block({-0.15f, 0.22f}, {0.8f, 0.42f}, 0.18f)
      .Line({{0.2f, 0.28f}, {0.95f, 0.28f}}, 0.14f)
      .ToSprite("Tank");
  return sprite;
}

Asset<Sprite> Spaceship() {
  // The wings start at 0.26, just inside the hull's edge at 0.28, so no seam shows. The flame
  // keeps a gap of 0.1 below the hull.
  static const auto sprite = Drawing()
      .Polygon({{0, 0.95f}, {0.28f, 0.35f}, {0.28f, -0.45f}, {-0.28f, -0.45f}, {-0.28f, 0.35f}})
      .Polygon({{0.26f, 0.05f}, {0.85f, -0.55f}, {0.85f, -0.75f}, {0.26f, -0.5f}})
      .Polygon({{-0.26f, 0.05f}, {-0.85f, -0.55f}, {-0.85f, -0.75f}, {-0.26f, -0.5f}})
      .Disc({0, 0.3f}, 0.12f).CutOut()
      .Polygon({{-0.2f, -0.55f}, {0.2f, -0.55f}, {0, -0.95f}})
      .ToSprite("Spaceship");
  return sprite;
}

Asset<Sprite> Turret() {
  // The post reaches 0.05 into the base and also into the dome, which joins the three parts into
  // one shape.
  static const auto sprite = Drawing()
      .Polygon({{-0.7f, -0.9f}, {0.7f, -0.9f}, {0.4f, -0.45f}, {-0.4f, -0.45f}})
      .Block({0, -0.3f}, {0.3f, 0.4f}, 0.04f)
      .Disc({-0.1f, 0.1f}, 0.42f)
      .Line({{0.1f, 0.2f}, {0.9f, 0.62f}}, 0.2f)
      .ToSprite("Turret");
  return sprite;
}

Asset<Sprite> Shield() {
  static const auto sprite = Drawing()
      .Polygon({{0, 0.92f}, {0.76f, 0.64f}, {0.72f, -0.1f}, {0.48f, -0.56f}, {0, -0.92f}, {-0.48f, -0.56f},
                {-0.72f, -0.1f}, {-0.76f, 0.64f}})
      .Line({{-0.32f, 0.04f}, {-0.07f, -0.24f}, {0.35f, 0.3f}}).CutOut()
      .ToSprite("Shield");
  return sprite;
}

Asset<Sprite> Skull() {
  // The tooth slots run to -0.9, past the jaw's lower edge at -0.85, so they are open at the
  // bottom.
  static const auto sprite = Drawing()
      .Block({0, 0.2f}, {1.6f, 1.35f}, 0.62f)
      .Block({0, -0.55f}, {0.95f, 0.6f}, 0.14f)
      .Disc({-0.34f, 0.1f}, 0.23f).CutOut()
      .Disc({0.34f, 0.1f}, 0.23f).CutOut()
      .Line({{-0.16f, -0.56f}, {-0.16f, -0.9f}}, 0.1f).CutOut()
      .Line({{0.16f, -0.56f}, {0.16f, -0.9f}}, 0.1f).CutOut()
      .ToSprite("Skull");
  return sprite;
}

Asset<Sprite> House() {
  // The door reaches down to -0.98, below the wall's edge at -0.82, so that no strip of wall is
  // left under it.
  static const auto sprite = Drawing()
      .Polygon({{0, 0.9f}, {0.95f, 0.05f}, {0.65f, 0.05f}, {0.65f, -0.82f}, {-0.65f, -0.82f}, {-0.65f, 0.05f},
                {-0.95f, 0.05f}})
      .Block({0, -0.58f}, {0.42f, 0.8f}).CutOut()
      .ToSprite("House");
  return sprite;
}

Asset<Sprite> Flask() {
  // At y = -0.2 the liquid is 0.44 wide on each side, where the glass line runs at about 0.43, so
  // its edge hides within the line's thickness.
  static const auto sprite = Drawing()
      .Line({{-0.2f, 0.8f}, {-0.2f, 0.25f}, {-0.72f, -0.78f}, {0.72f, -0.78f}, {0.2f, 0.25f}, {0.2f, 0.8f}}, 0.15f)
      .Line({{-0.36f, 0.82f}, {0.36f, 0.82f}}, 0.15f)
      .Polygon({{-0.44f, -0.2f}, {0.44f, -0.2f}, {0.72f, -0.78f}, {-0.72f, -0.78f}})
      .ToSprite("Flask");
  return sprite;
}

Asset<Sprite> Flame() {
  // The polygon's lower corners lie on the disc: at 0.1 above its centre, a radius of 0.62 gives a
  // half width of 0.61. The inner cut is matched in the same way.
  static const auto sprite = Drawing()
      .Disc({0, -0.3f}, 0.62f)
      .Polygon({{-0.61f, -0.2f}, {-0.5f, 0.42f}, {-0.28f, 0.22f}, {0.05f, 0.95f}, {0.45f, 0.35f}, {0.61f, -0.2f}})
      .Disc({0, -0.5f}, 0.26f).CutOut()
      .Polygon({{-0.235f, -0.39f}, {0, 0.05f}, {0.235f, -0.39f}}).CutOut()
      .ToSprite("Flame");
  return sprite;
}

Asset<Sprite> Drop() {
  // The triangle's sides touch the disc almost as tangents, so the outline runs on without a
  // corner. Changing the radius means finding new corners.
  static const auto sprite = Drawing()
      .Disc({0, -0.3f}, 0.62f)
      .Polygon({{-0.54f, 0}, {0, 0.95f}, {0.54f, 0}})
      .Arc({0, -0.3f}, 0.38f, 0.1f, 190, 265).CutOut()
      .ToSprite("Drop");
  return sprite;
}

Asset<Sprite> SyringeShell() {
  // The inner band leaves a wall of 0.09 all round. The plunger is drawn after that cut, since the
  // cut would otherwise remove the part inside the barrel.
  static const auto sprite = Drawing()
      .Polygon(SyringeBand(-0.6f, 0.6f, 0.3f))
      .Polygon(SyringeBand(-0.51f, 0.51f, 0.21f)).CutOut()
      .Polygon(SyringeBand(-0.75f, -0.58f, 0.12f))
      .Line({OnSyringe(-0.7f), OnSyringe(-1.25f)}, 0.06f)
      .Line({OnSyringe(0.6f, -0.42f), OnSyringe(0.6f, 0.42f)}, 0.12f)
      .Line({OnSyringe(0.28f), OnSyringe(0.98f)}, 0.12f)
      .Line({OnSyringe(0.28f, -0.2f), OnSyringe(0.28f, 0.2f)}, 0.1f)
      .Line({OnSyringe(1, -0.24f), OnSyringe(1, 0.24f)}, 0.13f)
      .ToSprite("Syringe");
  return sprite;
}

Asset<Sprite> SyringeFilling() {
  // Reaches 0.03 under the shell's wall on its sides and needle end, and stops at 0.27, under the
  // plunger's head. No gap shows between the two sprites.
  static const auto sprite = Drawing().Polygon(SyringeBand(-0.54f, 0.27f, 0.24f)).ToSprite("Syringe Filling");
  return sprite;
}
// clang-format on

}  // namespace content::icons
