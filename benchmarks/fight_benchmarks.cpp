#include "benchmarks/budget.h"
#include "content/actors/actors.h"
#include "content/install.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/ui/screen_contents.h"
#include "player/character/character_health.h"
#include "sandbox/actors/actors_controller.h"
#include "sandbox/actors/combat_actor_base.h"
#include "sandbox/commands/erase_map_button.h"
#include "tools/playtest/resident_memory.h"

namespace content {
namespace {

constexpr int kFightFrames = 15 * 60;  // from the charge until most of one side lies dead
constexpr float kSpacing = 2.5f;
constexpr int kEndlessHealth = 1'000'000;

// The game on Flatland, with a player who only watches.
class Battlefield {
 public:
  World world;

  Battlefield() {
    Install();
    scenes::Load("Flatland");
    scenes::Load("MainGameplay", LoadMode::Additive);
    budget::TimeFrames(world, 5);
    Find<CharacterHealth>()->SetHp(kEndlessHealth);
  }

  // Two armies of every ground kind, face to face in full view of the player. Larger ones have a longer front.
  void StartFight(int count) {
    constexpr int kRanks = 5;
    constexpr float kNearest = 18;
    for (const auto& [side, way] : {std::pair{TypeOfActor::Allias, -1.f}, {TypeOfActor::Enemies, 1.f}}) {
      const Refs<CombatActorBase> kinds = GroundKinds(side);
      for (int i = 0; i < count / 2; ++i) {
        Place(kinds[i % kinds.size()], {way * (6 + i % kRanks * kSpacing), 0, kNearest + i / kRanks * kSpacing});
      }
    }
    for (CombatActorBase& actor : Alive(ActorsController::Instance()->combatActors)) actor.Activate();
  }

  static Ref<CombatActorBase> Place(Ref<CombatActorBase> kind, Vec3 position) {
    const Ref<CombatActorBase> actor = Instantiate(kind, {position});
    ActorsController::Instance()->Register(*actor);
    return actor;
  }

  static Refs<CombatActorBase> GroundKinds(TypeOfActor side) {
    Refs<CombatActorBase> kinds;
    for (const Kind& kind : ActorKinds()) {
      const Ref<CombatActorBase> actor = kind.prototype().Get<CombatActorBase>();
      if (actor->typeOfActor == side && !actor->_canFly) kinds.push_back(actor);
    }
    return kinds;
  }
};

struct FightCost {
  budget::FrameCost frames;
  double megabytes;
};

FightCost TimeFight(benchmark::State& state, int count) {
  Battlefield field;
  field.StartFight(count);
  const budget::FrameCost frames = budget::TimeFrames(field.world, kFightFrames);
  state.counters[fmt::format("dead of {}", count)] = ActorsController::Instance()->deadActors.size();
  return {frames, playtest::ResidentMegabytes()};
}

BUDGET("Fight/simulated", state) {
  const FightCost small = TimeFight(state, 100), large = TimeFight(state, 400);
  budget::Report(state, "a fight of 100, a frame", small.frames.mean, 1);
  budget::Report(state, "a fight of 100, the 99th percentile", small.frames.p99, 2.5);
  budget::Report(state, "a fight of 400, a frame", large.frames.mean, 5);
  budget::Report(state, "a fight of 400 against one of 100", large.frames.mean / small.frames.mean, 5, "times");
  budget::Report(state, "a fight of 400, memory", large.megabytes, 400, "MB");
}

BUDGET("Fight/drawn", state) {
  constexpr int kLooks = 8;
  Battlefield field;
  const Window window({.unseen = true});
  Graphics graphics;
  field.StartFight(100);
  DrawStatistics most;
  for (int look = 0; look < kLooks; ++look) {
    budget::TimeFrames(field.world, kFightFrames / kLooks);
    const DrawStatistics drawn = graphics.Draw(ui::BuildOverlay());
    most = {std::max(most.drawCalls, drawn.drawCalls), std::max(most.triangles, drawn.triangles)};
  }
  budget::Report(state, "a fight of 100, drawn", most.drawCalls, 300, "draw calls");
  budget::Report(state, "a fight of 100, its triangles", most.triangles, 400'000, "triangles");
}

BUDGET("Fight/erased", state) {
  Battlefield field;
  field.StartFight(200);
  budget::TimeFrames(field.world, 30);
  const double milliseconds = budget::Milliseconds([&] {
    Find<EraseMapButton>()->Erase();
    field.world.RunFrame(budget::kFrame);
  });
  budget::Report(state, "erasing a fight of 200, that frame", milliseconds / budget::YardstickMilliseconds(), 5);
}

// Each has a ragdoll of eleven limbs, which stays kinematic.
BUDGET("Walkers", state) {
  constexpr int kWalkers = 300, kFiles = 20;
  Battlefield field;
  const Ref<CombatActorBase> kind = Battlefield::GroundKinds(TypeOfActor::Allias).front();
  for (int i = 0; i < kWalkers; ++i) {
    const Vec3 start{(i % kFiles - kFiles / 2) * kSpacing, 0, 10 + i / kFiles * kSpacing};
    Battlefield::Place(kind, start)->meshAgent->SetDestination(start + kForward * 50.f);
  }
  budget::TimeFrames(field.world, 30);
  budget::Report(state, "300 walking figures, a frame", budget::TimeFrames(field.world, 300).mean, 1);
}

}  // namespace
}  // namespace content
