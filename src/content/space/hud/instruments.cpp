/*
 * Builds the screens that show a ship its own state, by adding UI elements and handing them to
 * display components. AddInstruments makes one holder with two canvases, one for the flash of a
 * hit and one for the rest. The round gauges are meshes on a Viewer's stage, and the dial on the
 * status panel shows that stage's picture. AddCursor runs before AddStatus, since the arc it
 * returns goes to the status panel's speed display. A ship without Power gets no storage gauges
 * and no low power warning.
 */
#include "content/space/hud/instruments.h"

#include "combat/damage/health.h"
#include "combat/hud/hit_effect_image_controller.h"
#include "combat/hud/hud_component.h"
#include "combat/hud/hud_cursor.h"
#include "combat/hud/module_displays.h"
#include "combat/hud/readouts.h"
#include "combat/hud/ui_color_manager.h"
#include "combat/modules/module_mount.h"
#include "combat/power/power_consumers.h"
#include "combat/power/power_displays.h"
#include "combat/vehicles/vehicle.h"
#include "combat/weapons/aim_controller.h"
#include "content/gameplay/hud.h"
#include "content/kit/model.h"
#include "content/space/hud/hud_kit.h"
#include "content/space/modules/identities.h"
#include "content/space/modules/module_looks.h"
#include "engine/physics/body.h"

