#include "engine/physics/simulation/registry.h"

#include "engine/physics/joint.h"

namespace engine::physics {
namespace {

int DepthOf(const SceneObject& object) { return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0; }

BodyState* BodyAbove(const BodyState& body) { return NearestLiveBody(body.object->Parent().TryGet()); }

// Whether limbs hang from it by their joints, while it hangs from nothing and is carried by a figure. The root of a
// figure stands for all of it and is asked about far more often, so its colliders stay where they are found at once.
bool IsHips(const BodyState& body) {
  if (body.IsDynamic() || body.body.Get<RagdollJoint>() || !BodyAbove(body)) return false;
  bool found = false;
  body.object->ForEachChild([&](const SceneObject& child) {
    const Ref<RagdollJoint> joint = child.Get<RagdollJoint>();
    found |= joint && joint->connectedBody.TryGet() == &body.body;
  });
  return found;
}

// Null unless the body is a limb of a ragdoll that is kinematic all the way up to its hips, or those hips.
BodyState* HipsOf(BodyState& limb) {
  if (IsHips(limb)) return &limb;
  BodyState* hips = &limb;
  while (hips && !hips->IsDynamic() && hips->body.Get<RagdollJoint>()) hips = BodyAbove(*hips);
  return hips && hips != &limb && !hips->IsDynamic() ? hips : nullptr;
}

// A solid of a dynamic body, on the body's own object, that the game has not changed since it was last placed. As
// the solver poses it, its shape and place in the body stay as they are.
bool IsCarriedBySolver(const ColliderState& collider) {
  return collider.role == Role::Dynamic && collider.cluster && !collider.trigger && !collider.outlineChanged &&
         collider.evenAbove && collider.object == collider.body->object && !collider.movedSeat.IsTaken();
}

bool IsSamePose(const Pose& a, const Pose& b) {
  constexpr float kTolerance = 0.0005f;
  return LengthSquared(a.position - b.position) < Square(kTolerance) && a.rotation == b.rotation;
}

}  // namespace

void Registry::Add(ColliderState& collider) {
  collider.id = ++lastId;
  Regroup(collider);
}

void Registry::Remove(ColliderState& collider) {
  NoteSceneryChange(collider);
  Detach(collider);
  regrouped.Remove(collider);
  collider.id = 0;
}

void Registry::NoteMoved(ColliderState& collider) {
  // The limbs of kinematic figures tell of most moves. Their bodies are kinematic, so never rest, and are not looked
  // at. Those of dynamic bodies are never among them, and their clusters are not looked at here.
  if (collider.role != Role::Dynamic && collider.cluster && collider.cluster->hips && !collider.obstacle &&
      !collider.outlineChanged) {
    collider.cluster->outdated = true;
    return index.NoteMoved(collider);
  }
  // Whatever moves a sleeper gets it followed, which wakes it if the game has posed it.
  if (collider.body && collider.body->restSeat.IsTaken()) collider.body->rigid.Stir();
  if (showingSteps && IsCarriedBySolver(collider)) {
    // Only its pose has changed, which nothing but a search needs to know.
    collider.cluster->outdated = true;
    index.NoteMoved(collider);
  } else if (collider.IsLive() && !collider.regroupSeat.IsTaken()) {
    moved.Add(collider);
  }
  if (!collider.body && !collider.trigger) NoteSceneryChange(collider);
}

void Registry::Regroup(ColliderState& collider) {
  if (!collider.IsLive()) return;
  NoteSceneryChange(collider);
  Detach(collider);
  regrouped.Add(collider);
}

void Registry::Add(BodyState& body) {
  body.object = &body.body.Object();
  body.id = ++lastId;
  body.track.Reset(*body.object);
  Regroup(body);
}

void Registry::Remove(BodyState& body) {
  // The colliders may have left the hierarchy already.
  for (ColliderState* collider : std::vector(body.colliders)) Regroup(*collider);
  for (ColliderState* collider : std::vector(body.cluster.members)) Regroup(*collider);
  for (ColliderState* collider : std::vector(body.limbs.members)) Regroup(*collider);
  if (body.object->IsActive()) RegroupTree(*body.object);
  solver.Remove(body.rigid);
  rebuilt.Remove(body);
  RemoveMover(body);
  body.object = nullptr;
}

void Registry::Regroup(BodyState& body) {
  RegroupTree(*body.object);
  Rebuild(body);
  RemoveMover(body);
  if (body.IsDynamic() || body.IsDriven() || body.targetPosition || body.targetRotation) AddMover(body);
}

void Registry::Rebuild(BodyState& body) {
  solver.WakeAround(body.rigid);
  solver.Remove(body.rigid);
  body.massIsStale = true;
  if (body.IsDynamic() || body.constraints > 0) rebuilt.Add(body);
  if (body.IsDynamic()) body.rigid.Wake();
}

void Registry::Recenter(BodyState& body) {
  body.massIsStale = true;
  Update(body);
  if (!body.rigid.IsInSolver()) return;
  const std::vector<SolverBody::Part> parts = body.SolidParts();
  for (int part = 0; part < Count(parts); ++part) {
    if (!body.rigid.MovePart(part, parts[part].pose)) return Rebuild(body);
  }
}

void Registry::AddMover(BodyState& body) {
  Unrest(body);
  if (body.moverSeat.IsTaken()) return;
  body.depth = DepthOf(*body.object);
  movers.Add(body);
  moversAreSorted = false;
}

void Registry::RemoveMover(BodyState& body) {
  Unrest(body);
  if (!body.moverSeat.IsTaken()) return;
  movers.Remove(body);
  moversAreSorted = false;
}

void Registry::Rest(BodyState& body) {
  if (!body.moverSeat.IsTaken() || !body.IsAsleep()) return;
  movers.Remove(body);
  moversAreSorted = false;
  body.track.previous = body.track.current;
  resting.Add(body);
  body.rigid.alarm = &roused;
}

void Registry::Unrest(BodyState& body) {
  if (!body.restSeat.IsTaken()) return;
  LeaveRest(body);
  if (!std::exchange(body.rigid.alarm, nullptr)) std::erase(roused, &body.rigid);
}

void Registry::LeaveRest(BodyState& body) {
  resting.Remove(body);
  if (!body.joints.empty()) unrested.push_back(Ref(body.body));
}

void Registry::Rouse() {
  // Following one may wake another.
  while (!roused.empty()) {
    for (SolverBody* woken : std::exchange(roused, {})) {
      BodyState& body = *woken->owner;
      LeaveRest(body);
      AddMover(body);
      Follow(body);
    }
  }
}

void Registry::Follow(BodyState& body) {
  if (!body.track.Follow(*body.object, PoseTrack::History::Clear)) return;
  solver.Teleport(body.rigid, body.FrameAt(body.track.current));
  if (body.IsDynamic()) body.rigid.Wake();
}

void Registry::Update(BodyState& body) {
  PlaceMoved();
  body.cluster.PlaceMembers();
  Follow(body);
  if (body.massIsStale) body.Weigh();
}

void Registry::PrepareBodies() {
  Rouse();
  for (BodyState* body : movers) Follow(*body);
  Rouse();
  PlaceMoved();
  rebuilt.Drain([&](BodyState& body) {
    Update(body);
    body.rigid.Assemble(body.SolidParts());
    if (body.IsDynamic() || body.constraints > 0) solver.Add(body.rigid);
  });
  SortMovers();
}

void Registry::SortMovers() {
  if (std::exchange(moversAreSorted, true)) return;
  movers.Sort([](BodyState* a, BodyState* b) { return std::tie(a->depth, a->serial) < std::tie(b->depth, b->serial); });
}

void Registry::PlaceColliders() {
  moved.Drain([&](ColliderState& collider) { Place(collider); });
  regrouped.Drain([&](ColliderState& collider) { Attach(collider); });
}

void Registry::PlaceAlone(ColliderState& collider) {
  // One that is joining, or a fixed one that will have to join again, takes its cluster along.
  if (collider.regroupSeat.IsTaken() || (collider.movedSeat.IsTaken() && collider.role == Role::Fixed)) return Flush();
  if (!collider.movedSeat.IsTaken()) return;
  moved.Remove(collider);
  Place(collider);
}

void Registry::Attach(ColliderState& collider) {
  ++rewired;
  BodyState* body = NearestLiveBody(collider.object);
  Cluster* cluster = &collider.ownCluster;
  collider.body = body;
  collider.carrier = nullptr;
  collider.layer = collider.object->Layer();
  collider.role = body || collider.hasMoved || collider.character ? Role::Mobile : Role::Fixed;
  if (body && body->IsDynamic()) {
    collider.role = Role::Dynamic;
    cluster = &body->cluster;
  } else if (body) {
    BodyState* above = body;
    for (; above && !above->IsDynamic(); above = BodyAbove(*above)) cluster = &above->cluster;
    if (above) collider.carrier = above->body;
  }
  collider.outlineChanged |= collider.outline.kind == Kind::Mesh;
  collider.Place();
  collider.NoteScaleAbove();

  if (body) body->colliders.push_back(&collider);
  if (body && !collider.trigger) Rebuild(*body);
  index.Insert(collider, *cluster, body && !collider.trigger ? HipsOf(*body) : nullptr);
  if (collider.trigger) triggers.Add(collider);
  if (collider.role == Role::Fixed) obstacles.NoteChanged(collider);
}

void Registry::Detach(ColliderState& collider) {
  ++rewired;
  obstacles.Remove(collider);
  index.Remove(collider);
  triggers.Remove(collider);
  moved.Remove(collider);
  if (BodyState* body = collider.body) {
    if (!collider.trigger) Rebuild(*body);
    std::erase(body->colliders, &collider);
    collider.body = nullptr;
  }
}

void Registry::Place(ColliderState& collider) {
  if (collider.role == Role::Fixed && collider.obstacle) {
    collider.hasMoved |= !collider.outlineChanged;
    return Regroup(collider);
  }
  const Pose before = collider.shape.pose;
  const bool reshaped = collider.Place();
  // The physics shows a body between steps and then at its step again: back where it was, it has not moved. Limbs
  // are also placed by searches, so where they were last placed is not where the index last heard of them.
  const bool stayed = !reshaped && !collider.cluster->hips && collider.shape.pose.position == before.position &&
                      collider.shape.pose.rotation == before.rotation;
  if (!stayed) index.NoteMoved(collider);
  if (reshaped) collider.cluster->reach = 0;
  if (collider.trigger) return;
  if (reshaped && collider.body) Rebuild(*collider.body);
  if (collider.role == Role::Dynamic) return FollowWithinBody(collider);
  if (reshaped) obstacles.Remove(collider);
  if (collider.obstacle || collider.role == Role::Fixed) obstacles.NoteChanged(collider);
}

// A turret may turn on its tank without the tank being built again.
void Registry::FollowWithinBody(ColliderState& collider) {
  BodyState& body = *collider.body;
  if (collider.object == body.object || !body.rigid.IsInSolver()) return;
  const std::vector<SolverBody::Part>& parts = body.rigid.Parts();
  const auto part = std::ranges::find(parts, &collider, &SolverBody::Part::collider);
  if (part == parts.end()) return;
  Pose pose = collider.PoseInBody();
  pose.position -= body.center;
  if (IsSamePose(pose, part->pose)) return;
  body.rigid.Wake();
  if (!body.rigid.MovePart(static_cast<int>(part - parts.begin()), pose)) Rebuild(body);
}

std::vector<Ref<Collider>> Registry::TakeSceneryChanges() {
  watchesScenery = true;
  for (const Ref<Collider>& collider : sceneryChanges) {
    if (collider) collider->State().sceneryNoted = false;
  }
  return std::exchange(sceneryChanges, {});
}

void Registry::StopSceneryChanges() {
  TakeSceneryChanges();
  watchesScenery = false;
}

void Registry::NoteSceneryChange(ColliderState& collider) {
  if (!watchesScenery || std::exchange(collider.sceneryNoted, true)) return;
  sceneryChanges.push_back(collider.collider);
}

void Registry::RegroupTree(const SceneObject& root) {
  for (const Ref<Collider>& collider : root.GetAllInChildren<Collider>()) Regroup(collider->State());
}

}  // namespace engine::physics
