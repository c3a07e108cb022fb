#pragma once

#include <optional>
#include <vector>

#include "engine/physics/contact.h"

namespace engine {

enum class Triggers { Include, Ignore };

struct QueryFilter {
  LayerMask layers = kRayLayers;
  Triggers triggers = Triggers::Include;
};

struct RayHit {
  Ref<Collider> collider;
  Ref<Body> body;  // the collider's, if any
  Vec3 point;
  Vec3 normal;
  float distance = 0;

  // The collider's own object, not its body's.
  SceneObject& Object() const { return collider->Object(); }
};

// Queries see what was moved or switched on earlier in the same frame. Casts skip a collider that they start inside,
// and infinity is a valid length.
namespace physics {

std::optional<RayHit> CastRay(const Ray& ray, float length = kInfinity, QueryFilter filter = {});
std::optional<RayHit> CastLine(Vec3 from, Vec3 to, QueryFilter filter = {});
std::optional<RayHit> CastSphere(const Ray& ray, float radius, float length = kInfinity, QueryFilter filter = {});
// One hit a collider, nearest first.
std::vector<RayHit> CastRayAll(const Ray& ray, float length = kInfinity, QueryFilter filter = {});
std::vector<RayHit> CastSphereAll(const Ray& ray, float radius, float length = kInfinity, QueryFilter filter = {});

// In the order of building.
Refs<Collider> OverlapSphere(Vec3 center, float radius, QueryFilter filter = {kAllLayers});
Refs<Collider> OverlapCapsule(Vec3 from, Vec3 to, float radius, QueryFilter filter = {kAllLayers});

// The colliders that have come, gone, changed body or layer, or been moved by the game without a body, since the
// last call, once each. Nothing is kept until the first call, which is how navigation follows the world.
std::vector<Ref<Collider>> TakeSceneryChanges();
// Until the next call of TakeSceneryChanges.
void StopSceneryChanges();

Vec3 Gravity();
// All layers collide until told otherwise. This governs overlaps too.
void SetLayersCollide(int a, int b, bool collide);
void IgnorePair(Collider& a, Collider& b, bool ignore = true);
// Makes a trigger blind to these layers, but for one collider: a wide trigger in a crowd pays for all that it sees.
void Disregard(Collider& trigger, LayerMask layers, Ref<Collider> exception);

}  // namespace physics

}  // namespace engine
