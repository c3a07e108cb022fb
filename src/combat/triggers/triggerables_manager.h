#pragma once

#include "combat/modules/module_manager.h"

namespace game::Ulvard::Terrolan {

class Triggerable;

struct MountedTriggerable {
  Ref<Triggerable> triggerable;
  std::vector<int> triggerValuesByGroup;  // its trigger number in each group
};

// Makes a trigger number fire its triggerables in turn instead of together.
struct Trigger {
  int triggerIndex = 0;
  bool triggerSequentially = false;
  float triggerInterval = 0.25f;  // seconds

  int lastTriggeredIndex = -1;
  float lastTriggeredTime = 0;
  bool isTriggering = false;
};

// Connects a vehicle's numbered triggers (0 is the primary) to its mounted triggerables. Each trigger group gives
// every triggerable a number, and the selected group holds. A change to that group first stops what it would
// otherwise leave firing.
class TriggerablesManager : public ModuleManager {
 public:
  static constexpr int kNoGroup = -1;

  std::vector<Trigger> triggers;
  Refs<Triggerable> startingTriggerables;

  void StartTriggeringAtIndex(int triggerIndex);
  void StopTriggeringAtIndex(int triggerIndex);
  virtual void TriggerOnce(int triggerIndex);
  void StopTriggeringAll();
  bool IsTriggering(int triggerIndex) const { return Contains(triggeredIndexes, triggerIndex); }

  bool TriggeringEnabled() const { return triggeringEnabled; }
  void SetTriggeringEnabled(bool enable);

  int NumGroups() const { return numGroups; }
  int SelectedTriggerGroupIndex() const { return selectedTriggerGroupIndex; }
  void SetSelectedTriggerGroup(int index);
  void AddTriggerGroup();
  void RemoveTriggerGroup(int index);

  // `mountedIndex` counts in MountedTriggerables. Out of range, nothing is written and -1 is read.
  void SetTriggerValue(int group, int mountedIndex, int value);
  int GetTriggerValue(int group, int mountedIndex) const;
  std::vector<int> GetTriggerValues(int group) const;

  const std::vector<MountedTriggerable>& MountedTriggerables() const { return mountedTriggerables; }
  // Null when it is not mounted. Good until the mounted modules change.
  const MountedTriggerable* GetMountedTriggerable(Ref<Triggerable> triggerable) const;

  void DeactivateModuleManager() override { StopTriggeringAll(); }

 protected:
  void WhenCreated() override;
  void EachFrame() override;
  void OnModuleMounted(Module& mounted) override;
  void OnModuleUnmounted(Module& unmounted) override;

  virtual void CreateMountedTriggerable(Triggerable& triggerable);

 private:
  bool HasSelectedGroup() const { return selectedTriggerGroupIndex != kNoGroup; }
  Refs<Triggerable> TriggerablesOn(int triggerIndex) const;
  // Whether that number fires in turn.
  bool HoldSequentialTriggers(int triggerIndex, bool held);
  void FireNext(Trigger& trigger);

  std::vector<MountedTriggerable> mountedTriggerables;
  std::vector<int> triggeredIndexes;
  bool triggeringEnabled = true;
  int numGroups = 0;
  int selectedTriggerGroupIndex = kNoGroup;
};

}  // namespace game::Ulvard::Terrolan
