/*
 * Wires the mission's events together once and leaves the rest to them. Reaching the beacon calls
 * the first wave, later waves follow a pause after the one before, and the end of the last leads
 * to the victory panel. The player's death leads to the defeat panel instead. The listeners share
 * one board, and the timers sit on a single script object.
 */
#include "content/space/mission/mission_script.h"

#include "combat/damage/health.h"
#include "combat/engines/engines.h"
#include "combat/scenario/carrier_launch.h"
#include "combat/scenario/object_trigger.h"
#include "combat/scenario/waves.h"
#include "combat/tracking/trackable.h"
#include "combat/utilities/timer.h"
#include "combat/variables/conditions.h"
#include "combat/vehicles/game_agent.h"
#include "content/space/menus/mission_states.h"
#include "content/space/mission/mission_screens.h"
#include "engine/scene/scenes.h"

namespace content::space {
namespace {

constexpr float kBeaconReach = 380;
constexpr float kBreather = 7, kCurtainDelay = 3;  // seconds

Timer& AddDelay(SceneObject& script, float seconds) {
  auto& timer = script.Add<Timer>();
  timer.duration = seconds;
  return timer;
}

void Begin(Timer& timer) { timer.StartTimer(); }

void ScriptApproach(const MissionCast& cast, const ObjectiveBoard& board) {
  board.Show("Stand by for launch", "Raiders have been seen near the outpost.");
  // The listener copies the board because the caller's own is a local that is gone by the time of
  // the launch; the copy still refers to the same texts.
  cast.catapult.onLaunched.Listen(
      cast.player, [board] { board.Show("Fly to the beacon", "Try your guns on the targets along the way."); });

  auto& arrival = cast.beacon.Object().Add<GameAgentTrigger>();
  arrival.distanceTrigger = true;
  arrival.triggerDistance = kBeaconReach;
  // Flying out of reach and back must not call another wave.
  arrival.resetOnDistanceExceeded = false;
  arrival.onTriggered.Listen(cast.waves, &WavesController::SpawnNextWave);
  arrival.onTriggered.Listen(cast.beacon, [&beacon = cast.beacon] { beacon.SetActivation(false); });
}

// Rewrites the board at each spawn and each loss by counting afresh the spawners that are not
// destroyed, so no tally has to be kept in step. With four spawners and one destroyed it reads 3
// left.
void CountDown(WaveController& wave, const std::string& heading, const ObjectiveBoard& board) {
  const auto show = [&wave, heading, board] {
    const auto left = std::ranges::count_if(wave.spawners, [](auto spawn) { return !spawn->Destroyed(); });
    // At zero the text is left to the listeners for a cleared wave or for the end of all waves.
    if (left > 0) board.Show(heading, fmt::format("Destroy the raiders: {} left", left));
  };
  for (PilotedVehicleSpawn& spawn : Alive(wave.spawners)) {
    spawn.onSpawned.Listen(wave, show);
    spawn.onDestroyed.Listen(wave, show);
  }
}

void Repair(const GameAgent& player) {
  // Death is checked before the vehicle is touched, and a vehicle without health is passed over.
  const Ref<Health> health = player.IsDead() ? nullptr : player.Vehicle()->Get<Health>();
  if (health) health->ResetHealth();
}

void ScriptWaves(SceneObject& script, const MissionCast& cast, const ObjectiveBoard& board) {
  WavesController& waves = cast.waves;
  Timer& breather = AddDelay(script, kBreather);
  breather.onTimerFinished.Listen(waves, &WavesController::SpawnNextWave);
  const int count = Count(waves.waveControllers);
  // Of three waves, the first warns that more are coming and the second that the flagship is. The
  // third gets no such listener, since ScriptEndings takes over once all are destroyed.
  for (int number = 1; number <= count; ++number) {
    WaveController& wave = *waves.waveControllers[number - 1];
    CountDown(wave, fmt::format("Wave {} of {}", number, count), board);
    if (number == count) continue;
    const std::string warning = number + 1 == count ? "Their flagship is coming!" : "More are on their way.";
    wave.onWaveDestroyed.Listen(breather, [&breather, &player = cast.player, board, warning] {
      Repair(player);
      board.Show("Wave cleared", "Your ship is patched up. " + warning);
      Begin(breather);
    });
  }
}

void ScriptEndings(SceneObject& script, const MissionCast& cast, const ObjectiveBoard& board, const Endings& endings) {
  const auto end = [] { GameStateManager::Instance()->EnterGameState(states::Ended()); };
  Timer& victory = AddDelay(script, kCurtainDelay);
  cast.waves.onWavesDestroyed.Listen(victory, [&victory, board] {
    board.Show("All clear", "The outpost is safe. Fly where you like.");
    Begin(victory);
  });
  // Asked when the delay is over, not when it begins, since the player can still be shot down in
  // those three seconds.
  auto& survived = script.Add<ConditionTrigger>();
  survived.conditionsList = {Condition::That(cast.player, "IsDead", false)};
  victory.onTimerFinished.Listen(survived, &ConditionTrigger::Trigger);
  survived.onEvaluationSuccessful.Listen(script, [&player = cast.player, end, endings] {
    end();
    // Or it would fly on into a rock behind the panel.
    if (const auto engines = player.Vehicle()->Get<Engines>()) engines->ClearAllInputs();
    endings.victory.SetActive(true);
  });

  Timer& defeat = AddDelay(script, kCurtainDelay);
  cast.player.onDied.Listen(defeat, [&defeat, end, endings] {
    end();
    // A player who dies after winning may have the victory panel up already, and the defeat panel
    // is to replace it.
    endings.victory.SetActive(false);
    Begin(defeat);
  });
  defeat.onTimerFinished.Listen(script, [endings] { endings.defeat.SetActive(true); });
}

}  // namespace

void ScriptMission(Scene& scene, const MissionCast& cast) {
  SceneObject& script = scene.Add("Mission Script");
  const ObjectiveBoard board = AddObjectiveBoard(scene);
  ScriptApproach(cast, board);
  ScriptWaves(script, cast, board);
  ScriptEndings(script, cast, board, AddEndings(scene));
}

}  // namespace content::space
