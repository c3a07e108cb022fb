/*
 * Sweeps a character's capsule through the index and records in a Progress where it ends, what it
 * touched and which hits it had. The constructor makes the whole move, each phase starting where
 * the last one left the walker. Most of them go through Advance, which stops at the next hit and
 * leaves the unspent offset to be bent along the surface. The const phases write only to the
 * Progress they are given, so a step up can be tried on a copy and dropped.
 */
#include "engine/physics/simulation/walk.h"

namespace engine::physics {
namespace {

constexpr btScalar kSkin = 0.02;        // m that the capsule keeps from everything
constexpr btScalar kTolerance = 0.001;  // m
constexpr btScalar kLeastMove = 1e-6;
constexpr int kMaxSlides = 5;
constexpr int kMaxPushes = 4;

btVector3 Up() { return {0, 1, 0}; }
btVector3 Level(const btVector3& v) { return {v.x(), 0, v.z()}; }

}  // namespace

// The limit stops at 89 degrees, which keeps leastUpness above zero and with it the divisor in
// Stride. A limit of 45 degrees gives about 0.706.
Walk::Walk(const Registry& registry, const ColliderState& character, Gait gait, const btVector3& offset)
    : registry(registry),
      character(character),
      gait(gait),
      solids{.layers = registry.rules.LayersMeeting(character.layer), .triggers = false, .except = character.cluster},
      leastUpness(std::cos(Clamp(gait.slopeLimit, 0.f, 89.f) * kDegToRad) - kTolerance),
      progress{Precise(character.shape.pose.position)} {
  LeaveOverlaps();
  start = progress.position;
  if (offset.y() > 0) Rise(progress, offset.y());

  const btVector3 sideways = Level(offset);
  // Copied after the rise, so a step tried from here keeps the rise's bumps but none from the
  // blocked stride.
  const Progress beforeStride = progress;
  Stride(progress, sideways);
  if (progress.touch.sides && gait.wasGrounded) {
    const std::optional<Progress> stepped = StepUp(beforeStride, sideways);
    if (stepped && (stepped->position - progress.position).dot(sideways.normalized()) > kLeastMove) progress = *stepped;
  }

  // A rising walker must not reach the landing below, which would pull a jump back to the ground.
  if (offset.y() > 0) return;
  Descend(progress, -offset.y());
  // Keeps to the ground on the way downhill or downstairs, where it would otherwise hop.
  if (gait.wasGrounded && !progress.touch.below) Land(progress, gait.stepHeight + kSkin);
}

void Walk::LeaveOverlaps() {
  for (int push = 0; push < kMaxPushes; ++push) {
    const Convex capsule = CapsuleAt(progress.position);
    // Distances are negative inside, so overlaps of up to a millimetre are left alone and the
    // lowest distance is the deepest.
    Meeting deepest{-kTolerance};
    bool overlaps = false;
    registry.index.Within(capsule.Bounds(), solids, [&](const ColliderState& other) {
      const std::optional<Meeting> intrusion = IsBlockedBy(other) ? other.shape.Intrusion(capsule) : std::nullopt;
      if (!intrusion || intrusion->distance >= deepest.distance) return;
      deepest = *intrusion;
      overlaps = true;
    });
    if (!overlaps) return;
    // Only as far as there is room: a crate that lands on it must not press it through the floor.
    const btVector3 wayOut = deepest.normal * -deepest.distance;
    const std::optional<Hit> hit = Probe(progress.position, wayOut);
    progress.position += hit ? deepest.normal * hit->distance : wayOut;
  }
}

void Walk::Rise(Progress& walker, btScalar height) const {
  btVector3 offset = Up() * height;
  for (int slide = 0; slide < kMaxSlides; ++slide) {
    const std::optional<Hit> hit = Advance(walker, offset);
    if (!hit) return;
    // Only a ceiling as flat as walkable ground ends the rise; along a steeper one the walker
    // slides on.
    if (-hit->normal.y() >= leastUpness) {
      walker.touch.above = true;
      return;
    }
    offset = Flattened(offset, hit->normal);
  }
}

void Walk::Stride(Progress& walker, btVector3 offset) const {
  const btVector3 intent = offset;
  std::optional<btVector3> lastWall;
  for (int slide = 0; slide < kMaxSlides && offset.dot(intent) > 0; ++slide) {
    const std::optional<Hit> hit = Advance(walker, offset);
    if (!hit) return;
    // Drops the climb that an earlier slope gave, so the rest is bent anew from its level part.
    offset = Level(offset);
    // With 1 m left along x and a normal of (-0.6, 0.8, 0), y becomes 0.6 / 0.8 = 0.75, which lies
    // in the slope.
    if (hit->normal.y() >= leastUpness) {
      // Up the slope, on the same heading.
      offset.setY(-offset.dot(hit->normal) / hit->normal.y());
      continue;
    }
    walker.touch.sides = true;
    // A steep slope counts as an upright wall, so sliding along it cannot carry the walker up.
    const btVector3 wall = UnitOr(Level(hit->normal), -intent.normalized());
    offset = Flattened(offset, wall);
    // Sliding along this wall would lead back into the one before.
    const bool isCornered = lastWall && offset.dot(*lastWall) < -kLeastMove;
    if (isCornered) return;
    lastWall = wall;
  }
}

void Walk::Descend(Progress& walker, btScalar depth) const {
  btVector3 offset = Up() * -depth;
  std::optional<btVector3> lastSlope;
  for (int slide = 0; slide < kMaxSlides; ++slide) {
    const std::optional<Hit> hit = Advance(walker, offset);
    if (!hit) return;
    if (IsWalkable(*hit)) return Stand(walker, *hit);
    walker.touch.sides = true;
    offset = Flattened(offset, hit->normal);
    if (lastSlope && offset.dot(*lastSlope) < -kLeastMove) {
      const btVector3 crease = UnitOr(lastSlope->cross(hit->normal), Splat(0));
      // This is the squared cosine of the crease's slope. At a limit of 45 degrees, a crease.y of
      // 0.6 gives 0.64 against about 0.5, so the walker stands between two slopes too steep to
      // bear it singly.
      const bool isWedged = 1 - crease.y() * crease.y() >= leastUpness * leastUpness;
      if (isWedged) return Stand(walker, *hit);
      offset = crease * offset.dot(crease);
    }
    lastSlope = hit->normal;
  }
}

std::optional<Walk::Progress> Walk::StepUp(Progress walker, const btVector3& offset) const {
  const btScalar low = walker.position.y();
  const std::optional<Hit> ceiling = Probe(walker.position, Up() * gait.stepHeight);
  walker.position += Up() * (ceiling ? ceiling->distance : gait.stepHeight);
  Stride(walker, offset);
  if (!Land(walker, walker.position.y() - low + kSkin)) return std::nullopt;
  // Compares the heights of the ground touches, not of the capsule, whose round end can hang below
  // an edge. Rising 0.25 with the footing going from 0 to 0.1 is a climb of 0.35.
  const btScalar climb = walker.position.y() + walker.footing - (low + gait.footing);
  return climb <= gait.stepHeight + kTolerance ? std::optional(walker) : std::nullopt;
}

bool Walk::Land(Progress& walker, btScalar depth) const {
  const std::optional<Hit> hit = Probe(walker.position, Up() * -depth);
  if (!hit || !IsWalkable(*hit)) return false;
  walker.position -= Up() * hit->distance;
  walker.bumps.push_back({*hit, -Up()});
  Stand(walker, *hit);
  return true;
}

std::optional<Hit> Walk::Advance(Progress& walker, btVector3& offset) const {
  const std::optional<Hit> hit = Probe(walker.position, offset);
  const btVector3 direction = UnitOr(offset, Splat(0)), covered = hit ? direction * hit->distance : offset;
  // Without a hit the whole offset is covered, even one too short to probe. If 1 m is asked and
  // the hit is at 0.4 m, 0.6 m is left.
  walker.position += covered;
  offset -= covered;
  if (hit) walker.bumps.push_back({*hit, direction});
  return hit;
}

std::optional<Hit> Walk::Probe(const btVector3& from, const btVector3& offset) const {
  if (offset.length() < kLeastMove) return std::nullopt;
  const Convex capsule = CapsuleAt(from);
  const Path path(from, offset.normalized(), offset.length(), capsule.Bounds().Extents());
  return FirstHit(registry.index, path, solids, [&](const ColliderState& other, const Path& rest) {
    return IsBlockedBy(other) ? other.shape.Sweep(capsule, rest, Overlapped::Block) : std::nullopt;
  });
}

// On an edge the touch is slanted however flat the ground is, so a ray looks at the face behind it.
bool Walk::IsWalkable(const Hit& hit) const {
  constexpr btScalar kInset = 0.01, kRayHeight = 0.05;
  constexpr btScalar kLeastEdgeUpness = 0.05;
  if (hit.normal.y() >= leastUpness) return true;
  if (hit.normal.y() < kLeastEdgeUpness) return false;
  // Going against the level part of the normal brings the ray from the edge onto the obstacle. It
  // runs from 5 cm above the touch to 5 cm below.
  const btVector3 behind = hit.point - UnitOr(Level(hit.normal), Splat(0)) * kInset;
  const std::optional<Meeting> face = hit.collider->shape.Pierce({behind + Up() * kRayHeight, -Up(), 2 * kRayHeight});
  return face && face->normal.y() >= leastUpness;
}

void Walk::Stand(Progress& walker, const Hit& ground) const {
  walker.touch.below = true;
  walker.footing = ground.point.y() - CapsuleAt(walker.position).Bounds().Mins().y();
}

bool Walk::IsBlockedBy(const ColliderState& other) const {
  return registry.rules.MayCollide(character, other) && !other.object->IsWithin(character.object);
}

Convex Walk::CapsuleAt(const btVector3& position) const {
  const Form& form = character.shape.form;
  // The skin is part of the capsule, so sweeps stop that far short and footing is measured from
  // the skin's lowest point.
  return Convex::Capsule(position, Up() * form.halfLength, form.radius + kSkin);
}

}  // namespace engine::physics
