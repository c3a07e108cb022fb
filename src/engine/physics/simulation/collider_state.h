#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/shapes/shape.h"
#include "engine/physics/simulation/keep_together.h"
#include "engine/physics/simulation/roster.h"

namespace engine::physics {

class SolverBody;
struct BodyState;

// How a collider gets about, which decides how it is kept.
enum class Role : uint8_t {
  Fixed,    // it has no body and has never moved
  Mobile,   // the game moves it
  Dynamic,  // the solver moves it
};

// Colliders that stay close together and share one leaf of the index: a body's, with those of the kinematic bodies
// that a kinematic body carries.
//
// The limbs of a ragdoll that is still kinematic are a cluster of their own. They move on every frame and are seldom
// asked about, so its box is simply as far as they can reach from the hips, and they are placed only for a search that
// enters it. A walking figure thus costs the same however many limbs it has.
struct Cluster {
  Box box;
  std::vector<ColliderState*> members;
  uint32_t layers = 0;
  Role role = Role::Fixed;
  int tree = 0;  // of the index, while it has a leaf
  Seat looseSeat;
  uint32_t stirred = 0;  // the layers of the members that have changed since it was last fitted
  btDbvtNode* leaf = nullptr;
  Box room;  // the volume of its leaf, which most refits need and need not reach into the tree for

  // Of limbs only.
  const SceneObject* hips = nullptr;
  float reach = 0;        // in the scale of the hips; 0 until it is measured
  bool outdated = false;  // a member has moved since they were placed

  // Call it before reading a member's shape or box. One that waits to be placed by the registry is left to it.
  void PlaceMembers();
};

// Which of three callbacks (begins, stays, ends) an object wants, as of one step.
struct Interest {
  uint32_t step = 0;
  uint8_t phases = 0;
};

// What a trigger found near it when it last looked, and when that was on the index's change map.
struct Lookout {
  struct Sighting {
    ColliderState* other;
    bool wanted;    // by either side
    bool overlaps;  // if wanted
  };

  uint32_t time = 0;
  LayerMask layers;
  const ColliderState* exception = nullptr;  // to those layers
  std::vector<Sighting> sightings;
  std::vector<uint64_t> pairKeys;  // of the pairs that it found then, in order
  // Its pairs were last made when the world's listeners were as of that epoch.
  uint32_t epoch = 0;
  bool isNew = true;
  bool isBlank = false;  // its shape could meet nothing then
};

// The physics system's side of a Collider. What a move of its object touches comes first.
struct ColliderState : KeptTogether {
  Box box;
  int layer = 0;
  // New each time that it is switched on, so that its old pairs are forgotten; 0 while it is off.
  uint32_t id = 0;
  uint32_t changedAt = 0;  // its latest change, on the index's change map
  Role role = Role::Fixed;
  bool trigger = false;
  bool character = false;
  bool hasMoved = false;
  bool outlineChanged = true;
  bool evenAbove = true;      // nothing above it is scaled unevenly, so turning it leaves its scale alone
  bool sceneryNoted = false;  // since scenery changes were last taken
  Seat movedSeat, regroupSeat;
  Cluster* cluster = nullptr;
  const Cluster* family = nullptr;  // that of its body, which a sensor is not a member of; only ever compared
  BodyState* body = nullptr;
  SceneObject* object = nullptr;
  // Stands for it in the solver when it is not part of a dynamic body.
  std::unique_ptr<SolverBody> obstacle;
  Vec3 scale = kOne;             // that the form was made for
  uint32_t placedAtVersion = 0;  // of its object's pose, when it was last placed
  Shape shape;
  Outline outline;

  Collider& collider;
  const uint64_t serial;
  Surface surface;
  // The dynamic body that its kinematic one rides on.
  Ref<Body> carrier;
  Refs<Collider> ignored;
  LayerMask disregarded;  // by a trigger, but for `regarded`
  Ref<Collider> regarded;
  Cluster ownCluster;
  Seat triggerSeat, obstacleSeat, guestSeat;
  uint32_t lastNeeded = 0;  // the step in which a dynamic body was last near
  Interest overlapInterest, contactInterest;
  std::unique_ptr<Lookout> lookout;  // a trigger's, once it has looked around

  ColliderState(Collider& collider, Outline outline);
  ~ColliderState();

  bool IsLive() const { return id != 0; }
  bool IsSolid() const { return !trigger && shape.form.kind != Kind::Nothing; }
  // Brings shape and box up to date with the object, and says whether the form changed.
  bool Place();
  // Learns whether whatever is above it is scaled evenly.
  void NoteScaleAbove();
  // In its body's axes, scaled. Exact however far they are from the origin.
  Pose PoseInBody() const;
  Ref<Body> BodyRef() const;
};

}  // namespace engine::physics
