#include <algorithm>
#include <iterator>
#include <numeric>
#include <vector>

#include "benchmarks/budget.h"
#include "combat/camera/camera_target.h"
#include "combat/hud/hud_distance_lookup.h"
#include "combat/hud/hud_manager.h"
#include "combat/targeting/target_selector.h"
#include "combat/weapons/weapons.h"
#include "content/kit/model.h"
#include "content/space/hud/ship_hud.h"
#include "content/space/modules/modules.h"
#include "content/space/modules/ship_kit.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/ui/screen_contents.h"

namespace content::space {
namespace {

constexpr int kTargets = 60;
constexpr int kWarmFrames = 200, kTimedFrames = 720;
// The timed frames are split so that the yardstick is taken before, between and after them.
constexpr int kParts = 2;

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

void BuildTarget(SceneObject& ship) {
  AddModel(ship, SharedMesh("Target", [] { return Ball(5); }));
  AddVehicle(ship, "Target", "");
  AddHull(ship);
  AddTrackable(ship, trackable_types::Fighter(), teams::Raiders());
}

void BuildPlayer(SceneObject& ship) {
  BuildTarget(ship);
  AddWeapons(ship).weaponsTargetSelector->selectableTeams = {teams::Raiders()};
  AddMount(ship, {.label = "Gun", .type = module_types::Gun(), .defaultModule = modules::PulseCannon()});
  AddMount(ship, {.label = "Rack", .type = module_types::Missile(), .defaultModule = modules::SeekerRack()});
  ship.Add<CameraTarget>();
  AddShipHud(ship);
}

// The ship turns among its targets, so that boxes keep becoming arrows, and steps through them once a second. Each
// frame also builds the triangles of the screen. The machine's pace wanders within a run, so the row is quoted in the
// median of the yardsticks taken around its frames.
BUDGET("Hud/60", state) {
  World world;
  InstallCombat();
  AddCombatManagers(scenes::Active(), false);
  SceneObject::Create("Distance Labels").Add<HUDDistanceLookup>();
  for (int target = 0; target < kTargets; ++target)
    Instantiate(Prototype("Target", BuildTarget), {(Random().InSphere() + kForward * 0.5f) * 900.f});
  SceneObject& ship = *Instantiate(Prototype("Player", BuildPlayer));
  ship.Get<HUDManager>()->SetHUDCamera(ship.AddChild("Camera").Add<Camera>());
  ship.Get<HUDManager>()->ActivateHUD();
  world.At(Stage::Draw, [] { benchmark::DoNotOptimize(ui::BuildOverlay()); });

  const auto fly = [&] {
    ship.TurnBy(AngleAxis(1, kUp));
    if (clocks::Frame() % 60 == 0) ship.Get<TargetSelector>()->Cycle(true);
  };
  budget::FrameMilliseconds(world, kWarmFrames, fly);
  const int objects = world.ObjectCount();
  std::vector<double> frames, yardsticks{budget::RawRagdollStepMilliseconds()};
  for (int part = 0; part < kParts; ++part) {
    std::ranges::copy(budget::FrameMilliseconds(world, kTimedFrames / kParts, fly), std::back_inserter(frames));
    yardsticks.push_back(budget::RawRagdollStepMilliseconds());
  }
  const double yardstick = Median(yardsticks), frame = std::reduce(frames.begin(), frames.end()) / Count(frames);
  state.counters["ms a Y in this row"] = yardstick;
  state.counters["ms a frame"] = frame;
  budget::Report(state, "the HUD with 60 targets, a frame", frame / yardstick, 0.2);
  budget::Report(state, "objects that a warm HUD creates", world.ObjectCount() - objects, 0, "objects");
}

}  // namespace

}  // namespace content::space
