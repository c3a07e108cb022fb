#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/texture.h"

struct stbtt_fontinfo;

namespace engine::ui {

// A typeface as pages of distance fields. Lengths are in ems. Nothing is read before the first text is measured, and
// nothing is rendered before it is drawn.
class Font {
 public:
  struct Glyph {
    float advance = 0;
    Rect area{};  // from the pen on the baseline; empty for a blank
    Rect uv{};
    Asset<Texture> page;
  };

  static constexpr float kLineHeight = 1.2f;
  static constexpr float kCapHeight = 0.71f;
  // The distance over which a page's alpha goes from 0 to 1.
  static constexpr float kSpread = 0.36f;

  // Throws if the font's file cannot be read.
  static Font& Get(bool bold);
  ~Font();

  const Glyph& GlyphOf(char32_t character);
  float Kerning(char32_t left, char32_t right);

 private:
  explicit Font(const char* file);
  Asset<Texture> PageOf(char32_t character);
  std::vector<uint8_t> RenderPage(char32_t member) const;

  std::vector<uint8_t> bytes;
  std::unique_ptr<stbtt_fontinfo> info;
  float unitsToEms = 0;
  std::unordered_map<char32_t, Glyph> glyphs;
  std::unordered_map<uint64_t, float> kerning;
  std::map<char32_t, Asset<Texture>> pages;
};

}  // namespace engine::ui
