#pragma once

#include <exception>
#include <string_view>

#include "app/game.h"

// The voice in which the player's components complain.
namespace game::Log {

void wtf();
void wtf(std::string_view message);
void warn_me();
void warn_me(std::string_view message);
void kill(std::string_view message);
void oopsie(const std::exception& exception, const Entity* context = nullptr);
void ReferenceError(const Component& behaviour, const SceneObject& object);

// Whether every reference is set; if not, it logs the reference error.
template <class... References>
bool HasReferences(const Component& behaviour, const References&... references) {
  const bool complete = (static_cast<bool>(references) && ...);
  if (!complete) ReferenceError(behaviour, behaviour.Object());
  return complete;
}

}  // namespace game::Log
