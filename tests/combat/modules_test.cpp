/*
 * Tests modules, the mounts that hold them, and the components that let a pilot operate them. The
 * mount tests build racks of plates and check which module is mounted, active and counted in the
 * ship's health. The pilot tests put a player aboard a ship, push key events, run a frame so that
 * the input components see them, and watch triggers, mounts and event tallies. The remaining tests
 * cover conditions and displays linked to another object's methods, and the text form of bindings.
 */
#include <set>

#include "combat/damage/damageable.h"
#include "combat/input/event_inputs.h"
#include "combat/input/module_mount_input.h"
#include "combat/resources/resource_container_fill_bar.h"
#include "combat/triggers/player_triggerables_input.h"
#include "combat/triggers/triggerable.h"
#include "combat/variables/linkable_variable_display.h"
#include "combat/vehicles/game_agent_manager.h"
#include "engine/input/input_events.h"
#include "engine/ui/graphic.h"
#include "tests/combat/combat_test.h"

namespace content::space {
namespace {

using testing::ElementsAre;

using ModulesTest = CombatTest;

// The plate becomes a child of the given parent; under a mount it is picked up as one of that
// mount's modules.
Module& AddPlate(SceneObject& parent, const std::string& id, float health = 100) {
  SceneObject& plate = parent.AddChild(id);
  plate.Add<Damageable>().SetHealthCapacity(health);
  auto& added = plate.Add<Module>();
  added.m_ID = id;
  return added;
}

// The three capacities differ widely, so a ship's maximum health reveals which plates were
// counted: 10 for "a" alone, 3210 for all of them.
SceneObject& AddRack(SceneObject& parent) {
  SceneObject& rack = parent.AddChild("Rack");
  rack.Add<ModuleMount>();
  AddPlate(rack, "a", 10);
  AddPlate(rack, "b", 200);
  AddPlate(rack, "c", 3000);
  return rack;
}

std::string MountedId(const ModuleMount& mount) { return mount.MountedModule() ? mount.MountedModule()->m_ID : "none"; }

TEST_F(ModulesTest, AMountSwapsItsModulesAndKeepsOnlyOneActive) {
  // The rack already holds an "a", so the fourth plate repeats its ID.
  ModuleMount& mount = *Build([](SceneObject& root) { AddPlate(AddRack(root), "a"); }).GetInChildren<ModuleMount>();
  ASSERT_EQ(Count(mount.Modules()), 3) << "a repeated ID is skipped";
  // Cycling wraps at both ends, and from an empty mount a backward step goes to the last module.
  // Index 5 is out of range and ignored, while -1 unmounts. Removing "a" at index 0 shifts "b"
  // down to that index, yet "b" must stay mounted.
  const std::pair<std::function<void()>, std::string> steps[] = {
      {[] {}, "a"},
      {[&] { mount.Cycle(false); }, "c"},
      {[&] { mount.Cycle(true); }, "a"},
      {[&] { mount.MountModule(5); }, "a"},
      {[&] { mount.MountModule(-1); }, "none"},
      {[&] { mount.Cycle(false); }, "c"},
      {[&] { mount.MountModule("b"); }, "b"},
      {[&] { mount.RemoveModule(mount.Modules()[0]); }, "b"},
  };
  for (const auto& [act, mounted] : steps) {
    act();
    EXPECT_EQ(MountedId(mount), mounted);
    // When nothing is mounted the name is "none", which matches no ID, so every held module must
    // then be inactive.
    for (const Module& held : Alive(mount.Modules())) EXPECT_EQ(held.Object().IsActive(), held.m_ID == mounted);
  }

  const Tally unmounted(mount.onModuleUnmounted);
  // Calls back into the mount while it is still unmounting; without protection against re-entry
  // the event would be raised again.
  mount.onModuleUnmounted.Listen(mount, &ModuleMount::UnmountActiveModule);
  mount.UnmountActiveModule();
  EXPECT_EQ(*unmounted, 1) << "a listener that unmounts again is ignored";
}

TEST_F(ModulesTest, AModuleThatDoesNotFitIsRefused) {
  ModuleMount& mount =
      *Build([](SceneObject& root) {
         // Neither candidate fits a gun mount: the plate has no module type set, and the default
         // is a shield. Each is refused with its own message.
         AddPlate(AddMount(root, {.label = "Gun", .type = module_types::Gun(), .defaultModule = modules::QuickShield()})
                      .Object(),
                  "plate");
       }).GetInChildren<ModuleMount>();
  EXPECT_EQ(logged.Count("Skipping loading of child module"), 1);
  EXPECT_EQ(logged.Count("Skipping instantiation and loading of default module prefab"), 1);

  const Ref<Module> stray = Instantiate(modules::SeekerRack())->Get<Module>();
  // Asks for mounting at once, but the module is refused and the list stays empty. Mounting it
  // directly afterwards is an error, because a mount accepts only modules it holds.
  mount.AddModule(stray, true);
  EXPECT_TRUE(mount.Modules().empty());
  mount.MountModule(stray);
  EXPECT_EQ(TakeErrors("hasn't been added to the module mount"), 1);
}

TEST_F(ModulesTest, OnlyTheMountedModuleCountsWhicheverIsCreatedFirst) {
  for (const int order : {-1, 1}) {
    SceneObject& ship = Build([&](SceneObject& root) {
      // The order puts Health before or after the components with the default order, and the total
      // must not depend on which comes first.
      root.Add<Health>().callOrder = order;
      AddRack(root);
    });
    RunFrames();
    EXPECT_EQ(ship.Get<Health>()->GetMaxHealthByType(nullptr), 10) << order;
    // One step forward moves from "a" to "b", so the maximum becomes 200 and not 210.
    ship.GetInChildren<ModuleMount>()->Cycle(true);
    EXPECT_EQ(ship.Get<Health>()->GetMaxHealthByType(nullptr), 200) << order;
  }
}

TEST_F(ModulesTest, MountsAreSortedOnTemplatesAndOnCopies) {
  SceneObject& prototype = Prototype("Sorted", [](SceneObject& root) {
    root.Add<Vehicle>();
    // C has the lowest index and comes first. A and B tie, and the expected order puts B, which
    // was added later, ahead of A.
    for (const auto& [name, index] : {std::pair{"A", 1}, {"B", 1}, {"C", 0}})
      root.AddChild(name).Add<ModuleMount>().sortingIndex = index;
  });
  // The prototype is checked as it is, before the copy, so sorting may not depend on the ship
  // being spawned.
  for (const Ref<SceneObject>& ship : {Ref(prototype), Instantiate(prototype)}) {
    std::string order;
    for (const ModuleMount& mount : Alive(ship->Get<Vehicle>()->ModuleMounts())) order += mount.Object().name;
    EXPECT_EQ(order, "CBA");
  }
}

TEST_F(ModulesTest, EveryModuleOfTheCatalogueIsComplete) {
  std::set<std::string> ids;
  for (Module& prefab : Alive(ModuleCatalogue())) {
    // The insertion fails on a repeated ID. It also has to come before the ship is placed, since
    // the size of the set spaces the ships 50 apart.
    EXPECT_TRUE(ids.insert(prefab.m_ID).second) << prefab.m_ID;
    EXPECT_THAT(prefab.sprites, ElementsAre(testing::NotNull(), testing::NotNull())) << prefab.m_ID;
    EXPECT_TRUE(Ship(teams::Fleet(), kRight * (50.f * Count(ids)), {prefab.Object()})
                    .GetInChildren<ModuleMount>()
                    ->MountedModule());
  }
  // Runs all the fitted ships together for a moment, so that a module that fails while updating
  // shows up too.
  RunFor(0.2);
}

TEST_F(ModulesTest, AFillBarShowsAModuleThatWasMountedBeforeIt) {
  // The module is mounted before the bar exists, so the bar cannot rely on hearing of a later
  // mounting. One shot then leaves it at nine tenths.
  SceneObject& ship = Ship(teams::Fleet(), kZero, {modules::Thumper()});
  Image& bar = SceneObject::Create("Bar").Add<Image>();
  bar.Object().AddConfigured<ResourceContainerFillBar>([&](ResourceContainerFillBar& fill) {
    fill.moduleMount = ship.GetInChildren<ModuleMount>();
    fill.fillBarImage = bar;
  });
  TriggersOf(ship).TriggerOnce(0);
  RunFrames();
  EXPECT_FLOAT_EQ(bar.fillAmount, 0.9f);
}

class PilotTest : public CombatTest {
 protected:
  // The event is handled during the frame that follows, so the effect can be checked as soon as
  // this returns. The key stays down until a second call with false.
  void Press(Key key, bool down = true) {
    input::Push(KeyEvent{key, down});
    RunFrames();
  }

