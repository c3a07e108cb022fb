#pragma once

#include "combat/input/custom_input.h"
#include "combat/variables/conditions.h"

namespace game::Ulvard::Terrolan {

// Base of every control script, a player's or an AI's. Once initialised, it gets an InputUpdate on each frame in
// which it is enabled and its conditions hold.
class GeneralInput : public Component, public BindingSource {
 public:
  bool activateInputAtStart = true;
  bool inputEnabled = true;
  Conditions inputUpdateConditions;
  bool debugInitialization = false;

  virtual void EnableInput() { inputEnabled = true; }
  virtual void DisableInput() { inputEnabled = false; }
  bool Initialized() const { return initialized; }

  // A script lists the bindings that are fields of its own, and not those that it holds in lists.
  void ListBindings(std::vector<ListedBinding>&) const override {}

 protected:
  void WhenCreated() override { inputUpdateConditions.Initialize(); }
  void WhenStarted() override;
  void EachFrame() override;

  virtual bool Initialize() { return true; }
  virtual void InputUpdate() {}
  // On every frame without an InputUpdate.
  virtual void OnInputUpdateFailed() {}

  bool initialized = false;
};

}  // namespace game::Ulvard::Terrolan
