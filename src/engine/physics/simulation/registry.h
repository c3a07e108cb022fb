#pragma once

#include "engine/physics/simulation/body_state.h"
#include "engine/physics/solver/obstacles.h"

namespace engine::physics {

// Keeps the index and the solver in line with the scene. Components report what happens to them; that mostly just
// leaves a note, and the work is done once, when the next query or step needs it.
class Registry {
 public:
  CollisionRules rules;
  ColliderIndex index;
  Solver solver{rules};
  Obstacles obstacles{solver, index, rules};
  Roster<ColliderState, &ColliderState::triggerSeat> triggers;
  // Grows whenever a collider joins or leaves, which may give it another body or end it.
  uint32_t rewired = 0;
  // The dynamic bodies that are awake or have just fallen asleep, and the kinematic ones that are being driven.
  Roster<BodyState, &BodyState::moverSeat> movers;
  // Dynamic bodies that sleep. No step visits them: they are movers again as soon as anything wakes them, moves them
  // or gives them a target.
  Roster<BodyState, &BodyState::restSeat> resting;
  // While the solver's poses are shown, after a step: what moves then has only been moved and turned.
  bool showingSteps = false;
  // Bodies with joints that have left the resting since the joints last looked.
  Refs<Body> unrested;

  void Add(ColliderState& collider);
  void Remove(ColliderState& collider);
  void NoteMoved(ColliderState& collider);
  // Its body, its role or whom it meets may have changed.
  void Regroup(ColliderState& collider);

  void Add(BodyState& body);
  void Remove(BodyState& body);
  // It has a new parent, or has turned kinematic or dynamic.
  void Regroup(BodyState& body);
  // Its shape in the solver is out of date.
  void Rebuild(BodyState& body);
  // Its centre of mass has been set. A rider may do that on every step, so its contacts are kept if they can be.
  void Recenter(BodyState& body);
  void AddMover(BodyState& body);
  void RemoveMover(BodyState& body);
  // Takes a mover that sleeps out of the steps.
  void Rest(BodyState& body);
  // Makes movers again of the resting bodies that have woken since the last time.
  void Rouse();

  // Those that have come, gone, changed body or layer, or been moved by the game without a body, since the last call.
  // Nothing is kept until the first call.
  std::vector<Ref<Collider>> TakeSceneryChanges();
  void StopSceneryChanges();

  // Makes the index true.
  void Flush() {
    PlaceMoved();
    index.Refit();
  }
  // Brings the colliders that have moved or joined up to date, leaving the index to follow when it is searched.
  void PlaceMoved() {
    if (!regrouped.IsEmpty() || !moved.IsEmpty()) PlaceColliders();
  }
  // Makes its own shape and box true, leaving the others that have moved for the next flush.
  void PlaceAlone(ColliderState& collider);
  // Teleports the body if the game has posed its object.
  void Follow(BodyState& body);
  // Makes its pose, centre of mass and inertia true.
  void Update(BodyState& body);
  // Makes the solver's bodies true.
  void PrepareBodies();
  // Parents first, which is the order to pose them in.
  void SortMovers();

 private:
  void PlaceColliders();
  void Attach(ColliderState& collider);
  void Detach(ColliderState& collider);
  void Place(ColliderState& collider);
  void FollowWithinBody(ColliderState& collider);
  void RegroupTree(const SceneObject& root);
  void NoteSceneryChange(ColliderState& collider);
  void Unrest(BodyState& body);
  void LeaveRest(BodyState& body);

  Roster<ColliderState, &ColliderState::movedSeat> moved;
  Roster<ColliderState, &ColliderState::regroupSeat> regrouped;
  Roster<BodyState, &BodyState::rebuildSeat> rebuilt;
  std::vector<Ref<Collider>> sceneryChanges;
  bool watchesScenery = false;
  std::vector<SolverBody*> roused;
  bool moversAreSorted = true;
  uint32_t lastId = 0;
};

}  // namespace engine::physics
