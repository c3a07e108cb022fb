#pragma once

#include "app/game.h"

namespace engine {
class Text;
}

namespace game {

// Writes the smoothed frame time in the top right corner. A second after it starts, it asks for 60 frames a second.
class FPScounter : public Component {
 public:
  int fontSize = 0;  // pixels

 protected:
  void WhenStarted() override { Start(SetFrameRateSoon()); }
  void EachFrame() override;
  void DrawLabels() override;

 private:
  Routine SetFrameRateSoon();

  float deltaTime = 0;
};

// Shows the frames a second in the text on its object.
class FPSCounter : public Component {
 public:
  float UpdateTime = 0.3f;  // scaled seconds between readings

 protected:
  void WhenStarted() override;
  void AfterMovement() override;

 private:
  Ref<engine::Text> Text;
  int FpsCount = 0;
  float Timer = 0;
};

}  // namespace game
