#pragma once

namespace game {

// Press is sent on every frame between the other two.
enum class FireButtonPressedState { Begin, Press, Cancel };

}  // namespace game