  GameAgent& player = *Build([](SceneObject& root) {
                         root.Add<GameAgent>().team = teams::Fleet();
                         root.Add<PlayerTriggerablesInput>().triggerInputs = {{0, {"Weapons", "Fire", Key::Space}}};
                         auto& mounts = root.Add<ModuleMountInput>();
                         // Has to match the ID of the mount on the ship. AddRack sets none, so the
                         // keys reach its mount through the default ID.
                         mounts.moduleMountID = "Module Mount";
                         mounts.cycleForwardInput = {"Modules", "Next", Key::K};
                         // The 2 is a module index counted from zero, so the key 3 selects the
                         // third module.
                         mounts.moduleSelectionInputs = {{2, {"Modules", "Third", Key::Digit3}}};
                         root.Add<CustomVehicleInput>().inputItems.push_back({{"Lights", "Flash", Key::L}});
                       }).Get<GameAgent>();
};

TEST_F(PilotTest, ThePlayerFiresUntilLeavingAndThenLeavesTheShipAlone) {
  SceneObject& ship = Ship(teams::Fleet(), kZero, {modules::PulseCannon()});
  const Triggerable& trigger = *ship.GetInChildren<Triggerable>();
  player.EnterVehicle(ship.Get<Vehicle>());
  // Space is never released in this test. Leaving must therefore stop the weapon by itself, and
  // the key still held must not disturb the trigger that is started later.
  Press(Key::Space);
  EXPECT_TRUE(trigger.IsTriggering());

  player.ExitAllVehicles();
  EXPECT_FALSE(trigger.IsTriggering());
  RunFor(0.3);
  TriggersOf(ship).StartTriggeringAtIndex(0);
  RunFrames(3);
  EXPECT_TRUE(trigger.IsTriggering()) << "the next pilot's trigger is not released for him";
}

TEST_F(PilotTest, KeysSwapModulesAndRaiseEventsOnlyWhileAboard) {
  SceneObject& ship = Build([](SceneObject& root) {
    root.Add<Vehicle>();
    AddRack(root);
  });
  const ModuleMount& mount = *ship.GetInChildren<ModuleMount>();
  const Tally flashes(player.Get<CustomVehicleInput>()->inputItems[0].onInputDown);
  player.EnterVehicle(ship.Get<Vehicle>());
  Press(Key::K);
  EXPECT_EQ(MountedId(mount), "b");
  Press(Key::Digit3);
  EXPECT_EQ(MountedId(mount), "c");
  Press(Key::L);
  // The release makes the later press a new one, so the tally stays at 1 because the ship is gone
  // and not because the key was still down.
  Press(Key::L, false);

  ship.Destroy();
  RunFrames();
  Press(Key::L);
  EXPECT_EQ(*flashes, 1);
  player.ExitAllVehicles();
}

TEST_F(PilotTest, TheFocusedPilotDiesWithTheShipThatHeIsIn) {
  GameAgentManager& manager = *GameAgentManager::Instance();
  const Tally deaths(manager.onFocusedGameAgentDied), changes(manager.onFocusedVehicleChanged);
  RunFrames();
  Vehicle& first = *Ship(teams::Fleet(), kZero).Get<Vehicle>();
  Vehicle& second = *Ship(teams::Fleet(), kUp * 50.f).Get<Vehicle>();
  player.EnterVehicle(first);
  // The player has moved on to the second ship, so the loss of the first must not kill him.
  player.EnterVehicle(second);
  first.Destroy();
  EXPECT_FALSE(player.IsDead());

  second.Get<Damageable>()->Damage({kHull});
  // The hull has already lost all its points, and the explicit Destroy follows; together they must
  // count as one death.
  second.Destroy();
  EXPECT_EQ(*deaths, 1);
  EXPECT_EQ(*changes, 2);
  EXPECT_FALSE(player.Get<PlayerTriggerablesInput>()->Initialized());
  EXPECT_FALSE(second.Object().IsActive());
  // Must bring the hull back to full as well as undo the destruction.
  second.Restore();
  EXPECT_EQ(HullOf(second.Object()), kHull);
}

TEST_F(PilotTest, ConditionsGateAnInputAndAMissingMethodIsReported) {
  Damageable& health = SceneObject::Create("Core").Add<Damageable>();
  SceneObject& panel = Build([&](SceneObject& root) {
    auto& keys = root.Add<CustomInputGeneric>();
    keys.inputItems.push_back({{"Core", "Vent", Key::V}});
    // The key works only while Destroyed gives false, so venting stops when the core is destroyed.
    keys.inputUpdateConditions.conditionsList = {Condition::That(health, "Destroyed", false)};
    auto& branch = root.Add<ConditionTrigger>();
    branch.evaluationType = BooleanConditionsEvaluationType::Or;
    // The first condition names a method that does not exist. It is reported once and counts as
    // not met, so under Or the result rests on Destroyed alone.
    branch.conditionsList = {Condition::That(health, "NoSuchMethod"), Condition::That(health, "Destroyed")};
    auto& display = root.Add<LinkableVariableDisplay>();
    display.variable = LinkableVariable::Linked("Health", LinkableVariableType::Float, health, "CurrentHealth");
    display.text = root.Add<Text>();
    root.Add<LinkableVariableDictionaryElement>();
  });
  EXPECT_EQ(TakeErrors("Linkable variable with key NoSuchMethod is set as a Linked Variable"), 1);
  const Tally vents(panel.Get<CustomInputGeneric>()->inputItems[0].onInputDown);
  const Tally alarms(panel.Get<ConditionTrigger>()->onEvaluationSuccessful);
  // The tallies add up over calls: 1, 0 and then 1, 1 means that the second round raised the alarm
  // but no further vent.
  const auto tryBoth = [&] {
    Press(Key::V);
    Press(Key::V, false);
    panel.Get<ConditionTrigger>()->Trigger();
    return std::vector{*vents, *alarms};
  };

  health.Damage({27.5f});
  EXPECT_THAT(tryBoth(), ElementsAre(1, 0));
  EXPECT_EQ(panel.Get<Text>()->text, "72.5");
  health.Destroy();
  EXPECT_THAT(tryBoth(), ElementsAre(1, 1));
  // The display outlives the object it is linked to and must then show zero instead of reading
  // from it.
  health.Object().Destroy();
  RunFrames(2);
  EXPECT_EQ(panel.Get<Text>()->text, "0");
}

TEST(CustomInputTest, BindingsReadAsAMenuShowsThem) {
  EXPECT_EQ(CustomInput("", "", Key::LeftShift).GetInputAsString(), "Left Shift");
  // Mouse buttons are numbered from zero, so the right one reads as 1.
  EXPECT_EQ(CustomInput("", "", MouseButton::Right).GetInputAsString(), "Mouse 1");
  EXPECT_EQ(CustomInput("", "", "Horizontal").GetInputAsString(), "Horizontal Axis");
}

}  // namespace
}  // namespace content::space
