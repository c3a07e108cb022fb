#pragma once

#include "combat/modules/module.h"

namespace game::Ulvard::Terrolan {

// A slot on a vehicle. It holds any number of modules as its children, of which at most one is mounted, and active.
class ModuleMount : public Component {
 public:
  static constexpr int kNone = -1;

  std::string label = "Module Mount";
  std::string m_ID = "Module Mount";
  bool specifyMountableTypes = false;
  std::vector<Asset<ModuleType>> mountableTypes;
  Refs<SceneObject> attachmentPoints;
  int sortingIndex = 0;  // orders the mounts of a vehicle

  bool mountFirstAvailableModuleAtStart = true;
  bool loadExistingChildModules = true;
  Refs<Module> defaultModulePrefabs;
  bool createDefaultModulesAtStart = true;

  ModuleEventHandler onModuleMounted, onModuleUnmounted, onModuleAdded, onModuleRemoved;

  void FillFromHierarchy() { rootTransform = Object().Root(); }
  void SetRootTransform(Ref<SceneObject> root);

  // Adds a copy of each default template. Only the first call does anything.
  void CreateDefaultModules();
  // Ignores a module of a type that it does not accept.
  void AddModule(Ref<Module> added, bool mountImmediately = false);
  void RemoveModule(Ref<Module> removed);

  virtual void Cycle(bool forward);
  // A negative index only unmounts.
  virtual void MountModule(int index);
  virtual void MountModule(Ref<Module> chosen);
  virtual void MountModule(std::string_view moduleID);
  virtual void UnmountActiveModule();
  // Forgets all its modules, without raising any event of its own.
  virtual void UnmountAllModules();

  virtual Ref<Module> MountedModule() const { return ElementOr(modules, mountedModuleIndex); }
  int MountedModuleIndex() const { return mountedModuleIndex; }
  const Refs<Module>& Modules() const { return modules; }

 protected:
  void WhenCreated() override;

 private:
  bool Accepts(const Module& candidate) const;
  int IndexOfID(std::string_view moduleID) const;
  void LoadChildModules();
  void Load(Ref<Module> loaded);

  Ref<SceneObject> rootTransform;
  Refs<Module> modules;
  int mountedModuleIndex = kNone;
  bool createdDefaultModules = false;
};

}  // namespace game::Ulvard::Terrolan
