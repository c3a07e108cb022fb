#pragma once

#include "combat/scene_service.h"

namespace game::Ulvard::Terrolan {

class Trackable;
class Tracker;

// The register of everything that can be tracked in the scene. IDs count up from 0 in the order of registering.
class TrackableSceneManager : public SceneService<TrackableSceneManager> {
 public:
  Signal<Ref<Trackable>> onTrackableRegistered, onTrackableUnregistered;

  // Ignores one that is already registered.
  void Register(Trackable& trackable);
  void Unregister(Trackable& trackable);

  // By registration order; of equals, the latest first. Destroyed ones stay in the list.
  const Refs<Trackable>& Trackables() const { return trackables; }
  // A destroyed one still gives its identity, so that those who hold it can be told to let go.
  Ref<Trackable> GetTrackableByID(int id) const { return ElementOr(trackablesByID, id); }
  int NextID() const { return Count(trackablesByID); }
  // Refills the tracker's targets with what it can see.
  void GetTrackables(Tracker& tracker) const;

 private:
  Refs<Trackable> trackables;
  Refs<Trackable> trackablesByID;
};

}  // namespace game::Ulvard::Terrolan
