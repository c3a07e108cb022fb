/*
 * Turns graphics and labels into coloured, textured triangles and gathers them into batches in
 * drawing order. For a graphic, Begin sets its place, clip and alpha, and Describe writes down
 * what its triangles depend on. If those bytes differ from the kept ones, PaintAnew builds the
 * triangles again: the shape methods fill `mesh`, and Flush moves it into `painting`. Place then
 * puts the kept triangles where the graphic now stands. Since place, clip and alpha are not among
 * the inputs, moving or fading a graphic repaints nothing.
 */
#include "engine/ui/drawing/painter.h"

#include <array>
#include <cstring>
#include <iterator>

#include "engine/platform/application.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

constexpr float kHoverLightness = 0.14f;
constexpr float kPressDarkness = 0.85f;
constexpr float kPressGlow = 0.5f;  // how far a see-through face turns white
constexpr float kSelectedBrightness = 1.5f;
constexpr float kSwitchedOffAlpha = 0.45f;
constexpr float kPressSink = 0.7f;  // of the lip
constexpr float kLipShade = 0.62f;
constexpr float kSelectionWidth = 3.5f;  // canvas units
constexpr float kFocusGap = 2, kFocusWidth = 3;
constexpr Color kShadow{0, 0, 0, 0.38f};
constexpr Color kLabelOutline{0, 0, 0, 0.7f};
constexpr float kLabelOutlineWidth = 0.08f;  // ems
// In a distance field the true edge lies at alpha 0.5, and an outline is drawn by accepting a
// lower alpha. With a spread of 25 units, an outline of 5 gives 0.5 - 5 / 25 = 0.3; beyond 10
// units the edge stays at 0.1, so the outline grows no wider.
constexpr float kDistanceEdge = 0.5f, kOutermostEdge = 0.1f;
constexpr Rect kWholeTexture{{0, 0}, {1, 1}};
constexpr size_t kFirstBatches = 64;
// Describe does not check its count against this, so whatever it puts must fit. With 4-byte floats
// and 8-byte pointers an image takes about 114 bytes, and a text takes less.
constexpr size_t kMostInputBytes = 192;  // of a graphic's inputs, besides a text's characters

// Where a graphic's own space lies on the screen or in the world, and how faint it is there.
struct Placing {
  Vec3 origin, right, up;
  float alpha;
};

// Walks an element's vertices as they are placed, so that a batch takes them in one insert, each written once.
class Placed {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = OverlayBatch::Vertex;
  using difference_type = std::ptrdiff_t;
  using pointer = const value_type*;
  using reference = value_type;

  // A forward iterator must be default constructible. As one, it lets the vector measure the range
  // first and make room once.
  Placed() = default;
  Placed(const FlatMesh::Vertex* vertex, const Placing* placing) : vertex(vertex), placing(placing) {}

  // Maps a flat position onto the element's axes: with `right` at (2, 0, 0) and `up` at (0, 2, 0),
  // the position (10, 5) lands at origin + (20, 10, 0). Texture coordinates pass through as they
  // are.
  value_type operator*() const {
    const auto& [position, uv, color] = *vertex;
    return {placing->origin + placing->right * position.x + placing->up * position.y, uv,
            color.WithAlpha(color.a * placing->alpha)};
  }
  Placed& operator++() {
    ++vertex;
    return *this;
  }
  Placed operator++(int) { return {vertex++, placing}; }
  // The placing is left out, since both ends of a range share it.
  bool operator==(const Placed& other) const { return vertex == other.vertex; }

 private:
  const FlatMesh::Vertex* vertex = nullptr;
  const Placing* placing = nullptr;
};

// `other` first takes the alpha of `color`, so mixing leaves the transparency as it was.
Color Mixed(Color color, Color other, float share) { return Lerp(color, other.WithAlpha(color.a), share); }

// The edge that lies `width` outside the true one, in a field whose alpha spans `spread`.
float OutlineEdge(float width, float spread) { return std::max(kOutermostEdge, kDistanceEdge - Ratio(width, spread)); }

// What a straight fill leaves of an area.
Rect FilledPart(const Image& image, Rect area) {
  using enum Image::Fill;
  // Any fill that is not from the left or right counts as vertical here, so callers must rule out
  // None and the round fills first.
  const int axis = image.fill == FromLeft || image.fill == FromRight ? 0 : 1;
  // At a fill of 0.25, an area 200 wide misses 150. FromRight moves its left edge by those 150 and
  // keeps the right quarter; FromLeft just gets narrower.
  const float missing = area.size[axis] * (1 - Clamp01(image.fillAmount));
  if (image.fill == FromRight || image.fill == FromTop) area.min[axis] += missing;
  area.size[axis] -= missing;
  return area;
}

