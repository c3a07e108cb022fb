#pragma once

#include "combat/variables/linkable_variable.h"
#include "combat/vehicles/team.h"

namespace engine {
class Body;
}  // namespace engine

namespace game::Ulvard::Terrolan {

// A kind of target, compared by identity.
struct TrackableType {
  std::string label;
};

// Something that trackers can see: a ship, or as a child of one, a part worth aiming at. Displays read what they show
// of it from its variables.
class Trackable : public Component {
 public:
  static constexpr int kUnregistered = -1;

  std::string label = "Target";
  Asset<TrackableType> trackableType;
  Bounds trackingBounds{kZero, {5, 5, 5}};  // in its own space
  Ref<Body> m_Rigidbody;
  bool isRootTrackable = true;  // any other is registered by its parent
  bool ignoreTrackingDistance = false;
  int registrationOrder = 0;
  Refs<Trackable> childTrackables;  // once started, change it with AddChildTrackable
  std::vector<LinkableVariable> variables;
  // The bound variables by key, made from `variables` when it is created.
  LinkableVariables variablesDictionary;

  Signal<> onSelected, onUnselected;

  // Fits the bounds to its renderers, takes its body and root, and puts the variables in the order of their indexes.
  void FillFromHierarchy();

  // These setters reach all its descendants.
  const Asset<Terrolan::Team>& Team() const { return team; }
  void SetTeam(const Asset<Terrolan::Team>& newTeam);
  Ref<SceneObject> RootTransform() const { return rootTransform; }
  void SetRootTransform(Ref<SceneObject> root);
  int Depth() const { return depth; }
  void SetDepth(int newDepth);

  Ref<Trackable> ParentTrackable() const { return parentTrackable; }
  // Takes the parent's team too.
  void SetParentTrackable(Ref<Trackable> parent);
  // Ignores one that is already its child, or that it descends from.
  void AddChildTrackable(Trackable& child);
  void RemoveChildTrackable(Trackable& child);

  // Itself and its descendants, each only once.
  void Register();
  int TrackableID() const { return trackableID; }
  void SetTrackableID(int id) { trackableID = id; }

  // Hides it from trackers, or shows it again.
  virtual void SetActivation(bool activate) { activated = activate; }
  bool Activated() const { return activated; }

  void Select() { onSelected.Raise(); }
  void Unselect() { onUnselected.Raise(); }

  virtual Vec3 Velocity() const;
  Vec3 WorldCenter() const { return Object().PointToWorld(trackingBounds.center); }
  // Null when it has none with that key.
  LinkableVariable* FindVariable(std::string_view key);

 protected:
  void WhenCreated() override;
  void WhenStarted() override;

 private:
  bool IsOrContains(const Trackable& other) const;

  Asset<Terrolan::Team> team;
  bool activated = true;
  int trackableID = kUnregistered;
  int depth = 0;
  Ref<SceneObject> rootTransform;
  Ref<Trackable> parentTrackable;
};

using TrackableEventHandler = Signal<Ref<Trackable>>;

// A component that can be given a target.
class ITargetUser {
 public:
  virtual void SetTarget(Ref<Trackable> target) = 0;

 protected:
  ~ITargetUser() = default;
};

}  // namespace game::Ulvard::Terrolan
