/*
 * Declares the radar component: filters for what it may see, the resulting targets, and signals
 * for their changes. The scene manager, as a friend, writes the targets directly after asking
 * IsTrackable about each candidate. Subclasses can narrow that filter or react to arrivals and
 * departures through the virtual handlers.
 */
#pragma once

#include "combat/hud/hud_camera_user.h"
#include "combat/modules/module_manager.h"
#include "combat/tracking/trackable.h"

namespace game::Ulvard::Terrolan {

class TargetLocker;
class TargetSelector;

using TargetSelectorEventHandler = Signal<Ref<TargetSelector>>;
using TargetLockerEventHandler = Signal<Ref<TargetLocker>>;

// A vehicle's radar: the list of trackables that it can see, with one event when each appears and one when it goes.
// It also knows the vehicle's selectors and lockers, for the HUD.
class Tracker : public ModuleManager, public IHUDCameraUser, public IRootTransformUser {
 public:
  // Tracked marks a sighting by the update now running, and WasTracked one that the last sweep has
  // already lowered. Between updates a visible target therefore rests at WasTracked.
  enum class TrackingState : uint8_t { Tracked, WasTracked, NotTracked };

  Ref<SceneObject> referenceTransform;  // what displays measure from
  Ref<SceneObject> rootTransform;       // its own vehicle, which it never tracks
  float range = 5000;
  // While off, the list below is ignored; while on, an empty list rejects every trackable. The
  // types work the same way.
  bool specifyTrackableTeams = false;
  std::vector<Asset<Team>> trackableTeams;
  bool specifyTrackableTypes = false;
  std::vector<Asset<TrackableType>> trackableTypes;
  // Has no effect until a HUD camera is set.
  bool trackOnScreenTargetsOnly = false;
  bool lineOfSight = false;
  LayerMask lineOfSightMask = kRayLayers;
  // Where the sight line starts; it must be set if `lineOfSight` is on.
  Ref<SceneObject> lineOfSightRefTransform;

  // When off, the targets change only when UpdateTrackedTargetsList is called from elsewhere, or
  // one is unregistered.
  bool updateTargetsEveryFrame = true;
  bool assignToModuleTargetSelectors = true;
  // When off, selectors and lockers come only from mounted modules and the Add methods.
  bool getComponentReferencesInHierarchy = true;

  // Raised by each update, even one that changed nothing.
  Signal<> onTrackablesListUpdated;
  TrackableEventHandler onStartedTracking, onStoppedTracking;
  TargetSelectorEventHandler onTargetSelectorAdded, onTargetSelectorRemoved;
  TargetLockerEventHandler onTargetLockerAdded, onTargetLockerRemoved;

  void FillFromHierarchy();
  void SetHUDCamera(Ref<Camera> camera) override { m_HUDCamera = camera; }
  void SetRootTransform(Ref<SceneObject> root) override { rootTransform = root; }

  virtual bool IsTrackable(const Trackable& trackable) const;
  virtual void UpdateTrackedTargetsList();
  // As of the latest update, so an entry may have been destroyed since.
  const Refs<Trackable>& Targets() const { return targets; }

  virtual void AddTargetSelector(Ref<TargetSelector> selector);
  virtual void RemoveTargetSelector(Ref<TargetSelector> selector);
  virtual void AddTargetLocker(Ref<TargetLocker> locker);
  virtual void RemoveTargetLocker(Ref<TargetLocker> locker);
  const Refs<TargetSelector>& TargetSelectors() const { return targetSelectors; }
  const Refs<TargetLocker>& TargetLockers() const { return targetLockers; }

 protected:
  void WhenCreated() override;
  void WhenStarted() override;
  void EachFrame() override;
  void OnModuleMounted(Module& mounted) override;
  void OnModuleUnmounted(Module& unmounted) override;

  // An override must call this one, which lengthens the state table. Once the table is shorter
  // than the manager's count of IDs, updates stop refreshing the targets.
  virtual void OnTrackableRegistered(Ref<Trackable> trackable);
  virtual void OnTrackableUnregistered(Ref<Trackable> trackable);
  virtual void OnStartedTracking(Ref<Trackable> trackable) { onStartedTracking.Raise(trackable); }
  virtual void OnStoppedTracking(Ref<Trackable> trackable) { onStoppedTracking.Raise(trackable); }

 private:
  friend class TrackableSceneManager;

  bool IsOnScreen(const Trackable& trackable) const;
  bool HasLineOfSight(const Trackable& trackable) const;
  void AnnounceArrivals();
  void AnnounceDepartures();
  void AssignSelectorsOf(const Module& owner, Ref<Tracker> tracker) const;

  Ref<Camera> m_HUDCamera;
  Ref<Body> m_Rigidbody;
  Refs<Trackable> targets;
  std::vector<TrackingState> trackingStatesByID;
  Refs<TargetSelector> targetSelectors;
  Refs<TargetLocker> targetLockers;
};

}  // namespace game::Ulvard::Terrolan
