#pragma once

#include "combat/modules/module_manager.h"
#include "combat/target_displays/lead_target_info.h"
#include "combat/weapons/turret.h"

namespace game::Ulvard::Terrolan {

class GunWeapon;
class MissileWeapon;

// All the weapons of a vehicle. It gives the selected target to the launchers' lockers, directs the turrets, and works
// out where each gun should aim.
class Weapons : public ModuleManager, public ILeadTargetInfo {
 public:
  Ref<TargetSelector> weaponsTargetSelector;
  TurretMode turretsMode = TurretMode::Independent;  // overrides each turret's own
  Ref<SceneObject> turretTargetTransform;            // what Manual turrets follow
  bool snapTurretsToTarget = false;

  const Refs<GunWeapon>& GunWeapons() const { return gunWeapons; }
  const Refs<MissileWeapon>& MissileWeapons() const { return missileWeapons; }
  const Refs<Turret>& Turrets() const { return turrets; }

  Ref<SceneObject> Target() const override;
  // One for each gun, as of the latest frame with a target.
  const std::vector<Vec3>& LeadTargetPositions() const override { return leadTargetPositions; }
  virtual Vec3 GetAverageLeadTargetPosition(Vec3 targetPosition, Vec3 targetVelocity) const;

 protected:
  void EachFrame() override;
  void OnModuleMounted(Module& mounted) override;
  void OnModuleUnmounted(Module& unmounted) override;

 private:
  Ref<Trackable> SelectedTarget() const;
  void Direct(Turret& turret) const;

  Refs<GunWeapon> gunWeapons;
  Refs<MissileWeapon> missileWeapons;
  Refs<Turret> turrets;
  std::vector<Vec3> leadTargetPositions;
};

}  // namespace game::Ulvard::Terrolan
