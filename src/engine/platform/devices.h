#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_events.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

// Opens the gamepads and the accelerometer, and turns what SDL reports into input events.
class Devices {
 public:
  explicit Devices(SDL_Window& window);

  void Translate(const SDL_Event& event);

  // The events that SDL's names stand for; nothing for an unknown name. A stick's Y is SDL's too: positive is down.
  static std::optional<KeyEvent> KeyNamed(const std::string& name, bool down);
  static std::optional<PadControlEvent> PadControlNamed(const std::string& name, float value);

 private:
  Vec2 ToScreen(int x, int y) const;

  SDL_Window& window;
};

}  // namespace engine
