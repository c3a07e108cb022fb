/*
 * Builds the main menu over the backdrop: two shelves of cards, a row of buttons and the dialogs
 * they open. The cards come from the tables behind Maps() and Excursions(), and each hands its
 * scene name to the callback its shelf was given. Dialogs are built along with the menu but
 * switched off, and buttons only switch them on and off. The listeners keep references to scene
 * objects, not to locals, so they outlast the functions that add them.
 */
#include "app/flow/main_menu.h"

#include <map>

#include "app/settings/settings_panel.h"
#include "combat/utilities/application_quit.h"
#include "content/kit/icons.h"
#include "content/kit/screen.h"
#include "content/menus/menus.h"
#include "content/menus/places.h"
#include "driving/touch/picture_switches.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"

namespace content {
namespace {

constexpr float kShelfWidth = 760, kGap = 14;

Asset<Sprite> PictureOf(const Destination& place) {
  // Kept for the life of the program, so a picture is made on the first visit to the menu and
  // reused on later ones. The scene name is the key: two destinations with one scene would show
  // the same picture.
  static std::map<std::string, Asset<Sprite>> pictures;
  Asset<Sprite>& picture = pictures[place.scene];
  if (!picture) picture = Portrait(place.scene, [build = place.diorama] { return build().ToMesh(); }, {22, 200, 0});
  return picture;
}

Button& AddCard(SceneObject& row, const Destination& place, Vec2 size) {
  // With the present tables, the three maps get cards 244 wide and the larger title, and the four
  // excursions get 179.5 and the smaller one.
  const float titleSize = size.x > 200 ? 30 : 23;
  Button& card = AddButton(row, fmt::format("Play {}", place.scene), Sized(size), {.color = place.color});
  AddImage(card.Object(), "Picture", Filling(8, 74, 8, 4), PictureOf(place)).keepsAspect = true;
  AddText(card.Object(), "Title", At(Align::Bottom, {0, 58}, {size.x - 12, 40}), place.title,
          {.size = titleSize, .bold = true});
  AddText(card.Object(), "Promise", At(Align::Bottom, {0, 28}, {size.x - 12, 24}), place.promise, {.size = 17});
  return card;
}

// A heading over a row of cards, each of which calls `open` with its scene.
void AddShelf(SceneObject& canvas, std::string heading, float middle, float height, std::span<const Destination> places,
              const std::function<void(const std::string&)>& open) {
  // The gaps are taken off before the shelf is shared out: three cards give (760 - 28) / 3 = 244.
  // At least one place is needed, as their count is the divisor.
  const float width = (kShelfWidth - kGap * (Count(places) - 1)) / Count(places);
  SceneObject& row = AddElement(canvas, heading, At(Align::Center, {230, middle}, {kShelfWidth, height}));
  row.Add<Layout>(Layout::Kind::Row).spacing = Vec2(kGap);
  for (const Destination& place : places) {
    // The listener takes its own copy of `open`, because the parameter may refer to a temporary
    // that ends with this call. The scene is a bare pointer, which holds because the tables are
    // static.
    AddCard(row, place, {width, height}).Clicked.Listen(row, [open, scene = place.scene] { open(scene); });
  }
  // The heading is 36 high with its middle 24 above the cards, which leaves 6 units between them.
  AddText(canvas, "Heading", At(Align::Center, {236, middle + height / 2 + 24}, {kShelfWidth, 36}), heading,
          {.size = 26, .align = Align::Left, .bold = true, .outlined = true});
}

SceneObject& AddSettings(SceneObject& canvas) {
  SceneObject& panel = AddDialog(canvas, "Settings Dialog", "Settings", {680, 526});
  // AddDialog returns the inner panel; its parent is the whole dialog, and that is what has to be
  // shown and hidden.
  SceneObject& dialog = *panel.Parent();
  // Writes the label on the left as well as returning the place for the control on the right. Half
  // the width is taken off so that right edges line up 44 from the side: a width of 340 is centred
  // at -214, one of 110 at -99.
  const auto row = [&](std::string label, float y, float width) {
    AddText(panel, "Label", At(Align::TopLeft, {160, y}, {240, 60}), std::move(label),
            {.size = 26, .align = Align::Left});
    return At(Align::TopRight, {-44 - width / 2, y}, {width, 60});
  };
  SettingsPanel& settings = dialog.Add<SettingsPanel>();
  settings._lookSensitivity = AddSlider(panel, "Look Sensitivity", row("Look sensitivity", -130, 340));
  settings._mainVolume = AddSlider(panel, "Volume", row("Volume", -206, 340));
  settings._vibration = AddSwitch(panel, "Vibration", row("Vibration", -282, 110));
  SceneObject& quality = AddButton(panel, "Quality", row("Picture", -358, 340), {.label = "Quality"}).Object();
  // The switch is given the button's own text to write to, so "Quality" is only the caption it
  // starts with.
  quality.Add<QualitySwitch>().CurrentFpsText = quality.GetInChildren<Text>();

  AddButton(panel, "Close", At(Align::Bottom, {0, 62}, {240, 68}),
            {.label = "Done", .color = palette::kLeaf, .shortcuts = {"<Keyboard>/escape", "<Gamepad>/buttonEast"}})
      .Clicked.Listen(dialog, [&dialog] { dialog.SetActive(false); });
  dialog.SetActive(false);
  return dialog;
}

// Asks first, as the button sits where a window's own close button would, and a map's building is not kept.
SceneObject& AddQuitDialog(SceneObject& canvas) {
  SceneObject& panel = AddDialog(canvas, "Quit Dialog", "Leave Tumbleyard?", {560, 300});
  SceneObject& dialog = *panel.Parent();
  AddText(panel, "Warning", At(Align::Top, {0, -112}, {480, 34}), "What you built in a map is not kept.",
          {.size = 24, .color = palette::kQuietText});
  Button& stay = AddButton(panel, "Stay", At(Align::Bottom, {-130, 62}, {220, 68}),
                           {.label = "Stay", .shortcuts = {"<Keyboard>/escape", "<Gamepad>/buttonEast"}});
  stay.Clicked.Listen(dialog, [&dialog] { dialog.SetActive(false); });
  Button& quit = AddButton(panel, "Confirm Quit", At(Align::Bottom, {130, 62}, {220, 68}),
                           {.label = "Quit", .icon = icons::Exit(), .color = palette::kWine});
  quit.Clicked.Listen(quit.Object().Add<ApplicationQuit>(), &ApplicationQuit::Quit);
  // Focus starts on Stay, so a hasty confirm does not leave the game.
  dialog.Get<FocusScope>()->first = stay;
  dialog.SetActive(false);
  return dialog;
}

void AddQuitButton(SceneObject& canvas) {
  Button& quit = AddButton(canvas, "Quit", At(Align::TopRight, {-59, -34}, {58, 58}), {.icon = icons::Close()});
  SceneObject& dialog = AddQuitDialog(canvas);
  quit.Clicked.Listen(dialog, [&dialog] { dialog.SetActive(true); });
}

}  // namespace

void BuildMainMenu(Scene& scene) {
  // Whatever the place just left did to time and the cursor ends here.
  clocks::SetScale(1);
  clocks::SetStepDelta(clocks::kUsualStep);
  input::SetCursor({});

  AddBackdrop(scene);
  SceneObject& canvas = AddCanvas(scene, "Main Menu");
  canvas.Add<FocusScope>();
  // It sits on the canvas beside the cards, whose listeners hold a reference to it.
  MainMenu& menu = canvas.Add<MainMenu>();
  AddTitle(AddElement(canvas, "Title", At(Align::Center, {-392, 258}, {440, 90})));
  AddText(canvas, "Motto", At(Align::Center, {-392, 184}, {440, 34}), "Drop things in. Watch them tumble.",
          {.bold = true, .outlined = true});

  // Maps go through MainMenu, while excursions are loaded directly.
  AddShelf(canvas, "Sandbox", 143, 300, Maps(), [&menu](const std::string& map) { menu.LoadMap(map); });
  AddShelf(canvas, "More to play", -200, 250, Excursions(), [](const std::string& place) { scenes::Load(place); });

  Button& settings = AddButton(canvas, "Settings", At(Align::Center, {-500, -291}, {210, 68}),
                               {.label = "Settings", .icon = icons::Gear()});
  Button& licence =
      AddButton(canvas, "Licence Link", At(Align::Center, {-286, -291}, {190, 68}), {.label = "Font licence"});
  LInkButton& link = licence.Object().Add<LInkButton>();
  licence.Clicked.Listen(link, [&link] { link.OpenLink("https://www.apache.org/licenses/LICENSE-2.0"); });
  // On mobile neither the button nor its dialog is built.
  if (!application::IsMobile()) AddQuitButton(canvas);
  AddPreferencesNotice(canvas);
  SceneObject& dialog = AddSettings(canvas);
  settings.Clicked.Listen(dialog, [&dialog] { dialog.SetActive(true); });
}

}  // namespace content
