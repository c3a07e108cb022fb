#pragma once

#include <string>
#include <vector>

#include "combat/combat.h"
#include "engine/core/color.h"

namespace game::Ulvard::Terrolan {

// A side in the fight. Teams are compared by identity.
struct Team {
  std::string name;
  Color defaultColor;
  // Teams name each other, so whoever makes them keeps them alive and lists them here without ownership.
  std::vector<Asset<Team>> hostileTeams;
};

// The colour in which a display shows a team.
struct TeamColor {
  Asset<Team> team;
  Color color = kWhite;
};

}  // namespace game::Ulvard::Terrolan
