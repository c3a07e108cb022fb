#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/color.h"
#include "engine/render/mesh.h"

namespace engine {

// A picture. Its pixels are only made when it is first drawn, so a run without drawing never pays for it.
struct Texture {
  // A model photographed on a clear background, framed to fit.
  struct Portrait {
    std::function<Asset<Mesh>()> mesh;
    Vec3 viewAngles{15, 205, 0};  // of the camera
  };

  std::string name;
  int width = 0, height = 0;
  bool repeats = false;
  // One of these gives the pixels; with none, it is the target of a Camera.
  std::function<Color(Vec2 uv)> paint{};         // uv is 0..1, with Y up
  std::function<std::vector<uint8_t>()> rgba{};  // rows from the bottom up
  Portrait portrait{};
};

}  // namespace engine
