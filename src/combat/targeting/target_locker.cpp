/*
 * Runs a lock through its three states, one step at most per frame. Every change goes through
 * SetLockState, which stamps the time, plays the sounds and raises the event. BuildLock measures
 * its progress from that stamp, and the fill bar follows the resulting amount.
 */
#include "combat/targeting/target_locker.h"

#include "combat/hud/ui_fill_bar_controller.h"
#include "engine/audio/sound_source.h"

namespace game::Ulvard::Terrolan {
namespace {

void PlayLockSounds(LockState state, Ref<SoundSource> locking, Ref<SoundSource> locked) {
  if (locking && state == LockState::Locking) locking->Play();
  if (locking && state != LockState::Locking) locking->Stop();
  if (locked && state == LockState::Locked) locked->Play();
}

}  // namespace

void TargetLocker::FillFromHierarchy() {
  if (!lockingReferenceTransform) lockingReferenceTransform = Object();
}

void TargetLocker::SetTarget(Ref<Trackable> newTarget, LockState state) {
  target = newTarget;
  SetLockState(state);
}

bool TargetLocker::TargetInLockZone() const {
  // Having no target counts as being outside the zone, so clearing the target cannot leave a lock
  // standing past the next frame.
  if (!target) return false;
  const Vec3 toTarget = target->Position() - lockingReferenceTransform->Position();
  return Length(toTarget) <= lockingRange && Angle(lockingReferenceTransform->Forward(), toTarget) <= lockingAngle;
}

void TargetLocker::SetLockState(LockState state) {
  // The state and its time are set before any event is raised, so listeners that query the locker
  // see the new values.
  lockState = state;
  lockStateChangeTime = clocks::Now();
  if (audioEnabled) PlayLockSounds(state, lockingAudio, lockedAudio);
  if (lockingFillBar && state != LockState::NoLock) lockingFillBar->Show();
  switch (state) {
    case LockState::NoLock:
      if (lockingFillBar && disableBarOnNoLock) lockingFillBar->Hide();
      currentLockAmount = 0;
      onNoLock.Raise();
      break;
    case LockState::Locking:
      onLocking.Raise();
      break;
    case LockState::Locked:
      currentLockAmount = 1;
      onLocked.Raise();
      break;
  }
}

void TargetLocker::SetLockingEnabled(bool enable) {
  lockingEnabled = enable;
  // The test on the state keeps onNoLock from being raised again when there is no lock to lose.
  if (!enable && lockState != LockState::NoLock) SetLockState(LockState::NoLock);
}

void TargetLocker::SetAudioEnabled(bool enable) {
  audioEnabled = enable;
  // Stopped here because SetLockState leaves the sounds alone while audio is off.
  if (!enable && lockingAudio) lockingAudio->Stop();
}

void TargetLocker::EachFrame() {
  switch (lockState) {
    case LockState::NoLock:
      if (lockingEnabled && TargetInLockZone()) SetLockState(LockState::Locking);
      break;
    case LockState::Locking:
      BuildLock();
      break;
    case LockState::Locked:
      // A lost lock falls back to NoLock, not to Locking, so the full locking time has to be
      // served again.
      if (!TargetInLockZone()) SetLockState(LockState::NoLock);
      break;
  }
  if (lockingFillBar) lockingFillBar->SetFillAmount(currentLockAmount);
}

void TargetLocker::BuildLock() {
  const float elapsed = clocks::Now() - lockStateChangeTime;
  // The zone is checked before the time, so a target that leaves just as the time runs out is not
  // locked.
  if (!lockingEnabled || !TargetInLockZone()) {
    SetLockState(LockState::NoLock);
  } else if (Approximately(lockingTime, 0) || elapsed > lockingTime) {
    SetLockState(LockState::Locked);
  } else {
    // With a locking time of 3 seconds, 1.5 seconds give 0.5.
    currentLockAmount = elapsed / lockingTime;
  }
}

void TargetLockerSoundEffectsController::OnLockStateChanged(LockState state) {
  PlayLockSounds(state, lockingAudioSource, lockedAudioSource);
}

}  // namespace game::Ulvard::Terrolan
