#pragma once

#include "content/space/space.h"

namespace content::space {

inline constexpr std::string_view kMissionScene = "MRV_SpaceCombat";
inline constexpr std::string_view kShowroomScene = "Showroom";

// Registers the two scenes, with the layers and the axes that they need. Call it after InstallCombat.
void InstallMission();

// The chosen ship, to be looked at from all sides.
void BuildShowroom(Scene& scene);

}  // namespace content::space
