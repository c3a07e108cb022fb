#pragma once

namespace game::layer {

inline constexpr int kShield = 24;    // the bubbles around spacecraft
inline constexpr int kBoarding = 26;  // what only a pilot on foot meets: boarding triggers and unseen fences
inline constexpr int kBackdrop = 27;  // what is too far away to be reached

}  // namespace game::layer
