/*
 * Gives one typed reading interface over two sources, a stored value and a component's getter. The
 * typed readers go through Read, which picks the source and falls back to a default value when the
 * type differs or the link cannot be used. A linked variable has to be bound by
 * InitializeLinkDelegate before it can read anything else.
 */
#include "combat/variables/linkable_variable.h"

namespace game::Ulvard::Terrolan {
namespace {

LinkableVariableType TypeOf(const GetterValue& value) {
  if (std::holds_alternative<bool>(value)) return LinkableVariableType::Bool;
  if (std::holds_alternative<int>(value)) return LinkableVariableType::Int;
  if (std::holds_alternative<float>(value)) return LinkableVariableType::Float;
  if (std::holds_alternative<std::string>(value)) return LinkableVariableType::String;
  if (std::holds_alternative<Vec3>(value)) return LinkableVariableType::Vector3;
  // Whatever matched none of the above lands here, including an empty value.
  return LinkableVariableType::Object;
}

// Matches the exact type and converts nothing: a held int 3 read as a float gives 0.
template <class T>
T ValueOrDefault(const GetterValue& value) {
  const T* held = std::get_if<T>(&value);
  return held ? *held : T{};
}

}  // namespace

LinkableVariable LinkableVariable::Stored(std::string key, GetterValue value) {
  LinkableVariable variable;
  variable.key = std::move(key);
  variable.variableType = TypeOf(value);
  variable.storedValue = std::move(value);
  return variable;
}

LinkableVariable LinkableVariable::Linked(std::string key, LinkableVariableType type, Component& target,
                                          std::string method, GetterValue argument) {
  LinkableVariable variable;
  variable.key = std::move(key);
  variable.variableType = type;
  variable.isLinkedVariable = true;
  variable.targetComponent = target;
  variable.methodInfoName = std::move(method);
  variable.argument = std::move(argument);
  return variable;
}

void LinkableVariable::InitializeLinkDelegate() {
  if (!isLinkedVariable) return;
  // A component without named getters is treated like an unknown name: the error is logged and
  // later reads give defaults.
  const Ref<NamedGetters> getters = targetComponent.As<NamedGetters>();
  methodInfo = getters ? getters->FindGetter(methodInfoName) : nullptr;
  if (methodInfo) return;
  log::Error(
      "Linkable variable with key {} is set as a Linked Variable but has no function assigned. Assign a function to "
      "this linked variable in the inspector.",
      key);
}

template <class T>
T LinkableVariable::Read() const {
  if (!isLinkedVariable) return ValueOrDefault<T>(storedValue);
  // The component is checked on every read because a getter may capture a plain pointer to it, as
  // GameAgent's does, and must not run once it is gone.
  return methodInfo && targetComponent ? ValueOrDefault<T>(methodInfo(argument)) : T{};
}

Ref<Entity> LinkableVariable::ObjectValue() const { return Read<Ref<Entity>>(); }

bool LinkableVariable::BoolValue() const { return Read<bool>(); }

int LinkableVariable::IntValue() const { return Read<int>(); }

float LinkableVariable::FloatValue() const { return Read<float>(); }

Vec3 LinkableVariable::Vector3Value() const { return Read<Vec3>(); }

std::string LinkableVariable::StringValue() const {
  // The declared type decides which reader is used, so a link declared Int whose getter returns a
  // float shows "0".
  switch (variableType) {
    case LinkableVariableType::String:
      return Read<std::string>();
    case LinkableVariableType::Bool:
      return BoolValue() ? "True" : "False";
    case LinkableVariableType::Int:
      return std::to_string(IntValue());
    case LinkableVariableType::Float:
      return fmt::format("{}", FloatValue());
    case LinkableVariableType::Vector3: {
      const Vec3 vector = Vector3Value();
      // For example, (1, 2.5, 0) becomes "(1.00, 2.50, 0.00)".
      return fmt::format("({:.2f}, {:.2f}, {:.2f})", vector.x, vector.y, vector.z);
    }
    case LinkableVariableType::Object:
      break;
  }
  return {};
}

void LinkableVariable::SetValue(GetterValue value) {
  // The declared type stays as it was, so pass a value of that same type; a float put into an Int
  // variable would show as "0".
  if (!isLinkedVariable) storedValue = std::move(value);
}

}  // namespace game::Ulvard::Terrolan
