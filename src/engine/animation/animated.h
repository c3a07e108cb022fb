#pragma once

#include "engine/scene/component.h"

namespace engine {

class Figure;
class GraphPlayer;

// Base of the components that pose objects, at the frame's animation stage and while they are running. Time, states
// and events always go on; what no camera can see is not posed, and what is far from every camera is posed less
// often, unless it is always posed. Without a running camera everything is posed.
class Animated : public Component {
 public:
  bool realTime = false;
  // Posed on every frame, seen or not: for figures whose limbs are read, as by colliders that others aim at.
  bool alwaysPosed = false;

 protected:
  Animated() { callOrder = kEngineOrder; }

  void WhenEnabled() override;

  // While animating: the player's pose is written to the figure later, after those of the members before, and before
  // anything else of the frame can look at them or run. Neither may change or go meanwhile.
  void PoseLater(const GraphPlayer& player, const Figure& figure) const;
  // Writes now all the poses that were left for later: before anything but posing is done.
  static void PoseNow();

 private:
  class Cast;

  // `posed` is false on a frame on which the pose need not be written.
  virtual void Animate(float seconds, bool posed) = 0;

  bool listed = false;
  bool seen = false;   // by a camera, when it was last animated
  unsigned phase = 0;  // spreads the frames of those posed less often
};

}  // namespace engine
