#pragma once

#include "combat/damage/health_modifier.h"
#include "combat/modules/module.h"
#include "combat/resources/resource_container.h"
#include "combat/tracking/trackable.h"
#include "content/space/space.h"

namespace content::space {

// The kinds of thing in space. Each function always gives the same asset, as they are compared by identity.

namespace health_types {
Asset<HealthType> Hull();
Asset<HealthType> Shield();
Asset<HealthType> Systems();  // turrets and other parts that can be shot off
}  // namespace health_types

namespace damage_types {
Asset<HealthModifierType> Energy();
Asset<HealthModifierType> Impact();
Asset<HealthModifierType> Blast();
}  // namespace damage_types

namespace resources {
Asset<ResourceType> Energy();
Asset<ResourceType> Ammunition();
}  // namespace resources

namespace module_types {
Asset<ModuleType> Gun();  // beams too
Asset<ModuleType> Missile();
Asset<ModuleType> Turret();
Asset<ModuleType> Shield();
}  // namespace module_types

namespace trackable_types {
Asset<TrackableType> Fighter();
Asset<TrackableType> CapitalShip();
Asset<TrackableType> Subsystem();
Asset<TrackableType> Drone();
}  // namespace trackable_types

// The two are hostile to each other.
namespace teams {
Asset<Team> Fleet();  // the player's
Asset<Team> Raiders();
}  // namespace teams

// The keys of a ship's trackable variables.
inline const std::string kLabelKey = "Label";
inline const std::string kHologramKey = "Hologram";
inline const std::string kHealthKey = "Health";  // 0..1 of the hull
inline const std::string kShieldKey = "Shield";

}  // namespace content::space
