/*
 * Draws the icons for the driving controls from simple shapes, in coordinates of roughly -1 to 1.
 * Each sprite is a function-local static, drawn at the first call and shared by later ones. The
 * order of shapes matters: CutOut turns the shape just before it into a hole in what is already
 * drawn, and shapes added later stay whole.
 */
#include "content/driving/panels.h"
#include "content/kit/icons.h"

namespace content::icons {

Asset<Sprite> Pedal() {
  static const auto icon = [] {
    Drawing pedal = Drawing().Block({0, 0}, {1.15f, 1.8f}, 0.25f);
    // Four grooves, 0.36 apart and 0.14 thick, which leaves ribs of 0.22 between them.
    for (const float y : {-0.54f, -0.18f, 0.18f, 0.54f}) pedal.Line({{-0.28f, y}, {0.28f, y}}, 0.14f).CutOut();
    return pedal.ToSprite("Pedal");
  }();
  return icon;
}

Asset<Sprite> HandBrake() {
  // The two outer arcs cover 80 degrees each, around 90 and 270, so they face each other across
  // the ring.
  static const auto icon = Drawing()
                               .Arc({0, 0}, 0.56f, 0.14f)
                               .Arc({0, 0}, 0.86f, 0.13f, 50, 130)
                               .Arc({0, 0}, 0.86f, 0.13f, 230, 310)
                               .Line({{0, 0.28f}, {0, -0.02f}}, 0.15f)
                               .Disc({0, -0.27f}, 0.09f)
                               .ToSprite("Hand Brake");
  return icon;
}

Asset<Sprite> HeadLamp() {
  static const auto icon = [] {
    // The block ends at -0.5 + 0.55 = 0.05, so the disc keeps only what lies to the right of that.
    // The beams lie where the block was and must follow the cut.
    Drawing lamp = Drawing().Disc({0.2f, 0}, 0.68f).Block({-0.5f, 0}, {1.1f, 2}, 0).CutOut();
    for (const float y : {-0.45f, 0.f, 0.45f}) lamp.Line({{-0.22f, y}, {-0.82f, y - 0.14f}}, 0.16f);
    return lamp.ToSprite("Head Lamp");
  }();
  return icon;
}

Asset<Sprite> TowHook() {
  // The larger disc bites a gap out of the body, and the smaller one then fills its middle as a
  // wheel.
  static const auto icon = Drawing()
                               .Block({0.22f, 0.2f}, {1.35f, 0.9f})
                               .Line({{-0.88f, -0.05f}, {-0.88f, -0.28f}, {0, -0.28f}}, 0.14f)
                               .Disc({0.35f, -0.38f}, 0.4f)
                               .CutOut()
                               .Disc({0.35f, -0.38f}, 0.28f)
                               .ToSprite("Tow Hook");
  return icon;
}

Asset<Sprite> SteeringWheel() {
  static const auto icon = Drawing()
                               .Arc({0, 0}, 0.82f, 0.22f)
                               .Line({{-0.8f, 0.02f}, {0, -0.08f}, {0.8f, 0.02f}}, 0.22f)
                               .Line({{0, 0}, {0, -0.8f}}, 0.22f)
                               .Disc({0, -0.05f}, 0.28f)
                               .Disc({0, -0.05f}, 0.11f)
                               .CutOut()
                               .ToSprite("Steering Wheel");
  return icon;
}

Asset<Sprite> TiltedPhone() {
  // The first corner is repeated at the end to close the outline.
  static const auto icon =
      Drawing()
          .Line({{-0.72f, -0.55f}, {0.85f, -0.2f}, {0.7f, 0.55f}, {-0.87f, 0.2f}, {-0.72f, -0.55f}}, 0.14f)
          .Disc({0.55f, 0.12f}, 0.08f)
          .ToSprite("Tilted Phone");
  return icon;
}

}  // namespace content::icons
