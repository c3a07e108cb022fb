/*
 * Tells the player what went wrong with the stored settings, if anything did. AddPreferencesNotice
 * takes the trouble from the preferences, picks the words for it and adds a panel that its button
 * hides; with no trouble the canvas is left untouched.
 */
#include "content/kit/screen.h"
#include "content/menus/menus.h"
#include "engine/core/preferences.h"

namespace content {
namespace {

using preferences::Trouble;

struct Words {
  std::string title, body;
};

Words WordsFor(Trouble trouble) {
  switch (trouble) {
    case Trouble::Damaged:
      return {"Settings started afresh", "The saved settings were damaged. They are kept aside, and new ones saved."};
    case Trouble::Unreadable:
      return {"Settings cannot be read",
              "The saved settings cannot be read, so they are left alone. Changes last until you quit."};
    case Trouble::InUse:
      return {"Already playing", "Another Tumbleyard is open. Changes made in this one last until you quit."};
    case Trouble::Unwritable:
    // Both leave the switch for the wording below it. None is listed for completeness, as the
    // caller returns before asking for its words. Without a default, a compiler can point out a
    // Trouble added later and not handled here.
    case Trouble::None:
      break;
  }
  return {"Settings are not saved", "The game cannot write its settings just now. Changes may last until you quit."};
}

}  // namespace

void AddPreferencesNotice(SceneObject& canvas) {
  const Trouble trouble = preferences::TakeTrouble();
  if (trouble == Trouble::None) return;
  const Words words = WordsFor(trouble);
  SceneObject& notice = AddPanel(canvas, "Preferences Notice", At(Align::Center, {-392, -142}, {440, 196})).Object();
  AddText(notice, "Title", At(Align::Top, {0, -30}, {400, 36}), words.title,
          {.size = 26, .color = palette::kAccent, .align = Align::Left, .bold = true});
  AddText(notice, "Message", At(Align::Top, {0, -82}, {400, 70}), words.body,
          {.size = 19, .align = Align::Left, .wraps = true});
  AddButton(notice, "Dismiss", At(Align::BottomRight, {-72, 42}, {110, 60}), {.label = "OK"})
      .Clicked.Listen(notice, [&notice] { notice.SetActive(false); });
}

}  // namespace content
