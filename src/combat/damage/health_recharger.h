#pragma once

#include "combat/combat.h"

namespace game::Ulvard::Terrolan {

class Damageable;

// Regenerates a damageable that has been left alone for a while, and brings a destroyed one back after longer.
class HealthRecharger : public Component {
 public:
  Ref<Damageable> damageable;
  float healthRechargeRate = 100;  // per second
  float damageRechargePause = 2;   // seconds
  bool restoreAfterDestroyed = true;
  bool restoreFullHealthImmediately = false;
  float restoreDelay = 10;  // seconds

  void FillFromHierarchy();

 protected:
  void WhenCreated() override;
  void EachFrame() override;

  virtual void OnDamaged() { lastDamageTime = clocks::Now(); }
  virtual void OnDestroyed() { destroyedTime = clocks::Now(); }
  virtual void Recharge();

 private:
  float lastDamageTime = -1000;
  float destroyedTime = 0;
};

}  // namespace game::Ulvard::Terrolan
