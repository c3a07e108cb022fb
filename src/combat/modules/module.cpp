/*
 * Turns what happens to a module into signals, and hands its root to the IRootTransformUser
 * components found in it when it is created.
 */
#include "combat/modules/module.h"

#include "combat/vehicles/game_agent.h"
#include "engine/core/random.h"

namespace game::Ulvard::Terrolan {

void Module::FillFromHierarchy() {
  constexpr int kIdCount = 1'000'000;
  m_ID = std::to_string(Random().Int(0, kIdCount));
}

void Module::WhenCreated() {
  // Until this has run the list is empty, so an earlier SetRootTransform reaches no user and the
  // stored root must be passed on here.
  rootTransformUsers = GetAllInChildren<IRootTransformUser>();
  // A mount adopts the modules that were built under it before they wake.
  if (rootTransform) PassOnRoot();
}

void Module::SetOwner(Ref<GameAgent> agent) {
  (!agent ? onNoOwner : agent->isPlayer ? onOwnedByPlayer : onOwnedByAI).Raise();
}

void Module::Mount(ModuleMount&) { onMounted.Raise(); }

void Module::Unmount() { onUnmounted.Raise(); }

void Module::SetRootTransform(Ref<SceneObject> root) {
  rootTransform = root;
  onSetRootTransform.Raise(root);
  PassOnRoot();
}

void Module::PassOnRoot() {
  for (IRootTransformUser& user : Alive(rootTransformUsers)) user.SetRootTransform(rootTransform);
}

void Module::SetActivated(bool activated) {
  // Modules begin activated, so a first SetActivated(true) raises nothing. Listeners run before
  // the flag changes and still see the old value in IsActivated.
  if (activated != isActivated) (activated ? onActivated : onDeactivated).Raise();
  isActivated = activated;
}

}  // namespace game::Ulvard::Terrolan
