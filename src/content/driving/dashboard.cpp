/*
 * Builds the car's dashboard: a rev counter in the middle, turbo and boost gauges to the right of
 * it and a damage schematic to the left, all below one CarStateUI. Each part is drawn under the
 * board's object, and its images, texts, pivots, end angles and colours go into the board's
 * fields, so a change to a drawing must keep the matching fields in step. Angles run in two
 * senses: bands count clockwise from the top, needles counterclockwise.
 */
#include "content/driving/panels.h"
#include "content/kit/icons.h"
#include "driving/rig/car_state_ui.h"
#include "engine/scene/template.h"

namespace content {
namespace {

using namespace palette;

constexpr float kDial = 190;
constexpr float kSweep = 240;  // of the rev counter, in degrees
// Keeps the side gauges clear of the rev counter. Turbo, at (134, 18), is about 135 from the
// middle, while the two radii add up to 95 + 33 = 128.
constexpr float kSideX = 146;

SceneObject& AddGauge(SceneObject& parent, std::string name, Vec2 center, float diameter) {
  Image& face = AddShape(parent, std::move(name), At(Align::Center, center, Vec2(diameter)), kInk.WithAlpha(0.68f));
  face.outlineColor = kWhite.WithAlpha(0.4f);
  face.outlineWidth = 2;
  return face.Object();
}

// It points up from the middle of a holder of its own, which is what turns.
Image& AddNeedle(SceneObject& dial, float from, float to, float width, Color color) {
  SceneObject& pivot = AddElement(dial, "Needle", Sized({}));
  // The blade reaches from `from` to `to` above the pivot: 54 and 92 give a blade 38 long with its
  // middle at 73. A negative `from` leaves a tail behind the pivot. Callers that turn the needle
  // need Parent() of its object, not the blade.
  Image& needle = AddImage(pivot, "Blade", At(Align::Center, {0, (from + to) / 2}, {width, to - from}), nullptr, color);
  needle.cornerRadius = width;
  return needle;
}

Image& AddBand(SceneObject& dial, std::string name, Color color, float from, float degrees) {
  // One full ring serves all bands. The fill of each image picks the part that shows.
  static const auto band = Drawing().Arc({0, 0}, 0.86f, 0.1f).ToSprite("Dial Band");
  Image& arc = AddImage(dial, std::move(name), Filling(), band, color);
  arc.fill = Image::Fill::Clockwise;
  arc.fillStart = from;
  arc.fillAmount = degrees / 360;
  return arc;
}

void AddRevCounter(CarStateUI& board) {
  constexpr int kTicks = 9;
  constexpr float kRedZone = 30;
  SceneObject& dial = AddGauge(board.Object(), "Rev Counter", {}, kDial);
  // The scale runs from -120 through 210 degrees to 90, where the red zone takes over for the last
  // 30.
  AddBand(dial, "Scale", kWhite.WithAlpha(0.16f), -kSweep / 2, kSweep - kRedZone);
  AddBand(dial, "Red Zone", kCherry, kSweep / 2 - kRedZone, kRedZone);
  for (int tick = 0; tick < kTicks; ++tick) {
    // Dividing by one less than the count puts a tick on both ends: nine ticks stand at -120, -90
    // and so on to 120.
    AddNeedle(dial, 65, 73, 2.5f, kSilver)
        .Object()
        .Parent()
        ->SetLocalAngles({0, 0, kSweep * (tick / (kTicks - 1.f) - 0.5f)});
  }
  // It starts empty. A full sweep is 240 / 360, or two thirds of the ring, which is the limit
  // given as MaxRpmFill.
  board.FillTachometrImage = AddBand(dial, "Revs", kAccent, -kSweep / 2, 0);
  board.MaxRpmFill = kSweep / 360;
  board.ArrowImage = AddNeedle(dial, 54, 92, 6, kSnow);
  board.ArrowRotateTransform = board.ArrowImage->Object().Parent();
  // The signs are the reverse of the band's: the needle at +120 points to where the band starts at
  // -120.
  board.ZeroRpmArrowAngle = kSweep / 2;
  board.MaxRpmArrowAnle = -kSweep / 2;
  board.LowRpmColor = kSnow;
  board.MediumRpmColor = kSignalYellow;
  board.HighRpmColor = kCoral;

  board.UpdateSpeedTime = 0.08f;
  board.CurrentSpeedText =
      AddText(dial, "Speed", At(Align::Center, {0, 12}, {96, 56}), "0", {.size = 50, .bold = true});
  board.MeasurementUnits =
      AddText(dial, "Units", At(Align::Center, {0, -22}, {60, 20}), "", {.size = 16, .color = kSilver});
  board.GearCircleImage = AddImage(dial, "Gear Ring", At(Align::Center, {0, -60}, Vec2(48)), icons::Ring());
  board.CurrentGearText = AddText(board.GearCircleImage->Object(), "Gear", Filling(), "N", {.size = 25, .bold = true});
}

void AddTurboAndBoost(CarStateUI& board) {
  SceneObject& turbo = AddGauge(board.Object(), "Turbo", {kSideX - 12, 18}, 66);
  AddBand(turbo, "Scale", kSky, -90, 180);
  AddText(turbo, "Label", At(Align::Center, {0, -15}, {50, 16}), "Turbo", {.size = 13, .color = kSilver});
  board.TurboStateGO = turbo;
  board.TurboArrowTransform = AddNeedle(turbo, -3, 24, 4, kSnow).Object().Parent();
  // A quarter turn counterclockwise, the left end of the half circle drawn above.
  board.ZeroTurboAngle = 90;

  SceneObject& boost = AddGauge(board.Object(), "Boost Gauge", {kSideX - 22, -56}, 66);
  AddImage(boost, "Icon", Filling(17), icons::Bolt(), kPlasma);
  board.BoostStateGO = boost;
  board.BoostFillImage = AddBand(boost, "Left", kPlasma, 0, 360);
}

void BuildWheelMark(SceneObject& mark) {
  PlaceElement(mark, Sized({10, 17}));
  mark.Add<Image>().cornerRadius = 3;
}

void AddSchematic(CarStateUI& board) {
  SceneObject& gauge = AddGauge(board.Object(), "Damage", {-kSideX + 8, -44}, 90);
  AddShape(gauge, "Body", Sized({26, 66}), kWhite.WithAlpha(0.25f), 9);
  board.EngineImage = AddImage(gauge, "Engine", At(Align::Center, {0, 19}, {14, 16}), nullptr);
  board.EngineImage->cornerRadius = 3;
  board.WheelImageRef = Instantiate(Prototype("Wheel Mark", BuildWheelMark), {.parent = gauge})->Get<Image>();
  board.MaxLocalDistanceBetweenWheels = 29;
  board.FullHPPartColor = kMint;
  board.HightHPPartColor = kLemon;
  board.LowHPPartColor = kCherry;
  board.DeadPartColor = kSlate;
}

}  // namespace

CarStateUI& AddDashboard(SceneObject& rig, Place place) {
  // The dials have an element of their own inside the canvas, so a rig can place and scale them as
  // one.
  auto& board = AddElement(AddCanvas(rig, "Dashboard", 2), "Dials", place).Add<CarStateUI>();
  AddRevCounter(board);
  AddTurboAndBoost(board);
  AddSchematic(board);
  return board;
}

}  // namespace content
