/*
 * Checks where rectangles, layout groups, image fills and wrapped text end up, in pixels. Most
 * tests build elements under the fixture's canvas, run a frame so that the layout settles, and
 * compare positions with sums worked out by hand. For shapes and text, Ink measures the triangles
 * of the overlay instead.
 */
#include "tests/engine/ui/screen_test.h"

namespace content {
namespace {

using LayoutTest = ScreenTest;

// Of everything that the screen would draw.
struct Ink {
  // Inverted bounds let the first triangle set both; with nothing drawn they stay infinite.
  Vec2 min{kInfinity}, max{-kInfinity};
  float area = 0;  // pixels, weighted by their opacity

  Ink() {
    for (const OverlayBatch& batch : ui::BuildOverlay()) {
      for (size_t i = 0; i < batch.vertices.size(); i += 3) {
        const auto &a = batch.vertices[i], &b = batch.vertices[i + 1], &c = batch.vertices[i + 2];
        // Half the cross product is the triangle's area, and a third of the summed alphas its mean
        // opacity, hence the 6. Legs of 10 and 10 at alpha 0.5 give 100 * 1.5 / 6 = 25.
        // Overlapping triangles are counted twice.
        area +=
            Length(Cross(b.position - a.position, c.position - a.position)) * (a.color.a + b.color.a + c.color.a) / 6;
        min = glm::min(min, Vec2(glm::min(a.position, glm::min(b.position, c.position))));
        max = glm::max(max, Vec2(glm::max(a.position, glm::max(b.position, c.position))));
      }
    }
  }
};

TEST_F(LayoutTest, AnchorsFollowTheWindowAndPositionsArePixels) {
  SceneObject& bar = AddElement(canvas, "Bar", Filling(10, 20, 30, 40));
  UiRect& corner = *AddElement(bar, "Corner", At(Align::TopRight, {-50, -50}, {80, 80})).Get<UiRect>();
  // The scale is the smaller of width / 1280 and height / 720: 2400 by 1080 gives 1.875 and 1.5,
  // so 1.5.
  const struct {
    Vec2 window;
    float scale;
  } cases[] = {{{1280, 720}, 1}, {{2400, 1080}, 1.5f}, {{1024, 768}, 0.8f}};
  for (const auto& [window, scale] : cases) {
    screen::SetSize(window);
    RunFrames();
    // The bar's insets of 30 and 40 add to the corner's own 50, which makes 80 and 90 units from
    // the top right.
    EXPECT_TRUE(Near(corner.Position(), {window - Vec2{80, 90} * scale, 0}, 0.01f)) << window.x;
    // Half of the 80 unit side is 40, so 39 lies inside and 41 outside.
    EXPECT_TRUE(corner.ContainsScreenPoint(corner.ScreenCenter() + 39 * scale));
    EXPECT_FALSE(corner.ContainsScreenPoint(corner.ScreenCenter() + 41 * scale));
  }
  // The window is still at scale 0.8, so 8 pixels are 10 units and -50 becomes -40. The parent's
  // new pivot must not disturb that.
  corner.Object().MoveBy({8, 0, 0});
  bar.Get<UiRect>()->SetPivot({0, 0});
  EXPECT_TRUE(Near({corner.AnchoredPosition(), 0}, {-40, -50, 0}, 0.01f));
}

TEST_F(LayoutTest, AGridInAColumnWrapsAndBothGrowInOneFrame) {
  Layout& column = AddElement(canvas, "Column", Sized({340, 0})).Add<Layout>();
  column.stretches = column.fitsContent = true;
  column.padding = 10;
  Layout& grid = AddElement(column.Object(), "Grid", Sized({})).Add<Layout>(Layout::Kind::Grid);
  grid.fitsContent = true;
  grid.spacing = {10, 10};
  for (int i = 0; i < 5; ++i) AddElement(grid.Object(), "Cell");
  grid.Object().Child(0)->SetActive(false);
  SceneObject& footer = AddElement(column.Object(), "Footer", Sized({0, 42}));
  RunFrames();
  // Three cells of 100 with gaps of 10 fill the 320 inside the padding, so the four active cells
  // take two rows, 210 high. Padding of 20, a gap of 8 and the footer's 42 make 280.
  EXPECT_EQ(column.Get<UiRect>()->Size(), Vec2(340, 280));
  EXPECT_TRUE(Near(grid.Object().Child(4)->Position(), {kMiddle + Vec2{-110, -30}, 0}));
  EXPECT_TRUE(Near(footer.Position(), {kMiddle + Vec2{0, -109}, 0}));
}

TEST_F(LayoutTest, ShapesCoverWhatTheirFillSays) {
  using enum Image::Fill;
  Image& image = AddImage(canvas, "Shape", Sized({200, 200}), nullptr);
  const struct {
    Image::Fill fill;
    float amount, radius, area;
    Vec2 min;
  } cases[] = {
      {None, 0, 0, 40'000, {-100, -100}},
      {FromRight, 0.25f, 0, 10'000, {50, -100}},
      {FromTop, 7, 0, 40'000, {-100, -100}},
      {Clockwise, 0.25f, 100, kPi * 2'500, {0, 0}},
      {Anticlockwise, 0.75f, 100, kPi * 7'500, {-100, -100}},
  };
  // A radius of 100 turns the square into a disc, whose quarter covers 2500 pi. An amount of 7
  // counts as 1, and None ignores the amount.
  for (const auto& each : cases) {
    image.fill = each.fill;
    image.fillAmount = each.amount;
    image.cornerRadius = each.radius;
    EXPECT_NEAR(Ink().area, each.area, each.area / 100) << static_cast<int>(each.fill);
    EXPECT_TRUE(Near({Ink().min - kMiddle, 0}, {each.min, 0}, 1)) << static_cast<int>(each.fill);
  }
}

TEST_F(LayoutTest, TextWrapsAtBlanksAndShrinksToItsRectangle) {
  Text& text = AddText(canvas, "Text", Sized({120, 400}), "Crème brûlée × 3 for everyone", {.wraps = true});
  const Vec2 wrapped = text.PreferredSize();
  EXPECT_LE(wrapped.x, 120);
  EXPECT_GT(wrapped.y, 2 * text.size);
  text.wraps = false;
  EXPECT_GT(text.PreferredSize().x, 240);
  // Unwrapped, the line wants over twice the width, so what is drawn must have shrunk to 120.
  EXPECT_NEAR(Ink().max.x - Ink().min.x, 120, 5);
}

}  // namespace
}  // namespace content
