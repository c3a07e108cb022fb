/*
 * Holds two lists of the same trackables: a sorted one that trackers scan, and one indexed by ID
 * that never shrinks. Trackers size their state tables by the second.
 */
#include "combat/tracking/trackable_scene_manager.h"

#include "combat/tracking/trackable.h"
#include "combat/tracking/tracker.h"

namespace game::Ulvard::Terrolan {

void TrackableSceneManager::Register(Trackable& trackable) {
  if (Contains(trackables, Ref<Trackable>(trackable))) return;
  const auto isNotEarlier = [&](Ref<Trackable> other) {
    return other && other->registrationOrder >= trackable.registrationOrder;
  };
  // Equal orders go in front: into orders 0, 5, 5 a new 5 is inserted at index 1.
  trackables.insert(std::ranges::find_if(trackables, isNotEarlier), trackable);
  // The ID is the count before the push, and so the index of the new entry.
  trackable.SetTrackableID(NextID());
  trackablesByID.push_back(trackable);
  onTrackableRegistered.Raise(trackable);
}

void TrackableSceneManager::Unregister(Trackable& trackable) {
  if (!Remove(trackables, trackable)) return;
  // The slot is blanked, not erased, which would shift every later ID.
  std::ranges::replace(trackablesByID, Ref<Trackable>(trackable), Ref<Trackable>());
  onTrackableUnregistered.Raise(trackable);
}

void TrackableSceneManager::GetTrackables(Tracker& tracker) const {
  tracker.targets.clear();
  for (const Ref<Trackable> entry : trackables) {
    const Trackable* trackable = entry.TryGet();
    if (trackable && trackable->Object().IsActive() && trackable->Activated() && tracker.IsTrackable(*trackable))
      tracker.targets.push_back(entry);
  }
}

}  // namespace game::Ulvard::Terrolan
