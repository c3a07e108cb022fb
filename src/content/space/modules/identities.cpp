/*
 * Hands out the shared assets that name kinds of health, damage, resource, module, trackable and
 * team. Most are made on first use and kept in a static, while the two teams live together in one
 * static object because they refer to each other.
 */
#include "content/space/modules/identities.h"

namespace content::space {
namespace {

// One asset for each place that names one: every lambda is a type of its own, and so gets its own static.
template <class Make>
auto Once(Make make) {
  // The static is filled by the first call, and `make` is ignored after that. Pass a lambda
  // written at the call site: two function pointers of the same type would share one asset.
  static const auto asset = MakeAsset(make());
  return asset;
}

// The teams list each other, which shared ownership would never free; so they live here, and the assets only point.
struct Sides {
  Team fleet{"Fleet", palette::kSky};
  Team raiders{"Raiders", palette::kCoral};

  // The pointer is paired with an empty owner, so it keeps nothing alive and frees nothing. The
  // team has to outlive it.
  static Asset<Team> Unowned(const Team& team) { return {Asset<Team>(), &team}; }

  // Both members exist before this body runs, so their addresses can be taken. A copy of Sides
  // would still point at the teams of the original.
  Sides() {
    fleet.hostileTeams = {Unowned(raiders)};
    raiders.hostileTeams = {Unowned(fleet)};
  }
};

const Sides& TheSides() {
  static const Sides sides;
  return sides;
}

}  // namespace

Asset<HealthType> health_types::Hull() {
  return Once([] { return HealthType{"Hull", palette::kCherry}; });
}
Asset<HealthType> health_types::Shield() {
  return Once([] { return HealthType{"Shield", palette::kPlasma}; });
}
Asset<HealthType> health_types::Systems() {
  return Once([] { return HealthType{"Systems", palette::kTangerine}; });
}

// The label "Energy" is also used by a resource below. The two are different types, so they can't
// be mixed up.
Asset<HealthModifierType> damage_types::Energy() {
  return Once([] { return HealthModifierType{"Energy"}; });
}
Asset<HealthModifierType> damage_types::Impact() {
  return Once([] { return HealthModifierType{"Impact"}; });
}
Asset<HealthModifierType> damage_types::Blast() {
  return Once([] { return HealthModifierType{"Blast"}; });
}

Asset<ResourceType> resources::Energy() {
  return Once([] { return ResourceType{"Energy"}; });
}
Asset<ResourceType> resources::Ammunition() {
  return Once([] { return ResourceType{"Ammunition"}; });
}

Asset<ModuleType> module_types::Gun() {
  return Once([] { return ModuleType{"Gun"}; });
}
Asset<ModuleType> module_types::Missile() {
  return Once([] { return ModuleType{"Missile"}; });
}
Asset<ModuleType> module_types::Turret() {
  return Once([] { return ModuleType{"Turret"}; });
}
Asset<ModuleType> module_types::Shield() {
  return Once([] { return ModuleType{"Shield"}; });
}

Asset<TrackableType> trackable_types::Fighter() {
  return Once([] { return TrackableType{"Fighter"}; });
}
Asset<TrackableType> trackable_types::CapitalShip() {
  return Once([] { return TrackableType{"Capital Ship"}; });
}
Asset<TrackableType> trackable_types::Subsystem() {
  return Once([] { return TrackableType{"Subsystem"}; });
}
Asset<TrackableType> trackable_types::Drone() {
  return Once([] { return TrackableType{"Drone"}; });
}

// Each call makes a new pointer, but to the same team, so comparing by identity works.
Asset<Team> teams::Fleet() { return Sides::Unowned(TheSides().fleet); }
Asset<Team> teams::Raiders() { return Sides::Unowned(TheSides().raiders); }

}  // namespace content::space
