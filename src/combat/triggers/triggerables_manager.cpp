/*
 * Keeps a row for each triggerable it manages, holding that triggerable's trigger number in each
 * group, and passes starts, stops and single shots to the rows whose number in the selected group
 * matches. A number with an entry in `triggers` is not started directly: the entry is marked as
 * held, and EachFrame then fires one matching triggerable at a time through FireNext. Rows must
 * hold exactly numGroups values, because TriggerablesOn indexes them unchecked; mounting, adding a
 * group and removing one all keep to that.
 */
#include "combat/triggers/triggerables_manager.h"

#include "combat/triggers/triggerable.h"

namespace game::Ulvard::Terrolan {
namespace {

constexpr int kNoTrigger = -1;

}  // namespace

void TriggerablesManager::WhenCreated() {
  // Makes numGroups at least 1 and selects a group, so that the rows made below start with a
  // usable number.
  AddTriggerGroup();
  ModuleManager::WhenCreated();
  for (Triggerable& triggerable : Alive(startingTriggerables)) CreateMountedTriggerable(triggerable);
}

void TriggerablesManager::OnModuleMounted(Module& mounted) {
  const Ref<Triggerable> triggerable = mounted.Get<Triggerable>();
  // A second row for the same triggerable would make it fire twice for one trigger.
  if (!triggerable || triggerable->managedLocally || GetMountedTriggerable(triggerable)) return;
  CreateMountedTriggerable(*triggerable);
}

void TriggerablesManager::OnModuleUnmounted(Module& unmounted) {
  const auto found =
      std::ranges::find(mountedTriggerables, unmounted.Get<Triggerable>(), &MountedTriggerable::triggerable);
  if (found != mountedTriggerables.end()) mountedTriggerables.erase(found);
}

void TriggerablesManager::CreateMountedTriggerable(Triggerable& triggerable) {
  // With three groups and a default of 1, the row starts as {1, 1, 1}.
  mountedTriggerables.push_back({triggerable, std::vector<int>(numGroups, triggerable.defaultTriggerIndex)});
}

const MountedTriggerable* TriggerablesManager::GetMountedTriggerable(Ref<Triggerable> triggerable) const {
  const auto found = std::ranges::find(mountedTriggerables, triggerable, &MountedTriggerable::triggerable);
  return found == mountedTriggerables.end() ? nullptr : &*found;
}

void TriggerablesManager::StartTriggeringAtIndex(int triggerIndex) {
  if (!triggeringEnabled || !HasSelectedGroup()) return;
  if (!HoldSequentialTriggers(triggerIndex, true)) {
    for (Triggerable& triggerable : Alive(TriggerablesOn(triggerIndex))) triggerable.StartTriggering();
  }
  // Noted for sequential numbers too, so IsTriggering answers alike for both kinds.
  AddUnique(triggeredIndexes, triggerIndex);
}

void TriggerablesManager::StopTriggeringAtIndex(int triggerIndex) {
  if (!HasSelectedGroup()) return;
  for (Triggerable& triggerable : Alive(TriggerablesOn(triggerIndex))) triggerable.StopTriggering();
  HoldSequentialTriggers(triggerIndex, false);
  Remove(triggeredIndexes, triggerIndex);
}

void TriggerablesManager::TriggerOnce(int triggerIndex) {
  if (!triggeringEnabled || !HasSelectedGroup()) return;
  for (Triggerable& triggerable : Alive(TriggerablesOn(triggerIndex))) triggerable.TriggerOnce();
}

void TriggerablesManager::StopTriggeringAll() {
  if (!HasSelectedGroup()) return;
  // By index: a listener may unmount something.
  for (int index = 0; index < Count(mountedTriggerables); ++index) {
    if (const Ref<Triggerable> triggerable = mountedTriggerables[index].triggerable) triggerable->StopTriggering();
  }
  // Without this, EachFrame would go on firing the held sequential triggers.
  for (Trigger& trigger : triggers) trigger.isTriggering = false;
  triggeredIndexes.clear();
}

void TriggerablesManager::SetTriggeringEnabled(bool enable) {
  // Set before the stop, so that a start requested while things are stopping is refused. Enabling
  // again restarts nothing.
  triggeringEnabled = enable;
  if (!enable) StopTriggeringAll();
}

// Callers must first check HasSelectedGroup, as kNoGroup would index before the row's start. The
// result is a separate list, so callers can loop over it while a listener changes what is mounted.
Refs<Triggerable> TriggerablesManager::TriggerablesOn(int triggerIndex) const {
  Refs<Triggerable> matching;
  for (const MountedTriggerable& mounted : mountedTriggerables) {
    if (mounted.triggerValuesByGroup[selectedTriggerGroupIndex] == triggerIndex)
      matching.push_back(mounted.triggerable);
  }
  return matching;
}

bool TriggerablesManager::HoldSequentialTriggers(int triggerIndex, bool held) {
  bool found = false;
  for (Trigger& trigger : triggers) {
    if (trigger.triggerIndex != triggerIndex) continue;
    trigger.isTriggering = held;
    found = true;
  }
  return found;
}

void TriggerablesManager::EachFrame() {
  for (Trigger& trigger : triggers) {
    // The time of the last shot outlives a release: after a shot at 10.0 with an interval of 0.25,
    // pressing again at 10.1 still waits until past 10.25.
    if (trigger.isTriggering && clocks::Now() - trigger.lastTriggeredTime > trigger.triggerInterval) FireNext(trigger);
  }
}

void TriggerablesManager::FireNext(Trigger& trigger) {
  const int count = Count(mountedTriggerables);
  for (int step = 1; step <= count; ++step) {
    // The search starts after the last one fired and wraps round to it: with four mounted and
    // index 2 last, it tries 3, 0, 1, 2. The initial -1 makes it start at 0. If nothing matches,
    // the time stays unchanged and the next frame tries again.
    const int index = (trigger.lastTriggeredIndex + step) % count;
    const Ref<Triggerable> triggerable = mountedTriggerables[index].triggerable;
    if (!triggerable || GetTriggerValue(selectedTriggerGroupIndex, index) != trigger.triggerIndex) continue;
    triggerable->TriggerOnce();
    trigger.lastTriggeredIndex = index;
    trigger.lastTriggeredTime = clocks::Now();
    return;
  }
}

void TriggerablesManager::SetSelectedTriggerGroup(int index) {
  index = Clamp(index, kNoGroup, numGroups - 1);
  // Must come before the new index is stored, since StopTriggeringAll does nothing once the
  // selection is kNoGroup.
  if (index != selectedTriggerGroupIndex) StopTriggeringAll();
  selectedTriggerGroupIndex = index;
}

void TriggerablesManager::AddTriggerGroup() {
  for (MountedTriggerable& mounted : mountedTriggerables) {
    mounted.triggerValuesByGroup.push_back(mounted.triggerable ? mounted.triggerable->defaultTriggerIndex : kNoTrigger);
  }
  ++numGroups;
  if (!HasSelectedGroup()) selectedTriggerGroupIndex = 0;
}

void TriggerablesManager::RemoveTriggerGroup(int index) {
  if (index < 0 || index >= numGroups) return;
  // Removing a lower group also changes what the selected index means: with 1 selected, removing 0
  // leaves 1 pointing at the former group 2.
  if (index <= selectedTriggerGroupIndex) StopTriggeringAll();
  for (MountedTriggerable& mounted : mountedTriggerables) {
    mounted.triggerValuesByGroup.erase(mounted.triggerValuesByGroup.begin() + index);
  }
  --numGroups;
  // Removing the last remaining group gives min(0, -1), which is kNoGroup.
  selectedTriggerGroupIndex = std::min(selectedTriggerGroupIndex, numGroups - 1);
}

void TriggerablesManager::SetTriggerValue(int group, int mountedIndex, int value) {
  if (!HasIndex(mountedTriggerables, mountedIndex) || group < 0 || group >= numGroups) return;
  MountedTriggerable& mounted = mountedTriggerables[mountedIndex];
  const bool changed = std::exchange(mounted.triggerValuesByGroup[group], value) != value;
  // Once its number has changed, StopTriggeringAtIndex with the old number would no longer find
  // this triggerable, so it is stopped here.
  if (changed && group == selectedTriggerGroupIndex && mounted.triggerable) mounted.triggerable->StopTriggering();
}

int TriggerablesManager::GetTriggerValue(int group, int mountedIndex) const {
  if (!HasIndex(mountedTriggerables, mountedIndex)) return kNoTrigger;
  return ElementOr(mountedTriggerables[mountedIndex].triggerValuesByGroup, group, kNoTrigger);
}

std::vector<int> TriggerablesManager::GetTriggerValues(int group) const {
  std::vector<int> values;
  for (int index = 0; index < Count(mountedTriggerables); ++index) values.push_back(GetTriggerValue(group, index));
  return values;
}

}  // namespace game::Ulvard::Terrolan
