#pragma once

#include <string>
#include <vector>

#include "engine/ui/drawing/font.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

// A text broken into lines at one size.
class TextBlock {
 public:
  struct PlacedGlyph {
    const Font::Glyph* glyph;
    Rect area;
  };

  // Lines break at blanks to stay within `wrapWidth`.
  TextBlock(std::string_view utf8, bool bold, float size, float wrapWidth = kInfinity);
  // Wrapped and shrunk for that room, as far as the text allows.
  static TextBlock Fitted(const Text& text, Vec2 room);

  Vec2 Size() const;
  std::vector<PlacedGlyph> Place(const Rect& area, Align align) const;

 private:
  struct Line {
    size_t begin, end;
    float width;  // ems
  };

  void Break(float wrapWidth);
  float Step(size_t lineBegin, size_t index) const;

  Font* font;
  std::u32string characters;
  std::vector<Line> lines;
  float size;
};

}  // namespace engine::ui
