#pragma once

#include "combat/rumble/rumble_manager.h"

namespace game::Ulvard::Terrolan {

class GameAgent;
class Vehicle;

// A rumble manager whose listener is whatever vehicle an agent is in.
class TRNRumbleManager : public RumbleManager {
 public:
  Ref<GameAgent> listenerGameAgent;  // once created, change it with SetListener
  bool setFirstPlayerAsListener = true;

  using RumbleManager::SetListener;
  void SetListener(Ref<GameAgent> agent);
  void SetListener(Ref<Vehicle> vehicle);

 protected:
  void WhenCreated() override;
};

}  // namespace game::Ulvard::Terrolan
