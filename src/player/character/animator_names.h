/*
 * Holds the texts by which the player's code and the animation graphs find each other: parameters,
 * layers, states and clip events. Code refers to the constants, while the graphs and clips must
 * carry the same text, so changing a string here means changing it there too. Character writes
 * many of the parameters every frame, and the event handlers match incoming events against the
 * last group.
 */
#pragma once

#include "app/game.h"
#include "engine/animation/animator_graph.h"

// The contract between the player's components and the graphs of the arms and the weapons.
namespace game {

// The parameters.
struct AHashes {
  // The immediate yes or no; AimingAlpha below is the smoothed number that follows it.
  static constexpr AnimatorName Aim = "Aim";
  static constexpr AnimatorName Running = "Running";
  static constexpr AnimatorName Crouching = "Crouching";
  // Cleared on the arms and on the weapon's own animator together, when the magazine has no room
  // left.
  static constexpr AnimatorName Reloading = "Reloading";
  // The text is also that of arms_state::kBoltAction, but this one is a parameter and that one a
  // state.
  static constexpr AnimatorName Bolt = "Bolt Action";
  // Character reads this back after writing it, and its cameras zoom by the result.
  static constexpr AnimatorName AimingAlpha = "Aiming";
  // The sum of both axes' magnitudes, capped at 1: input (0.5, -0.25) aims for 0.75.
  static constexpr AnimatorName Movement = "Movement";
  // Only forward input counts; moving backwards is clamped to 0.
  static constexpr AnimatorName LeaningForward = "Leaning Forward";
  static constexpr AnimatorName AimingSpeedMultiplier = "Aiming Speed Multiplier";
  static constexpr AnimatorName Turning = "Turning";
  static constexpr AnimatorName Horizontal = "Horizontal";
  static constexpr AnimatorName Vertical = "Vertical";
  // Heads for 1 on the ground and 0 in the air, unlike the three below, which take the movement's
  // multipliers.
  static constexpr AnimatorName PlayRateLocomotion = "Play Rate Locomotion";
  static constexpr AnimatorName PlayRateLocomotionForward = "Play Rate Locomotion Forward";
  static constexpr AnimatorName PlayRateLocomotionSideways = "Play Rate Locomotion Sideways";
  static constexpr AnimatorName PlayRateLocomotionBackwards = "Play Rate Locomotion Backwards";
  static constexpr AnimatorName Leaning = "Leaning";
  static constexpr AnimatorName LeaningInput = "Leaning Input";
  static constexpr AnimatorName Stop = "Stop";
  static constexpr AnimatorName Inspecting = "Inspecting";
  static constexpr AnimatorName Meleeing = "Meleeing";
  static constexpr AnimatorName Grenading = "Grenading";
  static constexpr AnimatorName Holstering = "Holstering";
  static constexpr AnimatorName Holstered = "Holstered";
  static constexpr AnimatorName Lowered = "Lowered";
  static constexpr AnimatorName AlphaActionOffset = "Alpha Action Offset";
  static constexpr AnimatorName AlphaIKHandLeft = "Alpha IK Hand Left";
  static constexpr AnimatorName AlphaIKHandRight = "Alpha IK Hand Right";
  static constexpr AnimatorName SlideBack = "Slide Back";
};

// Every graph of the arms has these, in the same order.
namespace arms_layer {

// Character looks up the indices of this layer and the next two once, when it starts.
inline constexpr char kHolster[] = "Layer Holster";
inline constexpr char kActions[] = "Layer Actions";
inline constexpr char kOverlay[] = "Layer Overlay";
inline constexpr char kArmLeft[] = "Layer Actions Arm Left";
inline constexpr char kArmRight[] = "Layer Actions Arm Right";

}  // namespace arms_layer

namespace arms_state {

inline constexpr char kFire[] = "Fire";
inline constexpr char kFireEmpty[] = "Fire Empty";
inline constexpr char kReload[] = "Reload";
inline constexpr char kReloadEmpty[] = "Reload Empty";
inline constexpr char kReloadOpen[] = "Reload Open";
inline constexpr char kBoltAction[] = "Bolt Action";
inline constexpr char kInspect[] = "Inspect";
inline constexpr char kUnholster[] = "Unholster";
inline constexpr char kGrenadeThrow[] = "Grenade Throw";
inline constexpr char kKnifeAttack[] = "Knife Attack";

}  // namespace arms_state

namespace arms_event {

// Both handlers listen for this one: on the arms it goes to the character, on a weapon's own clip
// to that weapon.
inline constexpr char kEjectCasing[] = "OnEjectCasing";
// This event, the knife's, the magazine's and the slide's carry a number; the handler passes it on
// as the argument.
inline constexpr char kAmmunitionFill[] = "OnAmmunitionFill";
inline constexpr char kSetActiveKnife[] = "OnSetActiveKnife";
inline constexpr char kGrenade[] = "OnGrenade";
inline constexpr char kSetActiveMagazine[] = "OnSetActiveMagazine";
inline constexpr char kSlideBack[] = "OnSlideBack";
// The events from here on report that an action is over, and Character lowers the matching flag. A
// clip that lacks its event leaves the flag up until something else clears it.
inline constexpr char kEndedBolt[] = "OnAnimationEndedBolt";
inline constexpr char kEndedReload[] = "OnAnimationEndedReload";
inline constexpr char kEndedGrenadeThrow[] = "OnAnimationEndedGrenadeThrow";
inline constexpr char kEndedMelee[] = "OnAnimationEndedMelee";
inline constexpr char kEndedInspect[] = "OnAnimationEndedInspect";
inline constexpr char kEndedHolster[] = "OnAnimationEndedHolster";

}  // namespace arms_event

}  // namespace game
