/*
 * Places the children of a layout in a row, a column or a grid. Arrange collects the active
 * children, pins their anchors to the parent's top left and hands them to ArrangeLine or
 * ArrangeGrid. Both size a child, arrange what is inside it and then put it in place, working in
 * offsets that run right and down.
 */
#include "engine/ui/controls.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

constexpr Vec2 kTopLeft{0, 1};

// `corner` is the child's top left, measured right and down from its parent's.
void Put(UiRect& child, Vec2 corner) {
  // For a child of 100 x 40 with its pivot in the middle this is (50, -20), so a corner at (10,
  // 10) puts the pivot at (60, -30).
  const Vec2 toPivot = (child.Pivot() - kTopLeft) * child.Size();
  child.SetAnchoredPosition(Vec2{corner.x, -corner.y} + toPivot);
}

void Resize(UiRect& rect, int axis, float length) {
  Vec2 delta = rect.SizeDelta();
  // The delta is not the size itself when the anchors lie apart, so it changes by the difference.
  delta[axis] += length - rect.Size()[axis];
  if (!Approximately(length, rect.Size()[axis])) rect.SetSizeDelta(delta);
}

void ArrangeInside(const UiRect& child) {
  if (const Ref<Layout> inner = child.Get<Layout>(); inner && inner->IsEnabled()) inner->Arrange();
}

// The share of the spare room that goes to the left of the children and above them.
Vec2 Lead(Align align) { return {PointOf(align).x, 1 - PointOf(align).y}; }

// Three of 50 with a spacing of 10 take 3 * 60 - 10 = 170. The maximum makes none take 0 rather
// than a negative spacing.
float LengthOf(int count, float each, float spacing) { return std::max(0.f, count * (each + spacing) - spacing); }

}  // namespace

Layout::Layout(Kind kind) : kind(kind) {}

void Layout::WhenEnabled() { ui::System::Current().layouts.push_back(*this); }
void Layout::WhenDisabled() { Remove(ui::System::Current().layouts, *this); }

void Layout::Arrange() {
  const Ref<UiRect> own = Get<UiRect>();
  if (!own) return;
  std::vector<UiRect*> children;
  children.reserve(Object().ChildCount());
  Object().ForEachChild([&](SceneObject& child) {
    if (const Ref<UiRect> rect = child.IsActiveSelf() ? child.Get<UiRect>() : nullptr) children.push_back(&*rect);
  });
  for (UiRect* child : children) child->SetAnchors(kTopLeft, kTopLeft);
  kind == Kind::Grid ? ArrangeGrid(*own, children) : ArrangeLine(*own, children);
}

void Layout::ArrangeLine(UiRect& own, std::span<UiRect* const> children) const {
  const int along = kind == Kind::Row ? 0 : 1, across = 1 - along;
  // Starts one spacing short, since the loop adds one per child, the last included.
  float length = children.empty() ? 0 : -spacing[along];
  for (UiRect* child : children) {
    if (stretches) Resize(*child, across, own.Size()[across] - 2 * padding);
    // Comes after stretching and before the length is read, because an inner layout that fits its
    // content may change the child's size.
    ArrangeInside(*child);
    length += child->Size()[along] + spacing[along];
  }
  // Must precede `room`, which is measured from the new size.
  if (fitsContent) Resize(own, along, length + 2 * padding);

  const Vec2 room = own.Size() - 2 * padding, lead = Lead(align);
  Vec2 corner;
  corner[along] = padding + (room[along] - length) * lead[along];
  for (UiRect* child : children) {
    corner[across] = padding + (room[across] - child->Size()[across]) * lead[across];
    Put(*child, corner);
    corner[along] += child->Size()[along] + spacing[along];
  }
}

void Layout::ArrangeGrid(UiRect& own, std::span<UiRect* const> children) const {
  const Vec2 pitch = cell + spacing;
  // The last column needs no spacing after it, hence the extra one: a width of 320 with padding
  // 10, cells of 90 and spacing 15 gives 315 / 105 = 3 columns. The tiny length keeps rounding
  // from losing a column that just fits.
  const int columns = std::max(1, FloorToInt(Ratio(own.Size().x - 2 * padding + spacing.x, pitch.x) + kTinyLength));
  const int rows = (Count(children) + columns - 1) / columns;
  const Vec2 block{LengthOf(columns, cell.x, spacing.x), LengthOf(rows, cell.y, spacing.y)};
  // Only the height follows the content, as the columns were derived from the width.
  if (fitsContent) Resize(own, 1, block.y + 2 * padding);

  const Vec2 origin = padding + (own.Size() - 2 * padding - block) * Lead(align);
  for (int i = 0; i < Count(children); ++i) {
    children[i]->SetSizeDelta(cell);
    ArrangeInside(*children[i]);
    // With 3 columns, child 4 goes to column 1 of row 1.
    Put(*children[i], origin + Vec2(i % columns, i / columns) * pitch);
  }
}

}  // namespace engine
