#pragma once

#include "content/kit/content.h"

// The names by which clips find the parts of the arms and of a weapon.
namespace content::part {

inline constexpr char kViewKick[] = "View Kick";  // carries both cameras
// The weapon hangs under these four, each inside the one before, so that their clips add up.
inline constexpr char kBob[] = "Bob";
inline constexpr char kDraw[] = "Draw";
inline constexpr char kAction[] = "Action";
inline constexpr char kKick[] = "Kick";
// Where the fists are, in the weapon's space. The arms follow them.
inline constexpr char kLeftFist[] = "Left Fist";
inline constexpr char kRightFist[] = "Right Fist";
inline constexpr char kHeldGrenade[] = "Held Grenade";
inline constexpr const char* kArmBones[] = {"Left Upper Arm", "Left Forearm", "Right Upper Arm", "Right Forearm"};

inline constexpr char kMagazine[] = "Magazine";
inline constexpr char kSlide[] = "Slide";
inline constexpr char kMuzzleSocket[] = "Muzzle Socket";

}  // namespace content::part
