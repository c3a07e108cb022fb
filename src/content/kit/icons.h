#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/kit/content.h"
#include "engine/ui/graphic.h"

namespace content {

// A white pictogram drawn in the square from -1 to 1, with Y up. Later strokes go over earlier ones.
class Drawing {
 public:
  Drawing& Line(std::vector<Vec2> points, float width = 0.18f);
  Drawing& Polygon(std::vector<Vec2> corners);
  Drawing& Disc(Vec2 center, float radius);
  // Degrees clockwise from the top.
  Drawing& Arc(Vec2 center, float radius, float width = 0.18f, float from = 0, float to = 360);
  Drawing& Block(Vec2 center, Vec2 size, float rounding = 0.08f);
  // Makes the latest stroke erase instead.
  Drawing& CutOut();

  Asset<Sprite> ToSprite(std::string name) const;

 private:
  struct Stroke {
    std::function<float(Vec2)> distance;  // from its edge; negative inside
    bool erases = false;
  };

  Drawing& Add(std::function<float(Vec2)> distance);

  std::vector<Stroke> strokes;
};

// A picture of a model, made when it is first shown.
Asset<Sprite> Portrait(std::string name, std::function<Asset<Mesh>()> mesh, Vec3 viewAngles = {15, 205, 0});

// The pictograms that several screens share; a screen draws its own others.
namespace icons {

Asset<Sprite> ArrowUp();
Asset<Sprite> ArrowDown();
Asset<Sprite> ArrowLeft();
Asset<Sprite> ArrowRight();
Asset<Sprite> Close();
Asset<Sprite> Check();
Asset<Sprite> Menu();
Asset<Sprite> Gear();
Asset<Sprite> Play();
Asset<Sprite> Target();
Asset<Sprite> Jump();
Asset<Sprite> Reload();
Asset<Sprite> Exit();
Asset<Sprite> Eye();
Asset<Sprite> Bolt();
Asset<Sprite> Heart();
Asset<Sprite> Lock();
Asset<Sprite> Ring();

}  // namespace icons

}  // namespace content
