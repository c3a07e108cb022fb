#pragma once

#include <map>
#include <string>

#include "combat/combat.h"
#include "engine/scene/getters.h"

namespace game::Ulvard::Terrolan {

enum class LinkableVariableType { Object, Bool, Int, Float, String, Vector3 };

// A value that is either stored, or read on demand from one of a component's named getters. A link that is not
// bound, has lost its component or gives another type reads as zero, false or empty.
class LinkableVariable {
 public:
  int listIndex = 0;
  std::string key;
  LinkableVariableType variableType = LinkableVariableType::Object;

  bool isLinkedVariable = false;
  Ref<Component> targetComponent;  // implements NamedGetters
  std::string methodInfoName;
  GetterValue argument;  // std::monostate for a getter that takes none

  // Its type is the value's.
  static LinkableVariable Stored(std::string key, GetterValue value);
  static LinkableVariable Linked(std::string key, LinkableVariableType type, Component& target, std::string method,
                                 GetterValue argument = {});

  // Looks the getter up. Whoever holds the variable calls this once, when it is created.
  void InitializeLinkDelegate();

  Ref<Entity> ObjectValue() const;
  bool BoolValue() const;
  int IntValue() const;
  float FloatValue() const;
  Vec3 Vector3Value() const;
  // The value of any type as text; empty for an object.
  std::string StringValue() const;
  // Changes nothing while it is linked.
  void SetValue(GetterValue value);

 private:
  template <class T>
  T Read() const;

  GetterValue storedValue;
  Getter methodInfo;
};

using LinkableVariables = std::map<std::string, LinkableVariable, std::less<>>;

}  // namespace game::Ulvard::Terrolan
