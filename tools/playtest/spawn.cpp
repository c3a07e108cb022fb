/*
 * Places catalogue objects in two ways. Spawn goes straight to WeaponGravyGun::Place with one kind
 * and a point, while PlaceEveryKind works through the user interface, feeding tap, teleport and
 * wait lines to RunLine for one kind after another. Both need a GameObjectManager in the scene.
 * PlaceEveryKind stops at the first kind that fails, and what it placed before that stays.
 */
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_rect.h"
#include "playtest/commands.h"
#include "sandbox/catalogue/game_object_manager.h"
#include "sandbox/panel/main_sandbox_panel.h"
#include "sandbox/tools/weapon_gravy_gun.h"

namespace playtest {
namespace {

using game::GameObjectType;

constexpr int kRowLength = 10;
constexpr float kSpacing = 10;           // metres between the places where the player fires
constexpr Vec3 kFirstPlace{-45, 0, 90};  // then along +X, and row by row back towards the start
constexpr float kTimeToSettle = 0.8f;    // seconds for the player to land before firing

// The name of the tab whose list holds the item of that kind.
std::string TabOf(const SceneObject& item) {
  const game::MainSandboxPanel& panel = *Find<game::MainSandboxPanel>(Search::WithInactive);
  // Pairs each tab's button with the container of its items. The pairs hold references to the
  // panel's own fields, so they are good only while the panel exists.
  const std::pair<const Ref<Button>&, const Ref<UiRect>&> tabs[] = {{panel.vrellikButton, panel.vrellik},
                                                                    {panel.carButton, panel.car},
                                                                    {panel.alliesButton, panel.allies},
                                                                    {panel.toiletButton, panel.toilets},
                                                                    {panel.buildingsButton, panel.buildings}};
  // Climbs from the item's parent, so an item may sit at any depth inside its container. The
  // comparison is by object identity, not by name.
  for (Ref<SceneObject> above = item.Parent(); above; above = above->Parent()) {
    for (const auto& [tab, items] : tabs) {
      if (&items->Object() == above.TryGet()) return tab->Object().name;
    }
  }
  throw Failure(fmt::format("\"{}\" is on no tab of kinds", item.name));
}

// Sees root objects only, and the name must match exactly; an object placed under a parent would
// not be counted.
int CountPlaced(std::string_view name) {
  const Refs<SceneObject> roots = scenes::Active().Roots();
  return static_cast<int>(
      std::ranges::count_if(roots, [name](const Ref<SceneObject>& root) { return root && root->name == name; }));
}

}  // namespace

void Spawn(Driver& driver, Arguments& arguments) {
  const std::string name = arguments.Word("KIND");
  const Vec3 point = arguments.Position();
  arguments.End();

  const std::optional<game::GameObjectType> kind = game::GameObjectTypeNamed(name);
  if (!kind) throw Failure(fmt::format("there is no kind named \"{}\"", name));
  const Ref<game::GameObjectManager> catalogue = game::GameObjectManager::Instance();
  if (!catalogue) throw Failure("this scene has no spawner");
  if (!game::WeaponGravyGun::Place(catalogue->GetGameObjectByType(*kind), point)) {
    throw Failure(fmt::format("the catalogue has no row for {}", name));
  }
  driver.RunFrames();
}

void PlaceEveryKind(Driver& driver, Arguments& arguments) {
  arguments.End();
  if (!game::GameObjectManager::Instance()) throw Failure("this scene has no spawner");
  // Value 0 is skipped, which is why the place below is the value less one.
  for (int value = 1; value < game::kGameObjectTypeCount; ++value) {
    const std::string name(game::NameOf(static_cast<GameObjectType>(value)));
    const std::string control = "Item " + name;
    const Ref<SceneObject> item = FindNamed(control, Search::WithInactive);
    if (!item) throw Failure(fmt::format("the sandbox panel has no item for {}", name));

    const int place = value - 1;
    // The integer division gives the row and the remainder the column. Value 12 has place 11, so
    // column 1 and row 1: x is -45 + 10 = -35 and z is 90 - 10 = 80.
    const Vec3 stand = kFirstPlace + Vec3{kSpacing * (place % kRowLength), 0, -kSpacing * (place / kRowLength)};
    // Counted beforehand because the scene may already hold objects of this name.
    const int before = CountPlaced(name);
    // The whole list is built before its first line runs, so an item on no tab fails before
    // anything is tapped. The order matters: the tab must be chosen before its item, and the panel
    // is closed before the player moves and fires. The quotes keep a name with a space in it
    // together as one word.
    for (const std::string& line :
         {std::string("tap Sandbox"), fmt::format("tap \"{}\"", TabOf(*item)), fmt::format("tap \"{}\"", control),
          std::string("tap Close"), fmt::format("teleport {} {} {}", stand.x, stand.y, stand.z),
          fmt::format("wait {}", kTimeToSettle), std::string("tap Fire")}) {
      RunLine(driver, line);
    }
    // Exactly one more is required: with 3 before, both 3 and 5 fail.
    if (CountPlaced(name) != before + 1) throw Failure(fmt::format("the spawner placed no {}", name));
  }
}

}  // namespace playtest
