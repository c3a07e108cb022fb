#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/component.h"

namespace engine {

// What a named getter takes or gives. An enumeration travels as an int.
using GetterValue = std::variant<std::monostate, bool, int, float, std::string, Vec3, Ref<Entity>>;
// Takes std::monostate when it has no argument.
using Getter = std::function<GetterValue(const GetterValue& argument)>;

// Implemented by a component whose values can be bound by name, such as a health bar's or a condition's source.
class NamedGetters {
 public:
  // Empty when it has none of that name. The caller keeps a Ref to the component and tests it before each call.
  virtual Getter FindGetter(std::string_view name) = 0;

 protected:
  ~NamedGetters() = default;
};

}  // namespace engine
