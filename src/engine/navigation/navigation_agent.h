#pragma once

#include "engine/navigation/navigation.h"

namespace engine {

namespace navigation {
class Crowd;
class Walker;
}  // namespace navigation

// Walks its object over the navigation mesh to a destination, around other agents. Enabling it, or moving its object,
// puts it on the nearest point of the mesh if one is close. Off the mesh it does nothing, and says so.
// Disabled, it forgets its destination, but the others still go round it.
class NavigationAgent : public Component {
 public:
  float speed = 3.5f;
  float acceleration = 12;
  float turnSpeed = 360;  // degrees per second
  float stoppingDistance = 0;
  float radius = 0.5f;
  float height = 2;
  LayerMask standsOn = LayerMask::Of(kDefaultLayer);  // what its feet follow, just above or below the mesh
  bool movesObject = true;                            // off: something else moves it, and it takes no part in the crowd
  bool turnsObject = true;
  bool stopped = false;  // keeps its destination, but stands

  NavigationAgent();
  ~NavigationAgent() override;

  bool IsOnMesh() const;
  // Cheap enough for every frame. False off the mesh.
  bool SetDestination(Vec3 point);
  PathStatus Status() const;
  float RemainingDistance() const;
  Vec3 Velocity() const;
  // False when there is no mesh near the point.
  bool Warp(Vec3 point);

 protected:
  void WhenCreated() override;
  void WhenDisabled() override;

 private:
  friend class navigation::Crowd;

  std::unique_ptr<navigation::Walker> walker;
};

}  // namespace engine
