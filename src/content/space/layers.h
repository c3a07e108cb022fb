#pragma once

namespace game::layer {

inline constexpr int kShield = 24;  // the bubbles around spacecraft

}  // namespace game::layer
