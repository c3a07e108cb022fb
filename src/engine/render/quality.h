#pragma once

namespace engine::quality {

// What a quality level buys.
struct Settings {
  float resolution = 1;  // of the world, as a share of the screen's; the overlay is always sharp
  int samples = 0;       // a pixel, to smooth edges
  int shadowSize = 0;    // texels along a side of each cascade; 0 for no shadows
  bool softShadows = false;
  int lights = 0;  // besides the sun
};

const Settings& Current();

}  // namespace engine::quality
