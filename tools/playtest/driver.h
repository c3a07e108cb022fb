#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/command_line.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"

namespace playtest {

using namespace engine;

// The real game in a world of its own, run one frame at a time. It draws only when it is asked to.
class Driver {
 public:
  static constexpr int kFramesPerSecond = 60;

  // What a frame does in its drawing phase.
  struct Duties {
    bool readScreen = true;
    bool draw = false;
    bool stayInScene = false;
  };

  log::Recorder logged;
  std::vector<std::string> allowedErrors;
  // As of the latest frame that read the screen.
  std::vector<std::string> controls, texts;
  DrawStatistics drawn;
  Vec2 mousePosition;

  explicit Driver(const LaunchOptions& options);

  static int FramesIn(float seconds) { return RoundToInt(seconds * kFramesPerSecond); }

  // Throws a Failure if an error is logged. Once the game has quit, nothing happens.
  void RunFrame(Duties duties);
  // Reads the screen in the last one.
  void RunFrames(int count = 1);
  // Makes the context that drawing needs, the first time.
  Graphics& Pictures();
  void ThrowIfErrorLogged();
  void Quit();

  // Where a finger or the mouse lands on the control of that name, scrolled into view.
  Vec2 Reach(const std::string& control);
  // Each finger has a name, which is that of the control that it holds.
  bool IsHolding(const std::string& finger) const { return fingers.contains(finger); }
  void LandFinger(const std::string& finger, Vec2 position);
  void MoveFinger(const std::string& finger, Vec2 offset);
  void LiftFinger(const std::string& finger);

  uint64_t Seed() const { return options.seed; }

 private:
  struct Finger {
    int64_t id;
    Vec2 position;
  };

  void DoDuties();

  LaunchOptions options;
  std::optional<Window> window;
  std::optional<Graphics> graphics;
  World world;
  Duties duties;
  std::map<std::string, Finger> fingers;
  int64_t lastFinger = 0;
  bool laidOut = false;  // since the latest scene load
};

}  // namespace playtest
