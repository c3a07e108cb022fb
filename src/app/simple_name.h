#pragma once

#include <string>
#include <typeinfo>

#include "app/game.h"

namespace game {

// A type's name without its namespaces, for messages.
inline std::string SimpleName(const std::type_info& type) {
  const std::string name = TypeName(type);
  return name.substr(name.rfind(':') + 1);
}

}  // namespace game
