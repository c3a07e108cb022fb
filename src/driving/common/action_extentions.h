#pragma once

#include "app/game.h"

namespace game::ActionExtentions {

// How driving code raises an event: nobody need be listening.
template <class... Args>
void SafeInvoke(const Signal<Args...>& action, std::type_identity_t<Args>... arguments) {
  action.Raise(arguments...);
}

}  // namespace game::ActionExtentions
