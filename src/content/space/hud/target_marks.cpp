/*
 * Builds the marks for other craft: boxes and leads over the view, the radar's scope with its
 * blips, and the hologram of the selected target. The ship's Tracker feeds the boxes and the
 * radar, and the target selector of its Weapons feeds the hologram panel, so the ship needs both
 * components first. Boxes and blips are templates from Prototype; the Build functions fill a
 * template's root and wire its elements to the component that works them. Colours go through a
 * UIColorManager, so an element missing from its lists keeps its own.
 */
#include "content/space/hud/target_marks.h"

#include "combat/hud/readouts.h"
#include "combat/hud/ui_color_manager.h"
#include "combat/target_displays/holograms.h"
#include "combat/target_displays/hud_radar.h"
#include "combat/target_displays/hud_target_boxes.h"
#include "combat/target_displays/label_spacing.h"
#include "combat/targeting/target_selector.h"
#include "combat/tracking/tracker.h"
#include "combat/weapons/weapons.h"
#include "content/space/hud/hud_kit.h"
#include "content/space/modules/identities.h"

namespace content::space {
namespace {

constexpr int kBoxesOrder = -20, kPanelsOrder = -10;
constexpr int kMostLocks = 2, kMostLeads = 4;
constexpr float kScopeRadius = 104;
// Seen at this tilt, a length along the scope's keel shrinks to cos 62, about 0.47 of itself.
constexpr float kScopeTilt = 62;  // degrees from facing the pilot

// Each corner is one bent line, mirrored by the signs of its side. With a length of 0.32 the arms
// run from 0.56 to 0.88, which leaves the line's width some room before the picture's edge.
Drawing Corners(float length, float width) {
  constexpr float kReach = 0.88f;
  Drawing drawing;
  for (const Vec2& side : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{-1, -1}})
    drawing.Line({side * Vec2{kReach - length, kReach}, side * kReach, side * Vec2{kReach, kReach - length}}, width);
  return drawing;
}

Asset<Sprite> ThinCorners() {
  static const auto sprite = Stretchable(Corners(0.32f, 0.08f), "Thin Corners");
  return sprite;
}

Asset<Sprite> BoldCorners() {
  static const auto sprite = Stretchable(Corners(0.45f, 0.12f), "Bold Corners");
  return sprite;
}

Asset<Sprite> Diamond() {
  static const auto sprite =
      Drawing().Line({{0, 0.8f}, {0.8f, 0}, {0, -0.8f}, {-0.8f, 0}, {0, 0.8f}}, 0.2f).ToSprite("Diamond");
  return sprite;
}

Asset<Sprite> Dart() {
  static const auto sprite =
      Drawing().Polygon({{0.85f, 0}, {-0.7f, 0.75f}, {-0.3f, 0}, {-0.7f, -0.75f}}).ToSprite("Dart");
  return sprite;
}

Place Below(float distance, Vec2 size) { return At(Align::Bottom, {0, -distance}, size); }

void AddLinkedBar(SceneObject& parent, const std::string& key, Place place, Color color) {
  Image& fill = AddBar(parent, key, place, color);
  // AddBar returns the fill, so its parent is the whole bar. The key names the bar and also finds
  // its value.
  auto& bar = fill.Object().Parent()->Add<LinkedUIBar>();
  bar.barImage = fill;
  bar.key = key;
}

// The name above the box, and the shield and the hull beneath its distance.
TRNText& AddParticulars(SceneObject& selected) {
  TRNText& name =
      AddReadout(selected, "Name", At(Align::Top, {0, 12}, {220, 22}), {.size = 17, .bold = true, .outlined = true});
  auto& linked = name.Object().Add<LinkedUIText>();
  linked.text = name;
  linked.key = kLabelKey;
  // The selected frame reaches 4 units beyond the box, so 25 here is 29 below the box and the
  // bar's top is at 26, clear of the distance readout, which ends at 15 + 9 = 24. The hull's bar
  // follows 1 unit beneath the shield's.
  AddLinkedBar(selected, kShieldKey, Below(25, {52, 6}), kShieldColor);
  AddLinkedBar(selected, kHealthKey, Below(32, {52, 6}), kHullColor);
  return name;
}

HUDTargetBox_LocksController& AddLocks(SceneObject& root, SceneObject& onScreen) {
  // The controller goes on the root but the brackets go under the On Screen group, so they vanish
  // with it when the target leaves the view.
  auto& locks = root.Add<HUDTargetBox_LocksController>();
  locks.animationTime = 0.2f;
  for (int index = 0; index < kMostLocks; ++index) {
    SceneObject& holder = AddElement(onScreen, "Lock");
    Image& brackets = AddShape(holder, "Brackets", Filling(), kClear);
    brackets.outlineColor = palette::kSignalYellow;
    brackets.outlineWidth = 2;
    brackets.Object().SetActive(false);
    auto& lock = holder.Add<HUDTargetBox_LockController>();
    lock.lockBoxAnimations = {{brackets.Get<UiRect>(), 36.f + 6 * index, 6.f + 4 * index}};
    locks.lockBoxes.push_back(lock);
    // One padlock and one count serve all the locks, and they hang on the first lock's brackets,
    // which show and hide them.
    if (index > 0) continue;
    const TextStyle style{.size = 15, .color = palette::kSignalYellow, .bold = true, .outlined = true};
    AddImage(brackets.Object(), "Padlock", At(Align::Right, {18, 1}, {15, 15}), icons::Lock(), style.color);
    locks.numLocksText = AddReadout(brackets.Object(), "Locks", At(Align::Right, {32, 0}, {14, 20}), style);
  }
  return locks;
}

HUDTargetBox_LeadTargetBoxesController& AddLeads(SceneObject& root, SceneObject& onScreen) {
  auto& leads = root.Add<HUDTargetBox_LeadTargetBoxesController>();
  for (int index = 0; index < kMostLeads; ++index) {
    auto& lead = AddElement(onScreen, "Lead", Sized({})).Add<HUDTargetBox_LeadTargetBoxController>();
    lead.line = AddImage(lead.Object(), "Lead Line", Sized({0, 1.5f}), nullptr, kWhite.WithAlpha(0.3f));
    lead.box = AddImage(lead.Object(), "Lead Marker", Sized({20, 20}), Diamond());
    lead.Deactivate();
    leads.leadTargetBoxes.push_back(lead);
  }
  return leads;
}

void BuildTargetBox(SceneObject& root) {
  PlaceElement(root, Sized({}));
  SceneObject& onScreen = AddElement(root, "On Screen");
  Image& frame = AddImage(onScreen, "Frame", Filling(), ThinCorners(), kWhite.WithAlpha(0.75f));
  Image& boldFrame = AddImage(onScreen, "Selected Frame", Filling(-4), BoldCorners());
  TRNText& name = AddParticulars(boldFrame.Object());
  TRNText& distance = AddReadout(onScreen, "Distance", Below(15, {90, 18}),
                                 {.size = 14, .color = kWhite.WithAlpha(0.9f), .outlined = true});
  SceneObject& offScreen = AddElement(root, "Off Screen", Sized({}));
  Image& arrow = AddImage(offScreen, "Arrow", Sized({16, 16}), Dart(), kWhite.WithAlpha(0.65f));
  Image& boldArrow = AddImage(offScreen, "Selected Arrow", Sized({34, 34}), Dart());
  boldArrow.outlineColor = kWhite;
  boldArrow.outlineWidth = 2;

  auto& colors = root.Add<UIColorManager>();
  colors.images = {frame, boldFrame, arrow, boldArrow};
  colors.texts = {name, distance};
  auto& box = root.Add<HUDTargetBox>();
  box.minSize = {22, 22};
  box.sizeMargin = {10, 10};
  box.targetBoxColorManager = colors;
  box.distanceText = distance;
  box.locksController = AddLocks(root, onScreen);
  box.leadTargetBoxesController = AddLeads(root, onScreen);
  box.onScreenUIObjects = {onScreen};
  box.offScreenUIObjects = {offScreen};
  // Two switches combine: each frame is under On Screen and each arrow under Off Screen, so a
  // selected target in view shows the bold frame, and one out of view the bold arrow. The name and
  // the bars come with the bold frame, being its children.
  box.selectedUIObjects = {boldFrame.Object(), boldArrow.Object()};
  box.unselectedUIObjects = {frame.Object(), arrow.Object()};
}

// For a turret on a ship that has a box of its own.
void BuildSubsystemBox(SceneObject& root) {
  PlaceElement(root, Sized({12, 12}));
  Image& mark = AddImage(root, "Mark", Filling(), Diamond(), kWhite.WithAlpha(0.6f));
  // A child of the plain mark, which stays on beneath it: the mark is 12 units across and this one
  // 12 + 2 * 6 = 24.
  Image& boldMark = AddImage(mark.Object(), "Selected Mark", Filling(-6), Diamond());
  AddLinkedBar(boldMark.Object(), kHealthKey, Below(5, {28, 5}), kHullColor);
  auto& colors = root.Add<UIColorManager>();
  colors.images = {mark, boldMark};
  auto& box = root.Add<HUDTargetBox>();
  box.resizeToTarget = false;
  box.targetBoxColorManager = colors;
  // There are no off-screen elements, so a turret out of view gets no arrow.
  box.onScreenUIObjects = {mark.Object()};
  box.selectedUIObjects = {boldMark.Object()};
}

// Picks out whichever turret of the selected ship the nose points at.
void AddTurretSight(SceneObject& hud, SceneObject& ship) {
  auto& sight = hud.Add<SubsystemTargetSelector>();
  sight.parentTargetSelector = ship.Get<Weapons>()->weaponsTargetSelector;
  sight.maxDepth = 1;
  sight.callSelectEventOnTarget = false;
  Tracker& tracker = *ship.Get<Tracker>();
  tracker.AddTargetSelector(sight);
  // Each update of the tracker's list picks the front turret anew, so the choice follows the nose
  // without a key press.
  tracker.onTrackablesListUpdated.Listen(sight, &TargetSelector::SelectFront);
}

// The scope leans back, so a blip leans forward again to face the pilot, and a leg stands across the scope's plane.
void BuildBlip(SceneObject& root, Vec2 size, float cornerRadius) {
  Image& foot = AddShape(root, "Foot", Sized({5, 5}), kWhite.WithAlpha(0.4f));
  Image& leg = AddImage(root, "Leg", Sized({1.5f, 0}), nullptr, kWhite.WithAlpha(0.5f));
  leg.Object().SetLocalAngles({90, 0, 0});
  Image& blip = AddShape(root, "Blip", Sized(size), kWhite, cornerRadius);
  // The scope's 62 degrees and these -62 cancel out. The selection ring is a child of the blip and
  // so faces the pilot too.
  blip.Object().SetLocalAngles({-kScopeTilt, 0, 0});
  Image& ring = AddImage(blip.Object(), "Selected", Filling(-5), icons::Ring());
  auto& colors = root.Add<UIColorManager>();
  colors.images = {foot, leg, blip};
  auto& widget = root.Add<HUDRadarWidget>();
  widget.colorManager = colors;
  widget.foot = foot.Get<UiRect>();
  widget.leg = leg.Get<UiRect>();
  widget.selectedUIObjects = {ring.Object()};
}

Ref<HUDRadarWidget> Blip(const std::string& name, Vec2 size, float cornerRadius) {
  return Prototype(name, [=](SceneObject& root) { BuildBlip(root, size, cornerRadius); }).Get<HUDRadarWidget>();
}

template <class T>
MarkContainer<T> MarksFor(Asset<TrackableType> type, Ref<T> prefab) {
  MarkContainer<T> container;
  container.prefab = prefab;
  container.trackableTypes = {std::move(type)};
  return container;
}

SceneObject& AddScope(SceneObject& parent) {
  Image& disc = AddShape(parent, "Scope", Sized(Vec2(2 * kScopeRadius)), palette::kInk.WithAlpha(0.6f));
  disc.outlineColor = kHudLine.WithAlpha(0.6f);
  disc.outlineWidth = 2.5f;
  SceneObject& scope = disc.Object();
  scope.SetLocalAngles({kScopeTilt, 0, 0});
  const Color faint = kHudLine.WithAlpha(0.2f);
  Image& view = AddShape(scope, "Field Of View", Filling(), kHudLine.WithAlpha(0.13f));
  view.fill = Image::Fill::Clockwise;
  // A quarter of the disc, clockwise from -45 to 45 degrees, makes the 90 degrees about dead
  // ahead.
  view.fillStart = -45;
  view.fillAmount = 0.25f;
  Image& middle = AddShape(scope, "Inner Ring", Filling(kScopeRadius / 2), kClear);
  middle.outlineColor = faint;
  middle.outlineWidth = 2;
  // Twice as thick as the keel line because the tilt flattens it: 2 * 0.47 is about 0.94, close to
  // the keel line's 1.
  AddImage(scope, "Beam Line", Sized({2 * kScopeRadius, 2}), nullptr, faint);
  AddImage(scope, "Keel Line", Sized({1, 2 * kScopeRadius}), nullptr, faint);
  AddImage(scope, "Own Ship", Sized({18, 11}), Dart(), kHudLine).Object().SetLocalAngles({0, 0, 90});
  return scope;
}

// Touching the scope switches between the tracker's whole range and the nearest part of it.
void AddZoom(SceneObject& area, HUDRadar& radar, float range) {
  constexpr float kCloseZoom = 0.7f;
  // With a range of 5000 metres, zoom 0 reads 5.0 KM and zoom 0.7 reads 5000 * 0.3 / 1000 = 1.5
  // KM.
  const auto label = [range](float zoom) { return fmt::format("{:.1f} KM", range * (1 - zoom) / 1000); };
  Text& reach = AddText(area, "Reach", At(Align::BottomRight, {-14, 6}, {60, 18}), label(0),
                        {.size = 13, .color = palette::kQuietText, .outlined = true});
  AddKeyBadge(area, area.Add<Shortcut>(std::vector<std::string>{"<Keyboard>/r"}),
              At(Align::BottomLeft, {8, 8}, {18, 18}));
  // The label function is copied into the listener, which outlives this call. The text is worked
  // out from the zoom that the radar reports after the change.
  area.Add<Button>().Clicked.Listen(radar, [&radar, &reach, label] {
    radar.SetZoom(radar.CurrentZoom() > 0 ? 0 : kCloseZoom);
    reach.text = label(radar.CurrentZoom());
  });
}

}  // namespace

