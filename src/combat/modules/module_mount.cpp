/*
 * Keeps a vehicle slot's list of modules and the index of the one that is mounted. On creation the
 * mount gathers its module children first and then copies of its default templates, and both go
 * through Load into AddModule. The Cycle, index and ID routes all end in the MountModule that
 * takes a module, which empties the slot before filling it. List and index must change together,
 * because the index is a place in that list.
 */
#include "combat/modules/module_mount.h"

#include "engine/scene/template.h"

namespace game::Ulvard::Terrolan {

void ModuleMount::WhenCreated() {
  if (loadExistingChildModules) LoadChildModules();
  if (createDefaultModulesAtStart) CreateDefaultModules();
}

void ModuleMount::LoadChildModules() {
  for (Module& child : Alive(GetAllInChildren<Module>())) {
    if (!Accepts(child)) {
      log::Warning("Skipping loading of child module as it is an incompatible type for this module mount.");
    } else if (IndexOfID(child.m_ID) == kNone) {
      Load(child);
    }
  }
}

void ModuleMount::CreateDefaultModules() {
  // The flag is set before the loop, so a listener that calls this again while a module is being
  // added does nothing.
  if (std::exchange(createdDefaultModules, true)) return;
  for (Module& prefab : Alive(defaultModulePrefabs)) {
    if (Accepts(prefab)) {
      Load(Instantiate<Module>(prefab, {.parent = Object()}));
    } else {
      log::Warning(
          "Skipping instantiation and loading of default module prefab as it is an incompatible type for this module "
          "mount.");
    }
  }
}

void ModuleMount::Load(Ref<Module> loaded) {
  // Only the first module to arrive at an empty mount is mounted. With one accepted child and two
  // defaults, the child gets index 0 and the defaults wait inactive.
  AddModule(loaded, mountFirstAvailableModuleAtStart && mountedModuleIndex == kNone);
}

bool ModuleMount::Accepts(const Module& candidate) const {
  return !specifyMountableTypes || Contains(mountableTypes, candidate.moduleType);
}

int ModuleMount::IndexOfID(std::string_view moduleID) const {
  for (int index = 0; index < Count(modules); ++index) {
    if (modules[index] && modules[index]->m_ID == moduleID) return index;
  }
  return kNone;
}

void ModuleMount::SetRootTransform(Ref<SceneObject> root) {
  rootTransform = root;
  for (Module& held : Alive(modules)) held.SetRootTransform(root);
}

void ModuleMount::AddModule(Ref<Module> added, bool mountImmediately) {
  if (!added || !Accepts(*added)) return;
  added->SetRootTransform(rootTransform);
  added->Object().SetParent(Object());
  added->Object().SetLocalPose(kZero, kNoRotation);
  added->Object().SetActive(false);
  // Must come before mounting, since MountModule refuses a module that is not in the list.
  modules.push_back(added);
  onModuleAdded.Raise(added);
  if (mountImmediately) {
    MountModule(added);
  } else {
    added->Unmount();
  }
}

void ModuleMount::RemoveModule(Ref<Module> removed) {
  if (!Contains(modules, removed)) return;
  if (removed == MountedModule()) UnmountActiveModule();
  // Keeps the index on the same module when an earlier one goes: with the third mounted (2),
  // removing the first makes it 1. After the mounted one itself was removed the index is kNone,
  // and nothing is lower.
  if (IndexOf(modules, removed) < mountedModuleIndex) --mountedModuleIndex;
  Remove(modules, removed);
  onModuleRemoved.Raise(removed);
}

void ModuleMount::Cycle(bool forward) {
  const int count = Count(modules);
  if (count <= 1) return;
  const int next = mountedModuleIndex + (forward ? 1 : -1);
  // Wraps both ways: of three modules, forward from 2 gives 3 % 3 = 0, and back from 0 gives 2.
  // With none mounted, forward starts at 0 and back at the last.
  MountModule(next < 0 ? count - 1 : next % count);
}

void ModuleMount::MountModule(int index) {
  if (index < Count(modules)) MountModule(ElementOr(modules, index));
}

void ModuleMount::MountModule(std::string_view moduleID) {
  if (const int index = IndexOfID(moduleID); index != kNone) MountModule(index);
}

void ModuleMount::MountModule(Ref<Module> chosen) {
  // Comes before the checks, so a null module or one that was never added leaves the slot empty.
  UnmountActiveModule();
  if (!chosen) return;
  if (!Contains(modules, chosen)) {
    log::Error(
        "Cannot mount a module that hasn't been added to the module mount yet. Call the AddModule function first.");
    return;
  }
  chosen->Object().SetActive(true);
  chosen->Mount(*this);
  mountedModuleIndex = IndexOf(modules, chosen);
  onModuleMounted.Raise(chosen);
}

void ModuleMount::UnmountActiveModule() {
  // Emptied before anyone is told, so that a listener that unmounts again finds nothing to do.
  const Ref<Module> mounted = ElementOr(modules, std::exchange(mountedModuleIndex, kNone));
  if (!mounted) return;
  mounted->Unmount();
  mounted->Object().SetActive(false);
  onModuleUnmounted.Raise(mounted);
}

void ModuleMount::UnmountAllModules() {
  mountedModuleIndex = kNone;
  // The list is emptied before the loop, so code that looks at the mount while its modules are
  // unmounted finds none. The modules stay children of this object.
  for (Module& held : Alive(std::exchange(modules, {}))) {
    held.Unmount();
    held.Object().SetActive(false);
  }
}

}  // namespace game::Ulvard::Terrolan
