#pragma once

#include "combat/tracking/trackable.h"

namespace engine {
class SoundSource;
}  // namespace engine

namespace game::Ulvard::Terrolan {

class Tracker;

// Chooses one target among candidates. Distances and angles are measured from its own object.
class TargetSelector : public Component {
 public:
  Refs<Trackable> trackables;  // the candidates of a plain selector
  bool specifySelectableTeams = false;
  std::vector<Asset<Team>> selectableTeams;
  bool specifySelectableTypes = false;
  std::vector<Asset<TrackableType>> selectableTypes;
  float maxDepth = 0;  // 0 selects only whole targets, 1 their parts too
  bool selectHighestDepthChild = false;

  // While nothing is selected, it takes the front-most candidate or else the first.
  bool scanEveryFrame = true;
  bool defaultToFrontMostTarget = true;
  float frontTargetAngle = 10;  // degrees, for SelectFront
  Ref<SceneObject> frontTargetReference;

  bool callSelectEventOnTarget = true;
  bool audioEnabled = true;
  Ref<SoundSource> selectedTargetChangedAudio;

  TrackableEventHandler onSelectedTargetChanged;

  virtual void FillFromHierarchy() { frontTargetReference = Object(); }

  Ref<Trackable> SelectedTarget() const { return selectedTarget; }
  // Among the candidates; -1 when it is not one of them.
  virtual int GetSelectedTargetIndex() const { return IndexOf(Candidates(), selectedTarget); }
  virtual bool IsSelectable(const Trackable& target) const;
  virtual Ref<Trackable> GetFrontMostTarget() const;

  // Ignores a target that is not selectable. An empty one clears the selection.
  virtual void Select(Ref<Trackable> target);
  virtual void SelectFirstSelectableTarget();
  virtual void Cycle(bool forward);
  virtual void SelectNearest();
  virtual void SelectFront();

 protected:
  void EachFrame() override;

  virtual const Refs<Trackable>& Candidates() const { return trackables; }
  virtual void OnStoppedTracking(Ref<Trackable> target);

  Ref<Trackable> selectedTarget;

 private:
  bool CanSelect(Ref<Trackable> target) const { return target && IsSelectable(*target); }
  float AngleTo(const Trackable& target) const { return Angle(Object().Forward(), target.Position() - Position()); }
  // The selectable candidate that measures least; the earliest of equals.
  template <class Measure>
  Ref<Trackable> Least(Measure measure) const;
};

// Selects among what a tracker sees.
class TrackerTargetSelector : public TargetSelector {
 public:
  Ref<Tracker> tracker;  // once created, change it with SetTracker

  void FillFromHierarchy() override;
  // Drops the selection without any event.
  virtual void SetTracker(Ref<Tracker> newTracker);

 protected:
  void WhenCreated() override { SetTracker(tracker); }
  const Refs<Trackable>& Candidates() const override;
};

// Selects among the parts of whatever another selector has selected.
class SubsystemTargetSelector : public TargetSelector {
 public:
  Ref<TargetSelector> parentTargetSelector;

  virtual void OnParentTargetChanged(Ref<Trackable> target);

 protected:
  void WhenCreated() override;
  const Refs<Trackable>& Candidates() const override {
    return parentTarget ? parentTarget->childTrackables : trackables;
  }

 private:
  Ref<Trackable> parentTarget;
};

}  // namespace game::Ulvard::Terrolan