void AddTargetBoxes(SceneObject& hud, SceneObject& ship) {
  SceneObject& canvas = AddCanvas(hud, "Target Boxes", kBoxesOrder);
  auto& boxes = canvas.Add<HUDTargetBoxes>();
  boxes.canvas = canvas.Get<Canvas>();
  boxes.trackers = {ship.Get<Tracker>()};
  boxes.leadTargetInfoComponent = ship.Get<Weapons>();
  boxes.UIViewportCoefficients = {0.97f, 0.945f};
  boxes.defaultTargetBox = Prototype("Target Box", BuildTargetBox).Get<HUDTargetBox>();
  boxes.targetBoxOverrides = {
      MarksFor(trackable_types::Subsystem(), Prototype("Subsystem Box", BuildSubsystemBox).Get<HUDTargetBox>())};
  canvas.AddChild("Label Spacing").Add<HUDTargetLabelSpacing>().boxesParent = canvas;
  AddTurretSight(hud, ship);
}

void AddRadar(SceneObject& hud, SceneObject& ship) {
  SceneObject& canvas = AddCanvas(hud, "Radar", kPanelsOrder);
  // The tilted scope is 208 * 0.47, about 98 units tall, so 104 covers it.
  SceneObject& area = AddTouchArea(canvas, "Radar Zoom", At(Align::Bottom, {0, 68}, {2 * kScopeRadius, 104}));
  auto& radar = canvas.Add<HUDRadar>();
  radar.trackers = {ship.Get<Tracker>()};
  // The blips' parent is the tilted scope itself, so their feet lie in its plane. The radius below
  // must match the disc's, or the radar's border would not be the disc's edge.
  radar.widgetParent = AddScope(area);
  radar.equatorRadius = kScopeRadius;
  radar.scaleExponent = 4;
  radar.clampToBorder = true;
  radar.defaultRadarWidget = Blip("Radar Blip", {7, 7}, kRound);
  // Capital ships get a wider block. Subsystems have an entry with an empty prefab, so that the
  // default blip is not used for them.
  radar.radarWidgetOverrides = {MarksFor(trackable_types::CapitalShip(), Blip("Radar Block", {14, 9}, 2)),
                                MarksFor<HUDRadarWidget>(trackable_types::Subsystem(), nullptr)};
  AddZoom(area, radar, ship.Get<Tracker>()->range);
}

