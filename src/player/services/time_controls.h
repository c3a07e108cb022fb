#pragma once

#include "app/game.h"

namespace engine {
struct ActionContext;
}

namespace game {

// Lets input actions step the time scale between a standstill and full speed.
class TimeHandler : public Component {
 public:
  float increment = 0.1f;

  void Increase(const ActionContext& context) { Change(context, increment); }
  void Decrease(const ActionContext& context) { Change(context, -increment); }

 private:
  static void Change(const ActionContext& context, float step);
};

// Holds the game to a low frame rate, to show how it plays on a slow device.
class LimitFramerate : public Component {
 public:
  bool limit = true;
  int framerate = 15;

 protected:
  void WhenStarted() override;
  void EachFrame() override;

 private:
  int defaultTargetFrameRate = 0;
};

}  // namespace game
