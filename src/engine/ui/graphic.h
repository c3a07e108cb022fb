#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/ui/ui_rect.h"

namespace engine {

struct Sprite {
  // The share of a distance field's width over which its alpha goes from 0 to 1.
  static constexpr float kSpread = 0.25f;

  Asset<Texture> texture;
  float border = 0;            // texels at each edge that do not stretch
  bool distanceField = false;  // its alpha is a signed distance, which stays crisp and takes an outline
};

// Something drawn in its object's UiRect. Switch it with SetEnabled.
class Graphic : public Component {
 public:
  Color color;
  bool takesPointers = false;
  Color outlineColor = kClear;
  float outlineWidth = 0;     // canvas units
  bool showsPresses = false;  // lights up while its object is pressed, as a Control's face does
};

// A sprite, or without one a rectangle with smooth rounded corners.
class Image : public Graphic {
 public:
  enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

  Asset<Sprite> sprite;
  float cornerRadius = 0;  // more than half the size makes a pill or a disc
  bool keepsAspect = false;
  Fill fill = Fill::None;
  float fillAmount = 1;  // drawn clamped to 0..1
  float fillStart = 0;   // of a round fill: degrees clockwise from the top

  // What gives a plain rectangle its depth.
  float sheen = 0;   // 0..1: how much lighter its top is than its bottom
  float lip = 0;     // canvas units of darker edge along its bottom, into which it sinks when pressed
  float shadow = 0;  // canvas units of soft shadow around it
};

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// That point of a rectangle, in fractions from its bottom left.
constexpr Vec2 PointOf(Align align) {
  const int column = static_cast<int>(align) % 3, row = static_cast<int>(align) / 3;
  return {column * 0.5f, 1 - row * 0.5f};
}

// UTF-8 text that is crisp at any size.
class Text : public Graphic {
 public:
  std::string text;
  float size = 24;  // canvas units
  Align align = Align::Center;
  bool bold = false;
  bool wraps = false;

  Vec2 PreferredSize() const;
};

struct Label {
  std::string text;
  Rect area;  // pixels, measured down from the top left of the screen
  float size = 16;
  Color color{};
  Align align = Align::TopLeft;
};

// Shows a label over everything for this frame. Call it from DrawLabels.
void DrawLabel(Label label);

}  // namespace engine
