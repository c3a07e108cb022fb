#pragma once

#include "app/singleton.h"

namespace engine {
class Image;
}

namespace game {

// The jetpack's tank. Only a pickup refills it, and it keeps its level through a death.
class JeckPackBahavior : public Singleton<JeckPackBahavior> {
 public:
  static constexpr float boostForce = 10;  // m/s upwards

  float fuelConsumptionRate = 0.25f;  // tanks a real second
  Ref<Image> fuelBar;

  float Fuel() const { return fuel; }
  // Burns one frame's fuel.
  void UpdateBoost() { SetFuel(std::max(0.f, fuel - fuelConsumptionRate * clocks::RealDelta())); }
  void SetFull() { SetFuel(1); }

 private:
  void SetFuel(float level);

  float fuel = 1;
};

// A trigger volume that refills the jetpack once.
class JeckPackHolder : public Component {
 public:
  Signal<> Taken;

  void TakeJeckpack();

 protected:
  void WhenOverlapBegins(Collider& other) override;
};

}  // namespace game
