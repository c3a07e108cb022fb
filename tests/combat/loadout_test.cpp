/*
 * Checks how a ship's stored module choices are read, fitted and edited. The first fixture builds
 * a small catalogue, writes a text of module indices into the preferences, and looks at the parsed
 * list or at the ship the spawner makes from it. The second loads the real loadout scene, drives
 * its LoadoutManager and reads the outcome from buttons, visible texts, camera projections and
 * preferences. Preferences link the steps, so a value must be stored before the spawn or scene
 * load that reads it.
 */
#include "content/space/loadout/loadout.h"

#include "combat/loadout/loadout_manager.h"
#include "combat/loadout/vehicle_spawner.h"
#include "combat/tracking/trackable.h"
#include "content/space/loadout/loadout_screen.h"
#include "engine/core/preferences.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/ui/screen_contents.h"
#include "engine/ui/ui_rect.h"
#include "tests/combat/combat_test.h"

namespace content::space {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// A catalogue of one ship, with two gun mounts and one for missiles, and four modules.
class StoredLoadoutTest : public CombatTest {
 protected:
  PlayerItemManager& items = SceneObject::Create("Items").Add<PlayerItemManager>();
  VehicleSpawner& spawner = SceneObject::Create("Spawner").Add<VehicleSpawner>();

  StoredLoadoutTest() {
    // Stored numbers are indices into this list, with -1 for an empty mount. Index 1 is null on
    // purpose, and index 3 fits the missile rack but neither gun mount, so reordering the list
    // changes what the texts below mean.
    items.modulePrefabs = {modules::PulseCannon().Get<Module>(), nullptr, modules::Thumper().Get<Module>(),
                           modules::SwarmPod().Get<Module>()};
    items.vehicles = {Prototype("Ship", [](SceneObject& root) {
                        AddVehicle(root, "Ship", "");
                        // The defaults of the three mounts correspond to the entries 2, 0 and -1,
                        // which is the list expected for an empty text.
                        AddMount(root, {"Left", module_types::Gun(), {}, {}, modules::Thumper(), false});
                        AddMount(root, {"Right", module_types::Gun(), {}, {}, modules::PulseCannon(), false});
                        AddMount(root, {"Rack", module_types::Missile(), {}, {}, nullptr, false});
                      }).Get<Vehicle>()};
    // A spawn at the start could come before a test has stored its text, so the tests call Spawn
    // themselves.
    spawner.spawnAtStart = false;
    spawner.itemManager = items;
    spawner.vehicleSpawnPoint = spawner.Object();
  }

  // Takes the last vehicle found as the one just spawned, and returns one label per mount in mount
  // order, with an empty string where nothing is mounted.
  std::vector<std::string> SpawnWith(const std::string& stored) {
    preferences::SetText("VehicleModuleLoadout0", stored);
    spawner.Spawn();
    std::vector<std::string> fitted;
    for (const ModuleMount& mount : Alive(FindAll<Vehicle>().back()->ModuleMounts()))
      fitted.push_back(mount.MountedModule() ? mount.MountedModule()->label : "");
    return fitted;
  }
};

TEST_F(StoredLoadoutTest, WhateverIsStoredReadsAsOneFittingEntryForEachMount) {
  // An empty text gives the defaults, while a lone blank gives empty mounts. Tokens that are not
  // whole numbers in range are dropped and later ones move up: "2x +-2 0" becomes 0, -1, -1.
  // Missing entries are filled with -1 and surplus ones are cut. In "1 3 0" the first names the
  // null slot and the others do not fit their mounts, so all three end as -1.
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"", {2, 0, -1}},         {"2  0", {2, 0, -1}},      {"+2\tx 0 3", {2, 0, 3}},
      {"0 0 3 2 2", {0, 0, 3}}, {"-7 0 9", {-1, 0, 3}},    {"1 3 0", {-1, -1, -1}},
      {" ", {-1, -1, -1}},      {"2x +-2 0", {0, -1, -1}}, {"99999999999 2", {2, -1, -1}}};
  for (const auto& [stored, entries] : cases) {
    preferences::SetText("VehicleModuleLoadout0", stored);
    EXPECT_EQ(PlayerData::GetModuleLoadout(0, items), entries) << stored;
  }
  // The 9 is the one entry that gets clamped; the overlong number is dropped instead, and -7
  // becomes -1 without this message.
  EXPECT_EQ(logged.Count("clamping to 3"), 1);
  EXPECT_EQ(logged.Count("Module prefab at index 1 in the PlayerItemManager is null."), 1);
  EXPECT_EQ(logged.Count("Attempting to load incompatible module"), 2);
  // The catalogue has one ship, so index 1 is already out of range and yields an empty list rather
  // than defaults.
  EXPECT_THAT(PlayerData::GetModuleLoadout(1, items), IsEmpty());
  EXPECT_EQ(TakeErrors("Vehicle index out of range"), 1);
}