bool FillsRound(const Image& image) {
  return image.fill == Image::Fill::Clockwise || image.fill == Image::Fill::Anticlockwise;
}

// The smaller ratio wins, so that neither side sticks out: a 64 x 32 shape in a 100 x 100 area has
// ratios 1.5625 and 3.125, and becomes 100 x 50 in the middle.
Rect FittedTo(Vec2 shape, const Rect& area) {
  const Vec2 size = shape * std::min(Ratio(area.size.x, shape.x), Ratio(area.size.y, shape.y));
  return {area.Center() - size / 2.f, size};
}

// Nine pieces, of which the corners keep their size.
void AddSliced(FlatMesh& mesh, const Sprite& sprite, const Rect& area, Color color) {
  if (sprite.border <= 0) return mesh.AddQuad(area, kWholeTexture, color);
  // Half the area is the limit, so that opposite corners meet instead of overlapping: a border of
  // 20 in an area 30 wide becomes 15. The texture's border is not cut down with it, so a squeezed
  // corner still shows its whole picture.
  const Vec2 border = glm::min(Vec2(sprite.border), area.size / 2.f);
  const Vec2 uvBorder = sprite.border / Vec2(sprite.texture->width, sprite.texture->height);
  const Vec2 lines[] = {area.min, area.min + border, area.Max() - border, area.Max()};
  const Vec2 uvLines[] = {{0, 0}, uvBorder, 1.f - uvBorder, {1, 1}};
  const auto piece = [](const Vec2* at, int x, int y) {
    return Rect{{at[x].x, at[y].y}, {at[x + 1].x - at[x].x, at[y + 1].y - at[y].y}};
  };
  // Pieces run along the rows: i = 5 is column 2, row 1, the middle of the right edge.
  for (int i = 0; i < 9; ++i) mesh.AddQuad(piece(lines, i % 3, i / 3), piece(uvLines, i % 3, i / 3), color);
}

}  // namespace

Color Painter::Look::Shade(Color color) const {
  // The factor stops at 1 / value, where the brightest channel reaches 1, so that the hue
  // survives: a value of 0.8 gets 1.25 instead of 1.5.
  if (selected) color = color.Shaded(std::min(kSelectedBrightness, Ratio(1, color.ToHsv().value)));
  // A press hides hover and focus. An opaque colour only darkens; a see-through one, on which that
  // would hardly show, also goes halfway to white at its own alpha.
  if (pressed) return Lerp(color.Shaded(kPressDarkness), kWhite.WithAlpha(color.a), color.a < 1 ? kPressGlow : 0);
  return hovered || focused ? Mixed(color, kWhite, kHoverLightness) : color;
}

void Painter::Paint(const ShownGraphic& shown) {
  // Must come before Describe, which reads the `mesh.pixel` set here.
  Begin(shown);
  const Graphic& graphic = *shown.graphic;
  const Control* control = shown.control;
  const System& system = System::Current();
  Rect area = shown.rect->LocalRect();
  Look look;
  // A control's face shows its whole state. Another graphic lights up by itself if it shows
  // presses; failing that, if it lies inside a pressed face, it merely sinks along with it.
  if (control && control->face.TryGet() == &graphic) {
    look = {control->IsPressed(), control->IsHovered(), system.focus.IsShownOn(control->Object()), control->selected,
            control->accent};
  } else if (graphic.showsPresses) {
    look.pressed = system.IsPressed(graphic.Object());
  } else if (const Ref<Image> face = control && control->IsPressed() ? control->face.As<Image>() : nullptr) {
    // The same distance by which PaintShape lowers the face: a lip of 10 moves what lies on it
    // down by 7.
    if (graphic.Object().IsWithin(face->Object())) area.min.y -= face->lip * kPressSink;
  }

  // A new entry has empty inputs, while Describe always writes some, so a graphic seen for the
  // first time is painted.
  Painted& kept = painted[&graphic];
  kept.build = builds;
  Describe(graphic, area, look);
  if (inputs != kept.inputs) {
    kept.inputs = inputs;
    kept.sprite = graphic.Is<Image>() ? static_cast<const Image&>(graphic).sprite : nullptr;
    // The pieces hold indexes into the vertices, so both are emptied together.
    kept.vertices.clear();
    kept.pieces.clear();
    painting = &kept;
    PaintAnew(graphic, area, look);
  }
  // Runs even when nothing was repainted, because the batches are gathered anew in each build.
  Place(kept);
}

