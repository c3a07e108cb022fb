/*
 * Builds the screen shown on death: a veil with a title and two choices, to get up with a bazooka
 * or to start over. AddChoice lays out a button with its explanation, and AddDeathScreen attaches
 * the components that act on it. The finished screen is handed back inactive.
 */
#include "content/sandbox/screens/sandbox_icons.h"
#include "content/sandbox/screens/screens.h"
#include "player/character/character_health.h"
#include "sandbox/commands/respawn_buttons.h"
#include "sandbox/panel/platform_markers.h"

namespace content {
namespace {

constexpr Vec2 kChoiceSize{400, 92};
constexpr float kChoiceOffset = 215;

// `side` is -1 for the left and 1 for the right. The centres are 430 apart and the buttons 400
// wide, which leaves a gap of 30.
Button& AddChoice(SceneObject& screen, std::string name, float side, ButtonStyle style, std::string explanation) {
  Button& choice =
      AddButton(screen, std::move(name), At(Align::Bottom, {side * kChoiceOffset, 116}, kChoiceSize), style);
  // AddDeathScreen looks this child up by its name to change the text on one platform, so the name
  // must stay the same in both places.
  AddText(choice.Object(), "Explanation", At(Align::Bottom, {0, -26}, {kChoiceSize.x, 30}), std::move(explanation),
          {.size = 20, .outlined = true});
  return choice;
}

}  // namespace

DeathScreenMain& AddDeathScreen(SceneObject& parent, SceneObject& panel) {
  Image& veil = AddPanel(parent, "Death Screen", Filling(), palette::kWine.Shaded(0.45f).WithAlpha(0.55f));
  veil.cornerRadius = 0;
  SceneObject& screen = veil.Object();
  AddImage(screen, "Skull", At(Align::Top, {0, -100}, {96, 96}), icons::Skull(), palette::kSnow);
  AddText(screen, "Title", At(Align::Top, {0, -196}, {900, 90}), "You took a tumble",
          {.size = 68, .bold = true, .outlined = true});

  Button& fightOn = AddChoice(screen, "Respawn With Bazooka", -1,
                              {.label = "Get up with a bazooka", .icon = icons::Bolt(), .color = palette::kTangerine},
                              "Everything stays where it is");
  auto& respawn = fightOn.Object().Add<ContinueWithBazookaButton>();
  respawn.sandBoxPanel = panel;
  fightOn.Clicked.Listen(respawn, &ContinueWithBazookaButton::Click);
  // A second listener on the same button: one click runs both components, and neither replaces the
  // other.
  fightOn.Clicked.Listen(fightOn.Object().Add<RespawnWithBazookaButton>(), &RespawnWithBazookaButton::Click);
  AddAdBadge(fightOn.Object(), {4, 4}).Add<HideObjectOnIOS>();

  Button& restart =
      AddChoice(screen, "Respawn", 1, {.label = "Start over", .icon = icons::Reload()}, "The map is as good as new");
  restart.Object().Add<RespawnButton>();
  restart.Object().FindChild("Explanation")->Add<PlatformTextChanger>()._iosChangeToText = "The map starts afresh";

  // Keys and gamepads start on the choice that keeps the map.
  screen.Add<FocusScope>().first = fightOn;
  // Switched off before the main component is added, so that component joins an inactive object.
  screen.SetActive(false);
  return screen.Add<DeathScreenMain>();
}

}  // namespace content
