/*
 * Spawns the members of a wave one by one at random intervals, and strings several waves together
 * in order, at random or in a loop. Destruction is reported upwards: a lost member makes its wave
 * check all members, and a lost wave makes the set check all waves. Each level keeps a flag so
 * that it reports once until it is reset.
 */
#include "combat/scenario/waves.h"

#include "app/extensions.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"

namespace game::Ulvard::Terrolan {
namespace {

template <class Member>
bool AllDestroyed(const Refs<Member>& members) {
  // An empty slot counts as destroyed, so a missing member cannot keep a wave from ending.
  return std::ranges::all_of(members, [](Ref<Member> member) { return !member || member->Destroyed(); });
}

}  // namespace

void WaveController::WhenCreated() {
  if (!viewCamera) viewCamera = Camera::Main();
  for (PilotedVehicleSpawn& spawner : Alive(spawners)) {
    spawner.onDestroyed.Listen(*this, &WaveController::OnWaveMemberDestroyed);
  }
}

void WaveController::WhenEnabled() {
  if (spawnOnEnable) Spawn();
}

void WaveController::Spawn() {
  ResetWave();
  PositionSpawnsInCameraView();
  spawningWave = true;
  nextSpawnIndex = 0;
  // The first member waits for an interval too.
  GetSpawnInterval();
}

void WaveController::Spawn(int index) {
  if (const Ref<PilotedVehicleSpawn> spawner = ElementOr(spawners, index)) spawner->Spawn();
}

void WaveController::GetSpawnInterval() {
  delayStartTime = clocks::Now();
  nextSpawnInterval = Random().Range(minSpawnInterval, maxSpawnInterval);
}

void WaveController::EachFrame() {
  if (!spawningWave) return;
  // At most one member is spawned per frame, so even an interval of 0 spreads a wave of five over
  // five frames.
  if (nextSpawnIndex < Count(spawners) && clocks::Now() - delayStartTime >= nextSpawnInterval) {
    Spawn(nextSpawnIndex++);
    GetSpawnInterval();
  }
  spawningWave = nextSpawnIndex < Count(spawners);
}

void WaveController::PositionSpawnsInCameraView() {
  constexpr int kQuarterTurn = 90;
  if (!spawnInCameraView || !viewCamera || spawners.empty()) return;
  const Vec3 ahead = viewCamera->Object().Forward();
  const Vec3 level = Normalized(VectorExtentions::ZeroHeight(ahead));
  const Quat turn = AngleAxis(static_cast<float>(Random().Int(-kQuarterTurn, kQuarterTurn)), kUp);
  // Faces the spawns back towards the camera, swung by up to a quarter turn either way. A camera
  // looking straight up or down has no level heading, so kForward takes its place.
  spawnsParent->SetPose(viewCamera->Position() + ahead * spawnDistanceFromCamera,
                        LookRotation(turn * -(level == kZero ? kForward : level)));
}

void WaveController::OnWaveMemberDestroyed() {
  // Members still waiting to spawn were reset and count as not destroyed, so losing the early ones
  // does not end the wave.
  if (destroyed || !AllDestroyed(spawners)) return;
  // Set before the signal goes out, because a listener may spawn the wave again at once and its
  // reset must not be overwritten.
  destroyed = true;
  onWaveDestroyed.Raise();
}

void WaveController::ResetWave() {
  for (PilotedVehicleSpawn& spawner : Alive(spawners)) spawner.ResetSpawn();
  destroyed = false;
}

void WavesController::WhenCreated() {
  for (WaveController& wave : Alive(waveControllers))
    wave.onWaveDestroyed.Listen(*this, &WavesController::OnWaveDestroyed);
}

void WavesController::SpawnWave(int index) {
  if (!HasIndex(waveControllers, index)) return;
  waveControllers[index]->Spawn();
  lastSpawnedWaveIndex = index;
}

// With no waves, whatever index is drawn fails the check in SpawnWave and nothing happens.
void WavesController::SpawnRandomWave() { SpawnWave(Random().Int(0, Count(waveControllers))); }

void WavesController::SpawnNextWave() {
  if (HasIndex(waveControllers, lastSpawnedWaveIndex + 1)) {
    SpawnWave(lastSpawnedWaveIndex + 1);
  } else if (loopWaves) {
    // With three waves and index 2 spawned last, 3 is out of range, so a loop starts again at 0.
    // Spawning a wave does not clear wavesDestroyed; this reset does, so the next round can be
    // reported.
    ResetWaves();
    SpawnWave(0);
  }
}

void WavesController::ResetWaves() {
  for (WaveController& wave : Alive(waveControllers)) wave.ResetWave();
  wavesDestroyed = false;
}

void WavesController::OnWaveDestroyed() {
  if (wavesDestroyed || !AllDestroyed(waveControllers)) return;
  wavesDestroyed = true;
  onWavesDestroyed.Raise();
}

}  // namespace game::Ulvard::Terrolan