// Labels are painted anew on every call, straight in screen pixels. `labels` serves as scratch
// room for one after another, which works because Place copies it out before the next begins.
void Painter::Paint(const Label& label) {
  origin = kZero;
  right = kRight;
  up = kUp;
  clip = {{}, screen::Size()};
  alpha = 1;
  worldLayer = -1;
  labels.vertices.clear();
  labels.pieces.clear();
  painting = &labels;
  // Turns an area measured down from the top into one measured up from the bottom: on a screen
  // 1080 high, a label from 20 to 50 has its bottom at 1030.
  const Rect area{{label.area.min.x, screen::Size().y - label.area.Max().y}, label.area.size};
  const TextBlock block(label.text, false, label.size);
  // The outline goes first, so that the letters lie over it.
  PaintGlyphs(block, area, label.align, kLabelOutline.WithAlpha(kLabelOutline.a * label.color.a), kLabelOutlineWidth);
  PaintGlyphs(block, area, label.align, label.color, 0);
  Place(labels);
}

// Writes into `inputs` all that PaintAnew reads.
void Painter::Describe(const Graphic& graphic, const Rect& area, const Look& look) {
  std::array<char, kMostInputBytes> bytes;
  size_t count = 0;
  // Takes single values rather than whole structs, whose padding bytes could differ between equal
  // values and cause needless painting.
  const auto put = [&](const auto&... values) {
    ((std::memcpy(bytes.data() + count, &values, sizeof values), count += sizeof values), ...);
  };
  const auto putColor = [&](Color color) { put(color.r, color.g, color.b, color.a); };
  put(area.min.x, area.min.y, area.size.x, area.size.y, mesh.pixel);
  put(look.pressed, look.hovered, look.focused, look.selected);
  putColor(look.accent);
  putColor(graphic.color);
  putColor(graphic.outlineColor);
  put(graphic.outlineWidth);
  if (graphic.Is<Text>()) {
    const auto& text = static_cast<const Text&>(graphic);
    // The letter tells the kinds apart, since entries are found by address and a text and an image
    // could have the same one at different times.
    put('T', text.size, text.align, text.bold, text.wraps);
    inputs.assign(bytes.data(), count);
    // The only part of varying length comes last, so that different inputs cannot run together
    // into the same bytes.
    inputs += text.text;
    return;
  }
  if (graphic.Is<Image>()) {
    const auto& image = static_cast<const Image&>(graphic);
    put('I', image.sprite.get(), image.cornerRadius, image.keepsAspect, image.fill, image.fillAmount, image.fillStart,
        image.sheen, image.lip, image.shadow);
  }
  inputs.assign(bytes.data(), count);
}

// Whatever this and the methods it calls read must also be put by Describe; otherwise a change to
// it stays unseen until another input changes.
void Painter::PaintAnew(const Graphic& graphic, Rect area, const Look& look) {
  if (graphic.Is<Text>()) {
    const auto& text = static_cast<const Text&>(graphic);
    if (text.text.empty()) return;
    const TextBlock block = TextBlock::Fitted(text, area.size);
    const Color outline = text.outlineColor.WithAlpha(text.outlineColor.a * text.color.a);
    // Divides by the size that was asked for, not the fitted one, so that the outline shrinks with
    // the text. A width of 2 at size 24 is 0.083 ems.
    if (text.outlineWidth > 0) PaintGlyphs(block, area, text.align, outline, Ratio(text.outlineWidth, text.size));
    PaintGlyphs(block, area, text.align, look.Shade(text.color), 0);
  } else if (graphic.Is<Image>()) {
    const auto& image = static_cast<const Image&>(graphic);
    // Written as a negation so that NaN, too, paints nothing.
    if (image.fill != Image::Fill::None && !(image.fillAmount > 0)) return;
    image.sprite&& image.sprite->texture ? PaintSprite(image, area, look) : PaintShape(image, area, look);
  }
}

void Painter::Begin(const ShownGraphic& shown) {
  const SceneObject& object = shown.graphic->Object();
  origin = object.Position();
  right = object.VectorToWorld(kRight);
  up = object.VectorToWorld(kUp);
  clip = shown.clip.Intersection({{}, screen::Size()});
  // The factors multiply: at 0.5, a control that is switched off shows at 0.225.
  alpha = shown.alpha * (shown.control && !shown.control->interactable ? kSwitchedOffAlpha : 1);
  worldLayer = shown.IsInWorld() ? shown.canvas->Object().Layer() : -1;
  // The length of a screen pixel in the element's own units: at a scale of 2 it is 0.5. The tiny
  // length keeps an element scaled to nothing from dividing by zero.
  mesh.pixel = shown.IsInWorld() ? 1 : 1 / std::max({Length(right), Length(up), kTinyLength});
  // Flattens what is on the screen. It comes after the pixel is worked out, which needs the full
  // lengths of the axes.
  if (!shown.IsInWorld()) origin.z = right.z = up.z = 0;
}

