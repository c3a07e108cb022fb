/*
 * Builds what the player reads during the mission: objectives, key hints, prompts for boarding and
 * landing, and the two closing dialogs. Game states decide when the objectives and prompts can
 * show, while the player's entering and leaving of vehicles picks the hints and moves the prompts.
 * The two prompt banners are shared: each vehicle borrows them on entry and gives them up on exit.
 * The dialogs are built hidden and handed back for the caller to show.
 */
#include "content/space/mission/mission_screens.h"

#include "app/flow/main_menu.h"
#include "combat/boarding/boarding_prompts.h"
#include "combat/boarding/vehicle_enter_exit_manager.h"
#include "combat/states/game_state_listeners.h"
#include "combat/states/scene_loader.h"
#include "combat/utilities/application_quit.h"
#include "combat/vehicles/game_agent.h"
#include "content/driving/panels.h"
#include "content/kit/icons.h"
#include "content/kit/key_hints.h"
#include "content/kit/screen.h"
#include "content/kit/synth.h"
#include "content/space/deck_gun.h"
#include "content/space/menus/mission_states.h"
#include "content/space/ships/flight_sounds.h"
#include "content/space/ships/ship_recipe.h"
#include "driving/touch/on_screen_controls.h"

namespace content::space {
namespace {

constexpr float kHintScale = 0.85f;

using Hints = std::vector<KeyHint>;

// What every ship has, between how it turns and its own extras.
Hints ShipHints(Hints turning, const Hints& extras) {
  // `turning` is the function's own copy, so it can be extended and returned. The order here is
  // the order of the list.
  turning.insert(turning.end(), {{"Faster", "<Keyboard>/w", "<Gamepad>/rightStick/up"},
                                 {"Slower", "<Keyboard>/s", "<Gamepad>/rightStick/down"},
                                 {"Boost", "<Keyboard>/tab", "<Gamepad>/buttonSouth"},
                                 {"Guns", "<Mouse>/leftButton", "<Gamepad>/rightTrigger"},
                                 {"Missile", "<Mouse>/rightButton", "<Gamepad>/leftTrigger"},
                                 {"Target", "<Keyboard>/t", "<Gamepad>/buttonWest"},
                                 {"View", "<Keyboard>/v", "<Gamepad>/buttonNorth"}});
  turning.insert(turning.end(), extras.begin(), extras.end());
  return turning;
}

Hints FighterHints() {
  return ShipHints({{"Steer", "<Mouse>/delta", "<Gamepad>/leftStick"}},
                   {{"Look", "<Keyboard>/leftShift", ""}, {"Land", "<Keyboard>/l", "<Gamepad>/buttonEast"}});
}

Hints CapitalShipHints() {
  return ShipHints({{"Port", "<Keyboard>/a", "<Gamepad>/rightStick/left"},
                    {"Starboard", "<Keyboard>/d", "<Gamepad>/rightStick/right"},
                    {"Rise", "<Keyboard>/space", "<Gamepad>/dpad/up"},
                    {"Sink", "<Keyboard>/leftCtrl", "<Gamepad>/dpad/down"}},
                   {{"Look", "<Keyboard>/leftShift", ""}});
}

Hints WalkingHints() {
  return {{"Walk", "<Keyboard>/w", "<Gamepad>/leftStick"},
          {"Look", "<Mouse>/delta", "<Gamepad>/rightStick"},
          {"Run", "<Keyboard>/leftShift", ""},
          {"Jump", "<Keyboard>/space", "<Gamepad>/dpad/up"},
          {"Board", "<Keyboard>/f", "<Gamepad>/leftShoulder"}};
}

Hints DeckGunHints() {
  return {{"Aim", "<Mouse>/delta", "<Gamepad>/rightStick"},
          {"Fire", "<Mouse>/leftButton", "<Gamepad>/rightTrigger"},
          {"Barrels", "<Keyboard>/c", ""},
          {"Step down", "<Keyboard>/f", "<Gamepad>/leftShoulder"}};
}

// A canvas, and on it an element that shows in these states.
SceneObject& AddStateCanvas(Scene& scene, std::string name, GameStates shownIn) {
  // The canvas itself stays active and only the child is switched. Things that must outlast the
  // hiding, such as the objectives' chime, go on the canvas, which callers reach through Parent().
  SceneObject& canvas = AddCanvas(scene, std::move(name), 6);
  SceneObject& shown = AddElement(canvas, "Shown");
  ShowInStates(canvas, shown, std::move(shownIn));
  return shown;
}

void AddHints(SceneObject& parent, GameAgent& player, Asset<VehicleClass> vehicleClass, const Hints& hints) {
  constexpr Vec2 kAboveWeaponReadouts{0, 112};
  SceneObject& list = AddKeyHints(parent, hints);
  UiRect& card = *list.Get<UiRect>();
  // The position shrinks with the card, which keeps the margins in proportion, and is then raised:
  // a card at (100, 40) goes to (85, 34 + 112) = (85, 146).
  card.SetAnchoredPosition(card.AnchoredPosition() * kHintScale + kAboveWeaponReadouts);
  list.SetLocalScale(Vec3(kHintScale));
  player.onEnteredVehicle.Listen(list, [&list, vehicleClass](Ref<Vehicle> vehicle) {
    // Each list hears the same event and compares the class for itself, so entering one kind of
    // vehicle hides the lists of the others. With no vehicle they all go.
    list.SetActive(vehicle && vehicle->vehicleClass == vehicleClass);
  });
}

// Under the objectives. A tap on it counts as a press of `key`.
PromptBanner& AddBanner(SceneObject& parent, std::string name, int row, const std::string& key) {
  const Vec2 size{330, application::IsMobile() ? 66 : 42};
  // Rows are a banner's height plus 8 apart. At the desktop height of 42, row 0 is centred at -100
  // - 50 * 0.5 = -125 and row 1 at -175; at 66 on mobile they are at -137 and -211.
  Image& panel = AddPanel(parent, std::move(name),
                          At(Align::Top, {0, -100 - (size.y + 8) * (static_cast<float>(row) + 0.5f)}, size));
  panel.outlineColor = palette::kAccent;
  panel.outlineWidth = 2;
  auto& banner = panel.Object().Add<PromptBanner>();
  banner.element =
      AddText(panel.Object(), "Prompt", Filling(4), "", {.size = 22, .color = palette::kAccent, .bold = true});
  if (application::IsMobile()) panel.Object().Add<OnScreenButtonCustom>().m_ControlPath = key;
  // Starts hidden, as it has no text yet.
  panel.Object().SetActive(false);
  return banner;
}

// Points the prompts of a vehicle at these texts, or at none.
void LendPrompts(Ref<Vehicle> vehicle, Ref<TRNText> boarding, Ref<TRNText> landing) {
  if (!vehicle) return;
  // A display takes precedence over the manager, so just one of the two is given the banner. The
  // landing prompt below is separate, and a vehicle without a lander leaves it alone.
  if (const auto display = vehicle->Get<HUDVehicleEnterExit>()) {
    display->promptText = boarding;
  } else if (const auto manager = vehicle->Get<VehicleEnterExitManager>()) {
    manager->promptText = boarding;
  }
  if (const auto display = vehicle->Get<HUDShipLander>()) display->promptText = landing;
}

struct Choice {
  std::string label;
  Asset<Sprite> icon;
  // Runs on each click, long after AddEnding has returned, so it must capture nothing that lives
  // only in the function that made it.
  std::function<void()> take;
};

// Lays out the title, the message and one row for each choice, so the panel grows with the list:
// three choices take the title's height + 70 + 216 + 20. Gives back the panel's parent, already
// hidden, so that showing it brings up the whole dialog.
SceneObject& AddEnding(SceneObject& canvas, const std::string& title, std::string message,
                       const std::vector<Choice>& choices) {
  constexpr float kRow = 72, kMessage = 70;
  const float height = kDialogTitleHeight + kMessage + kRow * static_cast<float>(choices.size()) + 20;
  SceneObject& panel = AddDialog(canvas, title, title, {460, height});
  AddText(panel, "Message", At(Align::Top, {0, -kDialogTitleHeight - kMessage / 2 + 6}, {410, kMessage}),
          std::move(message), {.size = 20, .color = palette::kQuietText, .wraps = true});
  float top = kDialogTitleHeight + kMessage;
  for (const Choice& choice : choices) {
    // Finds the first choice by its address, to give it the bright colour. The loop has to go by
    // reference, since a copy would never match.
    const Color color = &choice == &choices.front() ? palette::kLeaf : palette::kPanelRaised;
    // Centred in its row of 72, which leaves a gap of 10 between buttons 62 high.
    Button& button = AddButton(panel, choice.label, At(Align::Top, {0, -top - kRow / 2}, {380, 62}),
                               {choice.label, choice.icon, color});
    button.Clicked.Listen(button, choice.take);
    top += kRow;
  }
  panel.Parent()->SetActive(false);
  return *panel.Parent();
}

}  // namespace

void ObjectiveBoard::Show(const std::string& newHeading, std::string newDetail) const {
  // The exchange stores the new heading and hands back the old one, so the chime sounds only when
  // the heading changes. The detail may be updated as often as needed without a sound.
  if (std::exchange(heading.text, newHeading) != newHeading) chime.Play();
  detail.text = std::move(newDetail);
}

ObjectiveBoard AddObjectiveBoard(Scene& scene) {
  // Also shown while launching, unlike the prompts, so the first objective can be read on the
  // catapult.
  SceneObject& shown = AddStateCanvas(scene, "Objectives", {states::Gameplay(), states::Launching()});
  SoundSource& chime = AddSound(*shown.Parent(), flight_sounds::Chime());
  chime.positional = false;
  return {AddText(shown, "Objective", At(Align::Top, {0, -34}, {560, 36}), "",
                  {.size = 27, .color = palette::kAccent, .bold = true, .outlined = true}),
          AddText(shown, "Detail", At(Align::Top, {0, -66}, {560, 28}), "", {.size = 19, .outlined = true}), chime};
}

// Must run before the player first enters a vehicle: hints and prompts follow the events alone and
// do not look up the current vehicle.
void AddPilotPrompts(Scene& scene, GameAgent& player) {
  SceneObject& shown = AddStateCanvas(scene, "Prompts", {states::Gameplay()});
  // On mobile there are no keys to explain, and the banners themselves can be tapped.
  if (!application::IsMobile()) {
    AddHints(shown, player, vehicle_classes::Fighter(), FighterHints());
    AddHints(shown, player, vehicle_classes::CapitalShip(), CapitalShipHints());
    AddHints(shown, player, vehicle_classes::Pilot(), WalkingHints());
    AddHints(shown, player, DeckGunClass(), DeckGunHints());
  }
  TRNText& landing = AddBanner(shown, "Land", 1, "<Keyboard>/l");
  TRNText& boarding = AddBanner(shown, "Board", 0, "<Keyboard>/f");
  // The captured references name components in the scene, not locals, so they stay valid after
  // this function returns.
  player.onEnteredVehicle.Listen(shown, [&](Ref<Vehicle> vehicle) { LendPrompts(vehicle, boarding, landing); });
  player.onExitedVehicle.Listen(shown, [&](Ref<Vehicle> vehicle) {
    // Takes the banners back before clearing them, so that the vehicle left behind cannot write to
    // them again.
    LendPrompts(vehicle, nullptr, nullptr);
    boarding.SetText("");
    landing.SetText("");
  });
}

Endings AddEndings(Scene& scene) {
  SceneObject& canvas = AddCanvas(scene, "Endings", 20);
  auto& loader = canvas.Add<SceneLoader>();
  auto& quit = canvas.Add<ApplicationQuit>();
  auto& resume = canvas.Add<GameStateEnter>();
  resume.defaultGameState = states::Gameplay();

  // Closes its dialog by a detour: `resume` enters Gameplay, and `closer` below answers that by
  // hiding the victory dialog.
  const Choice flyOn{"Fly On", icons::Play(), [&resume] { resume.EnterGameState(); }};
  const Choice restart{"Restart", icons::Reload(), [&loader] { loader.ReloadActiveScene(); }};
  const Choice menu{"Main Menu", icons::Menu(), [&loader] { loader.LoadScene(kMainMenuScene); }};
  const Choice leave{"Quit Game", icons::Exit(), [&quit] { quit.Quit(); }};
  // Only victory offers to fly on. After a loss, every choice leaves this run of the scene.
  const Endings endings{
      AddEnding(canvas, "Mission Complete", "The raiders are routed, and the outpost has its supplies.",
                {flyOn, restart, menu}),
      AddEnding(canvas, "Ship Lost", "Keep turning under fire, and dock with the carrier for repairs.",
                {restart, menu, leave})};

  auto& closer = canvas.Add<GameStateEnabler>();
  closer.compatibleGameStates = {states::Gameplay()};
  // `endings` is a local, so the listener keeps a copy.
  closer.onCompatibleGameStateEntered.Listen(canvas, [endings] { endings.victory.SetActive(false); });
  SoundSource& fanfare = AddSound(endings.victory, flight_sounds::Fanfare());
  // Sits on the victory dialog, so showing that is enough to play it. AddEnding has already hidden
  // the dialog, which keeps the fanfare silent while the scene is built.
  fanfare.playsWhenEnabled = true;
  fanfare.positional = false;
  return endings;
}

}  // namespace content::space
