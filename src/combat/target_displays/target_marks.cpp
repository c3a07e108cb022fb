/*
 * Settles a mark's colour from its target's team, tells whether a tracker's selectors hold a
 * target, and switches groups of objects on or off, skipping empty references.
 */
#include "combat/target_displays/target_marks.h"

#include "combat/targeting/target_selector.h"
#include "combat/tracking/tracker.h"

namespace game::Ulvard::Terrolan {

Color MarkColor(const Trackable& target, const std::vector<TeamColor>& teamColors, Color withoutTeam) {
  if (!target.Team()) return withoutTeam;
  Color color = target.Team()->defaultColor;
  for (const TeamColor& entry : teamColors) {
    if (entry.team == target.Team()) color = entry.color;
  }
  return color;
}

bool IsSelectedBy(const Tracker& tracker, Ref<Trackable> target) {
  // Pass a real target: an empty one equals the selection of a selector that holds nothing.
  return std::ranges::any_of(tracker.TargetSelectors(), [&](Ref<TargetSelector> selector) {
    return selector && selector->SelectedTarget() == target;
  });
}

void SetAllActive(const Refs<SceneObject>& objects, bool active) {
  for (const Ref<SceneObject> object : objects) {
    if (object) object->SetActive(active);
  }
}

}  // namespace game::Ulvard::Terrolan