void Painter::PaintShape(const Image& image, Rect area, const Look& look) {
  // A straight fill narrows the shape itself, so its rounded corners stay whole. A round fill cuts
  // the finished mesh further down.
  if (image.fill != Image::Fill::None && !FillsRound(image)) area = FilledPart(image, area);
  // The top comes down while the face keeps its height: with a lip of 10 and a height of 50, the
  // face spans 10 to 50 at rest and 3 to 43 when pressed.
  if (look.pressed) area.size.y -= image.lip * kPressSink;
  const float lip = image.lip * (look.pressed ? 1 - kPressSink : 1);
  const RoundedRect whole{area, image.cornerRadius};
  const RoundedRect top{{area.min + Vec2{0, lip}, area.size - Vec2{0, lip}}, image.cornerRadius};
  const Color color = look.Shade(image.color);

  // Painted from back to front: shadow, lip, face, border. The lip is the whole shape in a darker
  // colour, of which the face leaves a strip uncovered at the bottom.
  if (image.shadow > 0) mesh.AddGlow(whole, image.shadow, kShadow.WithAlpha(kShadow.a * color.a));
  if (lip > 0) mesh.AddShape(whole, color.Shaded(kLipShade), color.Shaded(kLipShade));
  mesh.AddShape(top, color, Mixed(color, kWhite, image.sheen));
  mesh.AddBorder(whole, image.outlineWidth, image.outlineColor);
  // Slices all that is in the mesh so far, shadow and border included. The marks come afterwards
  // and so stay whole.
  if (FillsRound(image)) ApplyFill(image, area);
  PaintMarks(whole, look);
}

void Painter::PaintSprite(const Image& image, Rect area, const Look& look) {
  const Sprite& sprite = *image.sprite;
  if (image.keepsAspect) area = FittedTo(Vec2(sprite.texture->width, sprite.texture->height), area);
  // Each layer is flushed by itself, since the outline and the face need different edges. The fill
  // cuts quads already laid over the full area, so the sprite is cropped rather than squeezed.
  const auto paint = [&](Color color, float edge) {
    if (color.a <= 0) return;
    AddSliced(mesh, sprite, area, color);
    ApplyFill(image, area);
    Flush(sprite.texture, sprite.distanceField ? std::optional(edge) : std::nullopt);
  };
  const Color outline = image.outlineColor.WithAlpha(image.outlineColor.a * image.color.a);
  if (image.outlineWidth > 0 && sprite.distanceField) {
    // The spread is a share of the field's width, so it is turned into canvas units first: at a
    // width of 200 it is 50, and an outline of 5 gives an edge of 0.4.
    paint(outline, OutlineEdge(image.outlineWidth, area.size.x * Sprite::kSpread));
  }
  paint(look.Shade(image.color), kDistanceEdge);
  // Without a distance field there is no edge to widen, so the outline is a border around the
  // area. It stays in the mesh until PaintMarks flushes it.
  if (!sprite.distanceField) mesh.AddBorder({area, image.cornerRadius}, image.outlineWidth, outline);
  PaintMarks({area, image.cornerRadius}, look);
}

void Painter::PaintMarks(const RoundedRect& shape, const Look& look) {
  if (look.selected) mesh.AddBorder(shape, kSelectionWidth, look.accent);
  if (look.focused) mesh.AddBorder(shape.Grown(kFocusGap + kFocusWidth), kFocusWidth, kWhite);
  // Needed even without marks: it also carries off what the caller left in the mesh.
  Flush();
}

// `outline` is in ems.
void Painter::PaintGlyphs(const TextBlock& block, const Rect& area, Align align, Color color, float outline) {
  if (color.a <= 0) return;
  for (const auto& [glyph, place] : block.Place(area, align)) {
    mesh.AddQuad(place, glyph->uv, color);
    // Neighbouring glyphs can lie on different pages, so each is flushed alone; Flush joins those
    // that share a page into one piece.
    Flush(glyph->page, OutlineEdge(outline, Font::kSpread));
  }
}

