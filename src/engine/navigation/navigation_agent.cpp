/*
 * The component holds an agent's settings, while its place, route and velocity live in the Walker
 * that these methods ask or change. Creation adds the agent to the Crowd.
 */
#include "engine/navigation/navigation_agent.h"

#include "engine/navigation/crowd.h"
#include "engine/navigation/walker.h"

namespace engine {
namespace {

constexpr float kWarpReach = 3;

}  // namespace

NavigationAgent::NavigationAgent() : walker(std::make_unique<navigation::Walker>(*this)) { callOrder = kEngineOrder; }

NavigationAgent::~NavigationAgent() = default;

void NavigationAgent::WhenCreated() { navigation::Crowd::Add(*this); }

void NavigationAgent::WhenDisabled() { walker->LeaveMesh(); }

bool NavigationAgent::IsOnMesh() const { return walker->IsOnMesh(); }

bool NavigationAgent::SetDestination(Vec3 point) {
  if (!IsFinite(point) || !IsOnMesh()) return false;
  walker->destination = point;
  return true;
}

PathStatus NavigationAgent::Status() const { return walker->status; }

float NavigationAgent::RemainingDistance() const { return walker->RemainingDistance(); }

Vec3 NavigationAgent::Velocity() const { return {walker->velocity.x, 0, walker->velocity.y}; }

// This moves the object and stops it. The walker then sees a position other than the one it last
// noted and, when next asked IsOnMesh, finds its place again and drops the old route; the
// destination stays.
bool NavigationAgent::Warp(Vec3 point) {
  const std::optional<Vec3> onMesh = navigation::Sample(point, kWarpReach);
  if (!onMesh) return false;
  Object().SetPosition(*onMesh);
  walker->velocity = {};
  return true;
}

}  // namespace engine
