#pragma once

#include "combat/variables/linkable_variable.h"

namespace engine {
class Text;
}  // namespace engine

namespace game::Ulvard::Terrolan {

// Keeps a text showing a variable.
class LinkableVariableDisplay : public Component {
 public:
  LinkableVariable variable;
  Ref<Text> text;

 protected:
  void WhenCreated() override { variable.InitializeLinkDelegate(); }
  void EachFrame() override;
};

// Marks an object as standing for one entry of a dictionary of variables.
class LinkableVariableDictionaryElement : public Component {};

}  // namespace game::Ulvard::Terrolan