void Painter::ApplyFill(const Image& image, const Rect& area) {
  if (image.fill == Image::Fill::None || image.fillAmount >= 1) return;
  if (FillsRound(image)) {
    const float sweep = 360 * image.fillAmount;
    // The slice runs clockwise from its start, so an anticlockwise fill starts a sweep earlier: a
    // quarter from 0 covers -90 to 0 instead of 0 to 90.
    mesh.KeepSlice(area.Center(), image.fillStart - (image.fill == Image::Fill::Clockwise ? 0 : sweep), sweep);
    return;
  }
  const Rect part = FilledPart(image, area);
  // Two cuts on each axis, one from either corner, keep what lies between them. This serves all
  // four straight fills alike.
  for (const Vec2& axis : {Vec2{1, 0}, Vec2{0, 1}}) {
    mesh.Cut(part.min, axis);
    mesh.Cut(part.Max(), -axis);
  }
}

// Begins a new build. Entries are dropped before the count goes up, because those just shown carry
// the current number; the other way round, all would be lost. The batches stay, so that their room
// can be used again.
void Painter::Clear() {
  // Graphics that the latest build did not show are forgotten.
  std::erase_if(painted, [&](const auto& entry) { return entry.second.build != builds; });
  ++builds;
  used = 0;
}

// The span points into `batches`, which a further Paint may move, so ask for it once everything is
// painted.
std::span<const OverlayBatch> Painter::Batches() {
  // Those that wait for a later frame hold no texture alive.
  for (size_t i = used; i < batches.size(); ++i) batches[i].texture = nullptr;
  return {batches.data(), used};
}

// A batch that is used again still has its old fields; only its vertices are emptied here, so the
// caller must set all the others.
OverlayBatch& Painter::NewBatch() {
  if (used == batches.size()) {
    if (batches.size() == batches.capacity()) {
      std::vector<OverlayBatch> larger;
      larger.reserve(std::max<size_t>(kFirstBatches, 2 * batches.capacity()));
      for (OverlayBatch& batch : batches) larger.push_back(std::move(batch));
      batches = std::move(larger);
    }
    batches.emplace_back();
  }
  OverlayBatch& batch = batches[used++];
  batch.vertices.clear();
  return batch;
}

void Painter::Flush(const Asset<Texture>& texture, std::optional<float> edge) {
  if (mesh.vertices.empty()) return;
  std::vector<FlatMesh::Vertex>& into = painting->vertices;
  // The first part trades rooms with the mesh rather than being copied.
  if (into.empty()) {
    // The mesh gets the empty vector and whatever room it had, so both go on without allocating
    // afresh.
    std::swap(into, mesh.vertices);
  } else {
    into.insert(into.end(), mesh.vertices.begin(), mesh.vertices.end());
  }
  mesh.vertices.clear();
  std::vector<Painted::Piece>& pieces = painting->pieces;
  // Neighbours drawn alike would share a batch anyway.
  if (!pieces.empty() && pieces.back().texture == texture && pieces.back().edge.has_value() == edge.has_value() &&
      pieces.back().edge.value_or(kDistanceEdge) == edge.value_or(kDistanceEdge)) {
    pieces.back().end = into.size();
  } else {
    // A piece records just its end, and starts where the one before it ended: after 4 and 8
    // vertices the ends are 4 and 12.
    pieces.push_back({texture, edge, into.size()});
  }
}

void Painter::Place(Painted& painting) {
  const Placing placing{origin, right, up, alpha};
  size_t begin = 0;
  for (const auto& [texture, edge, end] : painting.pieces) {
    // Compares everything that a batch holds for all its triangles. A field added there must be
    // compared here and set below.
    const auto isAlike = [&](const OverlayBatch& batch) {
      return batch.texture == texture && batch.distanceField == edge.has_value() &&
             batch.edge == edge.value_or(kDistanceEdge) && batch.worldLayer == worldLayer &&
             batch.clip.min == clip.min && batch.clip.size == clip.size;
    };
    // Only the last batch is tried. Joining an earlier one would draw this piece beneath whatever
    // was painted in between.
    if (used == 0 || !isAlike(batches[used - 1])) {
      OverlayBatch& batch = NewBatch();
      batch.texture = texture;
      batch.distanceField = edge.has_value();
      batch.clip = clip;
      batch.worldLayer = worldLayer;
      batch.edge = edge.value_or(kDistanceEdge);
    }
    // Taken after NewBatch, which may move the batches elsewhere.
    std::vector<OverlayBatch::Vertex>& into = batches[used - 1].vertices;
    const FlatMesh::Vertex* from = painting.vertices.data();
    into.insert(into.end(), Placed{from + begin, &placing}, Placed{from + end, &placing});
    begin = end;
  }
}

}  // namespace engine::ui
