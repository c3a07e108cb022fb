#include <cstring>

#include "tests/engine/ui/screen_test.h"

namespace content {
namespace {

using PainterTest = ScreenTest;

// A copy of the overlay, which lasts only until it is built again.
std::vector<OverlayBatch> Overlay() {
  const std::span<const OverlayBatch> built = ui::BuildOverlay();
  return {built.begin(), built.end()};
}

// Triangle for triangle and bit for bit.
bool Same(const std::vector<OverlayBatch>& a, const std::vector<OverlayBatch>& b) {
  return std::ranges::equal(a, b, [](const OverlayBatch& x, const OverlayBatch& y) {
    return x.texture == y.texture && x.distanceField == y.distanceField && x.worldLayer == y.worldLayer &&
           x.edge == y.edge && x.clip.min == y.clip.min && x.clip.size == y.clip.size &&
           x.vertices.size() == y.vertices.size() &&
           std::memcmp(x.vertices.data(), y.vertices.data(), x.vertices.size() * sizeof x.vertices[0]) == 0;
  });
}

// Graphics are painted again only when they change. Whatever changed, the overlay must be what a painter that has
// seen none of them before would build.
TEST_F(PainterTest, AChangedScreenIsDrawnAsIfPaintedAfresh) {
  Image& panel = AddShape(canvas, "Panel", At(Align::Center, {-200, 0}, {300, 200}), kWhite, 24);
  panel.lip = 6;
  panel.shadow = 10;
  panel.sheen = 0.3f;
  panel.outlineWidth = 2;
  panel.outlineColor = kBlack;
  Image& dial = AddShape(canvas, "Dial", At(Align::Center, {200, 0}, {120, 120}), kWhite);
  dial.fill = Image::Fill::Clockwise;
  dial.fillAmount = 0.3f;
  Text& text = AddText(panel.Object(), "Text", Filling(10), "Ready", {.wraps = true});
  Button& button = AddButton(canvas, "Button", At(Align::Bottom, {0, 60}, {200, 60}), {.label = "Go"});

  const struct {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"nothing", [] {}},
      {"a colour",
       [&] {
         panel.color = Color{1, 0, 0, 1};
       }},
      {"a size",
       [&] {
         panel.Get<UiRect>()->SetSizeDelta({340, 180});
       }},
      {"a place",
       [&] {
         dial.Object().MoveBy({15, -4, 0});
       }},
      {"a fill", [&] { dial.fillAmount = 0.8f; }},
      {"a text", [&] { text.text = "Not ready yet"; }},
      {"a fade", [&] { canvas.Add<CanvasGroup>().alpha = 0.5f; }},
      {"a press", [&] { Land(button.Get<UiRect>()->ScreenCenter()); }},
  };
  for (const auto& [what, change] : cases) {
    RunFrames();
    const std::vector<OverlayBatch> before = Overlay();
    change();
    RunFrames();
    const std::vector<OverlayBatch> painted = Overlay();
    EXPECT_EQ(Same(before, painted), std::string(what) == "nothing") << what;
    canvas.SetActive(false);
    Overlay();
    canvas.SetActive(true);
    EXPECT_TRUE(Same(painted, Overlay())) << what;
  }
}

}  // namespace
}  // namespace content