TEST_F(StoredLoadoutTest, TheSpawnerArmsWhatIsStoredAndNeverNothingAtAll) {
  // Neither 7 nor -5 is a valid ship index, yet both must still lead to the only ship there is.
  PlayerData::SaveSelectedVehicleIndex(7);
  EXPECT_THAT(SpawnWith("-1 2 3"), ElementsAre("", "Thumper", "Swarm Pod"));
  PlayerData::SaveSelectedVehicleIndex(-5);
  // A loadout with every mount empty is replaced by the defaults when spawning, although reading
  // it with GetModuleLoadout keeps the -1 entries.
  EXPECT_THAT(SpawnWith("-1 -1 -1"), ElementsAre("Thumper", "Pulse Cannon", ""));
}

TEST_F(StoredLoadoutTest, TheSpawnerSeatsACopyOfAPilotOrSaysThatItHasNone) {
  const Tally spawned(spawner.onVehicleSpawned);
  spawner.vehicleSpawnType = VehicleSpawner::VehicleSpawnType::Prefab;
  spawner.vehiclePrefab = items.vehicles[0];
  spawner.startingOccupantType = VehicleSpawner::VehicleOccupantType::GameAgentManagerFocusedGameAgent;
  // No agent has focus here, so the ship is spawned without a pilot and an error is raised; it
  // still counts towards the two spawns checked at the end.
  spawner.Spawn();
  EXPECT_EQ(TakeErrors("No focused game agent exists"), 1);
  spawner.startingOccupantType = VehicleSpawner::VehicleOccupantType::SpawnFromPrefab;
  spawner.startingOccupant = Prototype("Pilot", [](SceneObject& root) { root.Add<GameAgent>(); }).Get<GameAgent>();
  spawner.Spawn();
  EXPECT_TRUE(FindAll<Vehicle>().back()->Pilot());
  EXPECT_EQ(*spawned, 2);
}

// The game's own screen and catalogue.
class LoadoutScreenTest : public WorldTest {
 protected:
  LoadoutManager& Open() {
    InstallCombat();
    scenes::Register("Loadout", BuildLoadout);
    scenes::Register("MRV_SpaceCombat", [](Scene&) {});
    scenes::Load("Loadout");
    RunFrames(2);
    return *Find<LoadoutManager>();
  }
  static int ButtonsShown(const ButtonsListManager& list) {
    return Count(list.buttonsParent->GetAllInChildren<ButtonController>());
  }
};

TEST_F(LoadoutScreenTest, EachShipShowsOnlyItsOwnMountsAndAnUnknownShipIsIgnored) {
  // Stored before Open because the scene picks up the selection while it starts; 99 is brought
  // down to the last ship.
  preferences::SetInt("SelectedVehicleIndex", 99);
  LoadoutManager& loadout = Open();
  const int last = Count(loadout.DisplayVehicles()) - 1;
  EXPECT_EQ(loadout.SelectedVehicleIndex(), last);
  // Takes one step per ship, so a cycle that wraps ends on the last ship again, the index expected
  // in the preferences after the refused selection.
  for (int ship = 0; ship <= last; ++ship) {
    loadout.CycleVehicleSelection(true);
    EXPECT_EQ(ButtonsShown(*loadout.mountMenuController), Count(loadout.SelectedVehicle()->ModuleMounts()));
  }
  loadout.SelectVehicle(last + 1);
  EXPECT_EQ(preferences::GetInt("SelectedVehicleIndex"), last);
}

