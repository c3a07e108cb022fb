/*
 * Measures characters and renders them as signed distance fields with stb_truetype. GlyphOf caches
 * a character's advance, its rectangle around the pen and its place on a page; PageOf shares one
 * texture among the characters of a page, and RenderPage fills it through the callback that the
 * texture carries. Measuring and rendering must agree on scale, padding and cell, since the
 * rectangles are worked out without the rendered field.
 */
#include "engine/ui/drawing/font.h"

#include <stb_truetype.h>

#include <fstream>
#include <stdexcept>

namespace engine::ui {
namespace {

constexpr int kEm = 50;  // texels
// Half of kSpread in texels, 0.36 * 50 / 2. RenderPage's field falls from kEdge by 255 / 18, about
// 14, a texel, and so reaches 0 at the rim of this padding.
constexpr int kPadding = 9;
constexpr int kCell = 76;
constexpr uint8_t kEdge = 128;

// The characters that share a texture. ASCII is one page; any other character has its own, so that meeting a degree
// sign in the middle of a fight costs one glyph.
struct Page {
  static constexpr char32_t kAsciiEnd = 128;
  static constexpr glm::ivec2 kAsciiCells{12, 8};

  char32_t first;
  glm::ivec2 cells;

  explicit Page(char32_t character)
      : first(character < kAsciiEnd ? U' ' : character), cells(character < kAsciiEnd ? kAsciiCells : glm::ivec2(1)) {}

  char32_t End() const { return first + cells.x * cells.y; }
  glm::ivec2 Texels() const { return cells * kCell; }
  // The bottom left texel of a character's cell.
  glm::ivec2 CellOf(char32_t character) const {
    const int slot = character - first;
    // 'A' is 65, so it has slot 33, column 9 of row 2, and its cell starts at texel (684, 152).
    return glm::ivec2{slot % cells.x, slot / cells.x} * kCell;
  }
};

}  // namespace

Font& Font::Get(bool bold) {
  static Font mediumFont(TUMBLEYARD_MEDIUM_FONT), boldFont(TUMBLEYARD_BOLD_FONT);
  return bold ? boldFont : mediumFont;
}

Font::Font(const char* file) : info(std::make_unique<stbtt_fontinfo>()) {
  std::ifstream stream(file, std::ios::binary);
  // stb_truetype keeps a pointer into these bytes, so they must stay in place as long as `info` is
  // used.
  bytes.assign(std::istreambuf_iterator<char>(stream), {});
  if (bytes.empty() || !stbtt_InitFont(info.get(), bytes.data(), 0)) {
    throw std::runtime_error(std::string("Cannot read the font ") + file + ": run scripts/setup");
  }
  unitsToEms = stbtt_ScaleForMappingEmToPixels(info.get(), 1);
}

// Defined here, where stbtt_fontinfo is complete, as unique_ptr needs in order to delete it.
Font::~Font() = default;

const Font::Glyph& Font::GlyphOf(char32_t character) {
  // Blank and missing characters are cached too. References to an unordered_map's elements stay
  // valid as it grows, so callers can hold on to a glyph.
  const auto [entry, isNew] = glyphs.try_emplace(character);
  Glyph& glyph = entry->second;
  if (!isNew) return glyph;

  int advance = 0, left = 0, top = 0, right = 0, bottom = 0;  // Y down
  stbtt_GetCodepointHMetrics(info.get(), character, &advance, nullptr);
  glyph.advance = advance * unitsToEms;
  if (character <= ' ' || stbtt_FindGlyphIndex(info.get(), character) == 0) return glyph;

  stbtt_GetCodepointBitmapBox(info.get(), character, unitsToEms * kEm, unitsToEms * kEm, &left, &top, &right, &bottom);
  if (left == right) return glyph;
  const Vec2 texels = glm::min(Vec2(right - left, bottom - top) + 2.f * kPadding, Vec2(kCell));
  const Page page(character);
  // The box has Y down, so its bottom is negated: 10 texels below the baseline give (-10 - 9) / 50
  // = -0.38 ems.
  glyph.area = {Vec2(left - kPadding, -bottom - kPadding) / float{kEm}, texels / float{kEm}};
  glyph.uv = {Vec2(page.CellOf(character)) / Vec2(page.Texels()), texels / Vec2(page.Texels())};
  glyph.page = PageOf(character);
  return glyph;
}

float Font::Kerning(char32_t left, char32_t right) {
  if (left == ' ' || right == ' ') return 0;
  // The left character fills the high 32 bits, so AV and VA have keys of their own.
  const auto [entry, isNew] = kerning.try_emplace(uint64_t{left} << 32 | right);
  if (isNew) entry->second = stbtt_GetCodepointKernAdvance(info.get(), left, right) * unitsToEms;
  return entry->second;
}

Asset<Texture> Font::PageOf(char32_t character) {
  const Page page(character);
  Asset<Texture>& texture = pages[page.first];
  if (!texture) {
    texture = MakeAsset(
        Texture{.name = "Glyphs", .width = page.Texels().x, .height = page.Texels().y, .rgba = [this, character] {
                  return RenderPage(character);
                }});
  }
  return texture;
}

std::vector<uint8_t> Font::RenderPage(char32_t member) const {
  const Page page(member);
  std::vector<uint8_t> rgba(page.Texels().x * page.Texels().y * 4, UINT8_MAX);
  for (size_t alpha = 3; alpha < rgba.size(); alpha += 4) rgba[alpha] = 0;

  for (char32_t character = page.first; character < page.End(); ++character) {
    if (stbtt_FindGlyphIndex(info.get(), character) == 0) continue;
    int width = 0, height = 0;
    uint8_t* field = stbtt_GetCodepointSDF(info.get(), unitsToEms * kEm, character, kPadding, kEdge,
                                           UINT8_MAX / (kSpread * kEm), &width, &height, nullptr, nullptr);
    if (!field) continue;
    const glm::ivec2 cell = page.CellOf(character);
    for (int y = 0; y < std::min(height, kCell); ++y) {
      for (int x = 0; x < std::min(width, kCell); ++x) {
        // The field's rows run from the top down and the page's from the bottom up, so row 0 of
        // the cell takes the field's last.
        rgba[((cell.y + y) * page.Texels().x + cell.x + x) * 4 + 3] = field[(height - 1 - y) * width + x];
      }
    }
    stbtt_FreeSDF(field, nullptr);
  }
  return rgba;
}

}  // namespace engine::ui
