#pragma once

#include <string>

#include "app/game.h"

namespace game {

// Reports the game's few analytics events, and the time played when the game quits. It outlives scene loads.
class AnalticsManager : public Component {
 public:
  static inline RunLocal<Ref<AnalticsManager>> instance;  // the latest

  void InterAnalitic();
  void TotalPlayTimeAnalitic();
  void MapStarted(const std::string& name, int count);
  void SandboxMenuButtonPressed(const std::string& buttonName);
  void RewardAnalitic(const std::string& type, const std::string& id);

 protected:
  void WhenCreated() override;
  void EachFrame() override { totalPlayTime += clocks::RealDelta(); }
  void WhenQuitting() override { TotalPlayTimeAnalitic(); }

 private:
  double totalPlayTime = 0;  // real seconds
};

}  // namespace game