TEST_F(LoadoutScreenTest, CyclingStopsOrWrapsAndStartingStoresEveryShip) {
  LoadoutManager& loadout = Open();
  loadout.CycleMenuState(true);
  // Dereferences both the mount and its module, so it may be called only while a mount is selected
  // and filled.
  const auto mounted = [&] { return loadout.SelectedMount()->MountedModule()->label; };
  loadout.SelectModule(0);
  // The second argument decides about wrapping: stepping back from the first module stays put
  // without it and reaches the Pulse Lance with it.
  loadout.CycleModule(false, false);
  EXPECT_EQ(mounted(), "Pulse Cannon");
  RunFrames();
  EXPECT_THAT(ui::VisibleTexts(), IsSupersetOf({"SPEED", "RANGE", "HULL DMG", "SHIELD DMG"}));
  loadout.CycleModule(false, true);
  EXPECT_EQ(mounted(), "Pulse Lance");
  RunFrames();
  EXPECT_THAT(ui::VisibleTexts(), testing::Contains("- M/S"));

  loadout.ClearModuleMount();
  // Stepping back from the first mount without wrapping leaves no mount selected. The two calls
  // after the checks must then do nothing harmful.
  loadout.CycleModuleMount(false, false);
  EXPECT_FALSE(loadout.SelectedMount());
  EXPECT_EQ(ButtonsShown(*loadout.moduleMenuController), 0);
  loadout.ClearModuleMount();
  loadout.CycleModule(true, true);

  loadout.StartMission();
  EXPECT_THAT(preferences::GetText("VehicleModuleLoadout0"), testing::StartsWith("-1 "));
  // Ship 2 was never selected here. The fallback "unset" tells a missing key from one that
  // StartMission has written.
  EXPECT_NE(preferences::GetText("VehicleModuleLoadout2", "unset"), "unset");
}

// Whether every corner of the chosen ship's bounds is seen inside the stage of the page that shows.
bool ShipOnStage(const LoadoutManager& loadout) {
  const bool choosingShips = loadout.MenuState() == LoadoutManager::LoadoutMenuState::VehicleSelection;
  const UiRect& stage =
      *(choosingShips ? loadout.shipSelectionUI : loadout.moduleSelectionUI)->FindChild(kStageName)->Get<UiRect>();
  const Rect local = stage.LocalRect();
  const Vec2 low = stage.LocalToScreen(local.min), high = stage.LocalToScreen(local.Max());
  const Vehicle& ship = *loadout.SelectedVehicle();
  const Bounds& bounds = ship.Get<Trackable>()->trackingBounds;
  for (int i = 0; i < 8; ++i) {
    // The three low bits of i choose the signs, so 5 gives the corner (+1, -1, +1) and 0 to 7
    // cover all eight.
    const Vec3 sign{i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f};
    const Vec3 seen = Camera::Main()->WorldToScreen(ship.Object().PointToWorld(bounds.center + sign * bounds.extents));
    // A point behind the camera can still project to coordinates inside the stage, so depth is
    // tested as well.
    if (seen.z <= 0 || seen.x < low.x || seen.y < low.y || seen.x > high.x || seen.y > high.y) return false;
  }
  return true;
}

TEST_F(LoadoutScreenTest, EveryShipIsSeenWholeAndClearOfThePanelsOnEveryScreen) {
  LoadoutManager& loadout = Open();
  // The sizes have the proportions 16:9, 4:3 and 21:9.
  for (const Vec2& size : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2520, 1080}}) {
    screen::SetSize(size);
    for (int index = 0; index < Count(loadout.DisplayVehicles()); ++index) {
      // The mount loop leaves the module page open, so each ship has to return to the selection
      // page first.
      loadout.SetMenuState(LoadoutManager::LoadoutMenuState::VehicleSelection);
      loadout.SelectVehicle(index);
      const Vehicle& ship = *loadout.SelectedVehicle();
      // Gives the view two seconds to settle after a change before the corners are measured.
      RunFor(2);
      EXPECT_TRUE(ShipOnStage(loadout)) << ship.label << " at " << size.x;
      loadout.SetMenuState(LoadoutManager::LoadoutMenuState::ModuleSelection);
      for (int mount = 0; mount < Count(loadout.SelectedVehicle()->ModuleMounts()); ++mount) {
        loadout.SelectModuleMount(mount);
        RunFor(2);
        EXPECT_TRUE(ShipOnStage(loadout)) << ship.label << " at mount " << mount << " at " << size.x;
      }
    }
  }
}

}  // namespace

}  // namespace content::space
