#pragma once

namespace game::layer {

inline constexpr int kShield = 24;    // the bubbles around spacecraft
inline constexpr int kBoarding = 26;  // the triggers in which a pilot on foot can get aboard
inline constexpr int kBackdrop = 27;  // what is too far away to be reached

}  // namespace game::layer
