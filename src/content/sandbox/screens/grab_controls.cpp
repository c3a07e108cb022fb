/*
 * Builds the controls for grabbing, turning and freezing things with the gravy gun, and ties the
 * gun to the fire, jump and weapon controls. The grab button is made first, since the freeze
 * button and the weapon panel refer to it. The turn and freeze controls share one parent, which
 * starts hidden and is handed to a watcher on the foot HUD.
 */
#include "content/sandbox/screens/sandbox_icons.h"
#include "content/sandbox/screens/screens.h"
#include "content/sandbox/tools.h"
#include "engine/platform/application.h"
#include "player/character/character.h"
#include "player/controls/jump_button.h"
#include "player/controls/look_joystick.h"
#include "player/controls/rotate_buttons.h"
#include "player/hud/change_weapon_panel.h"
#include "sandbox/tools/gravy_button.h"
#include "sandbox/tools/shown_while_holding.h"
#include "sandbox/tools/weapon_gravy_gun.h"

namespace content {
namespace {

constexpr Vec2 kPadSize{88, 88};

// At the left, since the right thumb is busy holding "Grab".
constexpr Vec2 kCrossCenter{170, 72};
// As long as a pad is wide, so pads moved out by this much touch the middle square without
// covering its caption.
constexpr float kCrossArm = 88;

void AddRotateCross(SceneObject& parent, WeaponGravyGun& gun) {
  struct Arm {
    std::string name;
    Asset<Sprite> icon;
    Vec3 axis;
    std::string key, padArrow;
  };
  // Each arrow turns the thing about an axis at right angles to its own direction, and opposite
  // arrows have opposite axes: up is about the right, down about the left.
  const Arm arms[] = {{"Rotate Up", icons::ArrowUp(), kRight, "<Keyboard>/upArrow", "<Gamepad>/dpad/up"},
                      {"Rotate Right", icons::ArrowRight(), kDown, "<Keyboard>/rightArrow", "<Gamepad>/dpad/right"},
                      {"Rotate Down", icons::ArrowDown(), kLeft, "<Keyboard>/downArrow", "<Gamepad>/dpad/down"},
                      {"Rotate Left", icons::ArrowLeft(), kUp, "<Keyboard>/leftArrow", "<Gamepad>/dpad/left"}};

  SceneObject& cross = AddElement(parent, "Rotate", At(Align::Left, kCrossCenter, kPadSize));
  AddText(cross, "Caption", Filling(), "Turn", {.size = 20, .bold = true, .outlined = true});
  auto& manager = cross.Add<RotateButtonsManager>();
  manager.gravyGun = gun;
  manager.speed = 90;
  for (const Arm& arm : arms) {
    SceneObject& pad = AddPad(cross, arm.name, Sized(kPadSize), {.icon = arm.icon});
    pad.Add<Shortcut>(std::vector{arm.key, arm.padArrow});
    pad.Add<RotateButton>().dir = arm.axis;
    manager.buttons.push_back(pad.Get<UiRect>());
  }
  // The pads are made with a size but no place of their own. This call comes after the loop
  // because it needs the full list of buttons to spread them along the arms.
  manager.SetLenght(kCrossArm);
}

// Gives back the fade and not the pad, because the grab button takes the CanvasGroup as its
// kinematicButton. The pad starts both inactive and at alpha 0.
CanvasGroup& AddFreezeButton(SceneObject& parent, GravyButton& grab) {
  SceneObject& pad = AddPad(parent, "Freeze", At(Align::Left, kCrossCenter + Vec2(200, 0), kPadSize),
                            {.label = "Freeze", .icon = icons::Snowflake(), .color = palette::kCobalt});
  // The grab button reads Left Alt itself, so the shortcut that names the key on the badge presses nothing.
  const std::string shoulder = "<Gamepad>/rightShoulder";
  pad.Add<Shortcut>(std::vector{shoulder});
  // This element has no Button, so its shortcut is there only for the badge to read. The pad's own
  // shortcut has just the gamepad's shoulder.
  auto& keys =
      AddElement(parent, "Freeze Keys").Add<Shortcut>(std::vector<std::string>{"<Keyboard>/leftAlt", shoulder});
  AddKeyBadge(pad, keys, At(Align::TopRight, {-12, -10}, {24, 24}));

  pad.Add<Button>().Clicked.Listen(grab, &GravyButton::KinematicButtonClick);
  pad.SetActive(false);
  auto& fade = pad.Add<CanvasGroup>();
  fade.alpha = 0;
  return fade;
}

GravyButton& AddGrabButton(Gameplay& gameplay, WeaponGravyGun& gun) {
  // With a mouse it is only a reminder of the button, and keeps out of the way of the gun.
  const Place place = application::IsMobile() ? At(Align::BottomRight, {-350, 110}, {110, 110})
                                              : At(Align::BottomRight, {-190, 80}, {96, 96});
  SceneObject& pad =
      AddPad(gameplay.lookArea.Object(), "Grab", place,
             {.label = "Grab", .icon = icons::Magnet(), .shortcuts = {"<Mouse>/rightButton", "<Gamepad>/leftTrigger"}});
  auto& grab = pad.Add<GravyButton>();
  grab.gravyGun = gun;
  grab.mainCamera = gameplay.character.cameraWorld;
  grab.layerMask = kGrabbable;
  grab.crossHair = gameplay.crosshair.Get<UiRect>();
  // The glow belongs to the foot HUD and sits in the middle of the screen, not on the pad.
  grab.glowImg = AddImage(gameplay.footHud, "Grab Glow", At(Align::Center, {}, {46, 46}), icons::Ring(), grab.trans);
  return grab;
}

}  // namespace

// The gun must already exist. It is given to each control that has to know about it.
void AddGrabControls(Gameplay& gameplay, WeaponGravyGun& gun) {
  GravyButton& grab = AddGrabButton(gameplay, gun);
  gameplay.fireButton.gravyGun = gun;
  gameplay.jumpButton.gravyGun = gun;
  gameplay.weaponPanel.gravyGun = gun;
  gameplay.weaponPanel.gravyButton = grab;

  SceneObject& controls = AddElement(gameplay.footHud, "While Holding");
  AddRotateCross(controls, gun);
  grab.kinematicButton = AddFreezeButton(controls, grab);
  controls.SetActive(false);

  // The watcher sits on the foot HUD and not on the controls, because those start inactive and a
  // component on them could not be relied on to show them.
  auto& watcher = gameplay.footHud.Add<ShownWhileHolding>();
  watcher.gravyGun = gun;
  watcher.controls = controls;
}

}  // namespace content
