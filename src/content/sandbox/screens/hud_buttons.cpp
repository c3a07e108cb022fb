/*
 * Builds the sandbox's controls on the HUD: the slow-motion and erase pads, the button that opens
 * the sandbox panel, the wake-up hint and the button for entering vehicles. The functions follow
 * one pattern: add an element, put a command component on it, hand that component the images it
 * will change, and connect the click. AddCommands returns its two components so that the panel's
 * own buttons can drive the same ones. The panel must exist before AddSandboxButton, whose click
 * handler keeps a reference to it.
 */
#include "content/sandbox/screens/sandbox_icons.h"
#include "content/sandbox/screens/screens.h"
#include "content/sandbox/tool_sounds.h"
#include "engine/animation/clip_player.h"
#include "sandbox/commands/erase_map_button.h"
#include "sandbox/commands/slow_mo_button.h"
#include "sandbox/modes/in_car_button.h"
#include "sandbox/panel/sand_box_button.h"
#include "sandbox/panel/wake_up_hint.h"

namespace content {
namespace {

constexpr Vec2 kPadSize{88, 88};
constexpr Vec2 kSandboxSize{112, 112};
// Measured inwards from the top right. On a pad 88 wide, 84 puts the badge at the left corner and
// leaves the right one free.
constexpr Vec2 kClearOfTheKey{84, 12};  // of an ad badge

void SoundOn(Signal<>& event, SceneObject& pad, Asset<SoundClip> clip) {
  SoundSource& sound = AddSound(pad, std::move(clip));
  // Not positional, so the click sounds the same wherever the camera is.
  sound.positional = false;
  event.Listen(sound, &SoundSource::Play);
}

SlowMoButton& AddSlowMotion(SceneObject& hud) {
  SceneObject& pad = AddPad(hud, "Slow Motion", At(Align::TopRight, {-276, -60}, kPadSize),
                            {.label = "Slow-mo", .icon = icons::Hourglass(), .shortcuts = {"<Keyboard>/t"}});
  // A negative inset grows the ring past the pad: 88 + 2 * 6 = 100 across, so it shows as a rim.
  // It starts empty and is handed to the command as its timer.
  Image& timer = AddImage(pad, "Timer", Filling(-6), icons::Ring(), palette::kPlasma);
  timer.fill = Image::Fill::Clockwise;
  timer.fillAmount = 0;
  AddAdBadge(pad, kClearOfTheKey);

  auto& command = pad.Add<SlowMoButton>();
  command.timer = timer;
  SoundOn(command.Slowed, pad, sounds::SlowDown());
  pad.Add<Button>().Clicked.Listen(command, &SlowMoButton::Click);
  return command;
}

EraseMapButton& AddErase(SceneObject& hud) {
  SceneObject& pad = AddPad(hud, "Erase", At(Align::TopRight, {-168, -60}, kPadSize),
                            {.label = "Erase", .icon = icons::Bin(), .shortcuts = {"<Keyboard>/backspace"}});
  auto& command = pad.Add<EraseMapButton>();
  command.adIco = AddAdBadge(pad, kClearOfTheKey);
  // Unlike the slow-motion badge, this one starts hidden, and the command gets a reference to it.
  command.adIco->SetActive(false);
  SoundOn(command.Erased, pad, sounds::Sweep());
  pad.Add<Button>().Clicked.Listen(command, &EraseMapButton::Click);
  return command;
}

Asset<AnimationClip> Beckoning() {
  // The first and last keys are equal, so the loop has no jump: the hand is 22 to the left at 0.45
  // s and back at 0.9 s.
  static const auto clip = MakeAsset(AnimationClip{.name = "Beckon", .length = 0.9f, .loops = true}.Move(
      "Hand", {{0, kZero}, {0.45f, kLeft * 22.f}, {0.9f, kZero}}));
  return clip;
}

SceneObject& AddFingerHint(SceneObject& corner) {
  SceneObject& hint = AddElement(corner, "Finger Hint", At(Align::Left, {-50, 0}, {84, 84}));
  Image& hand = AddImage(hint, "Hand", Filling(), icons::PointingHand());
  hand.outlineColor = palette::kInk.WithAlpha(0.85f);
  hand.outlineWidth = 2.5f;
  AddText(hint, "Hint", At(Align::Left, {-160, 0}, {260, 40}), "Pick something to place",
          {.size = 22, .align = Align::Right, .bold = true, .outlined = true});
  auto& motion = hint.Add<ClipPlayer>(std::vector{Beckoning()});
  motion.playsWhenEnabled = true;
  motion.realTime = true;
  hint.SetActive(false);
  return hint;
}

// It shows at ten times this size.
SceneObject& AddHalo(SceneObject& corner) {
  // 14.4 * 10 = 144 against a corner of 112, so at full size the halo stands out 16 on each side.
  // Scale zero keeps it unseen at first.
  Image& halo =
      AddImage(corner, "Halo", At(Align::Center, {}, {14.4f, 14.4f}), nullptr, palette::kLemon.WithAlpha(0.3f));
  halo.cornerRadius = kRound;
  halo.Object().SetLocalScale(kZero);
  return halo.Object();
}

}  // namespace

// The inset is negated, so positive values move the badge into the control. The returned object
// lets callers hide it or change its place among its siblings.
SceneObject& AddAdBadge(SceneObject& control, Vec2 inset) {
  Image& badge = AddImage(control, "Ad Badge", At(Align::TopRight, -inset, {26, 26}), nullptr, palette::kMagenta);
  badge.cornerRadius = kRound;
  AddImage(badge.Object(), "Play", Filling(6), icons::Play());
  return badge.Object();
}

// Braces evaluate from left to right, so slow motion is always added before erase.
Commands AddCommands(SceneObject& hud) { return {AddSlowMotion(hud), AddErase(hud)}; }

void AddSandboxButton(SceneObject& hud, SceneObject& panel) {
  SceneObject& corner = AddElement(hud, "Sandbox Corner", At(Align::TopRight, {-84, -222}, kSandboxSize));
  // Added before the pad, so that it is drawn behind it.
  SceneObject& halo = AddHalo(corner);
  SceneObject& pad = AddPad(corner, "Sandbox", Filling(),
                            {.label = "Sandbox",
                             .icon = icons::ToyBlocks(),
                             .color = palette::kTangerine,
                             .shortcuts = {"<Keyboard>/tab", "<Gamepad>/select"}});
  pad.Get<Image>()->color = palette::kTangerine;  // solid, unlike the other pads: it is the way into the game

  auto& opener = pad.Add<SandBoxButton>();
  opener.pivot = pad;
  opener.lightFx = halo;
  opener.fingerTutorial = AddFingerHint(corner);
  // The handler outlives this call, so it captures references to scene objects and components, not
  // to locals. It opens the panel and drops the finger hint before it calls Interstitial.
  pad.Add<Button>().Clicked.Listen(opener, [&opener, &panel] {
    panel.SetActive(true);
    opener.fingerTutorial->SetActive(false);
    opener.Interstitial();
  });
}

void AddWakeUpHint(SceneObject& hud) {
  SceneObject& holder = AddElement(hud, "Wake Up Hint", At(Align::Top, {0, -132}, {560, 36}));
  holder.Add<WakeUpHint>().hint = AddText(holder, "Hint", Filling(), "They are asleep. Fire a gun to start the fight!",
                                          {.size = 22, .bold = true, .outlined = true})
                                      .Object();
}

InCarButton& AddEnterButton(SceneObject& hud) {
  SceneObject& pad = AddPad(hud, "Enter", At(Align::Center, {190, -30}, {104, 104}),
                            {.label = "Get in",
                             .icon = icons::Car(),
                             .color = palette::kLeaf,
                             .shortcuts = {"<Keyboard>/e", "<Keyboard>/enter", "<Gamepad>/leftShoulder"}});
  pad.Add<Button>();
  pad.SetActive(false);
  auto& button = pad.Add<InCarButton>();
  // Relies on AddPad naming its picture "Icon"; the result is used unchecked.
  button.icon = pad.FindInTree("Icon")->Get<Image>();
  button.carIcon = icons::Car();
  button.tankIcon = icons::Tank();
  button.spaceshipIcon = icons::Spaceship();
  button.turretIcon = icons::Turret();
  return button;
}

}  // namespace content
