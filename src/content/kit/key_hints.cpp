/*
 * Lays the hints out in two columns on a glass card, each in a cell with a key badge and its
 * meaning.
 */
#include "content/kit/key_hints.h"

namespace content {

SceneObject& AddKeyHints(SceneObject& panel, const std::vector<KeyHint>& hints) {
  constexpr Vec2 kCell{164, 26};
  constexpr float kMargin = 10, kKeyEdge = 58;
  // Rounds up, and the left column fills first: five hints give three rows, with the last two
  // hints at the right. No hints give no rows, but then the loop, which divides by `rows`, does
  // not run.
  const int rows = (Count(hints) + 1) / 2;
  const Vec2 size = kCell * Vec2(2, rows) + 2 * kMargin;
  Image& card =
      AddPanel(panel, "Key Hints", At(Align::BottomLeft, size / 2.f + Vec2{16, 30}, size), palette::kGlassPanel);
  card.takesPointers = false;
  card.cornerRadius = 14;
  for (int i = 0; i < Count(hints); ++i) {
    const Vec2 center = (Vec2(i / rows, i % rows) + 0.5f) * kCell + kMargin;
    SceneObject& cell = AddElement(card.Object(), "Hint", At(Align::TopLeft, {center.x, -center.y}, kCell));
    // With nothing to press, the shortcut only names the key on its badge.
    auto& shortcut = cell.Add<Shortcut>(std::vector{hints[i].key, hints[i].padControl});
    AddKeyBadge(cell, shortcut, {{0, 0.5f}, {0, 0.5f}, {1, 0.5f}, {kKeyEdge, 0}, {22, 22}});
    AddText(cell, "Meaning", Filling(kKeyEdge + 8, 0, 0, 0), hints[i].meaning, {.size = 16, .align = Align::Left});
  }
  return card.Object();
}

}  // namespace content
