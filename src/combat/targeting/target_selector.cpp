/*
 * Chooses a target from a candidate list that derived selectors replace with a tracker's targets
 * or another target's parts. The ways of choosing differ only in how they pick a candidate; they
 * hand it to Select, which filters it, swaps the selection and raises the event. Each frame fills
 * an empty selection if scanning is on, and a target that is no longer tracked is dropped.
 */
#include "combat/targeting/target_selector.h"

#include "combat/tracking/tracker.h"
#include "engine/audio/sound_source.h"

namespace game::Ulvard::Terrolan {

bool TargetSelector::IsSelectable(const Trackable& target) const {
  // Once a flag is set, an empty list admits nothing; while it is clear, the list is ignored.
  if (specifySelectableTeams && !Contains(selectableTeams, target.Team())) return false;
  if (specifySelectableTypes && !Contains(selectableTypes, target.trackableType)) return false;
  return static_cast<float>(target.Depth()) <= maxDepth;
}

void TargetSelector::Select(Ref<Trackable> target) {
  // Choosing the current target again ends here, without sound or event.
  if (target == selectedTarget || (target && !IsSelectable(*target))) return;
  if (target && selectHighestDepthChild && !target->childTrackables.empty()) {
    // The child goes through the same tests, so `maxDepth` must admit it, or the old selection
    // stays.
    Select(target->childTrackables.front());
    return;
  }
  if (selectedTarget) selectedTarget->Unselect();
  if (target && audioEnabled && selectedTargetChangedAudio) selectedTargetChangedAudio->Play();
  selectedTarget = target;
  if (target && callSelectEventOnTarget) target->Select();
  // Raised last, so listeners find the new selection in place.
  onSelectedTargetChanged.Raise(selectedTarget);
}

template <class Measure>
Ref<Trackable> TargetSelector::Least(Measure measure) const {
  Ref<Trackable> best;
  float least = kInfinity;
  for (const Ref<Trackable> candidate : Candidates()) {
    if (!CanSelect(candidate)) continue;
    const float value = measure(*candidate);
    if (value >= least) continue;
    least = value;
    best = candidate;
  }
  return best;
}

void TargetSelector::SelectFirstSelectableTarget() {
  const Refs<Trackable>& candidates = Candidates();
  const auto first = std::ranges::find_if(candidates, [this](Ref<Trackable> each) { return CanSelect(each); });
  Select(first == candidates.end() ? nullptr : *first);
}

void TargetSelector::Cycle(bool forward) {
  int index = GetSelectedTargetIndex();
  if (index < 0) {
    SelectFirstSelectableTarget();
    return;
  }
  const Refs<Trackable>& candidates = Candidates();
  const int count = Count(candidates);
  for (int step = 0; step < count; ++step) {
    // Adding count - 1 steps back without going negative: with 5 candidates, index 0 goes to (0 +
    // 4) % 5 = 4. The last step returns to the starting candidate, so a sole selectable target
    // stays selected, and the selection is cleared only when none qualifies.
    index = (index + (forward ? 1 : count - 1)) % count;
    if (!CanSelect(candidates[index])) continue;
    Select(candidates[index]);
    return;
  }
  Select(nullptr);
}

void TargetSelector::SelectNearest() {
  // With no selectable candidate this clears the selection, whereas SelectFront leaves it as it
  // was.
  Select(Least([this](const Trackable& target) { return Distance(Position(), target.Position()); }));
}

Ref<Trackable> TargetSelector::GetFrontMostTarget() const {
  return Least([this](const Trackable& target) { return AngleTo(target); });
}

void TargetSelector::SelectFront() {
  const Ref<Trackable> front = GetFrontMostTarget();
  if (front && AngleTo(*front) < frontTargetAngle) Select(front);
}

void TargetSelector::EachFrame() {
  if (!scanEveryFrame || selectedTarget) return;
  if (defaultToFrontMostTarget) {
    Select(GetFrontMostTarget());
  } else {
    SelectFirstSelectableTarget();
  }
}

void TargetSelector::OnStoppedTracking(Ref<Trackable> target) {
  if (target == selectedTarget) Select(nullptr);
}

void TrackerTargetSelector::FillFromHierarchy() {
  TargetSelector::FillFromHierarchy();
  tracker = Get<Tracker>();
}

void TrackerTargetSelector::SetTracker(Ref<Tracker> newTracker) {
  if (tracker) {
    selectedTarget = nullptr;
    // WhenCreated passes the tracker already held, so the old listener is removed before one is
    // added.
    tracker->onStoppedTracking.Forget(*this);
  }
  tracker = newTracker;
  if (tracker) tracker->onStoppedTracking.Listen(*this, &TrackerTargetSelector::OnStoppedTracking);
}

const Refs<Trackable>& TrackerTargetSelector::Candidates() const { return tracker ? tracker->Targets() : trackables; }

void SubsystemTargetSelector::WhenCreated() {
  parentTargetSelector->onSelectedTargetChanged.Listen(*this, &SubsystemTargetSelector::OnParentTargetChanged);
}

void SubsystemTargetSelector::OnParentTargetChanged(Ref<Trackable> target) {
  parentTarget = target;
  // Selecting right away replaces a part of the previous parent, or clears the selection if the
  // new parent has no selectable part.
  if (scanEveryFrame) SelectFirstSelectableTarget();
}

}  // namespace game::Ulvard::Terrolan
