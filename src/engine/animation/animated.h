#pragma once

#include "engine/scene/component.h"

namespace engine {

// Base of the components that pose objects, at the frame's animation stage and while they are running.
class Animated : public Component {
 public:
  bool realTime = false;

 protected:
  Animated() { callOrder = kEngineOrder; }

  void WhenEnabled() override;

 private:
  class Cast;

  virtual void Animate(float seconds) = 0;

  bool listed = false;
};

}  // namespace engine
