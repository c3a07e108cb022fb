/*
 * Lays out everything drawn over the view and wires it to the walker. AddScreens makes one canvas
 * and fills it from back to front: damage and heal flashes, controls, gauges, crosshair, death
 * screen, and last the menu button and settings, which must stay reachable above the death screen.
 * The health and stamina components receive the bars and flash players they are to drive, so the
 * walker must carry both before this runs. Flashes and death screen share one pattern: an active
 * holder with a clip player, and an inactive child that the clip switches on.
 */
#include "altcontroller/controls/joystick.h"
#include "altcontroller/movement/head.h"
#include "altcontroller/screens/death_screen.h"
#include "altcontroller/screens/settings.h"
#include "altcontroller/stats/player_stats.h"
#include "content/gameplay/hud.h"
#include "content/kit/screen.h"
#include "content/player/player_sounds.h"
#include "content/sandbox/screens/sandbox_icons.h"
#include "content/trail/trail.h"
#include "content/trail/trail_sounds.h"
#include "engine/animation/clip_player.h"
#include "engine/platform/application.h"

namespace content::trail {
namespace {

using namespace palette;
using Pelvrin::Settings;

void Fade(SceneObject& element, float alpha) { element.Get<CanvasGroup>()->alpha = alpha; }

// The edges of the screen glow for a moment, with a sound.
ClipPlayer& AddFlash(SceneObject& canvas, const std::string& name, Color color, Asset<SoundClip> sound) {
  // One clip serves both flashes, as it finds its target by the name Glow below the holder. The
  // light jumps in at 0.4, peaks at 0.08 and has faded to nothing at 0.75, just before the object
  // is switched off at 0.76, so no cut is seen.
  static const auto flash = MakeAsset(AnimationClip{.name = "Flash", .length = 0.8f}
                                          .Show("Glow", {{0, 1}, {0.75f, 1}, {0.76f, 0}})
                                          .Drive("Glow", Fade, {{0, 0.4f}, {0.08f, 1}, {0.75f, 0}}));
  SceneObject& holder = AddElement(canvas, name);
  SceneObject& glow = AddImage(holder, "Glow", Filling(), EdgeGlow(), color).Object();
  glow.SetActive(false);
  glow.Add<CanvasGroup>();
  SoundSource& speaker = AddSound(glow, std::move(sound));
  // Switching the glow on is what starts the sound. The object was made inactive above, so
  // building the canvas stays silent.
  speaker.playsWhenEnabled = true;
  speaker.positional = false;
  return holder.Add<ClipPlayer>(std::vector{flash});
}

Image& AddGauge(SceneObject& canvas, std::string name, float y, Asset<Sprite> icon, Color color) {
  SceneObject& plate = AddPlate(canvas, std::move(name), At(Align::TopLeft, {146, y}, {260, 41}));
  AddImage(plate, "Icon", At(Align::Left, {26, 0}, {27, 27}), std::move(icon), color);
  // The bar itself is returned and not its plate, since the caller hands it to the stat that fills
  // it.
  return AddBar(plate, "Bar", Filling(48, 10, 12, 10), color);
}

void AddCrosshairRing(SceneObject& canvas) {
  static const auto picture = Drawing().Arc({}, 0.85f, 0.14f).Disc({}, 0.2f).ToSprite("Sight");
  Image& sight = AddImage(canvas, "Crosshair", Sized({28, 28}), picture, kSnow);
  sight.outlineColor = kInk.WithAlpha(0.5f);
  sight.outlineWidth = 1;
}

void AddDeathScreen(SceneObject& canvas) {
  static const auto reveal = MakeAsset(AnimationClip{.name = "Reveal", .length = 0.7f}
                                           .Show("Veil", Curve::Constant(1))
                                           .Drive("Veil", Fade, {{0, 0}, {0.6f, 1}})
                                           .Move("Verdict", {{0, kUp * 90.f}, {0.6f, kZero}}));
  SceneObject& screen = AddElement(canvas, "Death Screen");
  screen.Add<ClipPlayer>(std::vector{reveal});
  SceneObject& veil = AddImage(screen, "Veil", Filling(-2), nullptr, kWine.Shaded(0.4f).WithAlpha(0.82f)).Object();
  // Hidden until the clip shows it. The clip player sits on the parent, which stays active and so
  // can still play.
  veil.SetActive(false);
  // The veil covers the whole canvas, so taking pointers keeps clicks from reaching the controls
  // beneath it.
  veil.Get<Image>()->takesPointers = true;
  veil.Add<CanvasGroup>();
  SoundSource& knell = AddSound(veil, sounds::Defeat());
  knell.playsWhenEnabled = true;
  knell.positional = false;

  SceneObject& verdict = AddElement(veil, "Verdict", Sized({900, 400}));
  AddImage(verdict, "Skull", At(Align::Center, {0, 150}, {112, 112}), icons::Skull(), kSnow);
  AddText(verdict, "Title", At(Align::Center, {0, 45}, {900, 90}), "End of the trail", {.size = 68, .bold = true});
  AddText(verdict, "Advice", At(Align::Center, {0, -20}, {900, 40}), "Keep off the embers, and stay on the bridge",
          {.size = 26, .color = kRose});
  Button& restart = AddButton(veil, "Restart", At(Align::Center, {0, -125}, {360, 92}),
                              {.label = "Start over",
                               .icon = icons::Reload(),
                               .color = kTangerine,
                               .shortcuts = {"<Keyboard>/enter", "<Gamepad>/buttonNorth"}});
  // DeathScreen goes on the outer element, beside the clip player, and not on the veil that starts
  // inactive.
  restart.Clicked.Listen(screen.Add<DeathScreen>(), &DeathScreen::RestartGame);
  // The cursor comes free to press it.
  veil.Add<FocusScope>().first = restart;
}

// Gives the place for its control.
Place AddSettingRow(SceneObject& panel, int row, const std::string& label, float width) {
  // Rows are 68 apart, the first 38 below the title: row 0 lies at 38, row 1 at 106, row 2 at 174.
  const float y = -kDialogTitleHeight - 38 - 68.f * row;
  AddText(panel, "Label", At(Align::TopLeft, {200, y}, {320, 58}), label, {.size = 26, .align = Align::Left});
  // The position is the middle of the control, so half its width is taken off to keep every right
  // edge 40 from the panel's. A slider 340 wide is centred at -210, a toggle 58 wide at -69.
  return At(Align::TopRight, {-40 - width / 2, y}, {width, 58});
}

// Text for the table alone; it binds nothing. A key changed elsewhere has to be changed here by
// hand.
constexpr std::pair<const char*, const char*> kKeys[] = {
    {"W A S D", "Walk"}, {"Mouse", "Look"}, {"Left button", "Fire"}, {"Shift", "Run"},          {"Space", "Jump"},
    {"Ctrl", "Crouch"},  {"R", "Reload"},   {"1  2", "Pick a gun"},  {"Tab", "These settings"}, {"Esc", "Menu"},
};

// Two columns of keys and what they do, from the top edge `y` down.
void AddKeyTable(SceneObject& panel, float y) {
  constexpr float kRow = 36, kColumn = 340;
  // Rounded up, so an odd entry lands in the left column: 10 entries give 5 and 5, 11 would give 6
  // and 5.
  const int perColumn = (Count(kKeys) + 1) / 2;
  for (int i = 0; i < Count(kKeys); ++i) {
    // Entry 7 of 10 falls in column 1, row 2, which puts it at x = 170 and 82 below y.
    const float x = -kColumn / 2 + kColumn * static_cast<float>(i / perColumn);
    const float top = y - 10 - kRow * static_cast<float>(i % perColumn);
    // Keys end 7 left of x and meanings start 17 right of it, which leaves a gap of 24 between
    // them.
    AddText(panel, "Keys", At(Align::Top, {x - 82, top}, {150, kRow}), kKeys[i].first,
            {.size = 21, .color = kAccent, .align = Align::Right, .bold = true});
    AddText(panel, "Meaning", At(Align::Top, {x + 92, top}, {150, kRow}), kKeys[i].second,
            {.size = 21, .align = Align::Left});
  }
}

void AddSettings(SceneObject& canvas, SceneObject& walker, Pelvrin::Joystick& stick) {
  auto& settings = canvas.Add<Settings>();
  settings.joysticks = {stick};
  settings.controller = walker.Get<PelvrinMovement>();
  settings.cameraRotation = walker.GetInChildren<PelvrinCameraRotation>();
  // Done, at the foot of the panel, calls the same method. Tab and select are shortcuts of both
  // buttons, so one key serves to open and to close.
  AddTopButton(canvas, "Settings", 1, {.icon = icons::Gear(), .shortcuts = {"<Keyboard>/tab", "<Gamepad>/select"}})
      .Clicked.Listen(settings, &Settings::EnableSettings);

  const bool touch = application::IsMobile();
  SceneObject& panel = AddDialog(canvas, "Settings Panel", "Controls", touch ? Vec2{720, 540} : Vec2{760, 600});
  // The parent of the panel is what gets hidden, so that whatever the dialog has around the panel
  // goes with it.
  settings.settingsField = panel.Parent();
  settings.settingsField->SetActive(false);
  int row = 0;
  // Both helpers take the next free row from the shared counter, so the order of the calls below
  // is the order on screen. Each also connects the control to the settings method that handles its
  // change.
  const auto slider = [&](const std::string& name, void (Settings::*change)()) -> Slider& {
    Slider& control = AddSlider(panel, name, AddSettingRow(panel, row++, name, 340));
    control.Changed.Listen(settings, change);
    return control;
  };
  const auto toggle = [&](const std::string& name, bool on, void (Settings::*change)()) -> Toggle& {
    Toggle& control = AddToggle(panel, name, AddSettingRow(panel, row++, name, 58), on);
    control.Changed.Listen(settings, change);
    return control;
  };
  settings.sensivity = slider("Look sensitivity", &Settings::ChangeSensivity);
  settings.cameraSpeedSmoothX = slider("Turn response", &Settings::ChangeCameraSpeedSmoothX);
  settings.cameraSpeedSmoothY = slider("Tilt response", &Settings::ChangeCameraSpeedSmoothY);
  // The stick is only a picture of W A S D on a desktop, where the keys are worth more than its options.
  if (touch) {
    settings.fixedJoystickState =
        toggle("Stick stays in place", stick.fixedJoystick, &Settings::ChangeFixedJoystickState);
    settings.fadingJoystickState =
        toggle("Stick fades away", stick.fadingJoystick, &Settings::ChangeFadingJoystickState);
  } else {
    // After three sliders the counter stands at 3, so the table starts 242 below the title, where
    // the stick's toggles would otherwise be.
    AddKeyTable(panel, -kDialogTitleHeight - 38 - 68.f * static_cast<float>(row));
  }
  AddButton(panel, "Close", At(Align::Bottom, {0, 60}, {260, 68}),
            {.label = "Done",
             .color = kAccent,
             .shortcuts = {"<Keyboard>/tab", "<Keyboard>/escape", "<Gamepad>/buttonEast", "<Gamepad>/select"}})
      .Clicked.Listen(settings, &Settings::EnableSettings);
}

}  // namespace

void AddScreens(Scene& scene, SceneObject& walker) {
  SceneObject& canvas = AddCanvas(scene, "Trail HUD");
  PlayerHealth& health = *walker.Get<PlayerHealth>();
  health.damageScreenAnimation = AddFlash(canvas, "Damage Flash", kCherry, Ouch());
  health.healScreenAnimation = AddFlash(canvas, "Heal Flash", kMint, Chime());
  AddControls(canvas, walker);
  // The plates are 41 high and their places 47 apart, which leaves 6 between the two gauges.
  health.statBar = AddGauge(canvas, "Health", -36.5f, icons::Heart(), kCherry);
  walker.Get<PlayerStamina>()->statBar = AddGauge(canvas, "Stamina", -83.5f, icons::Bolt(), kSignalYellow);
  AddCrosshairRing(canvas);
  if (!application::IsMobile()) {
    AddText(canvas, "Keys Hint", At(Align::TopLeft, {150, -124}, {250, 24}), "Tab for the keys",
            {.size = 18, .align = Align::Left, .outlined = true});
  }

  // Over the death screen, which must leave a way out.
  AddDeathScreen(canvas);
  AddMenuButton(canvas);
  // Looks for the joystick among the children of the canvas and needs to find one, so it has to
  // come after AddControls.
  AddSettings(canvas, walker, *canvas.GetInChildren<Pelvrin::Joystick>());
}

}  // namespace content::trail
