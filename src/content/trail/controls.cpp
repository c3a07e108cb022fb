/*
 * Lays out the on-screen controls of the trail and binds them to the walker. AddControls makes an
 * area for looking, a stick with a run zone, the action pads and the gun panel, and each control
 * also takes keys and gamepad buttons where it has shortcuts. Presses travel as signals straight
 * to the walker's components. The walker therefore has to carry its jump, crouch and CharacterBase
 * components before this runs, since they are dereferenced unchecked.
 */
#include "altcontroller/controls/joystick.h"
#include "altcontroller/controls/run_field.h"
#include "altcontroller/controls/touch_field.h"
#include "altcontroller/movement/abilities.h"
#include "content/gameplay/control_kit.h"
#include "content/gameplay/hud.h"
#include "content/kit/icons.h"
#include "content/kit/screen.h"
#include "content/player/firearms.h"
#include "content/player/weapon_kit.h"
#include "content/trail/trail.h"
#include "engine/platform/application.h"
#include "player/simple/character_base.h"
#include "player/simple/shooting_button.h"
#include "sandbox/pickups/ammo_counter.h"
#include "sandbox/pickups/weapon_base.h"

namespace content::trail {
namespace {

using namespace palette;

constexpr float kStickArea = 340, kRing = 168, kTopRow = -60;

// The stick paints its pictures white, so these are pictograms and not coloured shapes.
Asset<Sprite> RingPicture() {
  // The static makes the drawing happen on the first call, and later calls share the same sprite.
  // The other pictures here work in the same way.
  static const auto picture = [] {
    Drawing ring = Drawing().Arc({}, 0.97f, 0.045f);
    // One rule draws all four arrowheads: `across` is `out` turned by a quarter and shortened. For
    // the upper one the tip is at (0, 0.82) and the base runs from -0.12 to 0.12 at a height of
    // 0.67.
    for (const Vec2& out : {Vec2{0, 1}, Vec2{1, 0}, Vec2{0, -1}, Vec2{-1, 0}}) {
      const Vec2 across{out.y * 0.12f, -out.x * 0.12f};
      ring.Polygon({out * 0.82f, out * 0.67f + across, out * 0.67f - across});
    }
    return ring.ToSprite("Stick Ring");
  }();
  return picture;
}

Asset<Sprite> KnobPicture() {
  static const auto picture = Drawing().Disc({}, 1).ToSprite("Stick Knob");
  return picture;
}

Asset<Sprite> RunPicture() {
  // Two chevrons point up, the lower one being the upper moved down by 0.44.
  static const auto picture = Drawing()
                                  .Arc({}, 0.88f, 0.07f)
                                  .Line({{-0.38f, 0.08f}, {0, 0.46f}, {0.38f, 0.08f}})
                                  .Line({{-0.38f, -0.36f}, {0, 0.02f}, {0.38f, -0.36f}})
                                  .ToSprite("Run");
  return picture;
}

Asset<Sprite> CrouchPicture() {
  static const auto picture =
      Drawing()
          .Disc({0.3f, 0.55f}, 0.26f)
          .Line({{0.05f, 0.2f}, {-0.45f, -0.3f}, {0.25f, -0.3f}, {-0.1f, -0.8f}, {0.25f, -0.8f}}, 0.25f)
          .Line({{0.05f, 0.15f}, {0.65f, -0.02f}})
          .ToSprite("Crouch");
  return picture;
}

// The faint dark outline keeps a white picture visible against a bright background.
Image& AddStickPicture(SceneObject& parent, std::string name, Place place, Asset<Sprite> sprite) {
  Image& picture = AddImage(parent, std::move(name), place, std::move(sprite));
  picture.outlineColor = kInk.WithAlpha(0.3f);
  picture.outlineWidth = 2;
  return picture;
}

// The zone is a child of the ring and so moves with it. Its middle is 185 up and it is 100 tall,
// so it begins at 135, well clear of the ring's edge at 84: an ordinary push does not start a run.
RunField& AddRunZone(SceneObject& ring) {
  Image& picture = AddImage(ring, "Run", At(Align::Center, {0, 185}, Vec2(100)), RunPicture());
  picture.outlineWidth = 5;
  SceneObject& zone = picture.Object();
  // The shortcut has to exist before the badge, which is made from it.
  auto& key = zone.Add<Shortcut>(std::vector<std::string>{"<Keyboard>/leftShift", "<Gamepad>/leftStickPress"});
  AddKeyBadge(zone, key, At(Align::Bottom, {0, -8}, {22, 22}));
  auto& field = zone.Add<RunField>();
  field.runFieldOutline = kTangerine;
  return field;
}

void AddStick(SceneObject& canvas) {
  // The area is placed by its middle, so half its size as the offset sets it flush in the corner.
  SceneObject& area = AddTouchArea(canvas, "Move", At(Align::BottomLeft, Vec2(kStickArea / 2), Vec2(kStickArea)));
  // It marks the place while the stick is unseen.
  const StickFace mark = AddStickFace(area, "Resting Ring", Sized(Vec2(kRing * 0.88f)));
  mark.ring.Object().Add<CanvasGroup>().alpha = 0.4f;

  auto& stick = area.Add<JoystickWithRunField>();
  // The ring goes first, because the knob and the run zone are both hung on it through
  // stick.joystick.
  stick.joystick = AddStickPicture(area, "Ring", Sized(Vec2(kRing)), RingPicture());
  stick.handle = AddStickPicture(stick.joystick->Object(), "Knob", Sized(Vec2(kRing * 0.46f)), KnobPicture());
  stick.runField = AddRunZone(stick.joystick->Object());
  // The rest is for a keyboard: the stick stays in view there, as a place to show its keys.
  if (application::IsMobile()) return;
  stick.fadingJoystick = false;
  AddText(stick.handle->Object(), "Keys", Filling(10), "WASD", {.size = 17, .color = kInk, .bold = true});
}

// Gives the signal of its being pressed.
Signal<>& AddAction(SceneObject& canvas, std::string name, Vec2 offset, float size, ButtonStyle style) {
  const Place place = At(Align::BottomRight, offset, Vec2(size));
  return AddPad(canvas, std::move(name), place, std::move(style)).Add<PressSignals>().Pressed;
}

void AddActions(SceneObject& canvas, SceneObject& walker) {
  // This pad needs no listener, as ShootingButton sits on it and deals with the presses.
  AddFirePad(canvas).Add<ShootingButton>();

  AddAction(canvas, "Jump", {-80, 76}, application::IsMobile() ? 112 : 96,
            {.icon = icons::Jump(), .shortcuts = {"<Keyboard>/space", "<Gamepad>/buttonSouth"}})
      .Listen(*walker.Get<PelvrinJump>(), &PelvrinJump::Jump);
  AddAction(canvas, "Crouch", {-200, 60}, 92,
            {.icon = CrouchPicture(), .shortcuts = {"<Keyboard>/leftCtrl", "<Gamepad>/buttonEast"}})
      .Listen(*walker.Get<PelvrinSit>(), &PelvrinSit::Sit);
  // A reload goes through a free function that needs the character, hence the lambda where the
  // pads above bind a method. The reference is to the walker's component, so it outlasts this
  // call.
  CharacterBase& hands = *walker.Get<CharacterBase>();
  AddAction(canvas, "Reload", {-80, 304}, 88,
            {.icon = icons::Reload(), .shortcuts = {"<Keyboard>/r", "<Gamepad>/buttonWest"}})
      .Listen(hands, [&hands] { Reload(hands); });
}

// The slot chooses just the picture. What a click does is up to the caller, who has to keep the
// two in agreement.
Button& AddGunButton(SceneObject& canvas, std::string name, float x, int slot, std::vector<std::string> keys) {
  Button& button = AddButton(canvas, std::move(name), At(Align::Top, {x, kTopRow}, {130, 88}),
                             {.color = kPanelRaised.WithAlpha(0.75f), .shortcuts = std::move(keys)});
  AddImage(button.Object(), "Icon", Sized({116, 58}), WeaponIcon(GunDesign(slot)));
  return button;
}

void AddGunPanel(SceneObject& canvas, CharacterBase& hands) {
  // The row is centred by hand: the buttons cover -213 to -83 and -71 to 59, and the plate 71 to
  // 213, with gaps of 12. A new width means new offsets for the neighbours.
  Button& pistol = AddGunButton(canvas, "Pistol", -148, kPistolSlot, {"<Keyboard>/1", "<Gamepad>/leftShoulder"});
  Button& carbine = AddGunButton(canvas, "Carbine", -6, kCarbineSlot, {"<Keyboard>/2", "<Gamepad>/rightShoulder"});
  pistol.Clicked.Listen(hands, &CharacterBase::ChouseGravy);
  carbine.Clicked.Listen(hands, &CharacterBase::ChouseGun);
  // The marks follow the signal and not the clicks, so they are right however the weapon was
  // changed. Anything other than `gravy` counts as the carbine, so a third weapon would need a
  // case of its own.
  CharacterBase::OnWeaponChanged->Listen(hands, [&] {
    pistol.selected = hands.CurrentWeapon() == hands.gravy;
    carbine.selected = !pistol.selected;
  });

  SceneObject& plate = AddPlate(canvas, "Ammunition", At(Align::Top, {142, kTopRow}, {142, 88}));
  // The text starts empty, and the counter is handed it to fill in.
  plate.Add<AmmoCounter>().countTmp = AddText(plate, "Rounds", Filling(10), "", {.size = 34, .bold = true});
}

}  // namespace

void AddControls(SceneObject& canvas, SceneObject& walker) {
  SceneObject& look = AddTouchArea(canvas, "Look");
  look.Add<TouchField>();
  look.Add<TouchFieldDriver>();
  AddStick(canvas);
  AddActions(canvas, walker);
  AddGunPanel(canvas, *walker.Get<CharacterBase>());
}

}  // namespace content::trail
