#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {

// The sun and spots shine along their object's forward. Only the sun casts shadows. Of the others, the few that
// matter most to the camera are used.
class Light : public Component {
 public:
  enum class Kind { Sun, Point, Spot };

  Kind kind = Kind::Point;
  Color color;
  float intensity = 1;
  float range = 10;
  float spotAngle = 45;  // the whole cone

  explicit Light(Kind kind = Kind::Point);
};

// The sky, the ambient light and the fog. The one that was enabled last holds.
class Atmosphere : public Component {
 public:
  Color zenith = Color::Hex(0x3f8fe0);
  Color horizon = Color::Hex(0xcfe8f7);
  Color nadir = Color::Hex(0xb5cfd9);
  float clouds = 0.4f;  // 0..1 of cover
  float stars = 0;      // 0..1
  Color skyLight = Color::Hex(0xa9bfdc);
  Color groundLight = Color::Hex(0x8a8070);
  // Fog has the horizon's colour.
  float fogStart = 80;
  float fogEnd = 500;  // infinity for none
  float shadowDistance = 70;

  Atmosphere();

  // Empty when none is running.
  static Ref<Atmosphere> Current();

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;
};

}  // namespace engine
