#include "engine/ui/drawing/font.h"

#include <stb_truetype.h>

#include <fstream>
#include <stdexcept>

namespace engine::ui {
namespace {

constexpr int kEm = 50;  // texels
constexpr int kPadding = 9;
constexpr int kCell = 76;
constexpr int kColumns = 16, kRows = 8;
constexpr char32_t kPageLength = kColumns * kRows;
constexpr int kPageWidth = kColumns * kCell, kPageHeight = kRows * kCell;
constexpr uint8_t kEdge = 128;

// The bottom left texel of a character's cell.
glm::ivec2 CellOf(char32_t character) {
  const int slot = character % kPageLength;
  return glm::ivec2{slot % kColumns, slot / kColumns} * kCell;
}

}  // namespace

Font& Font::Get(bool bold) {
  static Font mediumFont(TUMBLEYARD_MEDIUM_FONT), boldFont(TUMBLEYARD_BOLD_FONT);
  return bold ? boldFont : mediumFont;
}

Font::Font(const char* file) : info(std::make_unique<stbtt_fontinfo>()) {
  std::ifstream stream(file, std::ios::binary);
  bytes.assign(std::istreambuf_iterator<char>(stream), {});
  if (bytes.empty() || !stbtt_InitFont(info.get(), bytes.data(), 0)) {
    throw std::runtime_error(std::string("Cannot read the font ") + file + ": run scripts/setup");
  }
  unitsToEms = stbtt_ScaleForMappingEmToPixels(info.get(), 1);
}

Font::~Font() = default;

const Font::Glyph& Font::GlyphOf(char32_t character) {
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
  const Vec2 pageSize{kPageWidth, kPageHeight};
  glyph.area = {Vec2(left - kPadding, -bottom - kPadding) / float{kEm}, texels / float{kEm}};
  glyph.uv = {Vec2(CellOf(character)) / pageSize, texels / pageSize};
  glyph.page = PageOf(character);
  return glyph;
}

float Font::Kerning(char32_t left, char32_t right) {
  const auto [entry, isNew] = kerning.try_emplace(uint64_t{left} << 32 | right);
  if (isNew) entry->second = stbtt_GetCodepointKernAdvance(info.get(), left, right) * unitsToEms;
  return entry->second;
}

Asset<Texture> Font::PageOf(char32_t character) {
  const char32_t first = character - character % kPageLength;
  Asset<Texture>& page = pages[first];
  if (!page) {
    page = MakeAsset(Texture{.name = "Glyphs", .width = kPageWidth, .height = kPageHeight, .rgba = [this, first] {
                               return RenderPage(first);
                             }});
  }
  return page;
}

std::vector<uint8_t> Font::RenderPage(char32_t first) const {
  std::vector<uint8_t> rgba(kPageWidth * kPageHeight * 4, UINT8_MAX);
  for (size_t alpha = 3; alpha < rgba.size(); alpha += 4) rgba[alpha] = 0;

  for (char32_t character = first; character < first + kPageLength; ++character) {
    if (stbtt_FindGlyphIndex(info.get(), character) == 0) continue;
    int width = 0, height = 0;
    uint8_t* field = stbtt_GetCodepointSDF(info.get(), unitsToEms * kEm, character, kPadding, kEdge,
                                           UINT8_MAX / (kSpread * kEm), &width, &height, nullptr, nullptr);
    if (!field) continue;
    const glm::ivec2 cell = CellOf(character);
    for (int y = 0; y < std::min(height, kCell); ++y) {
      for (int x = 0; x < std::min(width, kCell); ++x) {
        rgba[((cell.y + y) * kPageWidth + cell.x + x) * 4 + 3] = field[(height - 1 - y) * width + x];
      }
    }
    stbtt_FreeSDF(field, nullptr);
  }
  return rgba;
}

}  // namespace engine::ui
