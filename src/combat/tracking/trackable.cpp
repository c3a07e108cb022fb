/*
 * Keeps a tree of trackables in step. At the start each node adopts its listed children, and a
 * root then numbers the depths and registers the whole tree. Team, root transform and depth are
 * passed down by recursion. Children added later go through the same setters, but registering them
 * is left to the caller.
 */
#include "combat/tracking/trackable.h"

#include "combat/tracking/trackable_scene_manager.h"
#include "engine/physics/body.h"
#include "engine/render/renderer.h"

namespace game::Ulvard::Terrolan {

void Trackable::FillFromHierarchy() {
  std::optional<Bounds> around;
  for (const MeshRenderer& renderer : Alive(GetAllInChildren<MeshRenderer>())) {
    if (!renderer.IsEnabled()) continue;
    // Starts from the first enabled renderer, since a default box would stretch the result to
    // wherever that box lies.
    if (!around) around = renderer.WorldBounds();
    around->Include(renderer.WorldBounds());
  }
  if (around) trackingBounds = {around->center - Position(), around->extents};
  m_Rigidbody = Get<Body>();
  // A part without a body of its own uses the root's, so its velocity is that of the whole ship.
  if (!m_Rigidbody) m_Rigidbody = Object().Root().Get<Body>();
  rootTransform = Object();
  std::ranges::stable_sort(variables, {}, &LinkableVariable::listIndex);
}

void Trackable::WhenCreated() {
  if (!TrackableSceneManager::Instance()) {
    log::Warning(
        "No TrackableSceneManager component found in scene, please add one to enable this target to be tracked.");
  }
  for (LinkableVariable& variable : variables) {
    variable.InitializeLinkDelegate();
    // When two variables share a key, the later in the list replaces the earlier.
    variablesDictionary.insert_or_assign(variable.key, variable);
  }
}

void Trackable::WhenStarted() {
  for (Trackable& child : Alive(childTrackables)) child.SetParentTrackable(*this);
  if (!isRootTrackable) return;
  // Comes before registering, so that listeners to the registration already see the depths: 0
  // here, 1 for children, 2 for theirs.
  SetDepth(0);
  Register();
}

void Trackable::Register() {
  if (const auto manager = TrackableSceneManager::Instance()) manager->Register(*this);
  for (Trackable& child : Alive(childTrackables)) child.Register();
}

void Trackable::SetTeam(const Asset<Terrolan::Team>& newTeam) {
  team = newTeam;
  for (Trackable& child : Alive(childTrackables)) child.SetTeam(team);
}

void Trackable::SetRootTransform(Ref<SceneObject> root) {
  rootTransform = root;
  for (Trackable& child : Alive(childTrackables)) child.SetRootTransform(root);
}

void Trackable::SetDepth(int newDepth) {
  depth = newDepth;
  for (Trackable& child : Alive(childTrackables)) child.SetDepth(depth + 1);
}

void Trackable::SetParentTrackable(Ref<Trackable> parent) {
  parentTrackable = parent;
  // With no parent the team stays, so a removed child keeps the one it had.
  if (parent) SetTeam(parent->team);
}

void Trackable::AddChildTrackable(Trackable& child) {
  // A cycle must be refused, because the setters and Register recurse through the children with
  // nothing else to stop them.
  if (child.IsOrContains(*this) || !AddUnique(childTrackables, child)) return;
  child.SetRootTransform(rootTransform);
  child.SetParentTrackable(*this);
  child.SetDepth(depth + 1);
}

void Trackable::RemoveChildTrackable(Trackable& child) {
  if (!Remove(childTrackables, child)) return;
  child.SetParentTrackable(nullptr);
  child.SetDepth(0);
}

bool Trackable::IsOrContains(const Trackable& other) const {
  return this == &other || std::ranges::any_of(childTrackables, [&](Ref<Trackable> child) {
           return child && child->IsOrContains(other);
         });
}

Vec3 Trackable::Velocity() const { return m_Rigidbody ? m_Rigidbody->Velocity() : kZero; }

LinkableVariable* Trackable::FindVariable(std::string_view key) {
  const auto found = variablesDictionary.find(key);
  return found == variablesDictionary.end() ? nullptr : &found->second;
}

}  // namespace game::Ulvard::Terrolan
