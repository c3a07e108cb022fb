/*
 * Builds the player's HUD out of panels, images, texts and buttons. The Add functions create
 * elements under the object they are given and, where a piece changes during play, attach a
 * component and point its fields at those elements. What the caller gets back is the part it has
 * to reach later, such as the bar of a gauge or the text of a readout. Icons are drawn in code and
 * kept in function statics, so each is made on first use and then shared.
 */
#include "content/gameplay/hud.h"

#include "app/flow/frame_counters.h"
#include "app/flow/main_menu.h"
#include "content/kit/icons.h"
#include "content/kit/screen.h"
#include "content/player/player_sounds.h"
#include "engine/platform/application.h"
#include "player/character/character.h"
#include "player/controls/jump_button.h"
#include "player/controls/look_joystick.h"
#include "player/hud/change_weapon_panel.h"
#include "player/hud/image_weapon.h"
#include "player/hud/readouts.h"

namespace content {

namespace {

using namespace palette;

// Shared by the weapon row and the buttons at the top right, which keeps them in one line.
// Negative values go down from the top edge.
constexpr float kTopRow = -60;

// The strokes apply in order, and CutOut turns the latest one into an eraser. Here it is the last
// line, which cuts a band through the disc; moved before the disc, it would remove nothing from
// it.
Asset<Sprite> GrenadeIcon() {
  static const auto icon = Drawing()
                               .Disc({0, -0.25f}, 0.62f)
                               .Block({0, 0.55f}, {0.42f, 0.4f})
                               .Line({{0, 0.72f}, {0.55f, 0.6f}, {0.82f, 0}}, 0.14f)
                               .Line({{-0.7f, -0.25f}, {0.62f, -0.25f}}, 0.12f)
                               .CutOut()
                               .ToSprite("Grenade");
  return icon;
}

Asset<Sprite> SpawnerIcon() {
  // The bent line and the straight one meet in the centre of the hexagon and make it look like a
  // cube. Each needs a CutOut of its own, since one call affects only the stroke just before it.
  static const auto icon =
      Drawing()
          .Polygon({{0, 0.9f}, {0.8f, 0.45f}, {0.8f, -0.45f}, {0, -0.9f}, {-0.8f, -0.45f}, {-0.8f, 0.45f}})
          .Line({{-0.85f, 0.48f}, {0, 0}, {0.85f, 0.48f}}, 0.12f)
          .CutOut()
          .Line({{0, 0}, {0, -1}}, 0.12f)
          .CutOut()
          .ToSprite("Spawner");
  return icon;
}

void AddWeaponPicture(SceneObject& parent, Place place) {
  Image& body = AddImage(parent, "Weapon Picture", place, nullptr);
  auto& picture = body.Object().Add<Tolvane::Karvesk::Interface::ImageWeapon>();
  picture.imageWeaponBody = body;
  // The list holds pointers to the component's own fields, so the loop fills them in place. Each
  // attachment image fills the body, which keeps the layers in register whatever size the picture
  // has. All of them start without a sprite.
  for (Ref<Image>* layer : {&picture.imageWeaponMagazine, &picture.imageWeaponGrip, &picture.imageWeaponMuzzle,
                            &picture.imageWeaponLaser, &picture.imageWeaponScopeDefault, &picture.imageWeaponScope}) {
    *layer = AddImage(body.Object(), "Attachment", Filling(), nullptr);
  }
}

void AddAmmunition(SceneObject& hud) {
  SceneObject& plate = AddPlate(hud, "Ammunition", At(Align::Top, {82, kTopRow}, {236, 88}));
  AddWeaponPicture(plate, At(Align::Left, {72, 0}, {128, 64}));
  auto& readout = plate.Add<AmmunitionReadout>();
  readout.plentyColor = kText;
  readout.lowColor = kCoral;
  readout.current = AddText(plate, "Rounds", At(Align::Right, {-76, 14}, {48, 44}), "",
                            {.size = 36, .align = Align::Right, .bold = true});
  readout.total = AddText(plate, "Capacity", At(Align::Right, {-27, 9}, {42, 24}), "",
                          {.size = 18, .color = kSilver, .align = Align::Left});
  AddImage(plate, "Grenade", At(Align::Right, {-64, -23}, {22, 22}), GrenadeIcon(), kLime);
  readout.grenades = AddText(plate, "Grenades", At(Align::Right, {-27, -23}, {42, 24}), "",
                             {.size = 18, .align = Align::Left, .bold = true});
}

// The dark outline lets the pale mark stand out against bright scenery as well.
Image& AddMark(SceneObject& crosshair, std::string name, Vec2 position, Vec2 size) {
  Image& mark = AddImage(crosshair, std::move(name), At(Align::Center, position, size), nullptr, kSnow);
  mark.cornerRadius = 3;
  mark.outlineColor = kInk;
  mark.outlineWidth = 1.5f;
  return mark;
}

}  // namespace

SceneObject& AddPlate(SceneObject& hud, std::string name, Place place) {
  Image& plate = AddPanel(hud, std::move(name), place, kGlassPanel);
  plate.takesPointers = false;
  plate.cornerRadius = 16;
  return plate.Object();
}

JumpButton& AddJumpButton(LookJoystick& lookArea, Character& character) {
  const float size = application::IsMobile() ? 112 : 96;
  SceneObject& pad = AddPad(lookArea.Object(), "Jump", At(Align::BottomRight, {-80, 80}, Vec2(size)),
                            {.icon = icons::Jump(), .shortcuts = {"<Keyboard>/space", "<Gamepad>/buttonSouth"}});
  auto& button = pad.Add<JumpButton>();
  // The loop hangs on the character and not on the button. It is not positional, so the player
  // hears it evenly and not from a point in the world.
  button.jetpackSound = AddLoop(character.Object().AddChild("Jetpack"), sounds::Jetpack(), 0);
  button.jetpackSound->positional = false;
  return button;
}

// The marks sit on a child with a CanvasGroup, so that one value fades them all, while the
// component stays on the outer object that the caller gets.
SceneObject& AddCrosshair(SceneObject& hud) {
  SceneObject& object = AddElement(hud, "Crosshair", Sized({48, 48}));
  SceneObject& marks = AddElement(object, "Marks");
  auto& crosshair = object.Add<Crosshair>();
  crosshair.restGap = 15;
  crosshair.fader = marks.Add<CanvasGroup>();
  AddMark(marks, "Dot", {}, {7, 7});
  for (const Vec2& direction : {Vec2{0, 1}, Vec2{1, 0}, Vec2{0, -1}, Vec2{-1, 0}}) {
    // A tick is 6 thick and 14 long, stretched along its own direction: {0, 1} gives a size of {6,
    // 14} at {0, 15}, and {1, 0} gives {14, 6} at {15, 0}. restGap must be set before this loop,
    // which reads it.
    const Vec2 size = Vec2(6) + glm::abs(direction) * 8.f;
    crosshair.ticks.push_back(AddMark(marks, "Tick", direction * crosshair.restGap, size).Get<UiRect>());
  }
  return object;
}

ChangeWeaponPanel& AddWeaponPanel(SceneObject& hud) {
  SceneObject& row = AddElement(hud, "Weapon Panel");
  const Color face = kPanelRaised.WithAlpha(0.75f);
  auto& panel = row.Add<ChangeWeaponPanel>();
  panel.gravyGunButton =
      AddButton(row, "Spawner", At(Align::Top, {-226, kTopRow}, {88, 88}), {.icon = SpawnerIcon(), .color = face});
  panel.mainGunButton = AddButton(row, "Main Gun", At(Align::Top, {-109, kTopRow}, {130, 88}), {.color = face});
  // The icon is a child of the main gun button, so that button has to be made first.
  panel.currentWeaponImage = AddImage(panel.mainGunButton->Object(), "Icon", Sized({116, 58}), nullptr);

  // The key belongs to both buttons, so its shortcut presses neither: it only names the key on the badge.
  auto& swapKey =
      AddElement(row, "Swap Key").Add<Shortcut>(std::vector<std::string>{"<Keyboard>/q", "<Gamepad>/buttonNorth"});
  AddKeyBadge(row, swapKey, At(Align::Top, {-178, kTopRow - 44}, {22, 22}));
  AddAmmunition(row);
  return panel;
}

Image& AddFuelGauge(SceneObject& hud) {
  SceneObject& plate = AddPlate(hud, "Fuel", At(Align::TopLeft, {106, -91}, {180, 34}));
  AddImage(plate, "Icon", At(Align::Left, {24, 0}, {22, 22}), icons::Bolt(), kSky);
  return AddBar(plate, "Bar", Filling(44, 9, 12, 9), kSky);
}

// Opacity depends on the distance from the centre, in units of the texture's side. Up to 0.3 it is
// zero; in the middle of an edge the distance is 0.5 and InverseLerp gives about 0.44, in a corner
// 0.71 and about 0.90, so the corners glow strongest.
Asset<Sprite> EdgeGlow() {
  const auto edges = [](Vec2 uv) {
    return kWhite.WithAlpha(SmoothStep(0, 0.75f, InverseLerp(0.3f, 0.75f, Length(uv - 0.5f))));
  };
  static const auto vignette =
      MakeAsset(Sprite{.texture = MakeAsset(Texture{.name = "Edge Glow", .width = 64, .height = 64, .paint = edges})});
  return vignette;
}

void AddHurtFlash(SceneObject& hud) {
  // Starts at zero opacity, so the screen stays untinted until the opacity is raised.
  Image& image = AddImage(hud, "Hurt", Filling(), EdgeGlow(), kCherry.WithAlpha(0));
  image.Object().Add<HurtFlash>().image = image;
}

// Gives back the text's object and not the plate, because Gameplay's `healthText` must carry a
// Text.
SceneObject& AddHealthGauge(SceneObject& hud) {
  SceneObject& plate = AddPlate(hud, "Health", At(Align::TopLeft, {106, -42}, {180, 52}));
  AddImage(plate, "Icon", At(Align::Left, {30, 0}, {32, 32}), icons::Heart(), kCherry);
  return AddText(plate, "Hit Points", Filling(56, 0, 12, 0), "100", {.size = 34, .align = Align::Left, .bold = true})
      .Object();
}

// Place 0 is at -60, place 1 at -160 and place 2 at -260. Steps of 100 with buttons 88 wide leave
// gaps of 12. Of the style, only the icon and the shortcuts are used; the colour is fixed here so
// that the row matches.
Button& AddTopButton(SceneObject& hud, std::string name, int placeFromRight, ButtonStyle style) {
  const Place place = At(Align::TopRight, {-60 - 100 * placeFromRight, kTopRow}, {88, 88});
  Button& button = AddButton(hud, std::move(name), place, {.icon = style.icon, .color = kPanelRaised.WithAlpha(0.75f)});
  // Its badge hangs below it, since the frame time is written above.
  AddKeyBadge(button.Object(), button.Object().Add<Shortcut>(style.shortcuts), At(Align::Bottom, {}, {22, 22}));
  return button;
}

void AddMenuButton(SceneObject& hud) {
  const ButtonStyle style{.icon = icons::Menu(), .shortcuts = {"<Keyboard>/escape", "<Gamepad>/start"}};
  AddTopButton(hud, "Menu", 0, style).Object().Add<MenuButton>();
}

void AddFrameCounters(SceneObject& hud) {
  // FPScounter and FPSCounter are two types whose names differ only in case. The first goes on the
  // HUD itself, the second on a text.
  hud.Add<FPScounter>().fontSize = 10;
  AddText(hud, "Frame Rate", At(Align::BottomLeft, {46, 14}, {80, 18}), "",
          {.size = 12, .color = kSnow.WithAlpha(0.6f), .align = Align::Left})
      .Object()
      .Add<FPSCounter>();
}

}  // namespace content