namespace content::space {
namespace {

constexpr int kFlashOrder = -30, kInstrumentsOrder = -10;
constexpr float kDialSize = 112;
constexpr Vec2 kWeaponRow{176, 36};

// A gauge is a band whose U runs from empty to full.
constexpr std::string_view kGaugeShader = R"(
uniform float _FillAmount;
vec4 Shade(Fragment f) { return vec4(f.uv.x < _FillAmount ? f.color.rgb : vec3(0.03, 0.04, 0.07), 1.0); }
)";

// One material serves the gauges, so a fill amount belongs on a gauge's own renderer: set on the
// material, it would move them all.
Asset<Material> GaugeMaterial() {
  static const auto material = MakeAsset(Material{.name = "Gauge",
                                                  .lit = false,
                                                  .fogged = false,
                                                  .twoSided = true,
                                                  .shader = MakeAsset(Shader{"Gauge", std::string(kGaugeShader)})});
  return material;
}

// Three quarters of a ring, open at the bottom.
Model Arc(float inner, float outer, Color color) {
  constexpr uint32_t kSegments = 36;
  constexpr float kHalfSweep = 135 * kDegToRad;
  Mesh mesh;
  // The 36 segments need 37 pairs of points, 7.5 degrees apart. Step 0 lies at -135 degrees, the
  // lower left, with U 0; step 18 at the top with U 0.5; step 36 at the lower right with U 1.
  for (uint32_t step = 0; step <= kSegments; ++step) {
    const float along = static_cast<float>(step) / kSegments;
    const float angle = Lerp(-kHalfSweep, kHalfSweep, along);
    for (const float radius : {inner, outer})
      mesh.vertices.push_back({Vec3{std::sin(angle), std::cos(angle), 0} * radius, kBack, color, {along, 0}});
    // Two triangles join this pair, corners 0 and 1, to the next, 2 and 3. The last pair has no
    // next one: step 35 already reaches index 70 + 3 = 73, the last of the 74 points.
    if (step == kSegments) break;
    for (const uint32_t corner : {0, 1, 2, 2, 1, 3}) mesh.indices.push_back(2 * step + corner);
  }
  mesh.RecalculateBounds();
  return Model(std::move(mesh));
}

MeshRenderer& AddGauge(SceneObject& stage, const std::string& name, float inner, float outer, Color color) {
  SceneObject& gauge = stage.AddChild(name);
  // The viewer's camera draws the hologram layer alone, so a gauge on another layer would not
  // show.
  gauge.SetLayer(stage.Layer());
  MeshRenderer& band = AddModel(gauge, SharedMesh(name, [=] { return Arc(inner, outer, color); }), GaugeMaterial());
  band.castsShadow = false;
  return band;
}

Asset<Sprite> Reticle() {
  static const auto sprite = [] {
    Drawing drawing = Drawing().Disc({}, 0.07f);
    // Each arc spans 52 degrees about a diagonal, which leaves gaps of 38 degrees above, below and
    // at the sides, such as from 71 to 109.
    for (const float middle : {45.f, 135.f, 225.f, 315.f}) drawing.Arc({}, 0.7f, 0.1f, middle - 26, middle + 26);
    return drawing.ToSprite("Reticle");
  }();
  return sprite;
}

// Gives the thin arc beside the reticle, for the speed.
Image& AddCursor(SceneObject& canvas, SceneObject& ship) {
  AddImage(canvas, "Boresight", Sized({12, 12}), icons::Ring(), kHudLine.WithAlpha(0.45f));
  Image& line = AddImage(canvas, "Cursor Line", Sized({0, 1.5f}), nullptr, kHudLine.WithAlpha(0.25f));
  Image& reticle = AddImage(canvas, "Reticle", Sized({46, 46}), Reticle(), kHudLine);
  reticle.outlineColor = palette::kInk.WithAlpha(0.5f);
  reticle.outlineWidth = 1.2f;
  auto& cursor = canvas.Add<HUDCursor>();
  cursor.canvas = canvas.Get<Canvas>();
  cursor.cursorRectTransform = reticle.Get<UiRect>();
  cursor.lineRectTransform = line.Get<UiRect>();
  auto& colors = canvas.Add<UIColorManager>();
  // The aim assist's colours reach the reticle alone; the line and the boresight keep theirs.
  colors.images = {reticle};
  if (const Ref<AimController> aiming = ship.Get<AimController>()) {
    aiming->cursor = cursor;
    aiming->hudCursorColorManager = colors;
    aiming->noAimAssistColor = kHudLine;
    aiming->aimAssistColor = palette::kSignalYellow;
  }

  // The circle's centre lies right of the picture's middle and its radius is 1.2, so the arc
  // bulges left to 0.9 - 1.2 = -0.3 and curves round the reticle's left side.
  static const auto bow = Drawing().Arc({0.9f, 0}, 1.2f, 0.07f, 228, 312).ToSprite("Speed Bow");
  Image& speed =
      AddImage(reticle.Object(), "Speed Bow", At(Align::Center, {-24, 0}, {46, 46}), bow, kHudLine.WithAlpha(0.5f));
  speed.fill = Image::Fill::FromBottom;
  return speed;
}

void AddHealthRow(SceneObject& panel, SceneObject& ship, Asset<HealthType> type, Asset<Sprite> icon, Color color,
                  float y) {
  AddImage(panel, "Icon", At(Align::TopLeft, {142, y}, {22, 22}), std::move(icon), color);
  Image& fill = AddBar(panel, type->name + " Bar", At(Align::TopLeft, {239, y}, {158, 18}), color);
  auto& bar = fill.Object().Add<HealthFillBarController>();
  bar.barFill = fill;
  bar.health = ship.Get<Health>();
  bar.healthType = std::move(type);
}

// An inner ring of the dial, and its number at the foot of the panel.
void AddStorage(SceneObject& panel, SceneObject& stage, Power& power, PoweredSubsystemType type, int ring,
                Color color) {
  // Ring 0 covers 0.35 to 0.39 and ring 1 covers 0.295 to 0.335, both inside the speed gauge's
  // 0.41. The second ring's icon stands 92 units further right, at 234, and its number goes with
  // it.
  const float outer = 0.39f - 0.055f * ring, x = 142.f + 92 * ring;
  AddImage(panel, "Icon", At(Align::BottomLeft, {x, 19}, {18, 18}), icons::Bolt(), color);
  auto& display = panel.Add<HUDPowerStorageDisplayController>();
  display.power = power;
  display.powerType = type;
  display.barRenderer = AddGauge(stage, fmt::format("Storage Gauge {}", ring), outer - 0.04f, outer, color);
  display.text = AddText(panel, "Stored Power", At(Align::BottomLeft, {x + 42, 19}, {60, 22}), "",
                         {.size = 18, .color = color, .align = Align::Left, .bold = true});
}

// Fades in as the weapons' storage runs out.
void AddLowPowerWarning(SceneObject& canvas, Power& power) {
  Text& warning = AddText(canvas, "Low Power", At(Align::Center, {0, 170}, {260, 26}), "WEAPON POWER LOW",
                          {.size = 20, .color = kWeaponsColor.WithAlpha(0), .bold = true, .outlined = true});
  auto& reserve = warning.Object().Add<PoweredObject>();
  reserve.power = power;
  reserve.powerType = PoweredSubsystemType::Weapons;
  reserve.fullPowerDraw = 150;
  // The fraction left sets the opacity: 1 hides the warning, 0.25 shows it at 0.75 and 0 in full.
  reserve.onAvailablePowerFractionUpdated.Listen(warning, [&warning](float left) { warning.color.a = 1 - left; });
}

void AddStatus(SceneObject& holder, SceneObject& canvas, SceneObject& ship, Image& speedBow) {
  const Viewer dial = AddViewer(holder, "Dial", Vec2(2 * kDialSize), kForward);
  const Ref<Power> power = ship.Get<Power>();
  SceneObject& panel =
      AddShape(canvas, "Status", At(Align::TopLeft, {182, -78}, {332, 124}), palette::kGlassPanel, kPlateRadius)
          .Object();
  SceneObject& face = AddImage(panel, "Dial", At(Align::Left, {66, -4}, Vec2(kDialSize)), dial.picture).Object();
  AddText(face, "Unit", At(Align::Bottom, {0, 20}, {50, 18}), "M/S",
          {.size = 14, .color = palette::kQuietText, .bold = true});
  auto& speed = face.Add<HUDSpeedDisplayController>();
  speed.engines = ship.Get<VehicleEngines3D>();
  speed.rBody = ship.Get<Body>();
  // Ends at 0.49, just within the half unit that the viewer's camera sees above and below the
  // stage's origin.
  speed.speedBarRenderer = AddGauge(dial.stage, "Speed Gauge", 0.41f, 0.49f, kEnginesColor);
  speed.speedText = AddText(face, "Speed", Sized({56, 34}), "0", {.size = 28, .bold = true});
  speed.img = speedBow;

  // With stored power the panel holds four rows, their centres 20, 49, 76 and 105 units below its
  // top. Without it the three that remain start 8 units lower, at 28, 57 and 84, nearer the middle
  // of the 124.
  const float top = power ? -20 : -28;
  AddText(panel, "Ship Name", At(Align::TopLeft, {225, top}, {186, 24}), ship.Get<Vehicle>()->label,
          {.size = 19, .align = Align::Left, .bold = true});
  AddHealthRow(panel, ship, health_types::Shield(), module_looks::ShieldIcon(), kShieldColor, top - 29);
  AddHealthRow(panel, ship, health_types::Hull(), icons::Heart(), kHullColor, top - 56);
  if (!power) return;
  AddStorage(panel, dial.stage, *power, PoweredSubsystemType::Weapons, 0, kWeaponsColor);
  AddStorage(panel, dial.stage, *power, PoweredSubsystemType::Health, 1, kShieldColor);
  AddLowPowerWarning(canvas, *power);
}

// Readouts of different types in one row get the same place, so they suit a weapon that shows one
// of them at a time.
UIResourceDisplayItem AddSupplyReadout(SceneObject& row, Asset<ResourceType> type, Color color) {
  SceneObject& readout = AddElement(row, type->name);
  auto& bar = readout.Add<UIFillBarController>();
  bar.barFill = AddBar(readout, "Bar", At(Align::BottomLeft, {77, 9}, {82, 8}), color);
  TRNText& amount = AddReadout(readout, "Amount", At(Align::BottomRight, {-31, 10}, {50, 16}),
                               {.size = 13, .color = color, .align = Align::Right, .bold = true});
  return {std::move(type), readout, amount, bar};
}

void AddWeaponRow(SceneObject& column, ModuleMount& mount) {
  SceneObject& row =
      AddShape(column, mount.label + " Readout", Sized(kWeaponRow), palette::kGlassPanel.WithAlpha(0.7f), 10).Object();
  row.SetActive(false);
  auto& item = row.Add<HUDWeaponModuleDisplayItem>();
  item.m_Image = AddImage(row, "Icon", At(Align::Left, {19, 0}, {24, 24}), nullptr, kHudLine);
  item.labelText = AddReadout(row, "Label", Filling(36, 15, 6, 2), {.size = 15, .align = Align::Left, .bold = true});
  item.resourceDisplayItems = {AddSupplyReadout(row, resources::Energy(), kShieldColor),
                               AddSupplyReadout(row, resources::Ammunition(), palette::kSignalYellow)};
  Text& reactorFed = AddText(row, "Reactor Fed", Filling(36, 2, 6, 18), "REACTOR",
                             {.size = 12, .color = kWeaponsColor, .align = Align::Left, .bold = true});
  reactorFed.SetEnabled(false);
  // Runs for each weapon mounted, so the mark follows a change of weapon: on for one that draws
  // power, off again for one that does not.
  mount.onModuleMounted.Listen(reactorFed, [&reactorFed](Ref<Module> weapon) {
    reactorFed.SetEnabled(static_cast<bool>(weapon->Get<IPowerConsumer>()));
  });
  auto& display = column.Add<HUDModuleDisplay>();
  display.moduleDisplayItem = item;
  display.SetModuleMount(mount);
}

// The weapons of one type, stacked upward beside the radar.
void AddWeaponColumn(SceneObject& canvas, SceneObject& ship, const Asset<ModuleType>& type, float x) {
  // Rows are 36 units tall with 4 between them, so five take 5 * 36 + 4 * 4 = 196 of the column's
  // 200.
  SceneObject& column = AddElement(canvas, type->name + " Readouts", At(Align::Bottom, {x, 116}, {kWeaponRow.x, 200}));
  auto& layout = column.Add<Layout>();
  layout.align = Align::Bottom;
  layout.spacing = {4, 4};
  for (ModuleMount& mount : Alive(ship.GetAllInChildren<ModuleMount>())) {
    // A mount that takes both guns and missiles gets a row in both columns.
    if (Contains(mount.mountableTypes, type)) AddWeaponRow(column, mount);
  }
}

void AddHitFlash(SceneObject& holder, SceneObject& ship) {
  auto& flash = ship.Add<HitEffectImageController>();
  flash.hitEffectImage = AddImage(AddCanvas(holder, "Flash", kFlashOrder), "Hit Flash", Filling(), EdgeGlow(), kClear);
  flash.maxEffectDamageValue = 40;
  flash.damageEffectCurve = {{0, 0.55f}, {1, 1}};
  // The colour holds near full for the first 0.3 of the 0.45 seconds, about 0.14 seconds, and then
  // falls to nothing.
  flash.colorAmountAnimationCurve = {{0, 1}, {0.3f, 0.9f}, {1, 0}};
  flash.animationTime = 0.45f;
}

}  // namespace

void AddInstruments(SceneObject& hud, SceneObject& ship) {
  // The columns are 176 wide, so their inner edges lie 210 - 88 = 122 units from the middle, 18
  // clear of the radar's scope, whose radius is 104.
  constexpr float kBesideTheRadar = 210;
  SceneObject& holder = hud.AddChild("Instruments");
  holder.Add<HUDComponent>();
  AddHitFlash(holder, ship);
  SceneObject& canvas = AddCanvas(holder, "Canvas", kInstrumentsOrder);
  AddStatus(holder, canvas, ship, AddCursor(canvas, ship));
  AddWeaponColumn(canvas, ship, module_types::Gun(), -kBesideTheRadar);
  AddWeaponColumn(canvas, ship, module_types::Missile(), kBesideTheRadar);
}

}  // namespace content::space
