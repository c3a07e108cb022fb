/*
 * Keeps a collider's outline, trigger flag and surface in a ColliderState and reports changes to
 * the physics registry. A new size or mesh goes through Reshape, which marks the outline as
 * changed and then takes the same path as a movement of the object. Queries about the shape go
 * through Placed, which brings it up to date first, whether or not the collider is live.
 */
#include "engine/physics/collider.h"

#include "engine/physics/simulation/simulation.h"

namespace engine {

using physics::Kind;
using physics::Outline;

namespace {

physics::Registry& TheRegistry() { return physics::Simulation::Current().registry; }

// A collider that is not live needs no note, as Placed places it anew on each query.
void NoteMoved(physics::ColliderState& state) {
  if (state.IsLive()) TheRegistry().NoteMoved(state);
}

}  // namespace

Collider::Collider(Outline outline) {
  callOrder = kEngineOrder;
  // One sum tests both numbers: an infinity or NaN in either carries over, and opposite infinities
  // add up to NaN.
  if (!IsFinite(outline.center) || !IsFinite(outline.size) || !IsFinite(outline.radius + outline.height)) {
    log::Error("A new collider refused a size that is not finite");
    // Only the kind survives a refusal.
    outline = {.kind = outline.kind, .size = kZero};
  }
  state = std::make_unique<physics::ColliderState>(*this, std::move(outline));
}

Collider::~Collider() = default;

bool Collider::IsTrigger() const { return state->trigger; }

Collider& Collider::SetTrigger(bool trigger) {
  if (trigger != state->trigger && state->IsLive()) TheRegistry().Regroup(*state);
  state->trigger = trigger;
  return *this;
}

Collider& Collider::SetSurface(Surface surface) {
  if (IsFinite(surface.friction) && IsFinite(surface.bounce)) {
    // Friction has no upper limit, while bounce stays within 0 to 1: a friction of -1 and a bounce
    // of 1.5 become 0 and 1.
    state->surface = {std::max(surface.friction, 0.f), Clamp01(surface.bounce)};
    if (state->body) state->body->rigid.NoteSurface(*state);
    if (state->obstacle) state->obstacle->NoteSurface(*state);
  } else {
    log::Error("{}: refused a surface that is not finite", Describe());
  }
  return *this;
}

// Looks the body up from the object, not from the state, so the answer does not depend on being
// enabled.
Ref<Body> Collider::AttachedBody() const { return physics::NearestBody(&Object()); }

Bounds Collider::WorldBounds() const {
  const physics::Box& box = Placed().box;
  return {physics::Rounded(box.Center()), physics::Rounded(box.Extents())};
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
  // A point that is not finite comes back unchanged, without an error.
  return IsFinite(point) ? physics::Rounded(Placed().shape.ClosestPoint(physics::Precise(point))) : point;
}

const physics::ColliderState& Collider::Placed() const {
  state->object = &Object();
  if (state->IsLive()) {
    // Places this collider alone, then the members of its cluster if it has one.
    TheRegistry().PlaceAlone(*state);
    if (state->cluster) state->cluster->PlaceMembers();
  } else {
    state->Place();
  }
  return *state;
}

void Collider::WhenCreated() {
  state->object = &Object();
  // The callback gets a plain pointer to the state, which the constructor creates and which is not
  // replaced afterwards.
  WatchMovement([](void* about) { NoteMoved(*static_cast<physics::ColliderState*>(about)); }, state.get());
}

void Collider::WhenEnabled() { TheRegistry().Add(*state); }

void Collider::WhenDisabled() { TheRegistry().Remove(*state); }

void Collider::WhenParentChanges() { TheRegistry().Regroup(*state); }

void Collider::WhenLayerChanges() { TheRegistry().Regroup(*state); }

void Collider::WhenMoved() { NoteMoved(*state); }

// Writes one field of the outline, chosen by a member pointer, so that the setters share the same
// checks.
template <class T>
void Collider::Reshape(T Outline::*field, T value) {
  if (state->outline.*field == value) return;
  // Numbers and vectors are checked; for types that IsFinite does not take, such as the mesh or
  // the kind, this part is not compiled.
  if constexpr (requires { IsFinite(value); }) {
    if (!IsFinite(value)) return log::Error("{}: refused a size that is not finite", Describe());
  }
  state->outline.*field = std::move(value);
  // Must be set before WhenMoved, which reports the state to the registry.
  state->outlineChanged = true;
  WhenMoved();
}

BoxCollider::BoxCollider(Vec3 size, Vec3 center) : Collider({.kind = Kind::Box, .center = center, .size = size}) {}

Vec3 BoxCollider::Size() const { return State().outline.size; }
Vec3 BoxCollider::Center() const { return State().outline.center; }

SphereCollider::SphereCollider(float radius, Vec3 center)
    : Collider({.kind = Kind::Sphere, .center = center, .radius = radius}) {}

float SphereCollider::Radius() const { return State().outline.radius; }
Vec3 SphereCollider::Center() const { return State().outline.center; }
void SphereCollider::SetRadius(float radius) { Reshape(&Outline::radius, radius); }

// The axis is stored as its number: X is 0, Y is 1 and Z is 2.
CapsuleCollider::CapsuleCollider(float radius, float height, Vec3 center, Axis axis)
    : Collider({.kind = Kind::Capsule,
                .center = center,
                .radius = radius,
                .height = height,
                .axis = static_cast<int>(axis)}) {}

float CapsuleCollider::Radius() const { return State().outline.radius; }
float CapsuleCollider::Height() const { return State().outline.height; }
Vec3 CapsuleCollider::Center() const { return State().outline.center; }
void CapsuleCollider::SetRadius(float radius) { Reshape(&Outline::radius, radius); }
void CapsuleCollider::SetHeight(float height) { Reshape(&Outline::height, height); }
void CapsuleCollider::SetCenter(Vec3 center) { Reshape(&Outline::center, center); }

MeshCollider::MeshCollider(Asset<Mesh> mesh, bool convex)
    : Collider({.kind = convex ? Kind::Hull : Kind::Mesh, .mesh = std::move(mesh)}) {}

const Asset<Mesh>& MeshCollider::SharedMesh() const { return State().outline.mesh; }
void MeshCollider::SetMesh(Asset<Mesh> mesh) { Reshape(&Outline::mesh, std::move(mesh)); }
// Convexity has no flag of its own; it is the choice between two kinds, so repeating the same
// choice ends early in Reshape.
void MeshCollider::SetConvex(bool convex) { Reshape(&Outline::kind, convex ? Kind::Hull : Kind::Mesh); }

}  // namespace engine
