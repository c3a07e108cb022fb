#include <algorithm>
#include <numeric>

#include "benchmarks/budget.h"
#include "content/actors/actors.h"
#include "content/install.h"
#include "engine/input/input_events.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/ui/screen_contents.h"
#include "player/character/character.h"
#include "player/character/character_health.h"
#include "player/movement/camera_look.h"
#include "sandbox/actors/actors_controller.h"
#include "sandbox/actors/combat_actor_base.h"
#include "sandbox/catalogue/game_object_manager.h"
#include "sandbox/commands/erase_map_button.h"
#include "sandbox/tools/weapon_gravy_gun.h"
#include "tools/playtest/resident_memory.h"

namespace content {
namespace {

constexpr int kFightFrames = 15 * 60;  // from the charge until most of one side lies dead
constexpr float kSpacing = 2.5f;
constexpr int kEndlessHealth = 1'000'000;

// The charge as a player sets it up: two armies in ranks twenty abreast, far ahead of the spawn point.
constexpr int kAbreast = 20;
constexpr float kFrontDistance = 60;  // m ahead of the spawn point, to the first rank
constexpr float kNoMansLand = 12.5f;  // m between the two armies
constexpr int kChargeSeconds = 30;
constexpr int kWindowSeconds = 5;
constexpr int kRounds = 3;  // of both sizes, taken in turn
constexpr int kWindowFrames = kWindowSeconds * 60;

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

  // CameraMan against SimpleToilet, placed by the spawner's own code.
  static void LineUp(int count) {
    const int ranks = (count / 2 + kAbreast - 1) / kAbreast;
    const float enemyFront = kFrontDistance + (ranks - 1) * kSpacing + kNoMansLand;
    const Ref<GameObjectManager> catalogue = GameObjectManager::Instance();
    for (const auto& [kind, front] :
         {std::pair{GameObjectType::CameraMan, kFrontDistance}, {GameObjectType::SimpleToilet, enemyFront}}) {
      const Ref<SceneObject> original = catalogue->GetGameObjectByType(kind);
      for (int i = 0; i < count / 2; ++i) {
        const Vec3 point{(i % kAbreast - (kAbreast - 1) / 2.f) * kSpacing, 0, front + i / kAbreast * kSpacing};
        WeaponGravyGun::Place(original, point);
      }
    }
  }

  // With the gun in hand, one tap of the fire button while looking up.
  void ShootIntoTheSky() {
    Character& player = *Character::Instance();
    const auto untilHandsAreFree = [&] {
      while (!player.CanChangeWeapon()) world.RunFrame(budget::kFrame);
    };
    untilHandsAreFree();
    player.OnTryInventoryNext(0);
    untilHandsAreFree();
    player.Object().SetAngles({});
    player.GetInChildren<CameraLook>(Search::WithInactive)->Object().SetLocalAngles({-60, 0, 0});
    Tap("Fire");
    if (!ActorsController::Instance()->IsSomeActorActive()) throw std::runtime_error("the shot woke nobody");
  }

  void Tap(std::string_view control) {
    constexpr int kFinger = 1, kPressFrames = 3;
    const auto touchable = ui::TouchableControls();
    const auto named = std::ranges::find_if(touchable, [&](Ref<SceneObject> each) { return each->name == control; });
    if (named == touchable.end()) throw std::runtime_error(fmt::format("no control named {} can be touched", control));
    const Vec2 point = ui::ReachControl(**named).value();
    input::Push(FingerEvent{FingerEvent::Kind::Down, kFinger, point});
    budget::TimeFrames(world, kPressFrames);
    input::Push(FingerEvent{FingerEvent::Kind::Up, kFinger, point});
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

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

struct ChargeCost {
  double mean, worstWindow, p99;  // ms
  double megabytes;
};

// From the shot on, frame by frame.
ChargeCost TimeCharge(int count) {
  Battlefield field;
  Battlefield::LineUp(count);
  field.ShootIntoTheSky();
  std::vector<double> frames;
  double worstWindow = 0;
  for (int window = 0; window < kChargeSeconds / kWindowSeconds; ++window) {
    const std::vector<double> costs = budget::FrameMilliseconds(field.world, kWindowFrames);
    worstWindow = std::max(worstWindow, std::reduce(costs.begin(), costs.end()) / kWindowFrames);
    frames.insert(frames.end(), costs.begin(), costs.end());
  }
  std::ranges::sort(frames);
  const double mean = std::reduce(frames.begin(), frames.end()) / Count(frames);
  return {mean, worstWindow, frames[(frames.size() - 1) * 99 / 100], playtest::ResidentMegabytes()};
}

// Both sizes in turn, so that a busy spell weighs on each alike; every figure is the median of the rounds. The
// machine's pace wanders within a run, so the yardstick is taken afresh before each fight and after the last, and
// the row is quoted in the median of those.
BUDGET("Fight/charge", state) {
  std::vector<ChargeCost> small, large;
  std::vector<double> ratios, yardsticks{budget::RawRagdollStepMilliseconds()};
  for (int round = 0; round < kRounds; ++round) {
    small.push_back(TimeCharge(100));
    yardsticks.push_back(budget::RawRagdollStepMilliseconds());
    large.push_back(TimeCharge(400));
    yardsticks.push_back(budget::RawRagdollStepMilliseconds());
    ratios.push_back(large.back().mean / small.back().mean);
  }
  const double yardstick = Median(yardsticks);
  state.counters["ms a Y in this row"] = yardstick;
  const auto median = [](const std::vector<ChargeCost>& rounds, double ChargeCost::*figure) {
    std::vector<double> values;
    for (const ChargeCost& round : rounds) values.push_back(round.*figure);
    return Median(values);
  };
  const auto inY = [&](const std::vector<ChargeCost>& rounds, double ChargeCost::*figure) {
    return median(rounds, figure) / yardstick;
  };
  budget::Report(state, "a fight of 100, a frame", inY(small, &ChargeCost::mean), 1);
  budget::Report(state, "a fight of 100, the 99th percentile", inY(small, &ChargeCost::p99), 2.5);
  budget::Report(state, "a fight of 400, a frame", inY(large, &ChargeCost::mean), 5);
  budget::Report(state, "a fight of 400, its worst 5 s", inY(large, &ChargeCost::worstWindow), 2);
  budget::Report(state, "a fight of 400, the 99th percentile", inY(large, &ChargeCost::p99), 3);
  budget::Report(state, "a fight of 400 against one of 100", Median(ratios), 4.5, "times");
  budget::Report(state, "a fight of 400, memory", median(large, &ChargeCost::megabytes), 400, "MB");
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
