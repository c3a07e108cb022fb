#pragma once

#include "combat/tracking/trackable.h"

namespace engine {
class SoundSource;
}  // namespace engine

namespace game::Ulvard::Terrolan {

class UIFillBarController;

enum class LockState { NoLock, Locking, Locked };

// Builds a lock on its target while that stays within a cone and a range, and loses it as soon as it does not.
class TargetLocker : public Component, public ITargetUser {
 public:
  float lockingTime = 3;   // seconds
  float lockingAngle = 7;  // degrees from the reference's forward
  float lockingRange = 1000;
  Ref<SceneObject> lockingReferenceTransform;
  LockState startingLockStateForNewTarget = LockState::NoLock;

  Ref<UIFillBarController> lockingFillBar;
  bool disableBarOnNoLock = false;
  Ref<SoundSource> lockingAudio, lockedAudio;

  Signal<> onLocking, onLocked, onNoLock;

  void FillFromHierarchy();

  Ref<Trackable> Target() const { return target; }
  void SetTarget(Ref<Trackable> newTarget) override { SetTarget(newTarget, startingLockStateForNewTarget); }
  virtual void SetTarget(Ref<Trackable> newTarget, LockState state);
  virtual bool TargetInLockZone() const;

  LockState State() const { return lockState; }
  virtual void SetLockState(LockState state);
  float LockStateChangeTime() const { return lockStateChangeTime; }
  float CurrentLockAmount() const { return currentLockAmount; }  // 0..1

  bool LockingEnabled() const { return lockingEnabled; }
  void SetLockingEnabled(bool enable);
  bool AudioEnabled() const { return audioEnabled; }
  void SetAudioEnabled(bool enable);

 protected:
  void EachFrame() override;

 private:
  void BuildLock();

  Ref<Trackable> target;
  LockState lockState = LockState::NoLock;
  float lockStateChangeTime = 0;
  float currentLockAmount = 0;
  bool lockingEnabled = true;
  bool audioEnabled = true;
};

// The sounds of a lock, for wiring to a locker that has none of its own.
class TargetLockerSoundEffectsController : public Component {
 public:
  Ref<SoundSource> lockingAudioSource, lockedAudioSource;

  void OnLockStateChanged(LockState state);
};

}  // namespace game::Ulvard::Terrolan
