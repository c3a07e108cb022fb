#pragma once

#include "driving/wheels/wheel.h"

namespace game {

// A bike's wheel only spins its model, which rides on a fork that the bike places.
class BikeWheel : public Drosk::Wheel {
 public:
  void MoveObject(Vec3 offset) override;

 protected:
  void PoseModel() override;

 private:
  float CurrentRotateAngle = 0;
};

}  // namespace game
