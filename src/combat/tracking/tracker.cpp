/*
 * Refreshes the list of visible trackables and turns its changes into started and stopped events.
 * An update has the scene manager refill the targets with what passes IsTrackable, marks those in
 * a state table indexed by trackable ID, then sweeps the table for entries that were not marked
 * again. The table needs one entry for each ID given out, so it is sized at creation and grows
 * with each registration. Mounted modules feed the separate lists of selectors and lockers.
 */
#include "combat/tracking/tracker.h"

#include "combat/targeting/target_locker.h"
#include "combat/targeting/target_selector.h"
#include "combat/tracking/trackable_scene_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace game::Ulvard::Terrolan {

void Tracker::FillFromHierarchy() {
  referenceTransform = lineOfSightRefTransform = Object();
  rootTransform = Object().Root();
}

void Tracker::WhenCreated() {
  ModuleManager::WhenCreated();
  m_Rigidbody = Get<Body>();
  const auto manager = TrackableSceneManager::Instance();
  if (!manager) {
    log::Warning(
        "No TrackableSceneManager component found in scene, please add one to enable this radar to track targets.");
    return;
  }
  // Covers the IDs given out before this was created; the signal below covers later ones.
  trackingStatesByID.resize(manager->NextID(), TrackingState::NotTracked);
  manager->onTrackableRegistered.Listen(*this, &Tracker::OnTrackableRegistered);
  manager->onTrackableUnregistered.Listen(*this, &Tracker::OnTrackableUnregistered);
}

void Tracker::WhenStarted() {
  ModuleManager::WhenStarted();
  if (!getComponentReferencesInHierarchy) return;
  for (TargetSelector& selector : Alive(GetAllInChildren<TargetSelector>())) AddTargetSelector(selector);
  for (TargetLocker& locker : Alive(GetAllInChildren<TargetLocker>())) AddTargetLocker(locker);
}

void Tracker::OnTrackableRegistered(Ref<Trackable>) { trackingStatesByID.push_back(TrackingState::NotTracked); }

void Tracker::OnTrackableUnregistered(Ref<Trackable> trackable) {
  if (!Remove(targets, trackable)) return;
  // Reset here so that the next sweep doesn't announce the same departure again, by then with a
  // null trackable, as the manager has blanked the ID.
  trackingStatesByID.at(trackable->TrackableID()) = TrackingState::NotTracked;
  OnStoppedTracking(trackable);
}

void Tracker::EachFrame() {
  if (updateTargetsEveryFrame) UpdateTrackedTargetsList();
}

void Tracker::UpdateTrackedTargetsList() {
  // One that was created before the scene had a manager knows no IDs, and tracks nothing.
  const auto manager = TrackableSceneManager::Instance();
  if (manager && manager->NextID() == Count(trackingStatesByID)) {
    manager->GetTrackables(*this);
    // Arrivals go first, so that the sweep can tell what was seen in this very update. The other
    // way round, a loss would be announced one update late.
    AnnounceArrivals();
    AnnounceDepartures();
  }
  onTrackablesListUpdated.Raise();
}

// Both walk by index, since a listener may register or unregister trackables.
void Tracker::AnnounceArrivals() {
  for (int index = 0; index < Count(targets); ++index) {
    const Ref<Trackable> target = targets[index];
    const TrackingState before = std::exchange(trackingStatesByID.at(target->TrackableID()), TrackingState::Tracked);
    if (before == TrackingState::NotTracked) OnStartedTracking(target);
  }
}

// Each entry drops one step per sweep. A target seen in two updates and missing from the third is
// marked Tracked and lowered to WasTracked twice, with a start event the first time only; in the
// third nothing marks it, so it drops to NotTracked and the stop event is raised.
void Tracker::AnnounceDepartures() {
  for (int id = 0; id < Count(trackingStatesByID); ++id) {
    if (trackingStatesByID[id] == TrackingState::Tracked) {
      trackingStatesByID[id] = TrackingState::WasTracked;
    } else if (trackingStatesByID[id] == TrackingState::WasTracked) {
      trackingStatesByID[id] = TrackingState::NotTracked;
      OnStoppedTracking(TrackableSceneManager::Instance()->GetTrackableByID(id));
    }
  }
}

bool Tracker::IsTrackable(const Trackable& trackable) const {
  if (!trackable.ignoreTrackingDistance && LengthSquared(trackable.Position() - Position()) > Square(range))
    return false;
  // Without the first test, a tracker that has no root would reject trackables that have none
  // either.
  if (rootTransform && trackable.RootTransform() == rootTransform) return false;
  if (trackOnScreenTargetsOnly && m_HUDCamera && !IsOnScreen(trackable)) return false;
  if (specifyTrackableTeams && !Contains(trackableTeams, trackable.Team())) return false;
  if (specifyTrackableTypes && !Contains(trackableTypes, trackable.trackableType)) return false;
  // The ray cast comes last, so it is spent only on what has passed every other test.
  return !lineOfSight || HasLineOfSight(trackable);
}

bool Tracker::IsOnScreen(const Trackable& trackable) const {
  const Vec3 point = m_HUDCamera->WorldToViewport(trackable.Position());
  // The z test drops points behind the camera, whose x and y may still lie between 0 and 1.
  return point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1 && point.z > 0;
}

// Takes the hits in the order the cast returns them, until one decides. A hit without a body
// blocks the view, the target's root body proves it, the tracker's own body is passed over, and
// any other body blocks. If no hit decides, the view counts as clear.
bool Tracker::HasLineOfSight(const Trackable& trackable) const {
  const Vec3 eye = lineOfSightRefTransform->Position();
  for (const RayHit& hit : physics::CastRayAll({eye, trackable.WorldCenter() - eye}, range, {lineOfSightMask})) {
    if (!hit.body) return false;
    if (trackable.RootTransform() == hit.body->Object()) return true;
    if (hit.body != m_Rigidbody) return false;
  }
  return true;
}

void Tracker::OnModuleMounted(Module& mounted) {
  AddTargetSelector(mounted.Get<TargetSelector>());
  AddTargetLocker(mounted.Get<TargetLocker>());
  AssignSelectorsOf(mounted, *this);
}

void Tracker::OnModuleUnmounted(Module& unmounted) {
  RemoveTargetSelector(unmounted.Get<TargetSelector>());
  RemoveTargetLocker(unmounted.Get<TargetLocker>());
  AssignSelectorsOf(unmounted, nullptr);
}

void Tracker::AssignSelectorsOf(const Module& owner, Ref<Tracker> tracker) const {
  if (!assignToModuleTargetSelectors) return;
  for (TrackerTargetSelector& selector : Alive(owner.GetAllInChildren<TrackerTargetSelector>(Search::WithInactive)))
    selector.SetTracker(tracker);
}

void Tracker::AddTargetSelector(Ref<TargetSelector> selector) {
  // A selector found both by the search at the start and by mounting is listed and announced once.
  if (selector && AddUnique(targetSelectors, selector)) onTargetSelectorAdded.Raise(selector);
}

void Tracker::RemoveTargetSelector(Ref<TargetSelector> selector) {
  if (Remove(targetSelectors, selector)) onTargetSelectorRemoved.Raise(selector);
}

void Tracker::AddTargetLocker(Ref<TargetLocker> locker) {
  if (locker && AddUnique(targetLockers, locker)) onTargetLockerAdded.Raise(locker);
}

void Tracker::RemoveTargetLocker(Ref<TargetLocker> locker) {
  if (Remove(targetLockers, locker)) onTargetLockerRemoved.Raise(locker);
}

}  // namespace game::Ulvard::Terrolan
