/*
 * Decodes UTF-8 text, breaks it into lines and finds where each glyph goes. Break measures lines
 * in ems with Step, and Size and Place multiply by `size` later, so a block can shrink without
 * being measured again; a new wrap width or size in wrapping does call for another Break. Place
 * must step through a line just as Break did, or the alignment would be off.
 */
#include "engine/ui/drawing/text_block.h"

#include <bit>

namespace engine {
namespace ui {
namespace {

constexpr float kShrinkStep = 0.92f;
constexpr float kSmallestShare = 0.4f;  // of its size, before a wrapped text stops trying new line breaks

std::u32string Decoded(std::string_view utf8) {
  std::u32string characters;
  for (const unsigned char byte : utf8) {
    const int leadingOnes = std::countl_one(byte);
    // The shift binds first, so the mask drops the length bits. For the bytes C3 A9, the first
    // leaves 3 and the second 0x29, which join to 3 << 6 | 0x29 = 0xE9.
    const char32_t payload = byte & 0x7f >> leadingOnes;
    if (leadingOnes != 1) {
      characters.push_back(payload);
    } else if (!characters.empty()) {
      // The mask keeps the value within 21 bits, however many continuation bytes follow. One at
      // the very start has nothing to join and is dropped.
      characters.back() = (characters.back() << 6 | payload) & 0x1fffff;
    }
  }
  return characters;
}

}  // namespace

TextBlock::TextBlock(std::string_view utf8, bool bold, float size, float wrapWidth)
    : font(&Font::Get(bold)), characters(Decoded(utf8)), size(size) {
  Break(wrapWidth);
}

TextBlock TextBlock::Fitted(const Text& text, Vec2 room) {
  for (const int axis : {0, 1}) {
    // An area without extent sets no limit, instead of shrinking the text to nothing.
    if (room[axis] <= 0) room[axis] = kInfinity;
  }
  TextBlock block(text.text, text.bold, text.size, text.wraps ? room.x : kInfinity);
  // Smaller letters may fit more words on a line, so each step breaks anew. At size 24 this stops
  // at 9.6 or just below; the scaling after it does the rest with the line breaks as they are.
  while (text.wraps && block.Size().y > room.y && block.size > text.size * kSmallestShare) {
    block.size *= kShrinkStep;
    block.Break(room.x);
  }
  const Vec2 needed = block.Size();
  if (needed.x > 0) block.size *= std::min({1.f, room.x / needed.x, room.y / needed.y});
  return block;
}

Vec2 TextBlock::Size() const {
  // There is at least one line, even for an empty text, because Break ends by adding one.
  return Vec2{std::ranges::max(lines, {}, &Line::width).width, 1 + (Count(lines) - 1) * Font::kLineHeight} * size;
}

std::vector<TextBlock::PlacedGlyph> TextBlock::Place(const Rect& area, Align align) const {
  std::vector<PlacedGlyph> placed;
  const Vec2 lead = PointOf(align);
  const float top = area.min.y + (area.size.y - Size().y) * lead.y + Size().y;
  Vec2 pen{0, top - size * (1 + Font::kCapHeight) / 2};  // capitals sit in the middle of their line
  for (const Line& line : lines) {
    pen.x = area.min.x + (area.size.x - line.width * size) * lead.x;
    for (size_t i = line.begin; i < line.end; ++i) {
      const Font::Glyph& glyph = font->GlyphOf(characters[i]);
      pen.x += Step(line.begin, i) * size;
      // Step has already moved the pen past the glyph, so its advance is taken back while the
      // kerning stays.
      const Vec2 origin{pen.x - glyph.advance * size, pen.y};
      if (glyph.page) placed.push_back({&glyph, {origin + glyph.area.min * size, glyph.area.size * size}});
    }
    pen.y -= Font::kLineHeight * size;
  }
  return placed;
}

void TextBlock::Break(float wrapWidth) {
  lines.clear();
  Line line{0, 0, 0}, upToBlank = line;
  const auto finish = [&](const Line& finished) {
    lines.push_back(finished);
    // Skips the blank or newline that ended the line. After a wrap this goes back to the first
    // character behind the blank, which is then measured again for the new line.
    line = {finished.end + 1, finished.end + 1, 0};
    upToBlank = line;
  };
  while (line.end < characters.size()) {
    const char32_t character = characters[line.end];
    const float width = line.width + Step(line.begin, line.end);
    if (character == ' ') upToBlank = line;
    if (character == '\n') {
      finish(line);
    } else if (width * size > wrapWidth && upToBlank.end > line.begin) {
      finish(upToBlank);
    } else {
      line = {line.begin, line.end + 1, width};
    }
  }
  lines.push_back(line);
}

// How far a character moves the pen.
float TextBlock::Step(size_t lineBegin, size_t index) const {
  const float kerning = index > lineBegin ? font->Kerning(characters[index - 1], characters[index]) : 0;
  return kerning + font->GlyphOf(characters[index]).advance;
}

}  // namespace ui

// A wrapped text asks for the height it needs at its rect's present width; otherwise only newlines
// break it.
Vec2 Text::PreferredSize() const {
  const Ref<UiRect> rect = wraps ? Get<UiRect>() : nullptr;
  return ui::TextBlock(text, bold, size, rect ? rect->Size().x : kInfinity).Size();
}

}  // namespace engine
