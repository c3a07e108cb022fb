#pragma once

#include <memory>
#include <string>

namespace engine {

struct WindowSettings {
  std::string title;
  int width = 1280, height = 720;
  bool fullscreen = false;
  bool unseen = false;  // needs no display, and hears no device: for screenshots and tests
};

// The window with its OpenGL ES 3.0 context, which is current for as long as it lives, and the devices.
class Window {
 public:
  // Throws, with a message for the player, when there is no display or no context to be had.
  explicit Window(const WindowSettings& settings);
  ~Window();

  // Hands the current world what the devices and the desktop reported, and does what the game has asked of them.
  void Exchange();
  // Shows what was drawn, waits out the target frame rate, and gives the real seconds that the frame took.
  double Present();

 private:
  struct Native;
  std::unique_ptr<Native> native;
};

}  // namespace engine
