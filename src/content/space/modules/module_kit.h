#pragma once

#include <functional>
#include <string>

#include "combat/triggers/triggerable.h"
#include "content/kit/model.h"
#include "content/space/effects/shots.h"
#include "content/space/modules/identities.h"

namespace engine {
struct SoundClip;
struct Sprite;
}  // namespace engine

namespace game::Ulvard::Terrolan {
class BeamWeaponUnit;
class Damageable;
class GunWeapon;
class MissileWeapon;
class ProjectileWeaponUnit;
}  // namespace game::Ulvard::Terrolan

namespace content::space {

// The kit from which modules are made: AddModuleShell says what one is, and one of the others what it does. A module
// sits at its origin and points along +Z.

struct ModuleShell {
  std::string label;  // also its ID
  std::string description;
  Asset<ModuleType> type;
  std::function<Model()> model;  // pictured for its menu sprite
  Asset<Sprite> hudIcon;
  bool showsModel = true;  // off for one that draws itself in moving parts
};

Module& AddModuleShell(SceneObject& object, const ModuleShell& shell);

struct TriggerDesign {
  Triggerable::TriggerMode mode = Triggerable::TriggerMode::Automatic;
  float interval = 0.15f;  // seconds
  int burstSize = 3;
};

// What a weapon draws on, from a container of its own. Without a resource it fires for free.
struct Supply {
  Asset<ResourceType> resource{};
  float capacity = 100;
  float cost = 1;        // for each shot; for a steady beam, each second
  float recharge = 0;    // per second
  float emptyPause = 0;  // seconds; ammunition then reloads, and energy starts to recharge
};

// Makes the component for a unit or a shield's health, so that a recipe can ask for a class derived from it.
template <class Base>
using Maker = std::function<Base&(SceneObject&)>;

struct GunDesign {
  BoltDesign bolt;
  std::vector<Vec3> muzzles;  // several fire in turn
  TriggerDesign trigger{};
  Supply supply{};
  Asset<SoundClip> sound{};
  Maker<ProjectileWeaponUnit> makeUnit{};
};

struct BeamDesign {
  Color color;
  Vec3 muzzle;
  float hullDamage = 100, shieldDamage = 100;  // per second
  float range = 600;
  float width = 0.9f;
  float pulse = 0;  // seconds; 0 burns for as long as the trigger is held
  Supply supply{};
  Maker<BeamWeaponUnit> makeUnit{};
};

struct LauncherDesign {
  MissileDesign missile;
  std::vector<Vec3> tubes;
  TriggerDesign trigger{};
  Supply supply{};
  float lockingTime = 1.2f;  // seconds
};

struct ShieldDesign {
  float capacity = 200;
  float recharge = 40;  // per second
  float pause = 3;      // seconds after a hit before it recharges
  float downTime = 8;   // seconds after it fails
  Maker<Damageable> makeDamageable{};
};

// The trigger, the units, the container and the damageable all sit on `object` itself. Guns answer trigger 0, and
// launchers trigger 1.
GunWeapon& AddGun(SceneObject& object, const GunDesign& design);
GunWeapon& AddBeam(SceneObject& object, const BeamDesign& design);
MissileWeapon& AddLauncher(SceneObject& object, const LauncherDesign& design);
Damageable& AddShieldGenerator(SceneObject& object, const ShieldDesign& design);

}  // namespace content::space
