#pragma once

#include "combat/target_displays/component_container.h"
#include "combat/tracking/trackable.h"

// What the target boxes and the radar share: how a target gets its mark, its colour and its highlight.
namespace game::Ulvard::Terrolan {

class Tracker;

// The marks for some kinds of target. Without a template, those kinds get none.
template <class T>
struct MarkContainer : ComponentContainer<T> {
  std::vector<Asset<TrackableType>> trackableTypes;
};

// Runs `show` between Begin and Finish of all the containers.
template <class T, class Show>
void RefreshMarks(MarkContainer<T>& fallback, std::vector<MarkContainer<T>>& overrides, Show show) {
  fallback.Begin();
  for (MarkContainer<T>& container : overrides) container.Begin();
  show();
  fallback.Finish();
  for (MarkContainer<T>& container : overrides) container.Finish();
}

// From the first override that lists the target's type, or else from the fallback.
template <class T>
Ref<T> NextMark(MarkContainer<T>& fallback, std::vector<MarkContainer<T>>& overrides, const Trackable& target,
                SceneObject& parent) {
  for (MarkContainer<T>& container : overrides) {
    if (Contains(container.trackableTypes, target.trackableType)) return container.GetNextAvailable(parent);
  }
  return fallback.GetNextAvailable(parent);
}

// The last entry for its team, or else the team's own colour.
Color MarkColor(const Trackable& target, const std::vector<TeamColor>& teamColors, Color withoutTeam);
bool IsSelectedBy(const Tracker& tracker, Ref<Trackable> target);
void SetAllActive(const Refs<SceneObject>& objects, bool active);

}  // namespace game::Ulvard::Terrolan
