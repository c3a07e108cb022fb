#pragma once

#include "combat/combat.h"
#include "engine/core/curve.h"
#include "engine/physics/physics.h"

namespace game::Ulvard::Terrolan {

// Sets a ship down on the ground below it, square to the surface, and lifts it off again. Unless the ship is launched
// its body is kinematic, so that its engines do not move it. Heights are metres and times seconds.
class ShipLander : public Component {
 public:
  enum class ShipLanderState { Landed, Launched, Landing, Launching };

  ShipLanderState currentState = ShipLanderState::Landed;  // a recipe sets where it starts; later only read it
  LayerMask groundMask;
  float launchHeight = 20;
  Curve launchCurve;  // the share of the way, over 0..1 of the time
  float launchTime = 3;
  float landedHeight = 2.5f;  // of the ship's origin
  float minCanLandHeight = 20;
  Curve landCurve;
  float landTime = 3;
  Signal<> onShipLaunched, onShipLaunching, onShipLanded, onShipLanding;

  // Only from Landed.
  void Launch();
  // Only from Launched, and with ground in reach.
  void Land();
  bool CheckCanLand() const { return currentState != ShipLanderState::Landed && FindGround(); }
  void SetLanded() { SetState(ShipLanderState::Landed, onShipLanded); }
  void SetLaunched() { SetState(ShipLanderState::Launched, onShipLaunched); }

 protected:
  void WhenCreated() override;
  void EachStep() override;

 private:
  std::optional<RayHit> FindGround() const;
  void SetState(ShipLanderState state, const Signal<>& announcement);
  void PlanMove(Vec3 position, Quat rotation);
  // Whether it has arrived.
  bool Move(float duration, const Curve& curve);

  float currentStateStartTime = 0;
  Vec3 startPos, endPos;
  Quat startRot, endRot;
};

}  // namespace game::Ulvard::Terrolan