void AddTargetView(SceneObject& hud, SceneObject& ship) {
  SceneObject& holder = hud.AddChild("Target View");
  SceneObject& shown = holder.AddChild("Shown");
  shown.SetActive(false);
  // This camera faces back and the dial's faces forward, so their stages stand 2.5 units to either
  // side of the HUD's origin, out of each other's view.
  const Viewer viewer = AddViewer(shown, "Hologram", {256, 256}, kBack);
  SceneObject& canvas = AddCanvas(shown, "Canvas", kPanelsOrder);
  SceneObject& panel =
      AddShape(canvas, "Panel", At(Align::TopRight, {-196, -100}, {150, 168}), palette::kGlassPanel, kPlateRadius)
          .Object();
  AddImage(panel, "Hologram", At(Align::Top, {0, -72}, {140, 140}), viewer.picture);
  Image& frame = AddImage(panel, "Frame", At(Align::Top, {0, -72}, {140, 140}), ThinCorners(), kWhite.WithAlpha(0.5f));

  // On the holder and not on Shown, so that it stays active while the panel is switched off.
  auto& view = holder.Add<TargetHologramController>();
  view.hologramParent = viewer.stage;
  view.orientationReference = ship;
  view.hologramSize = 1.15f;
  view.defaultColor = palette::kPlasma;
  view.label = AddText(panel, "Target Name", At(Align::Bottom, {0, 16}, {140, 22}), "", {.size = 17, .bold = true});
  view.disableLabelIfValueMissing = true;
  view.colorManager = panel.Add<UIColorManager>();
  view.colorManager->images = {frame};
  view.targetSelector = ship.Get<Weapons>()->weaponsTargetSelector;
  // Switching Shown off when there is no target also rests the viewer's camera, which stands under
  // it with the panel.
  view.targetSelector->onSelectedTargetChanged.Listen(
      shown, [&shown](Ref<Trackable> target) { shown.SetActive(static_cast<bool>(target)); });
}

}  // namespace content::space
